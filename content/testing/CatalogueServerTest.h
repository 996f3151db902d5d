#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppConfig.h"
#include "platform/core/Device.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/testing/TempDir.h"

namespace tessel::testing {

// A device in a shared storage folder of its own, whose catalogue hosts are a loopback server.
class CatalogueServerTest : public ::testing::Test {
protected:
    explicit CatalogueServerTest(const char* sharedFolderPrefix) : shared(sharedFolderPrefix) {}

    // Starts the device afresh. `localFiles` asks the catalogue for the shipped files; the backup host
    // is the server at `backupPath`.
    void StartCatalogueDevice(bool localFiles, bool editor, const std::string& backupPath) {
        if (localFiles) {
            shared.Write("MIRT/uselocal.txt", "{}");
        }
        platform::Device::Options options;
        options.sharedStorageDir = shared.Path();
        options.application.version = "1.27.3";
        options.application.isEditor = editor;
        scope.reset();
        device = std::make_unique<platform::Device>(options);
        scope = std::make_unique<platform::DeviceScope>(device.get());
        auto& config = AppConfig::Current();
        config.Set("catalogue.host", server.BaseUrl());
        config.Set("catalogue.backupHost", server.BaseUrl() + backupPath);
        config.Set("catalogue.staticHost", server.BaseUrl() + "/static");
    }

    void TearDown() override {
        scope.reset();
        device.reset();
    }

    platform::testing::TempDir shared;
    platform::testing::LoopbackServer server;
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<platform::DeviceScope> scope;
};

}  // namespace tessel::testing

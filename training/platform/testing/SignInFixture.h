#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/QueuePump.h"
#include "scenes/TrainingSignInScreens.h"
#include "tools/trainingbackend/TrainingBackend.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/SFXInstance.h"
#include "training/platform/audio/SFXManager.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/testing/BackendClient.h"

namespace tessel::testing {

// One device with the sign-in interface of the scene builder, the programme's audio hub (so the
// interface sounds can be read back) and a data service talking to the project's training backend on
// 127.0.0.1, in English.
class SignInFixture : public ::testing::Test {
protected:
    void SetUp() override {
        device.Run([this] {
            Mindloft::Localization::LocaleManager::SetLocale(Mindloft::Localization::Locale::en_US);
            platform::Entity* audio = platform::Entity::Create("Audio");
            sfx = platform::Entity::Create("SFX", audio)->AddComponent<Mindloft::Audio::SFXManager>();
            sfx->_audioObjectsParent = platform::Entity::Create("Sounds", audio);
            audio->AddComponent<Mindloft::Audio::AudioManager>()->_sfxManager = sfx;
            screens = scenes::BuildSignInScreens();
        });
        device.StepFrames(1);
    }

    // Runs on the device.
    void Do(const std::function<void()>& action) { device.Run(action); }

    // Steps until the condition holds (false when it did not within the limit), then one more frame.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 10.0) {
        bool held = platform::testing::StepUntil(device, condition, limitSeconds);
        device.StepFrames(1);
        return held;
    }

    // The names of the sounds played so far ("UI-InputError").
    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> names;
        for (Mindloft::Audio::SFXInstance* sound : sfx->SoundsInScene()) {
            names.push_back(sound->Name());
        }
        return names;
    }

    static std::string Localized(const char* key) {
        return Mindloft::Localization::LocaleManager::Localize(key);
    }

    trainingbackend::TrainingBackend backend;
    platform::Device device;
    BackendClient client{device, backend.BaseUrl()};
    Mindloft::Audio::SFXManager* sfx = nullptr;
    scenes::SignInScreens screens;
};

}  // namespace tessel::testing

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/NativeShare.h"

namespace tessel::testing {

// Records the share calls of the current device while it lives: "subject obj files.", "file a.obj
// text/plain", "share".
class RecordingShareSheet : public NativeShare::ShareWatcher {
public:
    static std::shared_ptr<RecordingShareSheet> Install() {
        auto sheet = std::make_shared<RecordingShareSheet>();
        NativeShare::SetWatcher(sheet);
        return sheet;
    }

    void Called(const std::string& call, const std::vector<std::string>& arguments) override {
        std::string line = call;
        for (const std::string& argument : arguments) {
            line += " " + argument;
        }
        calls.push_back(line);
    }

    std::vector<std::string> calls;
};

}  // namespace tessel::testing

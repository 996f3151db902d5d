#pragma once

#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Kettleforge::Audio {
class KFAudio;
}

namespace tessel {

// A developers' tool: plays the rabbit's chatter on a loop, one sound at a time.
class TestAudio : public platform::Behaviour {
public:
    static constexpr float kPauseBetweenClips = 0.2f;

    std::string AudioKey = "Murmelhop";
    std::optional<std::string> currentId;

    void StartQuorvel();
    void StopQuorvel();

private:
    Kettleforge::Audio::KFAudio* MyKFAudio();

    platform::Ref<Kettleforge::Audio::KFAudio> myKFAudio;
};

}  // namespace tessel

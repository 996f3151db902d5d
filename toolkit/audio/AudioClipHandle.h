#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace Kettleforge::Audio {

// A clip as providers hand it out; empty for none.
using AudioClip = std::shared_ptr<platform::AudioClip>;

}  // namespace Kettleforge::Audio

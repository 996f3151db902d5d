#pragma once

#include <string>

namespace Kettleforge::Audio {

// Registers the two player templates a KFAudio takes from its pools under the given names: a simple
// player on one audio source, and a cross-fade player with its pair of sources on child objects.
void RegisterAudioPlayerTemplates(const std::string& simplePlayerTemplate,
                                  const std::string& crossFadePlayerTemplate);

}  // namespace Kettleforge::Audio

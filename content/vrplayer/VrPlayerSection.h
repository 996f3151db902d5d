#pragma once

namespace tessel {

// The templates the position controller creates far outside the room.
inline constexpr const char* kVrVideoPlayerTemplate = "VrVideoPlayer";
inline constexpr const char* kPhotoSphereTemplate = "PhotoSphere";

// Registers the VR video player and the photo sphere (harmless to repeat).
void RegisterVrPlayerTemplates();

}  // namespace tessel

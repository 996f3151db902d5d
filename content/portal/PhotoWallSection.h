#pragma once

namespace platform {
class Entity;
}

namespace tessel {

class ContentBrowserController;
class FamilyPhotosController;

// The template of one row of the e-mail addresses waiting for confirmation.
inline constexpr const char* kEmailRowTemplate = "VerifyEmailRow";

// The family photo wall of the home scene, in the family corner: the wall's controller on an object
// tagged "ScriptsContainer" (where the frames find it), its six frames with their scene pictures, its
// photo viewer (hidden until a frame is clicked) and the family portal's panels (hidden until the portal asks
// for a sign-up or a confirmation). Photos are chosen in `carousel`. Registers the e-mail row template.
FamilyPhotosController* AddPhotoWallSection(ContentBrowserController* carousel,
                                            platform::Entity* parent = nullptr);

}  // namespace tessel

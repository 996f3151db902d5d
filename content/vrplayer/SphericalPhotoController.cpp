/*
 * Puts the photo on the sphere and offers the way out of it. Awake swaps in the half dome mesh for
 * a hemispherical photo and otherwise leaves the mesh set in the scene. Update opens the question
 * on a click, and accepting it calls Exit360Photo.
 */
#include "content/vrplayer/SphericalPhotoController.h"

#include "app/input/UserInputController.h"
#include "app/seams/AppSeams.h"
#include "platform/render/MeshFilter.h"

namespace tessel {

void SphericalPhotoController::Awake() {
    const std::optional<FamilyPhotoData>& photo = *CurrentPhoto;
    if (photo && photo->UserPhotoType == PhotoType::hemispherical && m_MeshFilter) {
        m_MeshFilter->SetSharedMesh(m_HemisphericalMesh);
    }
}

void SphericalPhotoController::Update() {
    // A follower's click does not open the question.
    if (*UserInputController::ButtonOneClick && !Seam<FollowModeView>::Get().IsFollower()) {
        AskToExit();
    }
}

void SphericalPhotoController::AskToExit() {
    NotificationData question;
    question.HeaderText = "Exit Photo?";
    question.MessageText = "Do you want to exit this photo?";
    question.AcceptButtonText = "Yes";
    question.CancelButtonText = "Cancel";
    question.AcceptCallback = [] {
        Seam<PositionControllerView>::Get().Exit360Photo(Position::UserPosition::None);
    };
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(question));
}

}  // namespace tessel

/*
 * Connects developer buttons to the photo wall's test loaders. Each public method passes one
 * loader to a shared helper that finds the current wall, while Awake switches the object off in a
 * release build.
 */
#include "home/devtools/DeveloperUiController.h"

#include "content/portal/FamilyPhotosController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

// Takes a pointer to the wall's member function, so the four buttons share one lookup and a press
// without a wall does nothing.
template <typename Load>
void OnTheWall(Load load) {
    if (FamilyPhotosController* wall = FamilyPhotosController::Instance()) {
        (wall->*load)();
    }
}

}  // namespace

void DeveloperUiController::Awake() {
    const platform::ApplicationInfo& application = platform::Device::Current()->Application();
    if (!application.isEditor && !application.isDebugBuild) {
        entity()->SetActive(false);
    }
}

void DeveloperUiController::LoadPhotosOne() {
    OnTheWall(&FamilyPhotosController::LoadTestPhotoDataOne);
}

void DeveloperUiController::LoadPhotosTwo() {
    OnTheWall(&FamilyPhotosController::LoadTestPhotoDataTwo);
}

void DeveloperUiController::LoadAssignmentsOne() {
    OnTheWall(&FamilyPhotosController::LoadTestAssignmentsOne);
}

void DeveloperUiController::LoadAssignmentsTwo() {
    OnTheWall(&FamilyPhotosController::LoadTestAssignmentsTwo);
}

}  // namespace tessel

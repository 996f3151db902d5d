/*
 * Enters the frame in the wall's list when it wakes, takes it out on destruction, and does the
 * scale and angle arithmetic of frames. The controller found on waking is kept for the removal.
 * The copy's local scale is recorded at the same moment, so m_PhotoDynamic must be set before the
 * frame wakes.
 */
#include "content/portal/WallPhotoFrame.h"

#include <cmath>

#include "content/portal/FamilyPhotosController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace tessel {

void WallPhotoFrame::Awake() {
    if (platform::Entity* container = platform::FindWithTag(kScriptsContainerTag)) {
        _PhotosController =
            platform::Ref<FamilyPhotosController>(container->GetComponent<FamilyPhotosController>());
    }
    if (_PhotosController) {
        _PhotosController->m_WallPhotos.emplace_back(this);
    }
    if (m_PhotoDynamic) {
        _PhotoDynamicScale = m_PhotoDynamic->LocalScale();
    }
}

void WallPhotoFrame::OnDestroy() {
    if (_PhotosController) {
        // Dead references are dropped together with this frame, so no empty entry is left behind.
        std::erase_if(_PhotosController->m_WallPhotos, [this](const platform::Ref<WallPhotoFrame>& frame) {
            return !frame || frame.Get() == this;
        });
    }
}

void WallPhotoFrame::NormalizeDynamicPhotoScale() {
    platform::Entity* copy = m_PhotoDynamic.Get();
    if (!copy) {
        return;
    }
    platform::Entity* parent = copy->Parent();
    // The recorded scale is relative to the frame, so the copy is hung under it for the assignment
    // and then given back; under another parent the same numbers would mean another size.
    copy->SetParent(entity(), true);
    copy->SetLocalScale(_PhotoDynamicScale);
    copy->SetParent(parent, true);
}

glm::vec2 WallPhotoFrame::PhotoDynamicMeshSize() const {
    platform::Entity* copy = m_PhotoDynamic.Get();
    auto* filter = copy ? copy->GetComponent<platform::MeshFilter>() : nullptr;
    if (!filter || !filter->SharedMesh()) {
        return {1.0f, 1.0f};
    }
    glm::vec3 size = filter->SharedMesh()->GetBounds().Size();
    return {size.x, size.y};
}

float WallPhotoFrame::NormalizedDegrees(float degrees) {
    // fmod keeps the sign: -90 stays -90 and becomes 270 below, while 450 gives 90.
    float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

bool WallPhotoFrame::IsRotationSideways(float degrees) {
    float r = NormalizedDegrees(degrees);
    return std::fabs(r - 90.0f) < 0.01f || std::fabs(r - 270.0f) < 0.01f;
}

}  // namespace tessel

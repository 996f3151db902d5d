#pragma once

#include <memory>
#include <optional>

#include "content/portal/FamilyPhotoData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace platform {
class Mesh;
class MeshFilter;
}  // namespace platform

namespace tessel {

// The sphere a 360 photo (or the dome of a 180 one) is shown on, far outside the room. A click asks
// whether to leave the photo.
class SphericalPhotoController : public platform::Behaviour {
public:
    // The photo to show, written before the sphere is created.
    static inline platform::PerDevice<std::optional<FamilyPhotoData>> CurrentPhoto;

    // Scene-set fields.
    std::shared_ptr<platform::Mesh> m_HemisphericalMesh;
    platform::Ref<platform::MeshFilter> m_MeshFilter;

protected:
    void Awake() override;
    void Update() override;

private:
    void AskToExit();
};

}  // namespace tessel

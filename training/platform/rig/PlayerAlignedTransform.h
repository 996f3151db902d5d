#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tessel {

class PlayerCamera;

// Lifts its object to the user's head or belly height (plus an offset) once the headset reports a
// height, and again whenever the user recentres.
class PlayerAlignedTransform : public platform::Behaviour {
public:
    enum class AlignmentType : int32_t { Head = 0, Belly = 1 };

    AlignmentType _alignmentType = AlignmentType::Head;
    float _offset = 0.0f;  // metres added to the height

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine SubscribeWhenRigExists();
    void OnDeviceRecentered(PlayerCamera* camera, float playerHeight);
    void Align();

    platform::Ref<PlayerCamera> m_SubscribedCamera;
};

}  // namespace tessel

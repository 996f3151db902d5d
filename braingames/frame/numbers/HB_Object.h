#pragma once

#include <cstdint>
#include <memory>

#include "braingames/frame/numbers/HB_GamePlayManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"
#include "platform/routines/Routine.h"

namespace tessel {

// A HighestBid bid object: it shows its bid whenever it is shown and, once armed, fades away after
// its waiting time and hides itself. Its clicks (its interactable's click event) go to the manager.
class HB_Object : public platform::Behaviour {
public:
    int32_t myBid = 0;
    bool isReadyToVanish = false;
    platform::Ref<HB_GamePlayManager> man;
    float speed = 0.0f;
    float randTime = 0.0f;
    // Its own material (the fade changes it) and its text.
    std::shared_ptr<platform::Material> mat;
    platform::Ref<platform::TextMesh> text;
    platform::Color tColor;

    void Check();
    platform::Routine FadeAndDestroy(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetOpacity(float alpha);
};

}  // namespace tessel

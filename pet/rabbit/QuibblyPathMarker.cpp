/*
 * Shows a goal marker and takes it away again. Appear subscribes to the goal event, grows the
 * marker and starts its lifetime; the event and the end of the lifetime both lead to Disappear,
 * which runs once, shrinks the marker and destroys its entity. OnDestroy then ends the
 * subscription.
 */
#include "pet/rabbit/QuibblyPathMarker.h"

#include "pet/entry/EventTypes.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

using Kettleforge::Events::KFEventListener;
using Kettleforge::Events::KFEventManager;

}  // namespace

QuibblyPathMarker* QuibblyPathMarker::Appear(bool isArrow) {
    KFEventManager::StartListening(EventTypes::EVT_GOTO_SET,
                                   KFEventListener(this, &QuibblyPathMarker::HandleGotoSet));
    if (platform::Entity* arrow = Arrow.Get()) {
        arrow->SetActive(isArrow);
    }
    if (platform::Entity* dot = Dot.Get()) {
        dot->SetActive(!isArrow);
    }
    platform::Entity* marker = entity();
    marker->SetLocalScale(glm::vec3(0.0f));
    platform::Tweens::Scale(marker, 1.0f, kScaleSeconds);
    // The delayed call holds a Ref, so it does nothing if the marker has gone. Its target is the
    // marker's entity, which lets Disappear cancel it.
    platform::Ref<QuibblyPathMarker> self(this);
    platform::Tweens::DelayedCall(lifetimeSeconds, [self] {
        if (QuibblyPathMarker* alive = self.Get()) {
            alive->Disappear();
        }
    }).SetTarget(marker);
    return this;
}

void QuibblyPathMarker::Disappear() {
    if (isDisappearing) {
        return;
    }
    isDisappearing = true;
    platform::Entity* marker = entity();
    // Stops the growth and the pending lifetime call. It must come before the shrink starts, or it
    // would cancel that too.
    platform::Tweens::Kill(marker);
    platform::Ref<platform::Entity> gone(marker);
    platform::Tweens::Scale(marker, 0.0f, kScaleSeconds).OnComplete([gone] {
        if (platform::Entity* destroyed = gone.Get()) {
            platform::Destroy(destroyed);
        }
    });
}

QuibblyPathMarker* QuibblyPathMarker::SetColor(const platform::Color& color) {
    // The argument true takes in inactive children, so the hidden one of Arrow and Dot is tinted
    // as well.
    for (platform::MeshRenderer* renderer : entity()->GetComponentsInChildren<platform::MeshRenderer>(true)) {
        if (auto material = renderer->GetMaterial()) {
            material->SetColor(color);
        }
    }
    return this;
}

void QuibblyPathMarker::HandleGotoSet(const KFEventData&) {
    Disappear();
}

void QuibblyPathMarker::OnDestroy() {
    // Names the same event, object and method as the subscription in Appear.
    KFEventManager::StopListening(EventTypes::EVT_GOTO_SET,
                                  KFEventListener(this, &QuibblyPathMarker::HandleGotoSet));
}

}  // namespace tessel

/*
 * Each frame looks for a double press that switches the mode and, while the mode is on, turns
 * touchpad and button input into changes to the arc, the sprite and the rig. The arc finds the end
 * point in its own update; this code only reads it.
 */
#include "home/teleport/Teleport.h"

#include "home/teleport/Bezier.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"

namespace tessel {

void Teleport::Start() {
    teleportEnabled = false;
    firstClick = false;
    SetSpriteShown(false);
}

void Teleport::Update() {
    HandleDoubleClick();
    if (teleportEnabled) {
        FollowArc();
    }
}

void Teleport::HandleDoubleClick() {
    float now = static_cast<float>(platform::Time::UnscaledTime());
    // Lapsing comes before the press is read, so a late press opens a new pair: presses at 0, 0.6
    // and 0.8 s switch once, at 0.8. A gap of exactly the limit still counts.
    if (firstClick && now - firstClickTime > doubleClickTimeLimit) {
        firstClick = false;
    }
    if (!platform::HeadsetRuntime::Current().GetDown(platform::Button::PrimaryIndexTrigger)) {
        return;
    }
    if (firstClick) {
        firstClick = false;
        ToggleTeleportMode();
    } else {
        firstClick = true;
        firstClickTime = now;
    }
}

void Teleport::ToggleTeleportMode() {
    teleportEnabled = !teleportEnabled;
    if (Bezier* arc = bezier.Get()) {
        arc->ToggleDraw(teleportEnabled);
    }
    // FollowArc no longer runs once the mode is off, so the sprite has to be hidden here.
    if (!teleportEnabled) {
        SetSpriteShown(false);
    }
}

void Teleport::SetSpriteShown(bool shown) {
    if (platform::Entity* sprite = teleportSprite.Get()) {
        sprite->SetActive(shown);
    }
}

void Teleport::FollowArc() {
    Bezier* arc = bezier.Get();
    if (!arc) {
        return;
    }
    platform::HeadsetRuntime& runtime = platform::HeadsetRuntime::Current();
    float vertical = runtime.Get(platform::Axis2D::PrimaryTouchpad).y;
    arc->SetExtensionFactor(vertical > kExtendThreshold ? 1.0f : vertical < -kExtendThreshold ? -1.0f : 0.0f);
    // Without an end point this returns before button one is read, so the rig cannot move to an
    // old one.
    if (!arc->endPointDetected) {
        SetSpriteShown(false);
        return;
    }
    if (platform::Entity* sprite = teleportSprite.Get()) {
        sprite->SetActive(true);
        sprite->SetPosition(arc->EndPoint());
    }
    if (runtime.GetDown(platform::Button::One)) {
        entity()->SetPosition(arc->EndPoint() + glm::vec3(0.0f, kLandingHeight, 0.0f));
    }
}

}  // namespace tessel

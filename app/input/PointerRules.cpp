/*
 * Decides when the pointer's trigger counts as pressed, where its direct ray starts, which raycast
 * hit comes first and what a click sets off. Install hands these functions to the pointer kit as
 * hooks. The three trigger questions share one function that takes the edge as an argument, so
 * press, hold and release are judged by the same headset type and controller kind. For some
 * controller kinds the answer comes from the flags of UserInputController, which must be up to
 * date when the question is asked.
 */
#include "app/input/PointerRules.h"

#include <limits>
#include <string>

#include "app/VintaroListExtensions.h"
#include "app/fades/SphereFader.h"
#include "app/input/RaycastHelper.h"
#include "app/input/UserInputController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/pointerkit/KitInputModule.h"
#include "platform/pointerkit/PointerKit.h"

namespace tessel {

namespace {

using platform::Button;
using platform::ControllerKind;
using platform::HeadsetRuntime;

// A gap of this size or less counts as a tie, so results in nearly the same plane keep the order
// they came in.
constexpr float kNearerBy = 0.005f;

bool IsTouch(ControllerKind kind) {
    return kind == ControllerKind::LeftTouch || kind == ControllerKind::RightTouch ||
           kind == ControllerKind::BothTouch;
}

// False without a current device, so the debug check in ChooseFirstHit stops here before it asks
// for a headset runtime.
bool InEditor() {
    platform::Device* device = platform::Device::Current();
    return device && device->Application().isEditor;
}

enum class Edge { Down, Held, Up };

bool Read(const HeadsetRuntime& runtime, Button button, Edge edge) {
    switch (edge) {
        case Edge::Down:
            return runtime.GetDown(button);
        case Edge::Held:
            return runtime.Get(button);
        case Edge::Up:
            return runtime.GetUp(button);
    }
    return false;
}

bool ReadMouse(const HeadsetRuntime& runtime, Edge edge) {
    switch (edge) {
        case Edge::Down:
            return runtime.GetMouseButtonDown(0);
        case Edge::Held:
            return runtime.GetMouseButton(0);
        case Edge::Up:
            return runtime.GetMouseButtonUp(0);
    }
    return false;
}

bool Trigger(Edge edge) {
    const HeadsetRuntime& runtime = HeadsetRuntime::Current();
    ControllerKind kind = runtime.ActiveController();
    bool primary = Read(runtime, Button::PrimaryIndexTrigger, edge);
    bool secondary = Read(runtime, Button::SecondaryIndexTrigger, edge);
    bool one = Read(runtime, Button::One, edge);
    switch (PlatformController::HeadsetType()) {
        case 8:
            // Touch controllers are read directly. Button One gives a press and a release here but
            // no hold.
            if (IsTouch(kind)) {
                return edge == Edge::Held ? primary || secondary : primary || secondary || one;
            }
            // Other kinds, such as tracked hands, use the flags from UserInputController, whose
            // HandRule turns a pinch into button one.
            switch (edge) {
                case Edge::Down:
                    return *UserInputController::ButtonOneDown;
                case Edge::Held:
                    return *UserInputController::ButtonOneHeld;
                case Edge::Up:
                    return *UserInputController::ButtonOneUp;
            }
            return false;
        case 0: {
            bool mouse = ReadMouse(runtime, edge);
            // The mouse counts with each kind of controller, and with a touchpad it is the sole
            // source. The secondary trigger has no say in this case.
            bool controller = kind == ControllerKind::Touchpad ? mouse : one || primary;
            return controller || mouse;
        }
        default:
            // The secondary trigger counts for the release too, so that a press with it ends.
            return one || primary || secondary;
    }
}

platform::Ray DirectRay() {
    // The helper's ray is preferred because its source can be set from outside. Without a helper
    // the ray starts at the active pointer's ray transform, or at its entity if none is set; with
    // no pointer the result is a default ray.
    if (RaycastHelper* helper = RaycastHelper::singleton()) {
        platform::Ray ray = helper->GetDirectRay();
        return platform::Ray(ray.origin, ray.direction);
    }
    platform::pointerkit::KitInputModule* module = RaycastHelper::InputModule();
    platform::pointerkit::KitPointer* pointer = module ? module->ActivePointer() : nullptr;
    if (!pointer) {
        return {};
    }
    const platform::Entity* from = pointer->rayTransform ? pointer->rayTransform.Get() : pointer->entity();
    return platform::Ray(from->Position(), from->Forward());
}

// The line's text is kept per thread so that a click does not allocate once it has grown to fit.
void LogClickOn(const platform::Entity& pressed) {
    thread_local std::string line;
    line.assign("Pointer click ");
    line.append(pressed.Name());
    platform::Log::Info(line);
}

}  // namespace

bool PointerRules::TriggerDown() {
    return Trigger(Edge::Down);
}
bool PointerRules::TriggerHeld() {
    return Trigger(Edge::Held);
}
bool PointerRules::TriggerUp() {
    return Trigger(Edge::Up);
}

platform::events::RaycastResult PointerRules::ChooseFirstHit(
    std::vector<platform::events::RaycastResult>& results) {
    float nearest = std::numeric_limits<float>::max();
    int nearestIndex = -1;
    for (int i = 0; i < static_cast<int>(results.size()); ++i) {
        // Strictly less, so of two equal distances the earlier result wins.
        if (results[i].distance < nearest) {
            nearest = results[i].distance;
            nearestIndex = i;
        }
    }
    // Compared with the list's first result: a runner-up comparison would keep a far first hit
    // in front of a much nearer one whenever a third result sits just behind the nearest.
    if (nearestIndex > 0 && results.front().distance - nearest > kNearerBy) {
        // An empty list leaves the index at -1 and a nearest first result leaves it at 0, so
        // neither gets here. With distances 2.0 and 1.5 the gap of 0.5 moves index 1; with 2.0 and
        // 1.999 the gap of 0.001 moves nothing.
        VintaroListExtensions::MoveItemAtIndexToFront(results, nearestIndex);
    }
    // Holding D in the editor logs the list in its final order, after any move.
    if (InEditor() && HeadsetRuntime::Current().GetKey(platform::KeyCode::D)) {
        for (const auto& r : results) {
            platform::Entity* hit = r.entity.Get();
            platform::Log::Info("Raycast result " + std::string(hit ? hit->Name() : "(none)") + " at " +
                                std::to_string(r.distance));
        }
    }
    return results.empty() ? platform::events::RaycastResult{} : results.front();
}

void PointerRules::OnPendingClick(platform::events::PointerEventData& eventData) {
    if (platform::Entity* pressed = eventData.pointerPress.Get()) {
        LogClickOn(*pressed);
    }
    // The TV panels are blocked before the players panel and the listeners of PointerClicked hear
    // of the click.
    TvPanelView& tv = Seam<TvPanelView>::Get();
    if (tv.Exists()) {
        tv.BlockForDuration(0.1f);
    }
    if (Seam<TutorialView>::Get().IsTutorialPlaying()) {
        platform::Log::Debug("Pointer click while a tutorial plays");
    }
    PlayersPanelView& players = Seam<PlayersPanelView>::Get();
    if (players.IsPanelActive()) {
        players.OnPointerClick();
    }
    PointerClicked->Invoke();
}

void PointerRules::Install() {
    auto& hooks = platform::pointerkit::PointerKit::Hooks();
    hooks.triggerDown = &PointerRules::TriggerDown;
    hooks.triggerHeld = &PointerRules::TriggerHeld;
    hooks.triggerUp = &PointerRules::TriggerUp;
    hooks.raySource = &DirectRay;
    hooks.noHits = &SphereFader::IsFadedOrFading;
    hooks.chooseFirstHit = &PointerRules::ChooseFirstHit;
    hooks.onPendingClick = &PointerRules::OnPendingClick;
}

}  // namespace tessel

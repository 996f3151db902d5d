/*
 * Simulates a headset's controllers, hands, mouse, keys and tracking for one device. Scripting
 * calls write m_Wanted; once a frame BeginFrame moves the last snapshot to m_Previous and copies
 * m_Wanted into m_Frame. Input queries read m_Frame, and compare it with m_Previous for down and
 * up edges, so a scripted change shows from the next BeginFrame on. The same step counts down
 * timed releases, places the anchors of the registered rigs and raises change events. Haptics and
 * the refresh rate bypass the snapshots and act at once.
 */
#include "platform/headset/HeadsetRuntime.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRig.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

// Controllers that have buttons, each with its own state.
constexpr std::array<ControllerKind, 7> kButtonControllers{
    ControllerKind::LeftTouch, ControllerKind::RightTouch,        ControllerKind::Remote,
    ControllerKind::Gamepad,   ControllerKind::LeftTrackedRemote, ControllerKind::RightTrackedRemote,
    ControllerKind::Touchpad,
};

size_t HandIndex(Handedness hand) {
    return hand == Handedness::Left ? 0 : 1;
}

// Needs a direction of non-zero length, since normalizing divides by it; Aim and Look check this
// first. The result turns local +z onto the direction.
glm::quat LookRotation(const glm::vec3& direction) {
    glm::vec3 forward = glm::normalize(direction);
    // Looking almost straight up or down, the y axis is nearly parallel to forward and cannot fix
    // the roll, so z serves as up. The limit of 0.999 is about 2.6 degrees from vertical.
    glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(forward, up);
}

}  // namespace

// Makes the runtime on the first call for a device and keeps it in that device's statics, so two
// devices do not share input.
HeadsetRuntime& HeadsetRuntime::Of(Device& device) {
    static PerDeviceObject<HeadsetRuntime> runtimes;
    return runtimes.In(device.Statics(), [&device] { return std::make_shared<HeadsetRuntime>(device); });
}

// Needs a current device.
HeadsetRuntime& HeadsetRuntime::Current() {
    return Of(*Device::Current());
}

// Maps a code to its name by ranges, and gives an empty string for codes outside them.
std::string HeadsetRuntime::HeadsetTypeName(int32_t code) {
    if (code == 0)
        return "None";
    // These names are numbered from zero: code 3 ends in 2.
    if (code >= 1 && code <= 6)
        return "GearVR_R32" + std::to_string(code - 1);
    if (code == 7)
        return "Oculus_Go";
    if (code == 8)
        return "Oculus_Quest";
    // The placeholder names carry the full code, so code 9 ends in 9.
    if (code >= 9 && code <= 14)
        return "Placeholder_" + std::to_string(code);
    static const char* const kPc[] = {"Rift_DK1", "Rift_DK2", "Rift_CV1",
                                      "Rift_CB",  "Rift_S",   "Oculus_Link_Quest"};
    // The range has to match the table's six entries: 4096 picks the first, 4101 the last.
    if (code >= 4096 && code <= 4101)
        return kPc[code - 4096];
    if (code >= 4102 && code <= 4107)
        return "PC_Placeholder_" + std::to_string(code);
    return "";
}

HeadsetRuntime::HeadsetRuntime(Device& device) : m_Device(&device) {
    for (ControllerKind kind : kButtonControllers) {
        // Inserts a default state for each controller with buttons. Press and Release only look
        // entries up, and would refuse a controller missing here.
        m_Wanted.controllers[kind];
    }
    // Controllers at rest in front of a standing user until a script moves them.
    m_Wanted.controllers[ControllerKind::LeftTouch].pose = {{-0.2f, 1.2f, 0.3f}, {1, 0, 0, 0}};
    m_Wanted.controllers[ControllerKind::RightTouch].pose = {{0.2f, 1.2f, 0.3f}, {1, 0, 0, 0}};
    // Both snapshots start out equal to what is wanted, so the starting state itself raises no
    // change events and no button edges.
    m_Frame = m_Wanted;
    m_Previous = m_Wanted;
    m_HookToken = device.AddFrameHook(FramePhase::HeadsetInput, [this] { BeginFrame(); });
}

HeadsetRuntime::~HeadsetRuntime() {
    // The hook captures this, so it has to be gone before the object is. The device must still be
    // alive at this point.
    m_Device->RemoveFrameHook(m_HookToken);
}

void HeadsetRuntime::BeginFrame() {
    // Swapped rather than moved, so that copying what is wanted into the frame reuses the storage
    // of the frame before last and a frame allocates nothing for its input.
    std::swap(m_Previous, m_Frame);
    m_Frame = m_Wanted;
    // Scroll is a per-frame amount: it is cleared after the copy, so one SetMouseScroll is seen
    // for one frame.
    m_Wanted.mouseScroll = 0;
    // Runs after the snapshot, so the releases show one frame later and a press lasts exactly its
    // frame count. With frames = 1 the press is in this m_Frame, the count drops to 0 and m_Wanted
    // is released, and the next BeginFrame sees the button up.
    for (auto& release : m_TimedReleases) {
        if (--release.framesLeft > 0) {
            continue;
        }
        switch (release.what) {
            case TimedRelease::What::Button:
                // Goes through Release so that the analog trigger or grip value drops together
                // with the button.
                Release(release.controller, release.button);
                break;
            case TimedRelease::What::Key:
                m_Wanted.keys.erase(release.key);
                break;
            case TimedRelease::What::Mouse:
                m_Wanted.mouseButtons[release.mouseButton] = false;
                break;
            case TimedRelease::What::Touch:
                m_Wanted.touch.reset();
                break;
        }
    }
    std::erase_if(m_TimedReleases, [](const TimedRelease& r) { return r.framesLeft <= 0; });
    // Anchors are placed before the events go out, so handlers find the rigs already in this
    // frame's pose.
    UpdateRigs();
    RaiseChangeEvents();
}

// Compares the two snapshots, so a state switched off and on again between two frames raises
// nothing.
void HeadsetRuntime::RaiseChangeEvents() {
    if (m_Frame.mounted != m_Previous.mounted) {
        (m_Frame.mounted ? OnMounted : OnUnmounted).Invoke();
    }
    if (m_Frame.inputFocus != m_Previous.inputFocus) {
        (m_Frame.inputFocus ? OnInputFocusAcquired : OnInputFocusLost).Invoke();
    }
    if (m_Frame.tracking != m_Previous.tracking) {
        // Updated ahead of the event, so handlers read the new value.
        m_Tracking = m_Frame.tracking;
        (m_Frame.tracking ? OnTrackingAcquired : OnTrackingLost).Invoke();
    }
    // Raises one event per Recenter call: three calls since the last frame give three events.
    for (; m_PendingRecenters > 0; --m_PendingRecenters) {
        OnRecentered.Invoke();
    }
}

// ---- Controllers ----

const HeadsetRuntime::ControllerState& HeadsetRuntime::Empty() {
    // One shared default state, returned by reference, stands in for controllers that are missing
    // or not connected.
    static const ControllerState empty{};
    return empty;
}

const HeadsetRuntime::ControllerState& HeadsetRuntime::FrameController(const State& state,
                                                                       ControllerKind single) const {
    auto found = state.controllers.find(single);
    // Disconnecting hides a controller's state but does not erase it. A button still held in
    // m_Wanted reads as pressed again after reconnecting.
    if (found == state.controllers.end() || !Includes(state.connected, single)) {
        return Empty();
    }
    return found->second;
}

ControllerKind HeadsetRuntime::Resolve(ControllerKind controller) const {
    // Queries take the active controller from the frame snapshot, whereas Press and Release take
    // it from m_Wanted.
    return controller == ControllerKind::Active ? m_Frame.active : controller;
}

bool HeadsetRuntime::IsControllerConnected(ControllerKind controller) const {
    controller = Resolve(controller);
    // Every bit asked for must be connected, so asking for a pair needs both. None is ruled out
    // separately, as an empty mask would pass the bit test.
    return controller != ControllerKind::None && (m_Frame.connected & controller) == controller;
}

// Reads the mask in two passes: first the two touch controllers as one combined pad if the mask
// holds both, then the remaining controllers one by one. The left controller's first button is
// Button::Three on the pair, but Button::One when LeftTouch is asked for alone.
bool HeadsetRuntime::ButtonIn(const State& state, Button button, ControllerKind mask) const {
    // Resolved from the given state and not from m_Frame, so that the previous frame is judged by
    // the controller that was active then.
    mask = mask == ControllerKind::Active ? state.active : mask;
    auto pressed = [](const ControllerState& c, ControllerButton b) {
        return c.buttons[static_cast<size_t>(b)];
    };
    bool both = Includes(mask, ControllerKind::BothTouch);
    if (both) {
        const ControllerState& left = FrameController(state, ControllerKind::LeftTouch);
        const ControllerState& right = FrameController(state, ControllerKind::RightTouch);
        bool value = false;
        switch (button) {
            case Button::One:
                value = pressed(right, ControllerButton::One);
                break;
            case Button::Two:
                value = pressed(right, ControllerButton::Two);
                break;
            case Button::Three:
                value = pressed(left, ControllerButton::One);
                break;
            case Button::Four:
                value = pressed(left, ControllerButton::Two);
                break;
            case Button::PrimaryIndexTrigger:
                value = pressed(left, ControllerButton::IndexTrigger);
                break;
            case Button::SecondaryIndexTrigger:
                value = pressed(right, ControllerButton::IndexTrigger);
                break;
            case Button::PrimaryHandTrigger:
                value = pressed(left, ControllerButton::HandTrigger);
                break;
            case Button::SecondaryHandTrigger:
                value = pressed(right, ControllerButton::HandTrigger);
                break;
            case Button::PrimaryThumbstick:
                value = pressed(left, ControllerButton::Thumbstick);
                break;
            case Button::SecondaryThumbstick:
                value = pressed(right, ControllerButton::Thumbstick);
                break;
            case Button::PrimaryTouchpad:
                value = false;
                break;
            case Button::Back:
                // Back and the d-pad directions answer from either side of the pair, while Start
                // answers from the left one only.
                value = pressed(left, ControllerButton::Back) || pressed(right, ControllerButton::Back);
                break;
            case Button::Start:
                value = pressed(left, ControllerButton::Start);
                break;
            case Button::DpadUp:
                value = pressed(left, ControllerButton::DpadUp) || pressed(right, ControllerButton::DpadUp);
                break;
            case Button::DpadDown:
                value =
                    pressed(left, ControllerButton::DpadDown) || pressed(right, ControllerButton::DpadDown);
                break;
            case Button::DpadLeft:
                value =
                    pressed(left, ControllerButton::DpadLeft) || pressed(right, ControllerButton::DpadLeft);
                break;
            case Button::DpadRight:
                value =
                    pressed(left, ControllerButton::DpadRight) || pressed(right, ControllerButton::DpadRight);
                break;
        }
        // A button that is up on the pair does not settle the answer, because another controller
        // in the mask, such as a gamepad, may hold it.
        if (value) {
            return true;
        }
    }
    for (ControllerKind kind : kButtonControllers) {
        // The touch controllers are skipped once the pair has been read. Read singly, the left
        // one's first button would also answer to Button::One.
        if (!Includes(mask, kind) ||
            (both && (kind == ControllerKind::LeftTouch || kind == ControllerKind::RightTouch))) {
            continue;
        }
        const ControllerState& c = FrameController(state, kind);
        bool value = false;
        switch (button) {
            case Button::One:
                value = pressed(c, ControllerButton::One);
                break;
            case Button::Two:
                value = pressed(c, ControllerButton::Two);
                break;
            case Button::PrimaryIndexTrigger:
                value = pressed(c, ControllerButton::IndexTrigger);
                break;
            case Button::PrimaryHandTrigger:
                value = pressed(c, ControllerButton::HandTrigger);
                break;
            case Button::PrimaryThumbstick:
                value = pressed(c, ControllerButton::Thumbstick);
                break;
            case Button::PrimaryTouchpad:
                value = pressed(c, ControllerButton::Touchpad);
                break;
            case Button::Back:
                value = pressed(c, ControllerButton::Back);
                break;
            case Button::Start:
                value = pressed(c, ControllerButton::Start);
                break;
            case Button::DpadUp:
                value = pressed(c, ControllerButton::DpadUp);
                break;
            case Button::DpadDown:
                value = pressed(c, ControllerButton::DpadDown);
                break;
            case Button::DpadLeft:
                value = pressed(c, ControllerButton::DpadLeft);
                break;
            case Button::DpadRight:
                value = pressed(c, ControllerButton::DpadRight);
                break;
            default:
                break;  // secondary buttons and Three/Four exist only on the pair
        }
        if (value) {
            return true;
        }
    }
    return false;
}

bool HeadsetRuntime::Get(Button button, ControllerKind controller) const {
    return ButtonIn(m_Frame, button, controller);
}

// The edge belongs to the mask as a whole: if the gamepad already holds One, pressing One on the
// remote gives no down for a mask with both. The answer stays the same throughout the frame.
bool HeadsetRuntime::GetDown(Button button, ControllerKind controller) const {
    return ButtonIn(m_Frame, button, controller) && !ButtonIn(m_Previous, button, controller);
}

// A controller that disconnects while a button is held also gives an up, since its state then
// reads as empty.
bool HeadsetRuntime::GetUp(Button button, ControllerKind controller) const {
    return !ButtonIn(m_Frame, button, controller) && ButtonIn(m_Previous, button, controller);
}

float HeadsetRuntime::Get(Axis1D axis, ControllerKind controller) const {
    ControllerKind mask = Resolve(controller);
    bool both = Includes(mask, ControllerKind::BothTouch);
    bool secondary = axis == Axis1D::SecondaryIndexTrigger || axis == Axis1D::SecondaryHandTrigger;
    bool index = axis == Axis1D::PrimaryIndexTrigger || axis == Axis1D::SecondaryIndexTrigger;
    auto read = [index](const ControllerState& c) { return index ? c.indexTrigger : c.handTrigger; };
    // For the pair, primary means left and secondary means right. Unlike with buttons, other
    // controllers in the mask are then not read.
    if (both) {
        return read(
            FrameController(m_Frame, secondary ? ControllerKind::RightTouch : ControllerKind::LeftTouch));
    }
    // Without the pair there is no second side to read.
    if (secondary) {
        return 0.0f;
    }
    float value = 0.0f;
    for (ControllerKind kind : kButtonControllers) {
        if (Includes(mask, kind)) {
            // The strongest pull wins: 0.3 on one controller and 0.8 on another give 0.8.
            value = std::max(value, read(FrameController(m_Frame, kind)));
        }
    }
    return value;
}

glm::vec2 HeadsetRuntime::Get(Axis2D axis, ControllerKind controller) const {
    ControllerKind mask = Resolve(controller);
    bool both = Includes(mask, ControllerKind::BothTouch);
    bool secondary = axis == Axis2D::SecondaryThumbstick || axis == Axis2D::SecondaryTouchpad;
    bool stick = axis == Axis2D::PrimaryThumbstick || axis == Axis2D::SecondaryThumbstick;
    auto read = [stick](const ControllerState& c) { return stick ? c.thumbstick : c.touchpad; };
    if (both) {
        return read(
            FrameController(m_Frame, secondary ? ControllerKind::RightTouch : ControllerKind::LeftTouch));
    }
    if (secondary) {
        return glm::vec2(0.0f);
    }
    for (ControllerKind kind : kButtonControllers) {
        if (Includes(mask, kind)) {
            glm::vec2 value = read(FrameController(m_Frame, kind));
            // The first controller in list order whose value is not zero wins, even if a later one
            // is pushed further.
            if (value != glm::vec2(0.0f)) {
                return value;
            }
        }
    }
    return glm::vec2(0.0f);
}

TrackedPose HeadsetRuntime::ControllerPose(ControllerKind controller) const {
    controller = Resolve(controller);
    // Besides giving the default pose for an untracked controller, this check guarantees that the
    // entry exists, so the at() below cannot throw.
    if (!IsControllerTracked(controller)) {
        return TrackedPose{};
    }
    return m_Frame.controllers.at(controller).pose;
}

// Needs a state entry, a connection, the controller's own tracked flag and headset tracking.
// Losing headset tracking therefore makes all controllers untracked at once.
bool HeadsetRuntime::IsControllerTracked(ControllerKind controller) const {
    controller = Resolve(controller);
    auto found = m_Frame.controllers.find(controller);
    return found != m_Frame.controllers.end() && Includes(m_Frame.connected, controller) &&
           found->second.tracked && m_Frame.tracking;
}

glm::vec3 HeadsetRuntime::ControllerVelocity(ControllerKind controller) const {
    controller = Resolve(controller);
    return IsControllerTracked(controller) ? m_Frame.controllers.at(controller).velocity : glm::vec3(0.0f);
}

glm::vec3 HeadsetRuntime::ControllerAngularVelocity(ControllerKind controller) const {
    controller = Resolve(controller);
    return IsControllerTracked(controller) ? m_Frame.controllers.at(controller).angularVelocity
                                           : glm::vec3(0.0f);
}

// ---- Hands ----

bool HeadsetRuntime::IsHandTracked(Handedness hand) const {
    // Tells only the hand's own flag. Headset tracking is not part of it, which is why UpdateRigs
    // tests that separately.
    return m_Frame.hands[HandIndex(hand)].tracked;
}

bool HeadsetRuntime::IsPinching(Handedness hand, HandFinger finger) const {
    // A strength of exactly 0.5 already counts as a pinch.
    return IsHandTracked(hand) && PinchStrength(hand, finger) >= 0.5f;
}

float HeadsetRuntime::PinchStrength(Handedness hand, HandFinger finger) const {
    const HandState& h = m_Frame.hands[HandIndex(hand)];
    return h.tracked ? h.pinch[static_cast<size_t>(finger)] : 0.0f;
}

TrackedPose HeadsetRuntime::PointerPose(Handedness hand) const {
    // Returned even when the hand is untracked or the pose is marked invalid, so callers should
    // ask IsPointerPoseValid first.
    return m_Frame.hands[HandIndex(hand)].pointer;
}

bool HeadsetRuntime::IsPointerPoseValid(Handedness hand) const {
    const HandState& h = m_Frame.hands[HandIndex(hand)];
    return h.tracked && h.pointerValid;
}

TrackingConfidence HeadsetRuntime::HandConfidence(Handedness hand) const {
    const HandState& h = m_Frame.hands[HandIndex(hand)];
    // An untracked hand reports low confidence whatever value was set for it.
    return h.tracked ? h.confidence : TrackingConfidence::Low;
}

bool HeadsetRuntime::IsSystemGestureInProgress(Handedness hand) const {
    return m_Frame.hands[HandIndex(hand)].systemGesture;
}

// ---- Haptics ----

void HeadsetRuntime::SetVibration(float frequency, float amplitude, ControllerKind controller,
                                  float duration) {
    double now = m_Device->GetClock().unscaledTime;
    // Calls are appended and not merged. Active is resolved now, so a later change of the active
    // controller does not move this vibration.
    m_Vibrations.push_back({Resolve(controller), frequency, amplitude, duration, now});
}

float HeadsetRuntime::VibrationAmplitude(ControllerKind controller) const {
    controller = Resolve(controller);
    double now = m_Device->GetClock().unscaledTime;
    // Searches from the newest call, and the first match decides: once it has expired the result
    // is 0, even if an older call would still be running. The kind must match exactly, so a
    // vibration started on a pair is not found under one of its halves.
    for (auto it = m_Vibrations.rbegin(); it != m_Vibrations.rend(); ++it) {
        if (it->controller == controller) {
            // Started at 5.0 s for 0.5 s, a vibration ends at 5.5 s. A duration of 0 or less lasts
            // until the next call for that controller.
            bool expired = it->duration > 0 && now >= it->time + it->duration;
            return expired ? 0.0f : it->amplitude;
        }
    }
    return 0.0f;
}

void HeadsetRuntime::PlayHapticsClip(const std::string& clip, Handedness hand) {
    m_HapticsClips.push_back({hand, clip, m_Device->GetClock().unscaledTime});
}

void HeadsetRuntime::PlayHapticsClip(std::vector<uint8_t> samples, Handedness hand) {
    m_HapticsSampleClips.push_back({hand, std::move(samples), m_Device->GetClock().unscaledTime});
}

// Gives the samples last started for this hand, or null if there were none; elapsed time is not
// considered. The pointer refers into the list, so it must not be kept across another
// PlayHapticsClip call with samples.
const std::vector<uint8_t>* HeadsetRuntime::PlayingHapticsSamples(Handedness hand) const {
    for (auto it = m_HapticsSampleClips.rbegin(); it != m_HapticsSampleClips.rend(); ++it) {
        if (it->hand == hand) {
            return &it->samples;
        }
    }
    return nullptr;
}

// ---- Tracking and display ----

void HeadsetRuntime::Recenter() {
    // The count keeps the total, while the pending number is worked off by the next
    // RaiseChangeEvents.
    ++m_RecenterCount;
    ++m_PendingRecenters;
}

bool HeadsetRuntime::SetRefreshRate(float rate) {
    // The rate already in use is accepted even if the list does not offer it. Otherwise the value
    // must equal an offered one exactly.
    if (rate != m_Display.refreshRate &&
        std::find(m_Display.refreshRates.begin(), m_Display.refreshRates.end(), rate) ==
            m_Display.refreshRates.end()) {
        Log::Warning("Display refresh rate " + std::to_string(rate) + " is not offered");
        return false;
    }
    m_Display.refreshRate = rate;
    return true;
}

bool HeadsetRuntime::GetMouseButton(int button) const {
    return button >= 0 && button < 3 && m_Frame.mouseButtons[button];
}

bool HeadsetRuntime::GetMouseButtonDown(int button) const {
    // GetMouseButton has checked the range by the time m_Previous is indexed.
    return GetMouseButton(button) && !m_Previous.mouseButtons[button];
}

bool HeadsetRuntime::GetMouseButtonUp(int button) const {
    // Repeats the range check, because a false GetMouseButton could also mean an index out of
    // range.
    return button >= 0 && button < 3 && !m_Frame.mouseButtons[button] && m_Previous.mouseButtons[button];
}

// ---- Scripting ----

void HeadsetRuntime::Press(ControllerKind controller, ControllerButton button, int frames) {
    // Scripts act on the coming frame, so Active means the controller wanted as active there.
    controller = controller == ControllerKind::Active ? m_Wanted.active : controller;
    auto found = m_Wanted.controllers.find(controller);
    if (found == m_Wanted.controllers.end() || button == ControllerButton::Count) {
        Log::Warning("Scripted press on a controller without buttons");
        return;
    }
    found->second.buttons[static_cast<size_t>(button)] = true;
    // Keeps the analog value in line with the button, so axis queries report a full pull.
    if (button == ControllerButton::IndexTrigger)
        found->second.indexTrigger = 1.0f;
    if (button == ControllerButton::HandTrigger)
        found->second.handTrigger = 1.0f;
    // Drops an earlier countdown for this button, which would cut the new press short: after a
    // press for 2 frames, one for 10 would otherwise end after 2. With frames at 0 or less the
    // button stays down until it is released.
    std::erase_if(m_TimedReleases, [&](const TimedRelease& r) {
        return r.what == TimedRelease::What::Button && r.controller == controller && r.button == button;
    });
    if (frames > 0) {
        m_TimedReleases.push_back({TimedRelease::What::Button, controller, button, KeyCode::None, 0, frames});
    }
}

void HeadsetRuntime::Release(ControllerKind controller, ControllerButton button) {
    controller = controller == ControllerKind::Active ? m_Wanted.active : controller;
    auto found = m_Wanted.controllers.find(controller);
    // Unlike Press, this gives up without a warning.
    if (found == m_Wanted.controllers.end() || button == ControllerButton::Count) {
        return;
    }
    found->second.buttons[static_cast<size_t>(button)] = false;
    if (button == ControllerButton::IndexTrigger)
        found->second.indexTrigger = 0.0f;
    if (button == ControllerButton::HandTrigger)
        found->second.handTrigger = 0.0f;
}

void HeadsetRuntime::SetTrigger(ControllerKind controller, float indexValue) {
    auto& c = m_Wanted.controllers[controller];
    c.indexTrigger = std::clamp(indexValue, 0.0f, 1.0f);
    // The button follows the analog value: 0.6 presses it, exactly 0.5 does not.
    c.buttons[static_cast<size_t>(ControllerButton::IndexTrigger)] = c.indexTrigger > 0.5f;
}

void HeadsetRuntime::SetGrip(ControllerKind controller, float handValue) {
    auto& c = m_Wanted.controllers[controller];
    c.handTrigger = std::clamp(handValue, 0.0f, 1.0f);
    // The same rule as for the index trigger: a grip above one half counts as pressed.
    c.buttons[static_cast<size_t>(ControllerButton::HandTrigger)] = c.handTrigger > 0.5f;
}

void HeadsetRuntime::SetThumbstick(ControllerKind controller, const glm::vec2& value) {
    // Each axis is limited on its own, so (2, 0.5) becomes (1, 0.5), and a full diagonal of (1, 1)
    // is kept although it is longer than 1.
    m_Wanted.controllers[controller].thumbstick = glm::clamp(value, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void HeadsetRuntime::SetTouchpad(ControllerKind controller, const glm::vec2& value) {
    m_Wanted.controllers[controller].touchpad = glm::clamp(value, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void HeadsetRuntime::SetConnectedControllers(ControllerKind connected) {
    m_Wanted.connected = connected;
}

void HeadsetRuntime::SetActiveController(ControllerKind active) {
    m_Wanted.active = active;
}

void HeadsetRuntime::SetControllerPose(ControllerKind controller, const TrackedPose& pose, bool tracked) {
    // The pose is in tracking space, as Aim relies on when it subtracts the position from a
    // converted point.
    auto& c = m_Wanted.controllers[controller];
    c.pose = pose;
    c.tracked = tracked;
}

void HeadsetRuntime::SetControllerVelocity(ControllerKind controller, const glm::vec3& velocity,
                                           const glm::vec3& angularVelocity) {
    auto& c = m_Wanted.controllers[controller];
    c.velocity = velocity;
    c.angularVelocity = angularVelocity;
}

// The earliest registered rig that is active in the hierarchy wins, so the order of AddRig calls
// matters when there are several.
HeadsetRig* HeadsetRuntime::MainRig() const {
    for (const auto& rig : m_Rigs) {
        if (rig && rig->entity()->ActiveInHierarchy()) {
            return rig.Get();
        }
    }
    return nullptr;
}

glm::vec3 HeadsetRuntime::WorldToTracking(const glm::vec3& point) const {
    HeadsetRig* rig = MainRig();
    Entity* space = rig ? rig->TrackingSpace() : nullptr;
    // Without an active rig, world and tracking space are taken as the same.
    return space ? space->InverseTransformPoint(point) : point;
}

glm::vec3 HeadsetRuntime::TrackingToWorld(const glm::vec3& point) const {
    HeadsetRig* rig = MainRig();
    Entity* space = rig ? rig->TrackingSpace() : nullptr;
    return space ? space->TransformPoint(point) : point;
}

// Turns the controller once, from its wanted position at the time of the call. Set the position
// first, since moving the controller later does not aim it again. Without a rig, aiming from (0.2,
// 1.2, 0.3) at (0.2, 1.2, 5.3) gives the direction (0, 0, 5), straight ahead.
void HeadsetRuntime::Aim(ControllerKind controller, const glm::vec3& worldPoint) {
    auto& c = m_Wanted.controllers[controller];
    glm::vec3 direction = WorldToTracking(worldPoint) - c.pose.position;
    // A target at the controller's own position gives no direction, so the old rotation stays.
    if (glm::length(direction) > 0.0f) {
        c.pose.rotation = LookRotation(direction);
    }
}

void HeadsetRuntime::SetHeadPose(const TrackedPose& pose) {
    m_Wanted.head = pose;
}

void HeadsetRuntime::Look(const glm::vec3& worldPoint) {
    // Works like Aim, but from the wanted head position, which is kept.
    glm::vec3 direction = WorldToTracking(worldPoint) - m_Wanted.head.position;
    if (glm::length(direction) > 0.0f) {
        m_Wanted.head.rotation = LookRotation(direction);
    }
}

void HeadsetRuntime::SetHandTracked(Handedness hand, bool tracked) {
    m_Wanted.hands[HandIndex(hand)].tracked = tracked;
}

void HeadsetRuntime::SetPinch(Handedness hand, HandFinger finger, float strength) {
    // Stored even for an untracked hand, but PinchStrength reports 0 until the hand is tracked.
    m_Wanted.hands[HandIndex(hand)].pinch[static_cast<size_t>(finger)] = std::clamp(strength, 0.0f, 1.0f);
}

void HeadsetRuntime::SetPointerPose(Handedness hand, const TrackedPose& pose, bool valid) {
    auto& h = m_Wanted.hands[HandIndex(hand)];
    h.pointer = pose;
    h.pointerValid = valid;
}

void HeadsetRuntime::SetHandConfidence(Handedness hand, TrackingConfidence confidence) {
    m_Wanted.hands[HandIndex(hand)].confidence = confidence;
}

void HeadsetRuntime::SetSystemGesture(Handedness hand, bool inProgress) {
    m_Wanted.hands[HandIndex(hand)].systemGesture = inProgress;
}

// Sets both flags, but only a change of mounted raises an event. SetUserPresent changes presence
// alone.
void HeadsetRuntime::Mount() {
    m_Wanted.mounted = true;
    m_Wanted.userPresent = true;
}

void HeadsetRuntime::Unmount() {
    m_Wanted.mounted = false;
    m_Wanted.userPresent = false;
}

void HeadsetRuntime::SetUserPresent(bool present) {
    m_Wanted.userPresent = present;
}
void HeadsetRuntime::SetInputFocus(bool focused) {
    m_Wanted.inputFocus = focused;
}
void HeadsetRuntime::SetTracking(bool tracking) {
    // From the next frame, false makes the controllers untracked and sends the eye and hand
    // anchors to the default pose.
    m_Wanted.tracking = tracking;
}

void HeadsetRuntime::PressKey(KeyCode key, int frames) {
    m_Wanted.keys.insert(key);
    // As with buttons, a new press replaces the countdown of an earlier one on the same key.
    std::erase_if(m_TimedReleases,
                  [&](const TimedRelease& r) { return r.what == TimedRelease::What::Key && r.key == key; });
    if (frames > 0) {
        m_TimedReleases.push_back(
            {TimedRelease::What::Key, ControllerKind::None, ControllerButton::Count, key, 0, frames});
    }
}

void HeadsetRuntime::ReleaseKey(KeyCode key) {
    m_Wanted.keys.erase(key);
}

void HeadsetRuntime::SetMousePosition(const glm::vec2& position) {
    m_Wanted.mousePosition = position;
}

void HeadsetRuntime::PressMouseButton(int button, int frames) {
    // Buttons outside 0 to 2 are ignored, matching the range the mouse queries accept.
    if (button < 0 || button >= 3) {
        return;
    }
    m_Wanted.mouseButtons[button] = true;
    std::erase_if(m_TimedReleases, [&](const TimedRelease& r) {
        return r.what == TimedRelease::What::Mouse && r.mouseButton == button;
    });
    if (frames > 0) {
        m_TimedReleases.push_back({TimedRelease::What::Mouse, ControllerKind::None, ControllerButton::Count,
                                   KeyCode::None, button, frames});
    }
}

void HeadsetRuntime::ReleaseMouseButton(int button) {
    if (button >= 0 && button < 3) {
        m_Wanted.mouseButtons[button] = false;
    }
}

void HeadsetRuntime::Touch(const glm::vec2& position, int frames) {
    // There is a single touch point: a second call moves it and replaces its countdown.
    m_Wanted.touch = position;
    std::erase_if(m_TimedReleases, [](const TimedRelease& r) { return r.what == TimedRelease::What::Touch; });
    if (frames > 0) {
        m_TimedReleases.push_back({TimedRelease::What::Touch, ControllerKind::None, ControllerButton::Count,
                                   KeyCode::None, 0, frames});
    }
}

void HeadsetRuntime::ReleaseTouch() {
    m_Wanted.touch.reset();
}

void HeadsetRuntime::SetMouseScroll(float delta) {
    // Replaces the value, so of two calls before the same frame only the last one counts.
    m_Wanted.mouseScroll = delta;
}

// ---- Rigs ----

void HeadsetRuntime::AddRig(HeadsetRig* rig) {
    // Registering the same rig twice keeps one entry.
    if (std::find(m_Rigs.begin(), m_Rigs.end(), Ref<HeadsetRig>(rig)) == m_Rigs.end()) {
        m_Rigs.emplace_back(rig);
    }
    // Places the anchors from the current snapshot right away, so a new rig need not wait for the
    // next frame.
    UpdateRigs();
}

void HeadsetRuntime::RemoveRig(HeadsetRig* rig) {
    // Also sweeps out rigs that no longer exist.
    std::erase_if(m_Rigs, [rig](const Ref<HeadsetRig>& r) { return r.Raw() == rig || !r; });
}

void HeadsetRuntime::UpdateRigs() {
    // Has to come first, as the loop below uses each rig without checking it.
    std::erase_if(m_Rigs, [](const Ref<HeadsetRig>& r) { return !r; });
    auto place = [](Entity* anchor, const TrackedPose& pose) {
        // An anchor that is not found under the rig is skipped and the others are still placed.
        if (anchor) {
            anchor->SetLocalPosition(pose.position);
            anchor->SetLocalRotation(pose.rotation);
        }
    };
    for (const auto& rig : m_Rigs) {
        Entity* eye = rig->CenterEyeAnchor();
        place(eye, m_Frame.tracking ? m_Frame.head : TrackedPose{});
        for (Handedness hand : {Handedness::Left, Handedness::Right}) {
            bool left = hand == Handedness::Left;
            Entity* anchor = left ? rig->LeftHandAnchor() : rig->RightHandAnchor();
            ControllerKind touch = left ? ControllerKind::LeftTouch : ControllerKind::RightTouch;
            ControllerKind remote =
                left ? ControllerKind::LeftTrackedRemote : ControllerKind::RightTrackedRemote;
            TrackedPose pose;
            // The first tracked source wins: touch controller, then tracked remote, then the bare
            // hand. A hand held alongside a tracked controller therefore does not move the anchor.
            if (IsControllerTracked(touch)) {
                pose = ControllerPose(touch);
            } else if (IsControllerTracked(remote)) {
                pose = ControllerPose(remote);
            } else if (IsHandTracked(hand) && m_Frame.tracking) {
                pose = PointerPose(hand);
            }
            // Runs even when nothing is tracked, so the anchor returns to the default pose and
            // does not keep its last one.
            place(anchor, pose);
        }
    }
}

}  // namespace platform

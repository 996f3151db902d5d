#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/headset/HeadsetTypes.h"
#include "platform/headset/KeyCode.h"

namespace platform {

class Device;
class HeadsetRig;

// The simulated headset of one device: identity, tracking, controllers, hands, haptics, display,
// keyboard and mouse. Scripts (tests, the runner) change the wanted state at any time; the runtime
// takes a snapshot of it at the start of every frame (the input phase), so that a press shows as
// pressed in exactly one frame, as held while it lasts and as released in the frame after it ends.
// Events raised by state changes (mounting, focus, recentring, tracking) come in that input phase.
class HeadsetRuntime {
public:
    // The device's runtime, made on first use.
    static HeadsetRuntime& Of(Device& device);
    // The current device's runtime.
    static HeadsetRuntime& Current();
    // The name of a headset type code ("Oculus_Quest" for 8), or "" for unknown codes.
    static std::string HeadsetTypeName(int32_t code);

    explicit HeadsetRuntime(Device& device);
    ~HeadsetRuntime();
    HeadsetRuntime(const HeadsetRuntime&) = delete;
    HeadsetRuntime& operator=(const HeadsetRuntime&) = delete;

    // ---- Identity ----
    struct Identity {
        int32_t headsetType = 8;
        std::string deviceName = "Oculus Quest";   // the system's device name
        std::string deviceModel = "Oculus Quest";  // the system's model text
        std::string uniqueIdentifier = "0000000000000000";
        DeviceKind deviceKind = DeviceKind::Handheld;
        std::string loadedDeviceName = "Oculus";    // the headset runtime's family name
        std::string headsetModel = "Oculus Quest";  // the headset runtime's model text
        std::string systemLanguage = "English";
        bool headsetPresent = true;
    };
    const Identity& GetIdentity() const { return m_Identity; }
    Identity& MutableIdentity() { return m_Identity; }
    int32_t HeadsetType() const { return m_Identity.headsetType; }
    const std::string& SystemLanguage() const { return m_Identity.systemLanguage; }

    // ---- Tracking ----
    TrackingSpaceType GetTrackingSpaceType() const { return m_TrackingSpace; }
    void SetTrackingSpaceType(TrackingSpaceType type) { m_TrackingSpace = type; }
    TrackingOrigin GetTrackingOrigin() const { return m_TrackingOrigin; }
    void SetTrackingOrigin(TrackingOrigin origin) { m_TrackingOrigin = origin; }
    // Re-centres tracking on the head's current yaw and position; OnRecentered follows in the next
    // input phase.
    void Recenter();
    int RecenterCount() const { return m_RecenterCount; }
    bool IsTracking() const { return m_Tracking; }
    Event<> OnRecentered;
    Event<> OnTrackingAcquired;
    Event<> OnTrackingLost;

    // Head pose in tracking space.
    const TrackedPose& HeadPose() const { return m_Frame.head; }
    // The tracking-space origin reported for untracked devices is exactly (0, 0, 0).
    TrackedPose ControllerPose(ControllerKind controller) const;
    glm::vec3 ControllerVelocity(ControllerKind controller) const;
    glm::vec3 ControllerAngularVelocity(ControllerKind controller) const;
    bool IsControllerTracked(ControllerKind controller) const;

    // ---- Controllers ----
    ControllerKind ConnectedControllers() const { return m_Frame.connected; }
    bool IsControllerConnected(ControllerKind controller) const;
    ControllerKind ActiveController() const { return m_Frame.active; }
    Handedness DominantHand() const { return m_DominantHand; }
    void SetDominantHand(Handedness hand) { m_DominantHand = hand; }
    // Whether the system reports a dominant hand at all (some headsets do not).
    bool DominantHandSupported() const { return m_DominantHandSupported; }
    void SetDominantHandSupported(bool supported) { m_DominantHandSupported = supported; }

    // Buttons of this frame, on a controller or a mask of them (Active: the active controller).
    bool Get(Button button, ControllerKind controller = ControllerKind::Active) const;
    bool GetDown(Button button, ControllerKind controller = ControllerKind::Active) const;
    bool GetUp(Button button, ControllerKind controller = ControllerKind::Active) const;
    float Get(Axis1D axis, ControllerKind controller = ControllerKind::Active) const;
    glm::vec2 Get(Axis2D axis, ControllerKind controller = ControllerKind::Active) const;

    // ---- Hands ----
    bool IsHandTracked(Handedness hand) const;
    bool IsPinching(Handedness hand, HandFinger finger) const;
    float PinchStrength(Handedness hand, HandFinger finger) const;
    TrackedPose PointerPose(Handedness hand) const;
    bool IsPointerPoseValid(Handedness hand) const;
    TrackingConfidence HandConfidence(Handedness hand) const;
    bool IsSystemGestureInProgress(Handedness hand) const;

    // ---- Haptics (recorded for tests) ----
    struct Vibration {
        ControllerKind controller;
        float frequency;
        float amplitude;
        float duration;  // seconds; 0 until changed again
        double time;
    };
    struct HapticsClip {
        Handedness hand;
        std::string clip;
        double time;
    };
    // A clip made of amplitude samples (0..255), one per haptics tick.
    struct HapticsSamples {
        Handedness hand;
        std::vector<uint8_t> samples;
        double time;
    };
    void SetVibration(float frequency, float amplitude, ControllerKind controller, float duration = 0.0f);
    // The vibration a controller has now (amplitude 0 once its duration ran out).
    float VibrationAmplitude(ControllerKind controller) const;
    void PlayHapticsClip(const std::string& clip, Handedness hand);
    // Plays a clip of samples on a hand at once, replacing whatever plays on that hand.
    void PlayHapticsClip(std::vector<uint8_t> samples, Handedness hand);
    // The sample clip a hand plays now (the last one started there), or none.
    const std::vector<uint8_t>* PlayingHapticsSamples(Handedness hand) const;
    const std::vector<HapticsSamples>& HapticsSampleClips() const { return m_HapticsSampleClips; }
    const std::vector<Vibration>& Vibrations() const { return m_Vibrations; }
    const std::vector<HapticsClip>& HapticsClips() const { return m_HapticsClips; }

    // ---- Presence, focus ----
    bool IsUserPresent() const { return m_Frame.userPresent; }
    bool IsMounted() const { return m_Frame.mounted; }
    bool HasInputFocus() const { return m_Frame.inputFocus; }
    Event<> OnMounted;
    Event<> OnUnmounted;
    Event<> OnInputFocusAcquired;
    Event<> OnInputFocusLost;

    // ---- Display ----
    struct Display {
        float eyeTextureScale = 1.0f;
        FoveationLevel foveation = FoveationLevel::Off;
        std::vector<float> refreshRates{60.0f, 72.0f, 90.0f};
        float refreshRate = 72.0f;
        glm::vec4 colorScale{1.0f};
        glm::vec4 colorOffset{0.0f};
    };
    Display& GetDisplay() { return m_Display; }
    const Display& GetDisplay() const { return m_Display; }
    // Only rates the display offers, or the rate it runs at, are taken; others are refused with a
    // log line.
    bool SetRefreshRate(float rate);

    // ---- Keyboard and mouse ----
    bool GetKey(KeyCode key) const { return m_Frame.keys.contains(key); }
    bool GetKeyDown(KeyCode key) const { return GetKey(key) && !m_Previous.keys.contains(key); }
    bool GetKeyUp(KeyCode key) const { return !GetKey(key) && m_Previous.keys.contains(key); }
    bool AnyKey() const { return !m_Frame.keys.empty(); }
    glm::vec2 MousePosition() const { return m_Frame.mousePosition; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    float MouseScroll() const { return m_Frame.mouseScroll; }

    // ---- Screen touches (one finger on the simulated screen, in pixels from the bottom left) ----
    int TouchCount() const { return m_Frame.touch ? 1 : 0; }
    std::optional<glm::vec2> TouchPosition() const { return m_Frame.touch; }
    // True in the frame a touch starts.
    bool TouchBegan() const { return m_Frame.touch && !m_Previous.touch; }

    // ---- Scripting: the wanted state, taken at the next input phase ----
    // Holds a button on one controller; with frames > 0 it is released after that many frames.
    void Press(ControllerKind controller, ControllerButton button, int frames = 0);
    void Release(ControllerKind controller, ControllerButton button);
    void SetTrigger(ControllerKind controller, float indexValue);  // presses the trigger above 0.5
    void SetGrip(ControllerKind controller, float handValue);
    void SetThumbstick(ControllerKind controller, const glm::vec2& value);
    void SetTouchpad(ControllerKind controller, const glm::vec2& value);
    void SetConnectedControllers(ControllerKind connected);
    void SetActiveController(ControllerKind active);
    void SetControllerPose(ControllerKind controller, const TrackedPose& pose, bool tracked = true);
    void SetControllerVelocity(ControllerKind controller, const glm::vec3& velocity,
                               const glm::vec3& angularVelocity = glm::vec3(0.0f));
    // Turns a controller (kept where it is) so that it points at a world point; without a rig the
    // point is taken in tracking space.
    void Aim(ControllerKind controller, const glm::vec3& worldPoint);
    void SetHeadPose(const TrackedPose& pose);
    void Look(const glm::vec3& worldPoint);
    void SetHandTracked(Handedness hand, bool tracked);
    void SetPinch(Handedness hand, HandFinger finger, float strength);  // pinching at 0.5 and above
    void SetPointerPose(Handedness hand, const TrackedPose& pose, bool valid = true);
    void SetHandConfidence(Handedness hand, TrackingConfidence confidence);
    void SetSystemGesture(Handedness hand, bool inProgress);
    void Mount();    // also makes the user present
    void Unmount();  // also makes the user absent
    void SetUserPresent(bool present);
    void SetInputFocus(bool focused);
    void SetTracking(bool tracking);
    void PressKey(KeyCode key, int frames = 0);
    void ReleaseKey(KeyCode key);
    void SetMousePosition(const glm::vec2& position);
    void PressMouseButton(int button, int frames = 0);
    void ReleaseMouseButton(int button);
    void SetMouseScroll(float delta);  // for the next frame only
    // Touches the screen at a point; with frames > 0 the finger lifts after that many frames.
    void Touch(const glm::vec2& position, int frames = 0);
    void ReleaseTouch();

    // Rigs register themselves; the runtime moves their anchors in the input phase.
    void AddRig(HeadsetRig* rig);
    void RemoveRig(HeadsetRig* rig);
    HeadsetRig* MainRig() const;

    // Takes the wanted state as this frame's state (the device's input phase calls it).
    void BeginFrame();

private:
    static constexpr size_t kButtonCount = static_cast<size_t>(ControllerButton::Count);

    struct ControllerState {
        std::array<bool, kButtonCount> buttons{};
        float indexTrigger = 0;
        float handTrigger = 0;
        glm::vec2 thumbstick{0.0f};
        glm::vec2 touchpad{0.0f};
        TrackedPose pose;
        bool tracked = true;
        glm::vec3 velocity{0.0f};
        glm::vec3 angularVelocity{0.0f};
    };
    struct HandState {
        bool tracked = false;
        std::array<float, static_cast<size_t>(HandFinger::Count)> pinch{};
        TrackedPose pointer;
        bool pointerValid = false;
        TrackingConfidence confidence = TrackingConfidence::High;
        bool systemGesture = false;
    };
    struct State {
        ControllerKind connected = ControllerKind::BothTouch;
        ControllerKind active = ControllerKind::BothTouch;
        std::map<ControllerKind, ControllerState> controllers;
        std::array<HandState, 2> hands;
        TrackedPose head{{0.0f, 1.6f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
        bool userPresent = true;
        bool mounted = true;
        bool inputFocus = true;
        bool tracking = true;
        std::set<KeyCode> keys;
        glm::vec2 mousePosition{0.0f};
        std::array<bool, 3> mouseButtons{};
        float mouseScroll = 0;
        std::optional<glm::vec2> touch;
    };
    struct TimedRelease {
        enum class What { Button, Key, Mouse, Touch } what;
        ControllerKind controller;
        ControllerButton button;
        KeyCode key;
        int mouseButton;
        int framesLeft;
    };

    static const ControllerState& Empty();
    const ControllerState& FrameController(const State& state, ControllerKind single) const;
    ControllerKind Resolve(ControllerKind controller) const;
    bool ButtonIn(const State& state, Button button, ControllerKind controller) const;
    glm::vec3 TrackingToWorld(const glm::vec3& point) const;
    glm::vec3 WorldToTracking(const glm::vec3& point) const;
    void UpdateRigs();
    void RaiseChangeEvents();

    Device* m_Device;
    int m_HookToken = 0;
    Identity m_Identity;
    TrackingSpaceType m_TrackingSpace = TrackingSpaceType::RoomScale;
    TrackingOrigin m_TrackingOrigin = TrackingOrigin::FloorLevel;
    Handedness m_DominantHand = Handedness::Right;
    bool m_DominantHandSupported = true;
    Display m_Display;
    int m_RecenterCount = 0;
    int m_PendingRecenters = 0;
    bool m_Tracking = true;
    State m_Wanted;
    State m_Frame;
    State m_Previous;
    std::vector<TimedRelease> m_TimedReleases;
    float m_NextScroll = 0;
    std::vector<Vibration> m_Vibrations;
    std::vector<HapticsClip> m_HapticsClips;
    std::vector<HapticsSamples> m_HapticsSampleClips;
    std::vector<Ref<HeadsetRig>> m_Rigs;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "platform/core/PerDevice.h"

namespace platform {
class Component;
class Entity;
}  // namespace platform

namespace tessel {

class UiEffect;

// Narrow views of controllers that live in later parts of the app (the VR player, the carousel, the
// position controller, the head-mounted anchor, the tutorials, the TV panels, analytics). Each view
// has a default that answers as if the controller were absent; the real controller installs itself
// with Seam<T>::Set when it wakes, and tests install fakes.
template <typename T>
class Seam {
public:
    // The installed view of the current device, or the default one.
    static T& Get() {
        auto& installed = gInstalled.Get();
        if (!installed) {
            installed = std::make_shared<T>();
        }
        return *installed;
    }
    static void Set(std::shared_ptr<T> view) { gInstalled = std::move(view); }
    static void Reset() { gInstalled = std::shared_ptr<T>(); }

private:
    static inline platform::PerDevice<std::shared_ptr<T>> gInstalled;
};

// The VR player's wish to show the controllers (shown until the player says otherwise).
struct VrPlayerUiView {
    virtual ~VrPlayerUiView() = default;
    virtual bool ShouldShowControllers() const { return true; }
};

// Whether a VR video plays now.
struct VideoPlayerView {
    virtual ~VideoPlayerView() = default;
    virtual bool CurrentlyPlayingVideo() const { return false; }
};

// The content carousel's hover state.
struct ContentBrowserView {
    virtual ~ContentBrowserView() = default;
    virtual bool CarouselHovered() const { return false; }
};

// The position controller of the home room.
struct PositionControllerView {
    virtual ~PositionControllerView() = default;
    virtual void ResetPosition() {}
};

// The head-mounted interface anchor.
struct HeadMountedUiView {
    virtual ~HeadMountedUiView() = default;
    virtual void ResetTransformImmediate() {}
};

// The tutorial sequencer.
struct TutorialView {
    virtual ~TutorialView() = default;
    virtual bool IsTutorialPlaying() const { return false; }
    // The index of the tutorial that plays (0 the controls tutorial, 1 the guided tour); -1 for none.
    virtual int32_t ActiveTutorialIndex() const { return -1; }
};

// The entertainment centre: the TV and the porch TV.
struct EntertainmentCenterView {
    virtual ~EntertainmentCenterView() = default;
    // True when no video is on either screen, or the one on is a porch video.
    virtual bool CurrentVideoIsAbsentOrPorchVideo() const { return true; }
    // False stops and closes a playing porch video and puts the porch screen away.
    virtual void ManagePorchTv(bool shouldUsePorchTv) { (void)shouldUsePorchTv; }
    // Resumes the last main-TV video, if there is one.
    virtual void PlayTvVideo() {}
};

// The experience host of partner experiences.
struct ThirdPartyExperienceView {
    virtual ~ThirdPartyExperienceView() = default;
    // The running experience, or null.
    virtual platform::Component* CurrentThirdPartyExperience() const { return nullptr; }
    // Shows the carousel of interactive experiences over the experience table.
    virtual void DisplayInteractiveContentBrowser() {}
};

// The content indicators that float over the room (VR videos, then photos).
struct ContentIndicatorView {
    virtual ~ContentIndicatorView() = default;
    virtual std::vector<platform::Entity*> VrContentIndicators() const { return {}; }
    virtual std::vector<platform::Entity*> PhotoIndicators() const { return {}; }
};

// Launching applications: the headset platform's route, its flag, and the native route.
struct DeepLinkView {
    virtual ~DeepLinkView() = default;
    // Set while the platform route launches another application.
    virtual bool LaunchingOtherApp() const { return false; }
    virtual void SetLaunchingOtherApp(bool launching) { (void)launching; }
    // The app's own headset-platform application id.
    virtual std::string GetAppIDFromConfig() const {
        return AppConfig::Current().GetString("platform.appId", "0");
    }
    // The native route.
    virtual void DeepLinkToApplication(const std::string& appId, const std::string& packageName,
                                       const std::optional<std::string>& extraData,
                                       const std::optional<std::string>& roomId) {
        (void)appId;
        (void)packageName;
        (void)extraData;
        (void)roomId;
    }
    virtual void LogIntent() {}
    virtual std::optional<std::string> GetIntentUri() const { return std::nullopt; }
};

// The rooms subsystem's players panel: told about every pointer click.
struct PlayersPanelView {
    virtual ~PlayersPanelView() = default;
    virtual bool IsPanelActive() const { return false; }
    virtual void OnPointerClick() {}
};

// The TV's side panels; Exists is false while the home room has no TV panel controller.
struct TvPanelView {
    virtual ~TvPanelView() = default;
    virtual bool Exists() const { return false; }
    virtual void BlockForDuration(float seconds) { (void)seconds; }
};

// The family photo wall: which panel is its photo fader.
struct PhotoWallView {
    virtual ~PhotoWallView() = default;
    virtual const UiEffect* PhotoFader() const { return nullptr; }
};

// The usage-analytics writer (installed by the analytics controller). No details or token is absent,
// which a written event leaves out.
struct AnalyticsView {
    virtual ~AnalyticsView() = default;
    virtual void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                            const std::optional<std::string>& contentToken) {
        (void)eventName;
        (void)details;
        (void)contentToken;
    }
};

}  // namespace tessel

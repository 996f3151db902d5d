#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/PerDevice.h"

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

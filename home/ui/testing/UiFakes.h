/*
 * Gives tests recording replacements for the controllers behind the seams. The fakes share one
 * log, so calls to different controllers land in a single ordered list. Some also keep a little
 * state, such as whether the player list is browsed or navigation is on, because the code under
 * test asks for it and reacts. Creating UiFakes needs a current device, since its constructor
 * installs the fakes there.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "platform/text/EnumNames.h"

namespace tessel::uitesting {

// Fakes of the controllers the quick menu, the dock and the interface controller call. All of them
// write what they were asked, as short texts, into one shared list, so tests see the order.
struct UiCalls {
    std::vector<std::string> calls;
    void Record(std::string call) { calls.push_back(std::move(call)); }
    size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
    void Clear() { calls.clear(); }
};

// Base of the fakes. The log is empty until UiFakes::Make fills it in, so recording on a fake
// built any other way would dereference null.
struct Recording {
    std::shared_ptr<UiCalls> log;
    void Record(std::string call) const { log->Record(std::move(call)); }
};

struct FakeAnalytics : AnalyticsView, Recording {
    void WriteEvent(const std::string& eventName, const std::optional<std::string>& details,
                    const std::optional<std::string>& contentToken) override {
        (void)contentToken;
        // Missing details become "-", so a click on TravelBtn reads
        // ClickedDockTeleportButton(TravelBtn) and an event without details ends in (-).
        Record(eventName + "(" + details.value_or("-") + ")");
    }
};

struct FakePosition : PositionControllerView, Recording {
    bool Exists() const override { return true; }
    void SetUserPosition(UserPosition position) override {
        Record("SetUserPosition(" + platform::EnumToString(position) + ")");
    }
    void StopVideoPlayer(UserPosition position) override {
        Record("StopVideoPlayer(" + platform::EnumToString(position) + ")");
    }
};

struct FakeMultiplayerPanel : SecondaryQuickMenuView, Recording {
    bool browsing = false;
    void ChangeMenuState(int32_t state) override {
        // State 0 ends the browsing, so a test that presses the menu button twice gets a different
        // answer the second time.
        if (state == 0) {
            browsing = false;
        }
        Record("ChangeMenuState(" + std::to_string(state) + ")");
    }
    void StartMenuStatusLoop() override { Record("StartMenuStatusLoop"); }
    void StopMenuStatusLoop() override { Record("StopMenuStatusLoop"); }
    bool IsBrowsingPlayerList() const override { return browsing; }
};

struct FakeCarousel : ContentBrowserView, Recording {
    void Hide() override { Record("carousel Hide"); }
};

struct FakeHelpCanvas : HelpCanvasView, Recording {
    void ClickClose() override { Record("help ClickClose"); }
    void ForceClose() override { Record("help ForceClose"); }
    void Reset() override { Record("help Reset"); }
};

struct FakeWhatsNew : WhatsNewView, Recording {
    void ClosePanel() override { Record("whatsnew ClosePanel"); }
};

struct FakeGuide : CairnView, Recording {
    bool on = false;
    bool NaviState() const override { return on; }
    void SetNaviState(bool value, bool raiseEvent) override {
        on = value;
        // The event flag appears in the text just when it is set: "SetNaviState(off)" against
        // "SetNaviState(off, raise)".
        Record(std::string("SetNaviState(") + (value ? "on" : "off") + (raiseEvent ? ", raise" : "") + ")");
    }
};

struct FakeNotifications : NotificationPanelView, Recording {
    std::optional<NotificationData> shown;
    void ShowNotification(NotificationData data) override {
        // The header is read before the data is moved into shown; afterwards it could be gone.
        Record("ShowNotification(" + data.HeaderText.value_or("-") + ")");
        shown = std::move(data);
    }
    bool IsVisible() const override { return shown.has_value(); }
    void ClickCancel() override {
        Record("notification ClickCancel");
        if (shown) {
            // The callback is moved out first because reset destroys the notification that holds
            // it. Clearing before the call also lets the callback show a new notification without
            // having it wiped, and a second cancel finds nothing to run.
            auto cancel = std::move(shown->CancelCallback);
            shown.reset();
            if (cancel) {
                cancel();
            }
        }
    }
};

// Every fake above, installed for the current device from construction on.
struct UiFakes {
    // Must stay the first member: the initialisers below run in declaration order, and Make copies
    // this pointer into the fake it builds.
    std::shared_ptr<UiCalls> log = std::make_shared<UiCalls>();
    std::shared_ptr<FakeAnalytics> analytics = Make<FakeAnalytics>();
    std::shared_ptr<FakePosition> position = Make<FakePosition>();
    std::shared_ptr<FakeMultiplayerPanel> multiplayer = Make<FakeMultiplayerPanel>();
    std::shared_ptr<FakeCarousel> carousel = Make<FakeCarousel>();
    std::shared_ptr<FakeHelpCanvas> help = Make<FakeHelpCanvas>();
    std::shared_ptr<FakeWhatsNew> whatsNew = Make<FakeWhatsNew>();
    std::shared_ptr<FakeGuide> guide = Make<FakeGuide>();

    // FakeNotifications is not set here. A test that wants it makes and installs it itself, which
    // leaves others free to use the real dialog.
    UiFakes() {
        Seam<AnalyticsView>::Set(analytics);
        Seam<PositionControllerView>::Set(position);
        Seam<SecondaryQuickMenuView>::Set(multiplayer);
        Seam<ContentBrowserView>::Set(carousel);
        Seam<HelpCanvasView>::Set(help);
        Seam<WhatsNewView>::Set(whatsNew);
        Seam<CairnView>::Set(guide);
    }

    // F must have a log member, which it gets by deriving from Recording. The fake is not
    // installed in a seam; the caller does that.
    template <typename F>
    std::shared_ptr<F> Make() {
        auto fake = std::make_shared<F>();
        fake->log = log;
        return fake;
    }
    const std::vector<std::string>& calls() const { return log->calls; }
};

}  // namespace tessel::uitesting

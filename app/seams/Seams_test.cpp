/*
 * Tests how views are installed per device through Seam and SeamInstall, and what callers get when
 * none is installed. Recording panels stand in for real controllers, and two helpers read a
 * device's installed view from inside Device::Run. The later fixture switches the missing-view
 * warnings on or off and counts them in a captured log. The last tests check the defaults of the
 * logging view and of the notification data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

// Counts the notifications it receives, so a test can tell which of several panels a call reached.
struct RecordingPanel : NotificationPanelView {
    int shown = 0;
    void ShowNotification(NotificationData data) override {
        (void)data;
        ++shown;
    }
    bool IsVisible() const override { return shown > 0; }
};

// A panel component that installs itself when it wakes, as the home room's controllers do.
class PanelComponent : public platform::Behaviour, public RecordingPanel {
protected:
    // Installation waits for Awake, so a component on an inactive object exists without being the
    // installed view. The warning test further down depends on that gap.
    void Awake() override { Seam<NotificationPanelView>::Set(m_Install, *this); }

private:
    SeamInstall<NotificationPanelView> m_Install{*this};
};

// The answer is written through a captured reference and read once Run returns; the seam is looked
// up inside Run because each device has its own.
bool PanelInstalled(platform::Device& device) {
    bool installed = false;
    device.Run([&] { installed = Seam<NotificationPanelView>::IsInstalled(); });
    return installed;
}

// Returns the address of the installed view, or null when there is none. IsInstalled is asked
// first because Get also answers without an install, with the default view, which would hide the
// difference.
const NotificationPanelView* InstalledOn(platform::Device& device) {
    const NotificationPanelView* view = nullptr;
    device.Run([&] {
        if (Seam<NotificationPanelView>::IsInstalled()) {
            view = &Seam<NotificationPanelView>::Get();
        }
    });
    return view;
}

// Each row builds two installs on one device in some order, ends some of them and names what must
// be installed afterwards.
TEST(SeamInstallTest, InstallsReplacesAndUninstallsOnlyItsOwnView) {
    // The installs below are declared after the device, so whatever a row leaves in place ends
    // before the device does.
    struct Case {
        const char* name;
        bool secondInstall;
        bool endFirst;
        bool endSecond;
        int expected;  // 0 none, 1 the first view, 2 the second
    };
    const Case cases[] = {
        {"an install is what the device reads", false, false, false, 1},
        {"its destruction uninstalls it", false, true, false, 0},
        {"a second install replaces the first", true, false, false, 2},
        {"the first's destruction leaves the second", true, true, false, 2},
        {"the second's destruction leaves none, not the first", true, false, true, 0},
        {"both gone leaves none", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Device device;
        auto first = std::make_shared<RecordingPanel>();
        auto second = std::make_shared<RecordingPanel>();
        std::optional<SeamInstall<NotificationPanelView>> firstInstall;
        std::optional<SeamInstall<NotificationPanelView>> secondInstall;
        device.Run([&] {
            firstInstall.emplace(first);
            if (c.secondInstall) {
                secondInstall.emplace(second);
            }
        });
        // The first install ends before the second when a row ends both, so the last row also
        // covers a replaced install ending while its replacement is still active.
        if (c.endFirst) {
            firstInstall.reset();
        }
        if (c.endSecond) {
            secondInstall.reset();
        }
        // Views are compared by address, since both panels are of the same type. In the fifth row
        // the first install still exists when the second ends, yet null is expected: a replaced
        // view does not come back.
        const NotificationPanelView* expected = c.expected == 1   ? first.get()
                                                : c.expected == 2 ? second.get()
                                                                  : nullptr;
        EXPECT_EQ(InstalledOn(device), expected);
    }
}

TEST(SeamInstallTest, TwoDevicesEachReadTheirOwnView) {
    platform::Simulation sim;
    platform::Device& first = sim.AddDevice();
    platform::Device& second = sim.AddDevice();
    auto firstPanel = std::make_shared<RecordingPanel>();
    auto secondPanel = std::make_shared<RecordingPanel>();
    std::optional<SeamInstall<NotificationPanelView>> firstInstall;
    std::optional<SeamInstall<NotificationPanelView>> secondInstall;
    first.Run([&] { firstInstall.emplace(firstPanel); });
    second.Run([&] { secondInstall.emplace(secondPanel); });

    // Only the first panel's count may rise; a seam shared between devices would have sent this to
    // the second panel, which was installed last.
    first.Run([] { Seam<NotificationPanelView>::Get().ShowNotification({}); });
    EXPECT_EQ(firstPanel->shown, 1);
    EXPECT_EQ(secondPanel->shown, 0);

    // Ending the first device's install, outside any device, leaves the second device's alone.
    firstInstall.reset();
    EXPECT_FALSE(PanelInstalled(first));
    EXPECT_EQ(InstalledOn(second), secondPanel.get());
}

TEST(SeamInstallTest, AnInstallOutlivingItsDeviceEndsQuietly) {
    auto panel = std::make_shared<RecordingPanel>();
    std::optional<SeamInstall<NotificationPanelView>> install;
    {
        platform::Device device;
        device.Run([&] { install.emplace(panel); });
        // Checked while the device exists, so the false after the block is due to the device's end
        // and not to an install that never took hold.
        EXPECT_TRUE(install->IsInstalled());
    }
    EXPECT_FALSE(install->IsInstalled());
    install.reset();  // must not touch the freed device
    // The one remaining owner is the local pointer: neither the device nor the ended install still
    // holds a share of the panel.
    EXPECT_EQ(panel.use_count(), 1);
}

// Covers Set without an install handle, where the device holds the view until Reset. Reset must
// take away that view only, not one that a SeamInstall has put in its place since.
TEST(SeamInstallTest, TheDevicesOwnViewIsResetOnlyWhileItIsStillTheInstalledOne) {
    platform::Device device;
    auto held = std::make_shared<RecordingPanel>();
    auto component = std::make_shared<RecordingPanel>();
    std::optional<SeamInstall<NotificationPanelView>> componentInstall;
    device.Run([&] { Seam<NotificationPanelView>::Set(held); });
    EXPECT_EQ(InstalledOn(device), held.get());

    device.Run([&] {
        componentInstall.emplace(component);
        Seam<NotificationPanelView>::Reset();
    });
    EXPECT_EQ(InstalledOn(device), component.get()) << "the reset took away a later install";

    // With the component's install gone, Set and Reset run back to back, which shows that Reset
    // does remove the view while it is still the current one.
    componentInstall.reset();
    device.Run([&] {
        Seam<NotificationPanelView>::Set(held);
        Seam<NotificationPanelView>::Reset();
    });
    EXPECT_FALSE(PanelInstalled(device));
}

TEST(SeamInstallTest, AComponentsViewGoesWhenTheComponentIsRemovedBeforeItIsFreed) {
    platform::Device device;
    PanelComponent* panel = nullptr;
    device.Run([&] { panel = platform::Entity::Create("Panel")->AddComponent<PanelComponent>(); });
    device.StepFrames(1);
    EXPECT_EQ(InstalledOn(device), panel);

    // Removed now, freed only at the end of the frame: readers in between already get the default.
    device.DestroyImmediate(panel->entity());
    EXPECT_FALSE(PanelInstalled(device));
    // Stepping the frame frees the component, and its install with it; that second ending must not
    // bring the view back.
    device.StepFrames(1);
    EXPECT_FALSE(PanelInstalled(device));
}

TEST(SeamInstallTest, ADeviceDestroyedWithAComponentsViewInstalledTakesItAlong) {
    auto device = std::make_unique<platform::Device>();
    device->Run([] { platform::Entity::Create("Panel")->AddComponent<PanelComponent>(); });
    device->StepFrames(1);
    // An assertion, not an expectation: without an installed view, destroying the device would
    // prove nothing.
    ASSERT_TRUE(PanelInstalled(*device));
    device.reset();  // components and statics go in the device's own order; nothing dangles
    platform::Device next;
    EXPECT_FALSE(PanelInstalled(next));
}

class SeamWarningsTest : public ::testing::Test {
protected:
    // Puts back the warning switch saved when the fixture was built, because the setting would
    // otherwise carry over into later tests. Each test sets the switch it needs in its first line.
    ~SeamWarningsTest() override { SeamWarnings::SetEnabled(m_Before); }

    static constexpr const char* kHelpWarning = "no HelpCanvasView installed: IsActive answered as absent";

    bool m_Before = SeamWarnings::Enabled();
    platform::testing::LogCapture m_Log;
};

TEST_F(SeamWarningsTest, ADefaultsFirstAnswerIsLoggedOncePerViewAndDevice) {
    SeamWarnings::SetEnabled(true);
    platform::Simulation sim;
    platform::Device& first = sim.AddDevice();
    platform::Device& second = sim.AddDevice();
    first.Run([] {
        EXPECT_FALSE(Seam<HelpCanvasView>::Get().IsActive());
        EXPECT_FALSE(Seam<HelpCanvasView>::Get().IsActive());
        // A second method on a view that has already warned, so it must add no line of its own.
        Seam<HelpCanvasView>::Get().ForceClose();
        EXPECT_EQ(Seam<WhatsNewView>::Get().IsShown(), false);
    });
    EXPECT_EQ(m_Log.Count(kHelpWarning), 1);
    EXPECT_FALSE(m_Log.ContainsPrefix("no HelpCanvasView installed: ForceClose"));
    EXPECT_EQ(m_Log.Count("no WhatsNewView installed: IsShown answered as absent"), 1);

    // The once-only rule is kept per device, so the same question on another device raises the
    // count from 1 to 2.
    second.Run([] { Seam<HelpCanvasView>::Get().IsActive(); });
    EXPECT_EQ(m_Log.Count(kHelpWarning), 2);
}

TEST_F(SeamWarningsTest, AnExplicitDefaultOrAnInstalledFakeAnswersQuietly) {
    SeamWarnings::SetEnabled(true);
    platform::Device device;
    struct PartialHelp : HelpCanvasView {
        bool IsActive() const override { return true; }
    };
    device.Run([] {
        // Choosing the default explicitly counts as a decision, so the call after it logs nothing
        // although the same default answers.
        Seam<HelpCanvasView>::SetDefault();
        Seam<HelpCanvasView>::Get().IsActive();
        // A fake that keeps some defaults is still an installed view.
        Seam<HelpCanvasView>::Set(std::make_shared<PartialHelp>());
        Seam<HelpCanvasView>::Get().ForceClose();
    });
    EXPECT_FALSE(m_Log.ContainsPrefix("no HelpCanvasView installed"));
}

TEST_F(SeamWarningsTest, AComponentThatWillInstallTheViewWhenItWakesHoldsTheWarningBack) {
    SeamWarnings::SetEnabled(true);
    platform::Device device;
    platform::Entity* object = nullptr;
    device.Run([&] {
        object = platform::Entity::Create("Panel");
        // Deactivated before the component is added, so that it does not wake and install itself.
        // The query below then meets a view that is absent but still expected.
        object->SetActive(false);
        object->AddComponent<PanelComponent>();
        Seam<NotificationPanelView>::Get().IsVisible();
    });
    EXPECT_FALSE(m_Log.ContainsPrefix("no NotificationPanelView installed"));

    // Gone without ever waking: nothing will install the view now.
    device.DestroyImmediate(object);
    device.StepFrames(1);
    device.Run([] { Seam<NotificationPanelView>::Get().IsVisible(); });
    // The count of 1 shows that the held-back query did not use up the single warning: it is
    // logged once no component is left to install the view.
    EXPECT_EQ(m_Log.Count("no NotificationPanelView installed: IsVisible answered as absent"), 1);
}

TEST_F(SeamWarningsTest, ReleaseBuildsStayQuiet) {
    SeamWarnings::SetEnabled(false);
    platform::Device device;
    device.Run([] { Seam<HelpCanvasView>::Get().IsActive(); });
    EXPECT_FALSE(m_Log.ContainsPrefix("no HelpCanvasView installed"));
}

TEST(SeamsTest, MultiplayerLinesAreWrittenWithTheirPrefixWithoutALoggingController) {
    platform::Device device;
    platform::testing::LogCapture log;
    device.Run([] {
        // The default view writes the line itself, putting "[Multiplayer] " before the text.
        // Passing Error shows that the level leaves the text unchanged.
        Seam<TesselLoggingView>::Get().LogMultiplayer("Joined room 7", TesselLoggingView::LogLevel::Error);
    });
    EXPECT_TRUE(log.Contains("[Multiplayer] Joined room 7"));
}

TEST(SeamsTest, NotificationDataDefaultsShowBothButtonsAndAnEmptyCancelTextHidesOne) {
    NotificationData data;
    EXPECT_EQ(data.AcceptButtonText, "Accept");
    EXPECT_EQ(data.CancelButtonText, "Cancel");
    EXPECT_EQ(data.NotificationType, NotificationType::Message);
    EXPECT_TRUE(data.ShowsCancelButton());
    // Empty and null are separate states of the optional text, and both must hide the button, so
    // each is tried in turn.
    data.CancelButtonText = "";
    EXPECT_FALSE(data.ShowsCancelButton());
    data.CancelButtonText.reset();
    EXPECT_FALSE(data.ShowsCancelButton());
}

}  // namespace
}  // namespace tessel

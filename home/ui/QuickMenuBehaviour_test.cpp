/*
 * Drives the real quick menu, its buttons, the settings panel, the dialog and the tutorial objects
 * on a simulated device, while fakes stand in for the other controllers. The fixture builds the
 * scene with waking held back, then clears the shared call log so a test starts from an empty
 * list. Tests call the menu or a button directly or raise an event, advance the device's clock
 * where a tween must run, and compare state and the ordered log. Where calls are compared as a
 * whole list, their order is part of what is tested.
 */
#include "home/ui/QuickMenuBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "home/NotificationPanel.h"
#include "home/settings/SettingsPanel.h"
#include "home/tutorials/TutorialSingleton.h"
#include "home/tutorials/TutorialTourPanel.h"
#include "home/ui/QuickMenuButton.h"
#include "home/ui/testing/UiFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PointerEventData.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/tutorial/TutorialSequencer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel::UI {
namespace {

using platform::Entity;
using Position::UserPosition;
using Strings = std::vector<std::string>;

// Differs from white, the unlit colour, so comparing a ring with it tells lit from unlit.
const platform::Color kTessel{0.2f, 0.6f, 0.9f, 1.0f};

// The home room's interface as the quick menu sees it: the menu with four ring buttons, a tutorial
// sequencer with its panels, the settings panel and the two-button dialog, with fakes for the rest.
struct QuickMenuTest : ::testing::Test {
    // Declaration order matters here: the scope takes the device's address, and the fakes install
    // themselves for the current device, so both must come later. Destruction runs in reverse,
    // which keeps the device alive until last.
    platform::Device device;
    platform::DeviceScope scope{&device};
    uitesting::UiFakes fakes;
    platform::TutorialSequencer* sequencer = nullptr;
    TutorialSingleton* tutorials = nullptr;
    SettingsPanel* settings = nullptr;
    NotificationPanel* notifications = nullptr;
    QuickMenuBehaviour* menu = nullptr;
    Entity* menuObject = nullptr;
    // Counts of the menu's opened and closed events, so a test can tell a state change from an
    // event raised twice or not at all.
    int opened = 0;
    int closed = 0;

    // Waking is suspended while the scene is built, so components wake with the references,
    // positions and flags assigned after AddComponent already in place. A button has its colour
    // and position by the time its Awake puts it in the shared list.
    QuickMenuTest() {
        device.GetWorld().SuspendWake();
        BuildTutorials();
        Entity* settingsObject = Entity::Create("SettingsPanel");
        settingsObject->AddComponent<platform::ui::CanvasGroup>();
        settings = settingsObject->AddComponent<SettingsPanel>();
        notifications = Entity::Create("NotificationPanel")->AddComponent<NotificationPanel>();
        menuObject = Entity::Create("QuickMenu");
        // The menu starts at its closed depth, the far end of the slide.
        menuObject->SetLocalPosition({0, 0, QuickMenuBehaviour::kClosedLocalZ});
        menuObject->AddComponent<platform::ui::CanvasGroup>();
        menu = menuObject->AddComponent<QuickMenuBehaviour>();
        AddButton("FamilyBtn", UserPosition::Family);
        AddButton("TravelBtn", UserPosition::Travel);
        AddButton("HelpBtn", UserPosition::None)->m_IsHelpButton = true;
        AddButton("SettingsBtn", UserPosition::None)->m_IsSettingsButton = true;
        device.GetWorld().ResumeWake();
        device.StepFrames(1);
        // The opened event is reached through the seam and the closed one on the menu itself. Both
        // listeners are added after the first frame, so the counters start at zero for the test.
        Seam<QuickMenuView>::Get().m_OnDockOpened.Add([this] { ++opened; });
        menu->m_OnDockClosed.Add([this] { ++closed; });
        // Drops whatever the fakes recorded during waking and the first frame; the tests that
        // compare whole call lists rely on it.
        fakes.log->Clear();
    }

    // Builds two short tutorials with real panels, so a refusal message can be read from the text
    // it is shown in.
    void BuildTutorials() {
        Entity* object = Entity::Create("Tutorials");
        sequencer = object->AddComponent<platform::TutorialSequencer>();
        sequencer->tutorials = {{"Controls", {{"First", true}, {"Second", true}}},
                                {"Tour", {{"Start", true}}}};
        tutorials = object->AddComponent<TutorialSingleton>();
        tutorials->m_Sequencer = platform::Ref<platform::TutorialSequencer>(sequencer);
        tutorials->tutorialCanvas = platform::Ref<Entity>(TutorialCanvas("TutorialCanvas"));
        tutorials->tourCanvas = platform::Ref<Entity>(TutorialCanvas("TourCanvas"));
    }
    static Entity* TutorialCanvas(const char* name) {
        Entity* canvas = Entity::Create(name);
        // The inner Create runs first and puts Panel under the canvas; the strip then goes under
        // Panel. That is why strip->Parent() in the next statement is Panel, which gets the tour
        // panel component.
        Entity* strip = Entity::Create("Notification", Entity::Create("Panel", canvas));
        auto* panel = strip->Parent()->AddComponent<TutorialTourPanel>();
        panel->notificationPanel =
            platform::Ref<platform::ui::CanvasGroup>(strip->AddComponent<platform::ui::CanvasGroup>());
        panel->notificationText =
            platform::Ref<platform::ui::Text>(strip->AddComponent<platform::ui::Text>());
        return canvas;
    }
    // Returns the button so the constructor can still set the help or settings flag before waking
    // resumes.
    QuickMenuButton* AddButton(const char* name, UserPosition position) {
        Entity* object = Entity::Create(name, menuObject);
        object->AddComponent<platform::ui::EllipseShape>();
        auto* button = object->AddComponent<QuickMenuButton>();
        button->tesselColor = kTessel;
        button->userPosition = position;
        return button;
    }
    QuickMenuButton* Button(const char* name) const {
        return menuObject->FindChild(name)->GetComponent<QuickMenuButton>();
    }
    // Reads the colour the ring's mesh was built with, so a fill colour set without a RebuildMesh
    // would show up as a failure.
    static platform::Color Ring(QuickMenuButton* button) {
        return button->GetComponent<platform::ui::EllipseShape>()->BuiltFillColor();
    }
    float Alpha() const { return menu->_menuCanvas->Alpha(); }
    float LocalZ() const { return menuObject->LocalPosition().z; }
    bool CatchesPointer() const { return menu->_menuCanvas->BlocksRaycasts(); }
    // Goes through tutorialPanel, a member the fixture never assigns, so the tutorial code must
    // have picked a panel before this is called.
    std::string TutorialMessage() const { return tutorials->tutorialPanel->notificationText->GetText(); }
};

// Checks that the seam and the singleton both lead to the same menu object, and that waking leaves
// it invisible and closed.
TEST_F(QuickMenuTest, WakesTransparentAndLetsThePointerThroughAsTheInstalledView) {
    EXPECT_EQ(&Seam<QuickMenuView>::Get(), static_cast<QuickMenuView*>(menu));
    EXPECT_EQ(QuickMenuBehaviour::Instance(), menu);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(CatchesPointer());
    EXPECT_FALSE(Seam<QuickMenuView>::Get().IsOpen());
}

// Follows one whole open and close. The slide covers 0.1, from 1.25 to 1.15, and 0.2 seconds is
// its half-way point, so the tweens last 0.4 seconds.
TEST_F(QuickMenuTest, OpensWithAnOutCircSlideAndClosesWithAnInCircOneThenDeactivates) {
    menu->ToggleQuickMenu(true);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(menuObject->ActiveSelf());
    EXPECT_FLOAT_EQ(LocalZ(), 1.25f) << "set back at once before the slide";
    EXPECT_TRUE(CatchesPointer());
    // At half time out-circ gives sqrt(1 - 0.5 * 0.5), about 0.866, so z is near 1.163. Out-quad
    // gives 1 - 0.5 * 0.5 = 0.75 for the fade. The tolerances leave room for frame steps.
    device.Advance(0.2);
    // Half way: out-circ has covered sqrt(0.75) of the slide, the fade's out-quad three quarters.
    EXPECT_NEAR(LocalZ(), 1.25f - 0.1f * std::sqrt(0.75f), 0.01f);
    EXPECT_NEAR(Alpha(), 0.75f, 0.05f);
    // Brings the total to 0.45 seconds, just past the end, where the values must be exactly the
    // final ones.
    device.Advance(0.25);
    EXPECT_FLOAT_EQ(LocalZ(), 1.15f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    menu->ToggleQuickMenu(false);
    // The closed event is raised at the start of the close, before any time has passed.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(CatchesPointer()) << "the pointer passes as soon as the close begins";
    device.Advance(0.2);
    // In-circ at half time has covered 1 - 0.866, about 0.134 of the way, so z is near 1.163
    // again.
    EXPECT_NEAR(LocalZ(), 1.15f + 0.1f * (1.0f - std::sqrt(0.75f)), 0.01f) << "in-circ starts slowly";
    // Now 0.35 seconds into the close, shortly before its end; the next step goes to 0.45 and past
    // it.
    device.Advance(0.15);
    EXPECT_TRUE(menuObject->ActiveSelf()) << "kept active for the whole fade";
    device.Advance(0.1);
    EXPECT_FALSE(menuObject->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(LocalZ(), 1.25f);
}

// Reopens the menu half way through its close. The half second that follows reaches well past the
// moment the first close would have deactivated the object, so a deactivation left pending would
// show here.
TEST_F(QuickMenuTest, OpeningAgainWithinTheCloseKeepsTheMenuActiveAndOpen) {
    menu->ToggleQuickMenu(true);
    device.Advance(0.5);
    menu->ToggleQuickMenu(false);
    device.Advance(0.2);
    menu->ToggleQuickMenu(true);
    device.Advance(0.5);
    EXPECT_TRUE(menuObject->ActiveSelf()) << "the pending deactivation was cancelled";
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(LocalZ(), 1.15f);
    EXPECT_TRUE(CatchesPointer());
}

// The lock counts together with a playing tutorial: locked and playing refuses, unlocked and
// playing opens, locked with nothing playing opens.
TEST_F(QuickMenuTest, ALockedTutorialRefusesTheMenuOnItsPanelAndAnUnlockedOneAllowsIt) {
    sequencer->StartTutorial(TutorialSingleton::kControlsTutorial);
    menu->TutorialLockQuickMenu(true);
    menu->ManageQuickMenu();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(TutorialMessage(), "You cannot use the menu at this time.");
    EXPECT_EQ(fakes.calls(), Strings{}) << "refused before anything else is touched";

    menu->TutorialLockQuickMenu(false);
    menu->ManageQuickMenu();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(fakes.log->Count("StartMenuStatusLoop"), 1);

    sequencer->StopTutorial();
    // The menu is still open from the step before, so this call closes it. The call made under the
    // lock then has to open it again.
    menu->ManageQuickMenu();
    menu->TutorialLockQuickMenu(true);
    menu->ManageQuickMenu();
    EXPECT_TRUE(menu->IsOpen()) << "the lock holds only while a tutorial plays";
}

// One press does one step back. While the player list is browsed, the press goes to that list; the
// next press closes the menu.
TEST_F(QuickMenuTest, TheBackButtonReturnsTheBrowsedPlayerListFirstAndClosesOnTheNextPress) {
    menu->ManageQuickMenu();
    ASSERT_TRUE(menu->IsOpen());
    // Set by hand, as no real list exists here. The fake clears it when ChangeMenuState(0)
    // arrives, which is what lets the second press fall through to closing.
    fakes.multiplayer->browsing = true;
    fakes.log->Clear();

    menu->ManageQuickMenu();
    EXPECT_TRUE(menu->IsOpen()) << "the menu stays open";
    EXPECT_EQ(fakes.calls(), (Strings{"ChangeMenuState(0)", "carousel Hide", "help ForceClose"}));

    fakes.log->Clear();
    menu->ManageQuickMenu();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(closed, 1);
    // No ChangeMenuState here: with the list already returned, the press stops the status loop
    // instead. The carousel and help panel are hidden on both presses.
    EXPECT_EQ(fakes.calls(), (Strings{"StopMenuStatusLoop", "carousel Hide", "help ForceClose"}));
}

// Uses the real dialog, because the point is what becomes of its callbacks: opening the menu must
// dismiss the question without answering it for the user.
TEST_F(QuickMenuTest, OpeningHidesTheOtherPanelsWithoutRunningTheDialogsCallbacks) {
    // With navigation on, opening the menu has to switch it off, which adds SetNaviState(off) to
    // the log. The fake would append "raise" if the call also asked for an event.
    fakes.guide->on = true;
    int answered = 0;
    NotificationData question;
    question.HeaderText = "Leave?";
    question.AcceptCallback = [&answered] { ++answered; };
    question.CancelCallback = [&answered] { ++answered; };
    notifications->ShowNotification(std::move(question));
    ASSERT_TRUE(notifications->IsVisible());
    fakes.log->Clear();

    menu->ManageQuickMenu();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_FALSE(notifications->IsVisible());
    EXPECT_EQ(answered, 0);
    // Clicking cancel after the dismissal shows that the callbacks are gone, not merely skipped
    // while the panel was being hidden.
    notifications->ClickCancel();
    EXPECT_EQ(answered, 0) << "the dismissed notification's callbacks are forgotten";
    EXPECT_EQ(fakes.calls(),
              (Strings{"StartMenuStatusLoop", "SetNaviState(off)", "carousel Hide", "help ForceClose"}));
}

// Forces the menu shut while the settings panel is open too. One call must close both, put the
// player list back to state 0, stop the status loop and raise one closed event.
TEST_F(QuickMenuTest, ForceCloseReturnsTheSidePanelsAndClosesEvenWhenAlreadyClosed) {
    settings->OpenPanel();
    menu->ForceOpen();
    EXPECT_TRUE(menu->IsOpen());
    fakes.log->Clear();

    Seam<QuickMenuView>::Get().ForceClose();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(settings->isActive);
    EXPECT_EQ(fakes.calls(), (Strings{"ChangeMenuState(0)", "StopMenuStatusLoop"}));
    EXPECT_EQ(closed, 1);
}

// Sends the follow event twice, first with the menu closed and then open. The carousel is hidden
// both times, but the closed event is raised just for the open menu.
TEST_F(QuickMenuTest, FollowingAPlayerClosesAnOpenMenuAndHidesThePanels) {
    Seam<FollowModeView>::Get().m_OnFollowPlayer.Invoke(7);
    EXPECT_EQ(closed, 0) << "a closed menu raises no close";
    EXPECT_EQ(fakes.log->Count("carousel Hide"), 1);

    menu->ToggleQuickMenu(true);
    Seam<FollowModeView>::Get().m_OnFollowPlayer.Invoke(7);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(fakes.log->Count("carousel Hide"), 2);
}

// Checks that the lit ring follows the user's position, and that pointing lights a ring without
// changing which button counts as current.
TEST_F(QuickMenuTest, OnlyTheCurrentPositionsButtonStaysLitAndPointingLightsAnotherForAWhile) {
    fakes.position->m_OnPositionChanged.Invoke(UserPosition::Family, 0);
    EXPECT_EQ(Ring(Button("FamilyBtn")), kTessel);
    EXPECT_EQ(Ring(Button("TravelBtn")), platform::Color::White());
    // The help button has position None, so SetupButtonsFromPosition passes it over and its flag
    // keeps the initial false.
    EXPECT_FALSE(Button("HelpBtn")->_IsCurrentPosition);

    platform::events::PointerEventData pointer;
    Button("TravelBtn")->OnPointerEnter(pointer);
    EXPECT_EQ(Button("TravelBtn")->GetComponent<platform::ui::EllipseShape>()->FillColor(), kTessel);
    Button("TravelBtn")->OnPointerExit(pointer);
    // Pointing at the current button and leaving must not run the same reset to white that the
    // travel button gets.
    Button("FamilyBtn")->OnPointerEnter(pointer);
    Button("FamilyBtn")->OnPointerExit(pointer);
    EXPECT_EQ(Button("TravelBtn")->GetComponent<platform::ui::EllipseShape>()->FillColor(),
              platform::Color::White());
    EXPECT_EQ(Button("FamilyBtn")->GetComponent<platform::ui::EllipseShape>()->FillColor(), kTessel)
        << "the current position's button stays lit when the pointer leaves";

    // Moving on must put out the family ring as well as light the travel one.
    fakes.position->m_OnPositionChanged.Invoke(UserPosition::Travel, 2);
    EXPECT_EQ(Ring(Button("FamilyBtn")), platform::Color::White());
    EXPECT_EQ(Ring(Button("TravelBtn")), kTessel);
}

// Clicks three kinds of button in turn. The position button is tried first while held, then
// released, which also shows that the hold can be undone.
TEST_F(QuickMenuTest, ButtonClicksTeleportOrOpenTheirPanelsUnlessATutorialHoldsThem) {
    platform::events::PointerEventData pointer;
    Button("TravelBtn")->DisableForTutorial(true);
    Button("TravelBtn")->OnPointerClick(pointer);
    EXPECT_EQ(fakes.calls(), Strings{}) << "not even analytics";
    Button("TravelBtn")->DisableForTutorial(false);

    Button("TravelBtn")->OnPointerClick(pointer);
    EXPECT_EQ(fakes.calls(), (Strings{"SetUserPosition(Travel)", "ClickedDockTeleportButton(TravelBtn)"}));

    menu->ForceOpen();
    fakes.log->Clear();
    Button("HelpBtn")->OnPointerClick(pointer);
    EXPECT_FALSE(menu->IsOpen());
    // The order shows the menu closing before help is reset, with the analytics event written
    // last.
    EXPECT_EQ(fakes.calls(), (Strings{"ChangeMenuState(0)", "StopMenuStatusLoop", "help Reset",
                                      "ClickedDockButton(HelpBtn)"}));

    menu->ForceOpen();
    fakes.log->Clear();
    Button("SettingsBtn")->OnPointerClick(pointer);
    EXPECT_FALSE(menu->IsOpen());
    // The settings panel has to end up open even though closing the menu closes that panel too, so
    // this fails if the button opens it before the close.
    EXPECT_TRUE(settings->isActive);
    EXPECT_EQ(fakes.log->Count("ClickedDockButton(SettingsBtn)"), 1);
}

// Adds the download parts to a menu that has already woken, so the menu has to use these
// references when it is called, not values stored at wake. The strip starts transparent to make
// the fade in visible.
TEST_F(QuickMenuTest, TheDownloadStripGrowsThePanelAndFadesWithTheDownload) {
    Entity* panelObject = Entity::Create("MenuPanel", menuObject);
    auto* panel = panelObject->AddComponent<platform::ui::RectTransform>();
    auto* strip = Entity::Create("Downloading", panelObject)->AddComponent<platform::ui::CanvasGroup>();
    strip->SetAlpha(0);
    auto* title = strip->entity()->AddComponent<platform::ui::Text>();
    auto* thumbnail = Entity::Create("Thumbnail", panelObject)->AddComponent<platform::ui::RectangleShape>();
    thumbnail->SetMaterial(std::make_shared<platform::Material>("UI/Thumbnail"));
    menu->menuPanel = platform::Ref<platform::ui::RectTransform>(panel);
    menu->downloadingPanel = platform::Ref<platform::ui::CanvasGroup>(strip);
    menu->downloadTitle = platform::Ref<platform::ui::Text>(title);
    menu->downloadImage = platform::Ref<platform::ui::RectangleShape>(thumbnail);
    auto image = std::make_shared<platform::Texture>(2, 2);

    menu->QuickMenuViewDownload(true, "Coral Reef", image);
    EXPECT_EQ(title->GetText(), "Coral Reef");
    EXPECT_EQ(thumbnail->GetMaterial()->MainTexture(), image);
    // Long enough for the tweens to finish, so the exact end values can be compared: the panel's
    // size delta grows by 10 in height and returns to 0.
    device.Advance(0.45);
    EXPECT_EQ(panel->SizeDelta(), glm::vec2(0, 10));
    EXPECT_FLOAT_EQ(strip->Alpha(), 1.0f);

    menu->QuickMenuViewDownload(false, "", nullptr);
    device.Advance(0.45);
    EXPECT_EQ(panel->SizeDelta(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(strip->Alpha(), 0.0f);
    EXPECT_EQ(thumbnail->GetMaterial()->MainTexture(), image) << "no image leaves the thumbnail as it was";
}

// The raycaster is created after the menu woke, so a search made once at wake would miss it. Both
// directions are checked, since a tutorial must be able to give the menu back.
TEST_F(QuickMenuTest, ATutorialCanStopTheMenuBeingPointedAt) {
    auto* raycaster =
        Entity::Create("Canvas", menuObject)->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    menu->TutorialPreventInteraction(true);
    EXPECT_FALSE(raycaster->Enabled());
    menu->TutorialPreventInteraction(false);
    EXPECT_TRUE(raycaster->Enabled());
}

}  // namespace
}  // namespace tessel::UI

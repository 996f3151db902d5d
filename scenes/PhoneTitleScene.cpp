/*
 * Builds the phone's title scene: a seat with the camera, then a screen holding the welcome, the
 * introduction, the permissions panel and the unsupported-phone message. One
 * BootstrapTitleMenuController ties them together: each builder hands it the elements it is to
 * drive, and the start and finishing buttons call back into it. The controller's entity stays
 * inactive until all of this is wired.
 */
#include "scenes/PhoneTitleScene.h"

#include <string>

#include "app/permissions/AllAtOncePermissionsButtonHandler.h"
#include "pet/phone/BootstrapTitleMenuController.h"
#include "pet/phone/IntroController.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/PetPhoneScene.h"
#include "scenes/PhoneScreen.h"

namespace tessel::scenes {
namespace {

using PermissionType = Brightwarp::Permissions::PermissionsHelperPlugin::PermissionType;

constexpr glm::vec2 kTitleCardSize{520, 640};
constexpr glm::vec2 kIntroPageSize{480, 330};
const char* const kIntroPages[] = {
    "Meet your rabbit! It lives on the floor in front of you.",
    "Hold the talk button and say \"hop\". Your rabbit hops!",
    "Say \"come\" and your rabbit runs to you.",
};

// The cards are 520 wide and their widest labels 480, which leaves 20 units free on each side.
platform::ui::Image* TitleCardPanel(const kit::Builder& kit, const std::string& name,
                                    platform::Entity* parent) {
    return kit.Panel(name, parent, kTitleCardSize);
}

// The welcome: the game's name, the greeting and the start button.
void BuildTitleWelcome(const kit::Builder& kit, platform::Entity* screen,
                       BootstrapTitleMenuController* title) {
    platform::Entity* content = CoveringElement(kit, "Content", screen);
    title->ContentPanel = content->AddComponent<platform::ui::CanvasGroup>();
    // Unseen until the controller fades it in: a launch with everything granted goes straight on.
    title->ContentPanel->SetAlpha(0.0f);
    platform::Entity* card = TitleCardPanel(kit, "WelcomeCard", content)->entity();
    kit.Label("GameName", card, "Murmelhop", {480, 110}, {0, 220}, kit::TextRole::Title, kit::Tone::Accent);
    // The greeting and the start button's label begin empty; the controller holds both so that it
    // can write the words.
    title->WelcomeMessageDisplay = kit.Label("Welcome", card, "", {480, 100}, {0, 80}, kit::TextRole::Title);
    kit.Label("Tagline", card, "A rabbit that listens to you.", {480, 120}, {0, -50}, kit::TextRole::Body);
    platform::ui::Button* start =
        kit.TextButton("StartButton", card, "", {380, 110}, {0, -220}, kit::TextRole::Title);
    title->StartButtonText = kit::Builder::LabelOf(*start);
    start->onClick.Add(title, &BootstrapTitleMenuController::StartButtonPressed);
}

// The introduction's pages with a switch for each page, a Next button, and the finishing button on the
// last page.
IntroController* BuildIntroPages(const kit::Builder& kit, platform::Entity* screen,
                                 BootstrapTitleMenuController* title) {
    platform::Entity* object = CoveringElement(kit, "Intro", screen);
    // Hidden from the start, since whether the introduction is shown is decided later, through the
    // controllers.
    object->SetActive(false);
    platform::Entity* card = TitleCardPanel(kit, "IntroCard", object)->entity();
    kit.Label("IntroTitle", card, "How to play", {480, 90}, {0, 255}, kit::TextRole::Title);
    platform::Entity* viewport = kit.Element("Pages", card, kIntroPageSize, {0, 60});
    // The pages lie side by side from the first, which the viewport shows.
    platform::Entity* content = kit.Element("Content", viewport, kIntroPageSize);
    // The labels' centres lie one viewport width apart, at x 0, 480 and 960. Each label is 20
    // units smaller than the page both ways, so neighbouring texts keep a gap of 20.
    for (size_t page = 0; page < std::size(kIntroPages); ++page) {
        kit.Label("Page" + std::to_string(page + 1), content, kIntroPages[page],
                  kIntroPageSize - glm::vec2(20, 20), {kIntroPageSize.x * static_cast<float>(page), 0},
                  kit::TextRole::Title);
    }
    // Without the clip the later pages would show beside the card: the second label spans x 250 to
    // 710, while the card ends at 260.
    viewport->AddComponent<platform::ui::RectClip>();
    auto* pages = viewport->AddComponent<platform::ui::PageScrollView>();
    pages->SetViewport(viewport->GetComponent<platform::ui::RectTransform>());
    pages->SetContent(content->GetComponent<platform::ui::RectTransform>());
    platform::Entity* paginator = kit.Element("Paginator", card, {300, 60}, {0, -140});
    // One switch for each page, at x -100, 0 and 100. The offsets are centred for three pages; a
    // fourth switch would land at 200, outside the 300-unit paginator, so a change in the number
    // of pages needs a new spacing here.
    for (size_t page = 0; page < std::size(kIntroPages); ++page) {
        kit.Switch("PageSwitch" + std::to_string(page + 1), paginator, {70, 50},
                   {-100.0f + 100.0f * static_cast<float>(page), 0});
    }
    platform::ui::Button* next =
        kit.TextButton("NextButton", card, "Next", {300, 100}, {0, -245}, kit::TextRole::Title);
    // The click handler holds a Ref instead of the bare pointer and asks it again at every click,
    // so a click after the scroll view is gone does nothing.
    platform::Ref<platform::ui::PageScrollView> pager(pages);
    next->onClick.Add([pager] {
        if (platform::ui::PageScrollView* live = pager.Get()) {
            live->NextPage();
        }
    });
    // Has the same place and size as Next and is added after it. Only this button is given to the
    // intro controller, as LetsGoButton; Next just turns the page.
    platform::ui::Button* done =
        kit.TextButton("IntroDoneButton", card, "Got it!", {300, 100}, {0, -245}, kit::TextRole::Title);
    done->onClick.Add(title, &BootstrapTitleMenuController::IntroDoneButtonPressed);

    auto* intro = object->AddComponent<IntroController>();
    intro->DataKey = "PhoneIntro";
    // The controller sits on the very object it is given as the feature to introduce, which is
    // still inactive while these fields are set.
    intro->FeatureIntroducer = object;
    intro->PagesController = pages;
    intro->Paginator = paginator;
    intro->LetsGoButton = done->entity();
    return intro;
}

// The permissions panel: why the game asks, and the button that asks for them all.
platform::ui::CanvasGroup* BuildPermissionsPanel(const kit::Builder& kit, platform::Entity* screen) {
    platform::Entity* object = CoveringElement(kit, "PermissionsPanel", screen);
    object->SetActive(false);
    auto* group = object->AddComponent<platform::ui::CanvasGroup>();
    platform::Entity* card = TitleCardPanel(kit, "PermissionsCard", object)->entity();
    kit.Label("PermissionsTitle", card, "Before we start", {480, 90}, {0, 240}, kit::TextRole::Title);
    kit.Label("PermissionsText", card,
              "Murmelhop needs the camera to see your room and the microphone to hear you.", {480, 250},
              {0, 40}, kit::TextRole::Body);
    platform::ui::Button* button =
        kit.TextButton("PermissionsButton", card, "", {380, 110}, {0, -210}, kit::TextRole::Title);
    auto* handler =
        button->entity()->AddComponent<Brightwarp::Permissions::AllAtOncePermissionsButtonHandler>();
    handler->button = button;
    // The button is made without words; the handler gets its label along with the button, so the
    // caption is the handler's to set.
    handler->label = kit::Builder::LabelOf(*button);
    return group;
}

void BuildTitleScreen() {
    const PhoneScreen screen = BuildPhoneScreen("PhoneTitleScreen");
    const kit::Builder& kit = screen.kit;
    platform::Entity* root = platform::Entity::Create("PhoneTitle");
    // Kept inactive from before the controller is added until the last line, so that it doesn't
    // start running with panels that are still null. The screen's elements hang under the canvas,
    // not under this root, so they aren't hidden by it.
    root->SetActive(false);
    auto* title = root->AddComponent<BootstrapTitleMenuController>();
    title->MainSceneName = kPetPhoneSceneName;
    title->RequiredPermissionsAndroid = {PermissionType::BWCameraPermissions,
                                         PermissionType::BWMicrophonePermissions};
    // iOS has a separate permission for speech recognition besides the microphone's, so its list
    // is one longer.
    title->RequiredPermissionsIOS = {PermissionType::BWCameraPermissions,
                                     PermissionType::BWMicrophonePermissions,
                                     PermissionType::BWSpeechRecognitionPermissions};
    // The screen's children are added from back to front, beginning with the background and ending
    // with the click blocker. Keep this order when adding a panel.
    platform::Entity* background = CoveringElement(kit, "Background", screen.canvas);
    auto* backdrop = background->AddComponent<platform::ui::Image>();
    backdrop->SetColor(kit::Style::Backdrop);
    title->Background = backdrop;
    BuildTitleWelcome(kit, screen.canvas, title);
    platform::Entity* scrim = CoveringElement(kit, "IntroScrim", screen.canvas);
    // At 0.9 opacity a tenth of the welcome still shows through behind the introduction.
    scrim->AddComponent<platform::ui::Image>()->SetColor(kit::Style::Backdrop.WithAlpha(0.9f));
    title->IntroScrim = scrim;
    title->Intro = BuildIntroPages(kit, screen.canvas, title);
    title->PermissionsPanel = BuildPermissionsPanel(kit, screen.canvas);
    platform::ui::Image* unsupported = kit.Panel("AppNotSupported", screen.canvas, kTitleCardSize);
    kit.Label("AppNotSupportedText", unsupported->entity(), "Sorry, this phone can't run Murmelhop.",
              {480, 200}, {0, 0}, kit::TextRole::Title);
    unsupported->entity()->SetActive(false);
    title->AppNotSupportedMessage = unsupported->entity();
    platform::Entity* blocker = CoveringElement(kit, "SceneTransitionClickBlocker", screen.canvas);
    // Fully transparent, so the screen looks the same while the image covers all of it.
    blocker->AddComponent<platform::ui::Image>()->SetColor(kit::Style::Backdrop.WithAlpha(0.0f));
    title->SceneTransitionClickBlocker = blocker;
    root->SetActive(true);
}

}  // namespace

void BuildPhoneTitleScene() {
    // The seat comes first because the title screen is attached to the main camera and sized from
    // its field of view.
    BuildTableSeat();
    BuildTitleScreen();
}

}  // namespace tessel::scenes

/*
 * Builds the introductions of the home room and wires them to their controllers: a help canvas and
 * a what's-new panel on the player's interface anchor, and a grabbing introduction in the room
 * itself. AddIntroSection is the way in; it registers the page and dot templates before it builds
 * the panel that refers to them by name, and creates the stand before the canvas that follows it.
 * The builders lay out the parts, give the controllers references to them and connect the buttons;
 * fading, paging and showing are then up to those controllers.
 */
#include "home/intro/IntroSection.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/fades/FadingUiPanel.h"
#include "app/ui/Builder.h"
#include "home/intro/FeatureIntroducerController.h"
#include "home/intro/GripPressed.h"
#include "home/intro/HelpCanvasController.h"
#include "home/intro/WhatsNewPanel.h"
#include "home/ui/InterfaceSection.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/tutorial/TutorialSequencer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tessel {
namespace {

using platform::Entity;
namespace ui = platform::ui;

// Registry key, entity name and the panel's prefab name all come from this one constant, so they
// cannot drift apart.
constexpr const char* kWhatsNewEntryTemplate = "WhatsNewEntry";
constexpr const char* kWhatsNewDotTemplate = "WhatsNewDot";

// The help canvas is read on its stand, 1.5 m ahead; the panels beside it a little nearer.
const kit::Builder kHelpKit({0.001f, 1.5f});
const kit::Builder kSideKit({0.001f, 1.3f});
constexpr glm::vec2 kHelpSize{900, 600};
constexpr glm::vec2 kWhatsNewSize{620, 560};
// Pages, their row and the window that clips them share this size, so one page fills the window;
// the width is the panel's own spacing.
constexpr glm::vec2 kPageSize{WhatsNewPanel::ElementSpacing, 300};

void SetWrapped(ui::Text* text) {
    text->SetWrapLines(true);
}

// The canvas with its words, the two buttons that start the tutorials, its close button and the
// version in its corner; the buttons close the canvas before their tutorial begins.
HelpCanvasController* BuildHelpCanvas(Entity* anchor, Entity* stand, platform::TutorialSequencer* tutorials) {
    Entity* canvas = kHelpKit.WorldCanvas("HelpCanvas", anchor, kHelpSize,
                                          {0, 0, HelpCanvasController::kAttachedDistance});
    // Has to be on the entity when the controller wakes and looks it up; without it the canvas
    // would vanish at once instead of fading.
    canvas->AddComponent<ui::CanvasGroup>();
    kHelpKit.TitledPanel("Backdrop", canvas, kHelpSize, {0, 0}, "Welcome to Tessel");
    SetWrapped(kHelpKit.Label("Message", canvas, "Point with your controller and pull the trigger to choose.",
                              {kHelpSize.x - 2 * kit::Style::Margin, 150}, {0, 95}));
    // Left empty, as the controller writes the version. Centred at (320, -265), the box ends at x
    // 420 and y -290, inside the canvas's edges at 450 and -300.
    ui::Text* version = kHelpKit.Label("Version", canvas, "", {200, 50},
                                       {kHelpSize.x / 2 - 130, -kHelpSize.y / 2 + 35}, kit::TextRole::Small);
    auto* help = canvas->AddComponent<HelpCanvasController>();
    help->m_versionText = platform::Ref<ui::Text>(version);
    help->stickTransform = platform::Ref<Entity>(stand);
    // A handle, since the click comes later: with no sequencer, or one already gone, the buttons
    // still close the canvas.
    platform::Ref<platform::TutorialSequencer> sequencer(tutorials);
    auto start = [help, sequencer](int32_t tutorial) {
        help->ClickClose();
        if (platform::TutorialSequencer* tutorialSequencer = sequencer.Get()) {
            tutorialSequencer->StartTutorial(tutorial);
        }
    };
    // The number passed on picks the tutorial: 0 for the controls, 1 for the tour. At x -215 and
    // 215 the 410 wide buttons leave a gap of 20 between them.
    ui::Button* controls =
        kHelpKit.TextButton("TutorialButton", canvas, "Learn the controls", {410, 100}, {-215, -60});
    controls->onClick.Add([start] { start(0); }, help);
    ui::Button* tour = kHelpKit.TextButton("TourButton", canvas, "Take the tour", {410, 100}, {215, -60});
    tour->onClick.Add([start] { start(1); }, help);
    kHelpKit.TextButton("CloseButton", canvas, "Close", {240, 80}, {0, -185})
        ->onClick.Add(help, &HelpCanvasController::ClickClose);
    help->tutorialButton = platform::Ref<ui::Button>(controls);
    help->tourButton = platform::Ref<ui::Button>(tour);
    return help;
}

enum class Picture { Star, Heart, Play };

// u and v run from 0 to 1 across the picture; x and y are the same point measured from its centre.
bool InsidePicture(Picture picture, float u, float v) {
    const float x = u - 0.5f;
    const float y = v - 0.5f;
    switch (picture) {
        case Picture::Star: {
            // The cosine term peaks at angle 0 and at each 72 degrees on, which gives five points
            // of radius 0.42; the cube narrows them. Between them, at 36 degrees, the cosine of 90
            // degrees is 0 and the radius falls to 0.2.
            const float angle = std::atan2(y, x);
            const float radius = std::sqrt(x * x + y * y);
            return radius <= 0.2f + 0.22f * std::pow(std::abs(std::cos(2.5f * angle)), 3.0f);
        }
        case Picture::Heart: {
            // The curve (x² + y² - 1)³ - x²y³ = 0 outlines a heart and is negative inside. Scaling
            // makes the picture span 2.6 units, enough for a heart a little over 2 wide. The
            // centre gives hx 0, hy -0.1 and a -0.99, whose cube is negative: inside.
            const float hx = x * 2.6f;
            const float hy = y * 2.6f - 0.1f;
            const float a = hx * hx + hy * hy - 1.0f;
            return a * a * a - hx * hx * hy * hy * hy <= 0.0f;
        }
        case Picture::Play:
            // A triangle pointing towards larger u: its upright edge at u 0.25 reaches 0.55 * 0.75
            // = 0.41 above and below the middle, shrinking to nothing at 0.8.
            return u >= 0.25f && u <= 0.8f && std::abs(y) <= (0.8f - u) * 0.75f;
    }
    return false;
}

// A page's picture: a light figure on the panel's accent, drawn once at start.
platform::SpritePtr PictureSprite(const char* name, Picture picture) {
    constexpr int32_t kSize = 64;
    auto texture = std::make_shared<platform::Texture>(kSize, kSize);
    texture->Fill(kit::Style::Accent);
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            // Samples at pixel centres: x 0 gives 0.0078 and x 63 gives 0.9922, so the figures lie
            // evenly about 0.5.
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            if (InsidePicture(picture, u, v)) {
                texture->SetPixel(x, y, kit::Style::PanelBackground);
            }
        }
    }
    return platform::Sprite::FromTexture(std::move(texture), name);
}

// A page: its ground (the first shape), its picture (the second), its title and its description.
Entity* BuildWhatsNewEntry() {
    Entity* page = kSideKit.Element(kWhatsNewEntryTemplate, nullptr, kPageSize);
    auto* ground = page->AddComponent<ui::RectangleShape>();
    ground->SetFillColor(kit::Style::PanelBackground);
    ground->SetRaycastTarget(false);
    Entity* pictureObject = kSideKit.Element("Picture", page, {130, 130}, {-kPageSize.x / 2 + 95, 40});
    auto* picture = pictureObject->AddComponent<ui::RectangleShape>();
    picture->cornerRadius = 16;
    picture->SetMaterial(std::make_shared<platform::Material>("UI/Thumbnail"));
    picture->SetRaycastTarget(false);
    // The picture ends 160 from the page's left edge and the title's box begins at 185. Both texts
    // start empty; their words come from the entries.
    ui::Text* title =
        kSideKit.Label("Title", page, "", {kPageSize.x - 200, 70}, {85, 95}, kit::TextRole::Body);
    title->SetAlignment(ui::TextAnchor::MiddleLeft);
    ui::Text* description =
        kSideKit.Label("Description", page, "", {kPageSize.x - 40, 150}, {0, -65}, kit::TextRole::Small);
    SetWrapped(description);
    return page;
}

Entity* BuildWhatsNewDot() {
    Entity* dot = kSideKit.Element(kWhatsNewDotTemplate, nullptr, {22, 22});
    dot->AddComponent<ui::EllipseShape>()->SetRaycastTarget(false);
    return dot;
}

std::vector<WhatsNewPanel::WhatsNewEntry> WhatsNewEntries() {
    return {
        {PictureSprite("Favourites", Picture::Star), "Larger words",
         "Every panel now uses larger, clearer words with strong colours, so they are easy to read."},
        {PictureSprite("Family", Picture::Heart), "Family photos",
         "Photos your family shares appear on the wall next to you. Point at one to see it up close."},
        {PictureSprite("Videos", Picture::Play), "Travel videos",
         "Spin the globe and point at a continent to find videos of places all around the world."},
    };
}

// The panel beside the help canvas, turned towards the user: the row of pages behind a clipping
// window, the dots under it, the arrows at its sides and its close button.
void BuildWhatsNew(Entity* anchor) {
    // The arctangent of 0.78 / 1.2 is about 33 degrees, so the turn of 32 degrees below makes the
    // panel face the anchor almost squarely.
    Entity* object = kSideKit.WorldCanvas("WhatsNewPanel", anchor, kWhatsNewSize, {0.78f, -0.02f, 1.2f});
    object->SetLocalEulerAngles({0, 32, 0});
    object->AddComponent<ui::CanvasGroup>();
    kSideKit.TitledPanel("Backdrop", object, kWhatsNewSize, {0, 0}, "What's new");
    Entity* window = kSideKit.Element("Window", object, kPageSize, {0, 10});
    window->AddComponent<ui::RectClip>();
    Entity* row = kSideKit.Element("Pages", window, kPageSize);
    Entity* dots = kSideKit.Element("Dots", object, {300, 30}, {0, -165});
    auto* fading = object->AddComponent<FadingUiPanel>();
    fading->m_DisableOnHide = true;
    auto* panel = object->AddComponent<WhatsNewPanel>();
    panel->root = platform::Ref<ui::RectTransform>(row->GetComponent<ui::RectTransform>());
    // These are names of registered templates, not entities, so both must be registered before the
    // panel builds its pages.
    panel->entryPrefab = kWhatsNewEntryTemplate;
    panel->uiDot = kWhatsNewDotTemplate;
    panel->uiDotRoot = platform::Ref<Entity>(dots);
    panel->dotColor = kit::Style::Track;
    panel->dotHighlight = kit::Style::Accent;
    panel->entries = WhatsNewEntries();
    constexpr glm::vec2 kArrowSize{110, 70};
    // The buttons span y -260 to -190 and the window ends at -140, which leaves the 30 high dots
    // their place between, from -180 to -150.
    constexpr float kArrowY = -225;
    ui::Button* left = kSideKit.TextButton("LeftArrow", object, "<", kArrowSize,
                                           {-kWhatsNewSize.x / 2 + 85, kArrowY}, kit::TextRole::Title);
    left->onClick.Add(panel, &WhatsNewPanel::MovePrev);
    ui::Button* right = kSideKit.TextButton("RightArrow", object, ">", kArrowSize,
                                            {kWhatsNewSize.x / 2 - 85, kArrowY}, kit::TextRole::Title);
    right->onClick.Add(panel, &WhatsNewPanel::MoveNext);
    panel->leftButton = platform::Ref<Entity>(left->entity());
    panel->rightButton = platform::Ref<Entity>(right->entity());
    kSideKit.TextButton("CloseButton", object, "Close", {200, 70}, {0, kArrowY})
        ->onClick.Add(panel, &WhatsNewPanel::ClosePanel);
}

// One page of the introduction, placed at its index in the row.
void AddIntroductionPage(Entity* content, int index, const std::string& title, const std::string& text,
                         glm::vec2 size) {
    // With pages 560 wide, page 0 sits in the viewport and page 1 at x 560, out of sight until the
    // content moves. Names count from 1.
    Entity* page = kSideKit.Element("Page" + std::to_string(index + 1), content, size,
                                    {static_cast<float>(index) * size.x, 0});
    kSideKit.Label("Title", page, title, {size.x - 40, 60}, {0, size.y / 2 - 35}, kit::TextRole::Body);
    SetWrapped(
        kSideKit.Label("Text", page, text, {size.x - 40, size.y - 80}, {0, -35}, kit::TextRole::Small));
}

// The introduction of grabbing, on the porch where the things to hold are: two pages, a toggle per page,
// and its close button. Squeezing a grip clears the hint under the pages.
void BuildGrabIntroduction(Entity* parent) {
    constexpr glm::vec2 kSize{640, 540};
    constexpr glm::vec2 kPage{560, 230};
    // The introducer gets an entity of its own that stays active; on the hidden canvas it would
    // not start, and nothing would show the canvas.
    Entity* controller = Entity::Create("GrabIntroducer", parent);
    Entity* canvas = kSideKit.WorldCanvas("GrabIntroduction", controller, kSize, {0.0f, 1.5f, -7.3f});
    canvas->SetLocalEulerAngles({0, 180, 0});
    canvas->SetActive(false);
    kSideKit.TitledPanel("Backdrop", canvas, kSize, {0, 0}, "Picking things up");
    Entity* viewport = kSideKit.Element("Pages", canvas, kPage, {0, 30});
    viewport->AddComponent<ui::RectClip>();
    Entity* content = kSideKit.Element("Content", viewport, kPage);
    AddIntroductionPage(content, 0, "Squeeze to hold",
                        "Reach towards a thing in the room and squeeze the grip button on the side of "
                        "your controller to pick it up.",
                        kPage);
    AddIntroductionPage(content, 1, "Open your hand",
                        "Let go of the grip button to put the thing down again, or to throw it.", kPage);
    auto* pages = viewport->AddComponent<ui::PageScrollView>();
    pages->SetContent(content->GetComponent<ui::RectTransform>());
    Entity* paginator = kSideKit.Element("Paginator", canvas, {160, 50}, {-150, -140});
    auto* group = paginator->AddComponent<ui::ToggleGroup>();
    // The toggles are created in page order under the paginator, where the introducer finds them;
    // turning one on leads to the page of its index.
    for (int index = 0; index < 2; ++index) {
        ui::Toggle* toggle = kSideKit.Switch("PageToggle" + std::to_string(index + 1), paginator, {50, 50},
                                             {-35.0f + 70.0f * index, 0});
        toggle->SetGroup(group);
        // The first page's toggle starts on to match the page shown; without notice, since no page
        // change is wanted while building.
        toggle->SetIsOnWithoutNotify(index == 0);
    }
    ui::Text* hint = kSideKit.Label("Hint", canvas, "Try it now: squeeze a grip button.", {kSize.x - 60, 50},
                                    {0, -215}, kit::TextRole::Small, kit::Tone::Caption);
    // Sits on the canvas, so grips squeezed while the introduction is hidden leave the hint in
    // place.
    canvas->AddComponent<GripPressed>()->instructionText = platform::Ref<ui::Text>(hint);
    auto* introducer = controller->AddComponent<FeatureIntroducerController>();
    // Becomes part of the stored names, as in FeatureIntroTimesShown-Grab; another key would start
    // the count and the waiting time afresh.
    introducer->DataKey = "Grab";
    introducer->FeatureIntroducer = platform::Ref<Entity>(canvas);
    introducer->PagesController = platform::Ref<ui::PageScrollView>(pages);
    introducer->Paginator = platform::Ref<Entity>(paginator);
    // Hide stores the closing, from which the lifetime limit and the seven-day wait are reckoned,
    // and the introducer then removes itself.
    kSideKit.TextButton("CloseButton", canvas, "Got it", {200, 70}, {150, -140})
        ->onClick.Add(introducer, &FeatureIntroducerController::Hide);
}

}  // namespace

void AddIntroSection(Entity* playerRig, Entity* parent, platform::TutorialSequencer* tutorials) {
    platform::TemplateRegistry::Register(kWhatsNewEntryTemplate, BuildWhatsNewEntry);
    platform::TemplateRegistry::Register(kWhatsNewDotTemplate, BuildWhatsNewDot);
    Entity* anchor = PlayerInterfaceAnchor(playerRig);
    // Placed under parent and not under the rig's anchor, so travelling does not carry it along;
    // the help canvas's controller moves it when needed.
    Entity* stand = Entity::Create("HelpCanvasStand", parent);
    stand->SetPosition({0, HelpCanvasController::kStandMinimumHeight, HelpCanvasController::kStandZ});
    BuildHelpCanvas(anchor, stand, tutorials);
    BuildWhatsNew(anchor);
    BuildGrabIntroduction(parent);
}

}  // namespace tessel

/*
 * Builds the tutorials' entity: a sequencer with two tutorials, the TutorialSingleton, and a world
 * canvas for each tutorial. The parts are joined through callbacks. The next and quit buttons only
 * tell the sequencer to advance or stop; its stage event shows the right canvas with the stage's
 * words and, for the tour, starts a TourManager routine. Its end event hides the canvas and, for
 * the tour, cleans up. The canvases must exist before the callbacks are bound, because the buttons
 * are found on them.
 */
#include "home/tutorials/TutorialSection.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "app/ui/Builder.h"
#include "app/ui/ReadingDistance.h"
#include "app/ui/Style.h"
#include "content/SectionElements.h"
#include "home/tour/TourManager.h"
#include "home/tutorials/TutorialSingleton.h"
#include "home/tutorials/TutorialTourPanel.h"
#include "home/tutorials/TutorialTourProgressHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/tutorial/TutorialSequencer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
namespace ui = platform::ui;

// The controls tutorial's steps, controller-specific ones at 6/8, 7/9, 20/21, 22/23, 29/30, 31/32.
constexpr int kControlsStages = 33;

platform::TutorialSequencer::Tutorial ControlsTutorial() {
    platform::TutorialSequencer::Tutorial controls{"Controls", {}};
    for (int stage = 0; stage < kControlsStages; ++stage) {
        // Stages count from 0 and their names from 1: stage 0 is "Step 1", stage 32 is "Step 33".
        controls.stages.push_back({"Step " + std::to_string(stage + 1), true});
    }
    return controls;
}

// The tour's stages in order, with the words its canvas shows: a welcome, eight stages that each start
// one of the tour manager's routines, and a goodbye.
struct TourStage {
    const char* text;
    // Null for a stage that only shows its words.
    void (TourManager::*start)();
};
// A row's position is its stage number, both in GuidedTour and in BindTourStages, so a new row
// needs no other change: stage 1 shows the TV text and calls StartFlatVideoTour.
const TourStage kTourStages[] = {
    {"Welcome! Let us show you around your new home. Press Next to begin.", nullptr},
    {"This is your TV. Watch how its controls come up and play a video.", &TourManager::StartFlatVideoTour},
    {"Beside the TV are lists of videos, sorted into categories.", &TourManager::StartScrollFlatVideoTour},
    {"The view outside can change: watch the room around you.", &TourManager::StartChangeEnvironment},
    {"These glowing objects take you travelling around the world.",
     &TourManager::StartHighlightTravelInteractables},
    {"These objects help you stay healthy and calm.",
     &TourManager::StartHighlightHealthAndWellnessInteractables},
    {"Take a short bus ride through a city.", &TourManager::StartBusTour},
    {"Videos from your family play on the TV.", &TourManager::StartFamilyPortalTour},
    {"Play checkers at the table with your family.", &TourManager::InstantiateCheckers},
    {"That is the tour! Press Next to finish.", nullptr},
};

platform::TutorialSequencer::Tutorial GuidedTour() {
    platform::TutorialSequencer::Tutorial tour{"GuidedTour", {}};
    for (const TourStage& stage : kTourStages) {
        // The words travel as the stage's name, which the stage handler in BindCanvasesToSequencer
        // writes on the canvas; a change of name is therefore a change of what the user reads.
        tour.stages.push_back({stage.text, true});
    }
    return tour;
}

// Each stage of the tour starts its routine; ending the tour, by its last stage or its quit button,
// cleans up after it.
void BindTourStages(platform::TutorialSequencer& sequencer, const platform::Object* owner) {
    sequencer.m_OnStageBegan.Add(
        [](int32_t tutorial, int32_t stage) {
            // Looked up at each event and not kept, so this section can be built before the tour
            // manager exists; without one the stage shows its words and starts nothing.
            TourManager* tour = TourManager::Instance();
            const auto count = static_cast<int32_t>(std::size(kTourStages));
            // The event comes for both tutorials. The controls tutorial goes up to stage 32, while
            // this table has ten rows, so the tutorial and the range are checked before indexing.
            if (tutorial != TutorialSingleton::kGuidedTour || !tour || stage < 0 || stage >= count) {
                return;
            }
            if (void(TourManager::*start)() = kTourStages[stage].start) {
                (tour->*start)();
            }
        },
        owner);
    sequencer.m_OnTutorialEnded.Add(
        [](int32_t tutorial) {
            if (TourManager* tour = TourManager::Instance();
                tour && tutorial == TutorialSingleton::kGuidedTour) {
                tour->CleanupTour();
            }
        },
        owner);
}

using section::Element;

// The canvas stands 1.6 m ahead: capitals of these words make more than a degree there.
constexpr int32_t kMessageFontSize = 40;
// The same scale and distance that TutorialCanvas gives its canvas; the numbers have to change
// together.
const kit::Builder kKit({0.001f, 1.6f});

enum class Glyph { Arrow, Cross };

// The next button's pictures, drawn in the button's words colour on a clear ground: an arrow while
// the user may go on, a cross while the step holds them.
platform::SpritePtr GlyphSprite(const char* name, Glyph glyph) {
    constexpr int32_t kSize = 32;
    auto texture = std::make_shared<platform::Texture>(kSize, kSize);
    // Only pixels inside the shape are written below, so the rest must be clear beforehand.
    texture->Fill(platform::Color::Clear());
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            // Pixel centres as fractions of the picture: x 0 gives about 0.016 and x 31 about
            // 0.984. Both shapes are the same upside down, so the direction of the rows does not
            // matter.
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            const float across = std::abs(v - 0.5f);
            // The arrow is a head that narrows from 0.38 either side of the middle at u 0.5 to a
            // point at 0.88, behind it a shaft 0.1 either side. At x 20 (u about 0.64) the head
            // reaches 0.24 from the middle: y 16 is inside, y 26, 0.33 away, is not. The cross is
            // what lies within 0.1 of either diagonal in the inner square.
            const bool inside = glyph == Glyph::Arrow
                                    ? (u >= 0.5f && u <= 0.88f && across <= 0.88f - u) ||
                                          (u >= 0.12f && u < 0.5f && across <= 0.1f)
                                    : u >= 0.15f && u <= 0.85f && v >= 0.15f && v <= 0.85f &&
                                          (std::abs(u - v) <= 0.1f || std::abs(u + v - 1.0f) <= 0.1f);
            if (inside) {
                texture->SetPixel(x, y, kit::Style::ButtonText);
            }
        }
    }
    return platform::Sprite::FromTexture(std::move(texture), name);
}

// The kit's button with its word and, at its right end, the picture that says whether it goes on.
void AddNextButton(TutorialTourPanel& panel, Entity* panelObject) {
    constexpr glm::vec2 kSize{260, 80};
    ui::Button* next = kKit.TextButton("NextButton", panelObject, "Next", kSize, {260, -60});
    auto* words = kit::Builder::LabelOf(*next)->entity()->GetComponent<ui::RectTransform>();
    // Moving the words left by 25 and taking 50 off the button's width leaves their left edge in
    // place and frees the right end for the picture.
    words->SetAnchoredPosition({-25, 0});
    words->SetSizeDelta({kSize.x - 50, kSize.y});
    panel.nextImage = GlyphSprite("Next", Glyph::Arrow);
    panel.denyImage = GlyphSprite("Deny", Glyph::Cross);
    auto* picture = kKit.Element("Icon", next->entity(), {40, 40}, {95, 0})->AddComponent<ui::Image>();
    // The arrow shows first; both pictures stay on the panel so that it can change from one to the
    // other.
    picture->SetSprite(panel.nextImage);
    // The picture lies on top of the button, so it must let the laser through or a press on it
    // would miss the button.
    picture->SetRaycastTarget(false);
    panel.buttonImage = platform::Ref<ui::Image>(picture);
    panel.nextButton = platform::Ref<ui::Button>(next);
}

// A canvas in front of the user's first seat, with a panel: the stage's words, its quit and next buttons and
// its message strip.
Entity* TutorialCanvas(const char* name, Entity* parent) {
    Entity* canvas = Element(name, parent, {800, 400});
    canvas->SetPosition({-1.2f, 1.6f, 1.6f});
    // At this scale the 800 by 400 canvas is 0.8 m wide and 0.4 m high.
    canvas->SetLocalScale(glm::vec3(0.001f));
    canvas->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    // The laser presses its buttons.
    canvas->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    kit::MarkReadingDistance(*canvas, 1.6f);
    Entity* panelObject = Element("TutorialTourPanel", canvas, {800, 400});
    kKit.Panel("Backdrop", panelObject, {800, 400});
    // Left empty here: the stage handler finds this label by the path
    // "TutorialTourPanel/StageText" and fills it. The quit button is found by its path too, so
    // renaming any of these objects breaks the binding.
    kKit.Label("StageText", panelObject, "", {740, 200}, {0, 80})->SetWrapLines(true);
    kKit.TextButton("QuitButton", panelObject, "Quit", {260, 80}, {-260, -60});
    auto* panel = panelObject->AddComponent<TutorialTourPanel>();
    Entity* strip = Element("Notification", panelObject, {760, 70}, {0, -150});
    auto* group = strip->AddComponent<ui::CanvasGroup>();
    // The strip starts invisible and shows only when its group's alpha is raised.
    group->SetAlpha(0.0f);
    panel->notificationPanel = platform::Ref<ui::CanvasGroup>(group);
    // The message flashes on a panel of its own, so that the room behind never shows through it.
    auto* backing = strip->AddComponent<ui::Image>();
    backing->SetColor(kit::Style::PanelBackground);
    backing->SetRaycastTarget(false);
    ui::Text* text = section::Label("Message", strip, {740, 70}, {0, 0}, kMessageFontSize);
    panel->notificationText = platform::Ref<ui::Text>(text);
    AddNextButton(*panel, panelObject);
    return canvas;
}

// A tutorial's canvas shows while the tutorial plays, and its next button steps it on.
void BindCanvasesToSequencer(platform::TutorialSequencer& sequencer, TutorialSingleton& tutorials) {
    // The callbacks hold references and not bare pointers, and look at them on each call, so an
    // event or a press after the object is gone does nothing.
    platform::Ref<TutorialSingleton> owner(&tutorials);
    auto canvasOf = [owner](int32_t tutorial) -> Entity* {
        TutorialSingleton* access = owner.Get();
        if (!access) {
            return nullptr;
        }
        // Any other tutorial number gives no canvas, and both handlers below then leave everything
        // as it is.
        return tutorial == TutorialSingleton::kControlsTutorial ? access->tutorialCanvas.Get()
               : tutorial == TutorialSingleton::kGuidedTour     ? access->tourCanvas.Get()
                                                                : nullptr;
    };
    platform::Ref<platform::TutorialSequencer> steps(&sequencer);
    sequencer.m_OnStageBegan.Add(
        [canvasOf, steps](int32_t tutorial, int32_t stage) {
            Entity* canvas = canvasOf(tutorial);
            platform::TutorialSequencer* sequencer = steps.Get();
            if (!canvas || !sequencer) {
                return;
            }
            canvas->SetActive(true);
            if (Entity* words = canvas->FindChild("TutorialTourPanel/StageText")) {
                // The event's two numbers index the sequencer's own lists, so the words always
                // come from the stage that has just begun.
                words->GetComponent<ui::Text>()->SetText(sequencer->tutorials[tutorial].stages[stage].name);
            }
        },
        &tutorials);
    sequencer.m_OnTutorialEnded.Add(
        [canvasOf](int32_t tutorial) {
            if (Entity* canvas = canvasOf(tutorial)) {
                canvas->SetActive(false);
            }
        },
        &tutorials);
    // Both canvases' buttons drive the one sequencer, so each press acts on whichever tutorial is
    // playing. A canvas without a panel or button is passed over.
    for (Entity* canvas : {tutorials.tutorialCanvas.Get(), tutorials.tourCanvas.Get()}) {
        auto* panel = canvas ? canvas->GetComponentInChildren<TutorialTourPanel>(true) : nullptr;
        if (Entity* quit = canvas ? canvas->FindChild("TutorialTourPanel/QuitButton") : nullptr) {
            quit->GetComponent<ui::Button>()->onClick.Add(
                [steps] {
                    if (platform::TutorialSequencer* sequencer = steps.Get()) {
                        // Nothing is hidden or cleaned up here; that is left to the handlers of
                        // m_OnTutorialEnded, so quitting and finishing take the same way out.
                        sequencer->StopTutorial();
                    }
                },
                quit);
        }
        if (panel && panel->nextButton) {
            panel->nextButton->onClick.Add(
                [steps] {
                    if (platform::TutorialSequencer* sequencer = steps.Get()) {
                        sequencer->Advance();
                    }
                },
                panel);
        }
    }
}

}  // namespace

TutorialSingleton* AddTutorialSection(Entity* parent) {
    Entity* object = Entity::Create("Tutorials", parent);
    auto* sequencer = object->AddComponent<platform::TutorialSequencer>();
    // The order matters: the handlers compare the sequencer's tutorial number with
    // kControlsTutorial and kGuidedTour, so each tutorial must stand at the place its constant
    // names.
    sequencer->tutorials = {ControlsTutorial(), GuidedTour()};
    auto* tutorials = object->AddComponent<TutorialSingleton>();
    tutorials->m_Sequencer = platform::Ref<platform::TutorialSequencer>(sequencer);
    tutorials->audioSource =
        platform::Ref<platform::AudioSource>(object->AddComponent<platform::AudioSource>());
    tutorials->tutorialCanvas = platform::Ref<Entity>(TutorialCanvas("TutorialCanvas", object));
    tutorials->tourCanvas = platform::Ref<Entity>(TutorialCanvas("TourCanvas", object));
    object->AddComponent<TutorialTourProgressHandler>();
    // Has to follow the two canvas assignments above: the buttons are bound once, here, and a
    // canvas still unset would be left with buttons that do nothing.
    BindCanvasesToSequencer(*sequencer, *tutorials);
    BindTourStages(*sequencer, tutorials);
    return tutorials;
}

}  // namespace tessel

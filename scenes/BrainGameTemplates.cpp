/*
 * Builds the object tree of a brain game in code and registers one template per game, so that
 * instantiating a template by name gives a game with its panels laid out and its buttons wired.
 * Builders pairs each game's entry with a function that makes it, which for games of the common
 * frame is BuildGame. The steps pass results on through UIManager's fields: BuildPlayArea stores
 * GamePanel for AddManager, and BuildPauseAndEnd stores playAgainPanel for BuildResults, so they
 * must keep their order. Buttons call UIManager to move between panels and Delete to leave or
 * reload.
 */
#include "scenes/BrainGameTemplates.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <type_traits>

#include "app/ui/Builder.h"
#include "braingames/frame/GameHolder.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/hub/Delete.h"
#include "braingames/frame/results/Bezier.h"
#include "braingames/frame/results/ResultCurveLine.h"
#include "braingames/frame/results/ResultsPanel.h"
#include "braingames/frame/results/ScoreSystemMembers.h"
#include "braingames/frame/scores/ThriveloData.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"
#include "scenes/SpeakerIcons.h"
#include "scenes/TenByTenTemplate.h"

namespace tessel::scenes {
namespace {

using platform::Color;
using platform::Entity;

// One canvas unit is 2.5 mm.
constexpr kit::Reading kReading{0.0025f, 1.8f};
// At this scale a game's 800 by 500 canvas is 2 m wide and 1.25 m high. BrainGameKit returns the
// same builder, so pieces made elsewhere can share its scale.
const kit::Builder kKit(kReading);
constexpr glm::vec2 kButtonSize{200, 70};

// A panel passed shown = false is still built in full: its children are added while it is hidden
// and the menu points at it from the start, so opening it is a matter of switching it on.
Entity* UiObject(const char* name, Entity* parent, glm::vec2 size, glm::vec2 position, bool shown = true) {
    Entity* object = kKit.Element(name, parent, size, position);
    object->SetActive(shown);
    return object;
}

// The entity is named Label whatever its text. A text that has to be found by path is renamed by
// its caller, as Seconds and HowToPlay are.
platform::ui::Text* Label(Entity* parent, const std::string& text, kit::TextRole role,
                          glm::vec2 area = {380, 60}, glm::vec2 position = {0, 0},
                          kit::Tone tone = kit::Tone::Backdrop) {
    return kKit.Label("Label", parent, text, area, position, role, tone);
}

// The name is both the entity's name and the visible caption, so changing a caption also changes
// the path by which the tests find the button. The handler has to live as long as the button can
// be clicked; menu and ends do, as components of the same game's root.
template <typename C>
Entity* ButtonTo(const char* name, Entity* parent, glm::vec2 position, C* handler, void (C::*member)()) {
    platform::ui::Button* button =
        kKit.TextButton(name, parent, name, kButtonSize, position, kit::TextRole::Body);
    button->onClick.Add(handler, member);
    return button->entity();
}

// A mode button takes clicks only through its collider, which the score system switches with the lock.
template <typename C>
Entity* ColliderButtonTo(const char* name, Entity* parent, glm::vec2 position, C* handler,
                         void (C::*member)()) {
    Entity* object = ButtonTo(name, parent, position, handler, member);
    object->GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    object->AddComponent<platform::BoxCollider>(glm::vec3(kButtonSize, 10));
    return object;
}

// A locked mode's cover: a greyed button over its button, saying which mode is locked.
Entity* Lock(const char* name, Entity* parent, glm::vec2 position, const char* mode) {
    platform::ui::Image* cover = kKit.Panel(name, parent, kButtonSize, position, kit::Tone::Disabled);
    cover->SetRaycastTarget(false);
    Entity* lock = cover->entity();
    // The mode's name is added first because the test reads the cover's first text and expects the
    // mode there. Both lines fit the button's height of -35 to 35: the name spans -5 to 31, the
    // word below it -32 to -4.
    Label(lock, mode, kit::TextRole::Body, {190, 36}, {0, 13}, kit::Tone::Disabled);
    Label(lock, "locked", kit::TextRole::Small, {190, 28}, {0, -18}, kit::Tone::Disabled);
    return lock;
}

// A picture may lie on something that takes clicks, as the speaker icons do on the music button,
// so it is kept out of the raycast and leaves the pointer to what is beneath.
platform::ui::Image* Picture(const char* name, Entity* parent, glm::vec2 size, glm::vec2 position,
                             const Color& color) {
    auto* image = UiObject(name, parent, size, position)->AddComponent<platform::ui::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// The music switch: its two icons sit on the button, one shown at a time.
void MusicButton(UIManager* menu, Entity* playArea) {
    platform::ui::Button* music =
        kKit.TextButton("Music", playArea, "Music", kButtonSize, {280, 200}, kit::TextRole::Body);
    music->onClick.Add(menu, &UIManager::SoundToggle);
    Entity* button = music->entity();
    auto* words = button->GetComponentInChildren<platform::ui::Text>(true)->GetRectTransform();
    // The caption gives up its left side to the icon. On a button reaching from -100 to 100, the
    // icon takes -90 to -34 and the narrowed caption -35 to 85.
    words->SetSizeDelta({120, 60});
    words->SetAnchoredPosition({25, 0});
    auto* on = Picture("volUp", button, {56, 56}, {-62, 0}, kit::Style::ButtonText);
    on->SetSprite(SpeakerWithSoundIcon());
    auto* off = Picture("mute", button, {56, 56}, {-62, 0}, kit::Style::ButtonText);
    off->SetSprite(SpeakerMutedIcon());
    // Both icons stand at the same spot, so one has to start hidden. SoundToggle swaps them
    // through the two fields set below.
    off->entity()->SetActive(false);
    menu->volUp = on->entity();
    menu->mute = off->entity();
}

// The seconds left in large figures over the time bar, between the pause and music buttons.
void TimerDisplay(Entity* root, Entity* playArea) {
    auto* timer = root->AddComponent<Timer>();
    timer->time = Label(playArea, " 60", kit::TextRole::Title, {240, 90}, {0, 200});
    timer->time->SetFontSize(64);  // larger than any title: the figure is read at a glance mid-game
    timer->time->entity()->SetName("Seconds");
    timer->slider = kKit.ValueBar("TimeBar", playArea, {500, 24}, {0, 140});
    // The bar is scaled in seconds: with maximum and value both 60 it starts full, and at 15 it
    // would be a quarter full.
    timer->slider->SetMaxValue(60.0f);
    timer->slider->SetValue(60.0f);
    // The countdown must not run behind the title and mode panels. It stays off until play begins
    // after the start delay, when the test expects to find it enabled.
    timer->SetEnabled(false);
}

void BuildInstructions(UIManager* menu, Entity* canvas, const std::string& howToPlay) {
    menu->InstructionPanel = UiObject("InstructionPanel", canvas, {800, 500}, {0, 0}, false);
    Entity* panel = menu->InstructionPanel.Get();
    Label(panel, "How to play", kit::TextRole::Title, {700, 60}, {0, 190});
    platform::ui::Text* text = Label(panel, howToPlay, kit::TextRole::Body, {700, 260}, {0, 20});
    text->SetWrapLines(true);
    text->SetAlignment(platform::ui::TextAnchor::UpperCenter);
    text->entity()->SetName("HowToPlay");
    ButtonTo("Back", panel, {0, -190}, menu, &UIManager::InstructionPanelBackBtn);
}

// A result figure as a flat text under its caption.
platform::TextMesh* ResultText(const char* name, Entity* parent, glm::vec3 position, float characterSize) {
    Entity* object = Entity::Create(name, parent);
    object->SetLocalPosition(position);
    auto* text = object->AddComponent<platform::TextMesh>();
    text->SetCharacterSize(characterSize);
    return text;
}

// Places one column of the result row, the figure 50 units below its caption. The columns stand at
// -300, -100, 100 and 300, so the 190-wide captions leave 10 units between neighbours.
platform::TextMesh* ResultFigure(const char* name, const char* caption, Entity* results, float x) {
    Label(results, caption, kit::TextRole::Body, {190, 40}, {x, 195}, kit::Tone::Caption);
    return ResultText(name, results, {x, 145, 0}, 44);
}

// The results panel's curve: a line through one route of six points rising left to right, and the
// marker that travels it with the score above.
varnesse::Bezier* ResultCurve(Entity* results, ResultsPanel& panel) {
    Entity* route = Entity::Create("Route", results);
    // The points are 120 apart from -300 to 300 and climb from -80 to 50. That extent, 600 by 130,
    // is also the size given to the Curve element, so the two have to be changed together.
    const std::array<glm::vec3, 6> points = {glm::vec3{-300, -80, 0}, glm::vec3{-180, -76, 0},
                                             glm::vec3{-60, -40, 0},  glm::vec3{60, 10, 0},
                                             glm::vec3{180, 45, 0},   glm::vec3{300, 50, 0}};
    for (size_t i = 0; i < points.size(); ++i) {
        // The children are created in travelling order, P0 to P5. The drawn line and the marker
        // are both given this one route, so moving a point changes both alike.
        Entity::Create("P" + std::to_string(i), route)->SetLocalPosition(points[i]);
    }
    auto* line = UiObject("Curve", results, {600, 130}, {0, 0})->AddComponent<varnesse::ResultCurveLine>();
    line->route = route;
    line->SetColor(kit::Style::Accent);
    line->SetRaycastTarget(false);

    Entity* marker = UiObject("Marker", results, {28, 28}, glm::vec2(points[0]));
    auto* dot = marker->AddComponent<platform::ui::EllipseShape>();
    dot->SetFillColor(kit::Style::Button);
    dot->SetRaycastTarget(false);
    auto* bezier = marker->AddComponent<varnesse::Bezier>();
    bezier->routes.emplace_back(route);
    // As a child of the marker, 40 units above it, the score moves along without code of its own.
    // It joins the panel's list like the four figures, since the panel is given its text meshes
    // separately from its canvas group.
    bezier->scoreText = ResultText("ScoreText", marker, {0, 40, 0}, 32);
    panel.texts.emplace_back(bezier->scoreText);
    return bezier;
}

// The results of a play, in the empty part of the end panel above its buttons: the four figures, the
// curve with its marker, the curve's fill and the result bar. They show only with the end panel.
void BuildResults(UIManager* menu, Entity* canvas, ScoreSystem& scores) {
    // Unlike the menu's hidden panels this one starts active, and it is a sibling of the end
    // panel, not its child. ResultsPanel is therefore given the end panel, the canvas group and
    // the text meshes to work with.
    Entity* results = UiObject("Results", canvas, {800, 500}, {0, 0});
    auto* group = results->AddComponent<platform::ui::CanvasGroup>();
    // The element spans the whole canvas and is created after the end panel, so it lies over
    // Again, Hub and Leave. Without these two settings it could take the pointer from them.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto* panel = results->AddComponent<ResultsPanel>();
    panel->endPanel = menu->playAgainPanel;
    panel->group = group;

    scores.accuracyText = ResultFigure("Accuracy", "Accuracy", results, -300);
    scores.correctText = ResultFigure("Correct", "Right answers", results, -100);
    scores.reactionText = ResultFigure("Reaction", "Per answer", results, 100);
    scores.bestScoreText = ResultFigure("BestScore", "Best score", results, 300);
    for (platform::TextMesh* text : {scores.accuracyText.Get(), scores.correctText.Get(),
                                     scores.reactionText.Get(), scores.bestScoreText.Get()}) {
        panel->texts.emplace_back(text);
    }
    // A score system whose member data runs no marker gets no curve at all, and its bezier field
    // is not set here. Code that uses the field has to allow for that.
    if (scores.Member().RunsMarker()) {
        scores.bezier = ResultCurve(results, *panel);
    }

    Picture("CurveTrack", results, {600, 18}, {0, -105}, kit::Style::Track);
    // The fill has the track's size and place and is created after it, so it covers the track as
    // it grows: at an amount of 0.5 it would hide 300 of the 600 units. It starts at zero, showing
    // the bare track.
    platform::ui::Image* fill = Picture("CurveFill", results, {600, 18}, {0, -105}, kit::Style::Button);
    fill->SetType(platform::ui::Image::Type::Filled);
    fill->SetFillMethod(platform::ui::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    scores.mImage = fill;
    // The bar spans heights -142 to -128, below the fill's lower edge at -114 and above the end
    // buttons, whose tops are at -165.
    scores.mSlider = kKit.ValueBar("ResultBar", results, {600, 14}, {0, -135});
}

// Declared ahead of its definition because BuildGame calls it with an explicit template argument,
// and the name must be known as a template by then.
template <typename Scores>
void AddScoreSystem(UIManager* menu, Entity* canvas, Entity* intermediate, Entity* advanced);

// The title panel: the game's name, then play, how to play and back to the hub.
void BuildTitle(UIManager* menu, Delete* ends, Entity* canvas, const std::string& title) {
    menu->MainMenuPanel = UiObject("MainMenuPanel", canvas, {800, 500}, {0, 0});
    Entity* panel = menu->MainMenuPanel.Get();
    Label(panel, title, kit::TextRole::Title, {700, 80}, {0, 60});
    ButtonTo("Play", panel, {-220, -120}, menu, &UIManager::PlayBtn);
    ButtonTo("Instructions", panel, {0, -120}, menu, &UIManager::InstructionBtnClick);
    ButtonTo("Hub", panel, {220, -120}, ends, &Delete::delete_);
}

// The play area: pause and music along the top (the countdown between them in timed games); the
// game's own play fills the rest.
void BuildPlayArea(UIManager* menu, Entity* root, Entity* canvas, bool timed) {
    menu->GamePanel = UiObject("GamePanel", canvas, {800, 500}, {0, 0}, false);
    Entity* area = menu->GamePanel.Get();
    // Along the top, Pause covers -380 to -180, the figures -120 to 120 and Music 180 to 380,
    // which leaves 60 units between neighbours.
    ButtonTo("Pause", area, {-280, 200}, menu, &UIManager::PauseBtnClick);
    MusicButton(menu, area);
    // An untimed game gets no Timer component at all, not a disabled one, so code that looks for
    // it on the root must be ready for null.
    if (timed) {
        TimerDisplay(root, area);
    }
}

void BuildPauseAndEnd(UIManager* menu, Delete* ends, Entity* canvas) {
    menu->PauseMenuPanel = UiObject("PauseMenuPanel", canvas, {800, 500}, {0, 0}, false);
    Entity* pause = menu->PauseMenuPanel.Get();
    Label(pause, "Paused", kit::TextRole::Title, {700, 60}, {0, 180});
    // Resume calls the same method as the Pause button, so PauseBtnClick works as a toggle.
    ButtonTo("Resume", pause, {0, 80}, menu, &UIManager::PauseBtnClick);
    ButtonTo("Hub", pause, {0, 0}, ends, &Delete::delete_);
    ButtonTo("Leave", pause, {0, -80}, ends, &Delete::ReturnToTessel);
    menu->playAgainPanel = UiObject("playAgainPanel", canvas, {800, 500}, {0, 0}, false);
    ButtonTo("Again", menu->playAgainPanel.Get(), {-250, -200}, ends, &Delete::ReloadGame);
    ButtonTo("Hub", menu->playAgainPanel.Get(), {0, -200}, ends, &Delete::delete_);
    ButtonTo("Leave", menu->playAgainPanel.Get(), {250, -200}, ends, &Delete::ReturnToTessel);
    menu->guestPanel = UiObject("guestPanel", canvas, {800, 500}, {0, 0}, false);
    ButtonTo("Hub", menu->guestPanel.Get(), {0, -200}, ends, &Delete::delete_);
}

// The frame switches a dispatched game's manager on when the game starts; any other manager stands
// in the play area, switched on, and starts when the play area first shows.
template <typename Manager>
Manager* AddManager(Entity* root, UIManager* menu, int32_t gameId) {
    // The root is active from the start, so a manager placed there is disabled at once, or it
    // would run behind the title. In the play area the hidden panel itself holds the manager back.
    // Where a manager ends up therefore depends on the game, and a search has to cover the root
    // and its children.
    if (GameHolder::Dispatches(gameId)) {
        auto* manager = root->AddComponent<Manager>();
        manager->SetEnabled(false);
        return manager;
    }
    return kKit.Element("Play", menu->GamePanel.Get(), {800, 500}, {0, 0})->AddComponent<Manager>();
}

template <typename Manager, typename Scores>
Entity* BuildGame(const BrainGameEntry& game, const std::string& howToPlay, bool timed) {
    Entity* root = Entity::Create(game.title);
    root->SetPosition(kBrainGamePosition);
    Entity* canvas = kKit.WorldCanvas("Menu", root, {800, 500}, glm::vec3(0));
    kKit.Panel("Backdrop", canvas, {800, 500}, {0, 0}, kit::Tone::Backdrop);

    auto* menu = root->AddComponent<UIManager>();
    menu->_GameId = game.gameId;
    auto* ends = root->AddComponent<Delete>();
    BuildTitle(menu, ends, canvas, game.title);
    BuildInstructions(menu, canvas, howToPlay);

    menu->GameModePanel = UiObject("GameModePanel", canvas, {800, 500}, {0, 0}, false);
    Entity* modes = menu->GameModePanel.Get();
    ColliderButtonTo("Beginner", modes, {-250, 0}, menu, &UIManager::BeginnerMode);
    // These two buttons are kept because the score system needs them for its locks; Beginner has
    // none. Their positions are repeated in AddScoreSystem for the covers, so both places must be
    // changed together.
    Entity* intermediate =
        ColliderButtonTo("Intermediate", modes, {0, 0}, menu, &UIManager::IntermediateMode);
    Entity* advanced = ColliderButtonTo("Advanced", modes, {250, 0}, menu, &UIManager::AdvancedMode);
    ButtonTo("Back", modes, {0, -150}, menu, &UIManager::GameModePanelBackBtn);

    BuildPlayArea(menu, root, canvas, timed);
    BuildPauseAndEnd(menu, ends, canvas);
    menu->loadingAnim = UiObject("loadingAnim", canvas, {100, 100}, {0, 0}, false);

    root->AddComponent<GameHolder>();
    Manager* manager = AddManager<Manager>(root, menu, game.gameId);
    // The play is built when a BuildPlay overload takes this manager and a PlayArea; otherwise the
    // branch is dropped at compile time. An overload whose parameters do not match is therefore no
    // compile error: the game simply comes up without its play.
    if constexpr (requires(const PlayArea& play) { BuildPlay(*manager, play); }) {
        BuildPlay(*manager, PlayArea{root, menu->GamePanel.Get(), kKit, menu, canvas});
    }

    // Comes last because it draws on the mode panel, the two harder buttons and the end panel.
    // With void for Scores a game has neither mode locks nor results.
    if constexpr (!std::is_void_v<Scores>) {
        AddScoreSystem<Scores>(menu, canvas, intermediate, advanced);
    }
    return root;
}

template <typename Scores>
void AddScoreSystem(UIManager* menu, Entity* canvas, Entity* intermediate, Entity* advanced) {
    auto* scores = menu->entity()->AddComponent<Scores>();
    Entity* modes = menu->GameModePanel.Get();
    // The covers are created after the mode buttons and so lie over them. The score system
    // receives each cover and the button beneath it, so that it can switch the cover and the
    // button's collider together.
    scores->lockInt = Lock("LockIntermediate", modes, {0, 0}, "Intermediate");
    scores->lockAdv = Lock("LockAdvanced", modes, {250, 0}, "Advanced");
    scores->intUnlock = intermediate;
    scores->advUnlock = advanced;
    BuildResults(menu, canvas, *scores);
}

struct GameBuilder {
    BrainGameEntry entry;
    std::function<Entity*(const BrainGameEntry&)> build;
};

template <typename Manager, typename Scores>
GameBuilder Game(const char* title, int32_t gameId, const char* howToPlay) {
    // UIManager decides by id which games are timed, so the layout built here cannot disagree with
    // the menu about it.
    const bool timed = !UIManager::IsNonTimerGame(gameId);
    // A title of CircleCount gives the template name BrainGame_CircleCount. The explanation is
    // copied into a string inside the closure, which is called long after Game has returned.
    return {{std::string("BrainGame_") + title, gameId, title},
            [timed, howToPlay = std::string(howToPlay)](const BrainGameEntry& entry) {
                return BuildGame<Manager, Scores>(entry, howToPlay, timed);
            }};
}

// The table is made on the first call and not changed afterwards, so references to its elements
// stay good; the registered functions depend on that. Its order is also the order of BrainGames.
// The last entry bypasses BuildGame and ignores its argument, and its template has no UIManager on
// the root, so code that handles all games has to allow for it.
const std::vector<GameBuilder>& Builders() {
    static const std::vector<GameBuilder> builders = {
        Game<CirC_GamePlayManager, CirC_ScoreSystem>(
            "CircleCount", scoresystems::kCirC.gameId,
            "Remember the numbers on the circles. When they turn over, touch the circles from the "
            "smallest number to the largest."),
        Game<CS_GamePlayManager, CS_ScoreSystem>("CoinSolving", scoresystems::kCS.gameId,
                                                 "Two boxes fill with coins. Touch the box that holds "
                                                 "more money."),
        Game<GW_GamePlayManager, GW_ScoreSystem>("GrowWords", scoresystems::kGW.gameId,
                                                 "Spell words from the letters, starting with three "
                                                 "letters. Each word you find makes the next one longer."),
        Game<HB_GamePlayManager, HB_ScoreSystem>("HighestBid", scoresystems::kHB.gameId,
                                                 "Touch a bid that is higher than the current bid. A "
                                                 "lower bid starts the bidding again."),
        Game<MB_GamePlayManager, MB_ScoreSystem>("MathBubbles", scoresystems::kMB.gameId,
                                                 "Catch the bubbles whose numbers add up to the target "
                                                 "sum."),
        Game<WP_GamePlayManager, WP_ScoreSystem>("WordPiece", scoresystems::kWP.gameId,
                                                 "Words are cut into pieces. Touch the pieces of each "
                                                 "word in order to put it together again."),
        Game<WW_GamePlayManager, WW_ScoreSystem>("WorldlyWords", scoresystems::kWW.gameId,
                                                 "Touch every cube that shows a translation of the "
                                                 "English word."),
        Game<BL_GamePlayManager, BL_ScoreSystem>("BlinkingLights", scoresystems::kBL.gameId,
                                                 "Watch the lights blink one after another, then touch "
                                                 "them in the same order."),
        Game<CRY_GamePlayManager, CRY_ScoreSystem>("CrystalObjects", scoresystems::kCRY.gameId,
                                                   "Keep your eyes on the crystals while everything "
                                                   "moves, then touch the places where they stopped."),
        Game<SC_GamePlayManager, SC_ScoreSystem>("ShapeCatch", scoresystems::kSC.gameId,
                                                 "Move the bucket to catch the shape it shows and let "
                                                 "the other shapes fall past."),
        Game<SS_GamePlayManager, SS_ScoreSystem>("SpeedSort", scoresystems::kSS.gameId,
                                                 "Send each object to the side whose bin holds its "
                                                 "kind, as fast as you can."),
        Game<SecretSymbols_GM, SecretSymbols_SS>("SecretSymbols", scoresystems::kSecretSymbols.gameId,
                                                 "All the symbols are alike but one. Touch the one "
                                                 "that is different."),
        Game<MP_GamePlayManager, MP_ScoreSystem>(
            "MatchingPairs", scoresystems::kMP.gameId,
            "Turn the cards over two at a time and find the matching pairs."),
        Game<MJ_GamePlayManager, MJ_ScoreSystem>("MahjongMatch", scoresystems::kMJ.gameId,
                                                 "Touch two free tiles with the same picture to clear "
                                                 "them from the board."),
        Game<MMac_GamePlayManager, MMac_ScoreSystem>("MemMachine", scoresystems::kMMac.gameId,
                                                     "Remember the numbers the machine shows. When they "
                                                     "are gone, say YES if the number asked was among "
                                                     "them and NO if it was not."),
        Game<UB_GamePlayManager, UB_ScoreSystem>("Unblocked", scoresystems::kUB.gameId,
                                                 "Some blocks are missing from the wall. When the "
                                                 "wall is whole again, touch the blocks that filled "
                                                 "the gaps."),
        Game<SomethingSimilar_GamePlayManager, SomethingSimilar_ScoreSystem>(
            "SomethingSimilar", scoresystems::kSomethingSimilar.gameId,
            "Touch the two cards that share a shape or a colour."),
        Game<WAM_GamePlayManager, WAM_ScoreSystem>("TapTargets", scoresystems::kWAM.gameId,
                                                   "Tiles turn face up one at a time. Touch each tile "
                                                   "that shows one of the sample shapes."),
        Game<varnesse::go::SS_GamePlayManager, varnesse::go::SS_ScoreSystem>(
            "SpeedSort2", scoresystems::kGoSS.gameId,
            "Send the front object of the row to the side whose sample it matches."),
        Game<GB_GamePlayManager, GB_ScoreSystem>("GravityBlocks", scoresystems::kGB.gameId,
                                                 "Remove the blocks that do not belong to the figure, "
                                                 "one at a time. The blocks above fall down."),
        Game<GG_GamePlayManager, GG_ScoreSystem>("GearsAndGrooves", scoresystems::kGG.gameId,
                                                 "Touch the groove that has the same shape as the "
                                                 "gear."),
        Game<SUDO_GamePlayManager, SUDO_ScoreSystem>("VisualSudoku", scoresystems::kSUDO.gameId,
                                                     "Put each missing picture back where it belongs: "
                                                     "every picture once in each row and each column."),
        Game<PD_GamePlayManager, PD_ScoreSystem>("PipeDream", scoresystems::kPD.gameId,
                                                 "Turn the pipes until the water can flow from start "
                                                 "to end."),
        Game<SwapPuzzle_GamePlayManager, SwapPuzzle_ScoreSystem>(
            "SwapPuzzles", scoresystems::kSwapPuzzle.gameId,
            "Swap the pieces two at a time until the picture is whole again. A game is five "
            "pictures."),
        Game<QB_GamePlayManager, QB_ScoreSystem>("QuickBlocks", scoresystems::kQB.gameId,
                                                 "Count the blocks on the board and touch the matching "
                                                 "number."),
        Game<RR_GamePlayManager, Varnesse::RR_ScoreManager>(
            "RainRipples", scoresystems::kRR.gameId,
            "Watch the rain fall on the water, then touch the number of drops you saw."),
        // The block puzzle keeps its own menu and sends no score to the collection's server.
        {{kTenByTenTemplate, static_cast<int32_t>(ThriveloData::ThriveloGameId::TenByTen), kTenByTenTitle},
         [](const BrainGameEntry&) { return BuildTenByTenGame(); }},
    };
    return builders;
}

}  // namespace

const kit::Builder& BrainGameKit() {
    return kKit;
}

// Copies the entries, without their build functions, once on the first call. Later calls return
// the same vector, so a caller may keep the reference.
const std::vector<BrainGameEntry>& BrainGames() {
    static const std::vector<BrainGameEntry> games = [] {
        std::vector<BrainGameEntry> entries;
        for (const GameBuilder& builder : Builders()) {
            entries.push_back(builder.entry);
        }
        return entries;
    }();
    return games;
}

void RegisterBrainGameTemplates() {
    RegisterBrainGamePlayTemplates();
    for (const GameBuilder& builder : Builders()) {
        // The lambda outlives this loop. That works because builder refers to an element of the
        // static table; a loop over copies would leave the registered function with a dead object.
        // The game is built when its template is instantiated, not here.
        platform::TemplateRegistry::Register(builder.entry.templateName,
                                             [&builder] { return builder.build(builder.entry); });
    }
    RegisterTenByTenTemplates();
}

}  // namespace tessel::scenes

#include "scenes/BrainGameTemplates.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <type_traits>

#include "braingames/frame/GameHolder.h"
#include "braingames/frame/Timer.h"
#include "braingames/frame/UIManager.h"
#include "braingames/frame/hub/Delete.h"
#include "braingames/frame/results/Bezier.h"
#include "braingames/frame/results/ScoreSystemMembers.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// Where a game stands: 1.8 m ahead of the seat, at eye height; one canvas unit is 2.5 mm.
constexpr glm::vec3 kGamePosition{0.0f, 1.45f, 1.8f};
constexpr float kCanvasScale = 0.0025f;

Entity* UiObject(const char* name, Entity* parent, glm::vec2 size, glm::vec2 position, bool shown = true) {
    Entity* object = Entity::Create(name, parent);
    auto* rect = object->AddComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    object->SetActive(shown);
    return object;
}

void Label(Entity* parent, const std::string& text, int32_t size) {
    Entity* object = UiObject("Label", parent, {380, 60}, {0, 0});
    auto* label = object->AddComponent<platform::ui::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
}

template <typename C>
Entity* ButtonTo(const char* name, Entity* parent, glm::vec2 position, C* handler, void (C::*member)()) {
    Entity* object = UiObject(name, parent, {200, 70}, position);
    object->AddComponent<platform::ui::Image>()->SetColor(platform::Color(0.22f, 0.45f, 0.75f, 1));
    object->AddComponent<platform::ui::Button>()->onClick.Add(handler, member);
    Label(object, name, 26);
    return object;
}

// A mode button takes clicks only through its collider, which the score system switches with the lock.
template <typename C>
Entity* ColliderButtonTo(const char* name, Entity* parent, glm::vec2 position, C* handler,
                         void (C::*member)()) {
    Entity* object = ButtonTo(name, parent, position, handler, member);
    object->GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    object->AddComponent<platform::BoxCollider>(glm::vec3(200, 70, 10));
    return object;
}

Entity* Lock(const char* name, Entity* parent, glm::vec2 position) {
    Entity* lock = UiObject(name, parent, {60, 60}, position);
    auto* image = lock->AddComponent<platform::ui::Image>();
    image->SetColor(platform::Color(0.1f, 0.1f, 0.1f, 0.8f));
    image->SetRaycastTarget(false);
    return lock;
}

platform::TextMesh* ResultText(const char* name, Entity* parent, glm::vec3 position) {
    Entity* object = Entity::Create(name, parent);
    object->SetLocalPosition(position);
    auto* text = object->AddComponent<platform::TextMesh>();
    text->SetCharacterSize(0.02f);
    return text;
}

// The results panel's curve: a marker and one route of six points rising left to right.
varnesse::Bezier* ResultCurve(Entity* panel) {
    Entity* route = Entity::Create("Route", panel);
    const std::array<glm::vec3, 6> points = {glm::vec3{-150, -60, 0}, glm::vec3{-90, -55, 0},
                                             glm::vec3{-30, -20, 0},  glm::vec3{30, 20, 0},
                                             glm::vec3{90, 55, 0},    glm::vec3{150, 60, 0}};
    for (size_t i = 0; i < points.size(); ++i) {
        Entity::Create("P" + std::to_string(i), route)->SetLocalPosition(points[i]);
    }
    Entity* marker = Entity::Create("Marker", panel);
    marker->SetLocalPosition(points[0]);
    auto* bezier = marker->AddComponent<varnesse::Bezier>();
    bezier->routes.emplace_back(route);
    bezier->scoreText = ResultText("ScoreText", marker, {0, 20, 0});
    return bezier;
}

void BuildResults(Entity* panel, ScoreSystem& scores) {
    scores.bezier = ResultCurve(panel);
    Entity* fill = UiObject("CurveFill", panel, {300, 20}, {0, -100});
    auto* image = fill->AddComponent<platform::ui::Image>();
    image->SetType(platform::ui::Image::Type::Filled);
    image->SetFillMethod(platform::ui::Image::FillMethod::Horizontal);
    image->SetRaycastTarget(false);
    scores.mImage = image;
    scores.mSlider = UiObject("ResultBar", panel, {300, 20}, {0, -130})->AddComponent<platform::ui::Slider>();
    scores.accuracyText = ResultText("Accuracy", panel, {-150, 120, 0});
    scores.correctText = ResultText("Correct", panel, {-50, 120, 0});
    scores.reactionText = ResultText("Reaction", panel, {50, 120, 0});
    scores.bestScoreText = ResultText("BestScore", panel, {150, 120, 0});
}

template <typename Scores>
void AddScoreSystem(Entity* root, Entity* modes, Entity* intermediate, Entity* advanced);

template <typename Manager, typename Scores>
Entity* BuildGame(const BrainGameEntry& game, bool timed) {
    Entity* root = Entity::Create(game.title);
    root->SetPosition(kGamePosition);
    Entity* canvas = UiObject("Menu", root, {800, 500}, {0, 0});
    canvas->SetLocalScale(glm::vec3(kCanvasScale));
    canvas->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    canvas->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    auto* backdrop = UiObject("Backdrop", canvas, {800, 500}, {0, 0})->AddComponent<platform::ui::Image>();
    backdrop->SetColor(platform::Color(0.12f, 0.14f, 0.22f, 0.92f));
    backdrop->SetRaycastTarget(false);

    auto* menu = root->AddComponent<UIManager>();
    menu->_GameId = game.gameId;
    auto* ends = root->AddComponent<Delete>();
    menu->MainMenuPanel = UiObject("MainMenuPanel", canvas, {800, 500}, {0, 0});
    Label(menu->MainMenuPanel.Get(), game.title, 40);
    ButtonTo("Play", menu->MainMenuPanel.Get(), {0, -120}, menu, &UIManager::PlayBtn);
    ButtonTo("Hub", menu->MainMenuPanel.Get(), {0, -200}, ends, &Delete::delete_);

    menu->GameModePanel = UiObject("GameModePanel", canvas, {800, 500}, {0, 0}, false);
    Entity* modes = menu->GameModePanel.Get();
    ColliderButtonTo("Beginner", modes, {-250, 0}, menu, &UIManager::BeginnerMode);
    Entity* intermediate =
        ColliderButtonTo("Intermediate", modes, {0, 0}, menu, &UIManager::IntermediateMode);
    Entity* advanced = ColliderButtonTo("Advanced", modes, {250, 0}, menu, &UIManager::AdvancedMode);
    ButtonTo("Back", modes, {0, -150}, menu, &UIManager::GameModePanelBackBtn);

    menu->GamePanel = UiObject("GamePanel", canvas, {800, 500}, {0, 0}, false);
    menu->PauseMenuPanel = UiObject("PauseMenuPanel", canvas, {800, 500}, {0, 0}, false);
    ButtonTo("Resume", menu->PauseMenuPanel.Get(), {0, 80}, menu, &UIManager::PauseBtnClick);
    ButtonTo("Hub", menu->PauseMenuPanel.Get(), {0, 0}, ends, &Delete::delete_);
    ButtonTo("Leave", menu->PauseMenuPanel.Get(), {0, -80}, ends, &Delete::ReturnToTessel);
    menu->playAgainPanel = UiObject("playAgainPanel", canvas, {800, 500}, {0, 0}, false);
    ButtonTo("Again", menu->playAgainPanel.Get(), {-250, -200}, ends, &Delete::ReloadGame);
    ButtonTo("Hub", menu->playAgainPanel.Get(), {0, -200}, ends, &Delete::delete_);
    ButtonTo("Leave", menu->playAgainPanel.Get(), {250, -200}, ends, &Delete::ReturnToTessel);
    menu->guestPanel = UiObject("guestPanel", canvas, {800, 500}, {0, 0}, false);
    ButtonTo("Hub", menu->guestPanel.Get(), {0, -200}, ends, &Delete::delete_);
    menu->loadingAnim = UiObject("loadingAnim", canvas, {100, 100}, {0, 0}, false);
    menu->volUp = UiObject("volUp", canvas, {50, 50}, {350, 200});
    menu->mute = UiObject("mute", canvas, {50, 50}, {350, 200}, false);

    if (timed) {
        auto* timer = root->AddComponent<Timer>();
        timer->time = UiObject("Seconds", menu->GamePanel.Get(), {200, 60}, {0, 200})
                          ->AddComponent<platform::ui::Text>();
        timer->slider = UiObject("TimeBar", menu->GamePanel.Get(), {400, 20}, {0, 160})
                            ->AddComponent<platform::ui::Slider>();
        timer->slider->SetMaxValue(60.0f);
        timer->SetEnabled(false);
    }
    root->AddComponent<GameHolder>();
    root->AddComponent<Manager>()->SetEnabled(false);

    if constexpr (!std::is_void_v<Scores>) {
        AddScoreSystem<Scores>(root, modes, intermediate, advanced);
    }
    return root;
}

template <typename Scores>
void AddScoreSystem(Entity* root, Entity* modes, Entity* intermediate, Entity* advanced) {
    auto* scores = root->AddComponent<Scores>();
    scores->lockInt = Lock("LockIntermediate", modes, {0, 50});
    scores->lockAdv = Lock("LockAdvanced", modes, {250, 50});
    scores->intUnlock = intermediate;
    scores->advUnlock = advanced;
    // The marker stays active from the game's start, so it has started before the game ends.
    Entity* results = Entity::Create("Results", root);
    results->SetLocalPosition({0.0f, -0.9f, 0.0f});
    results->SetLocalScale(glm::vec3(kCanvasScale));
    BuildResults(results, *scores);
}

struct GameBuilder {
    BrainGameEntry entry;
    std::function<Entity*(const BrainGameEntry&)> build;
};

template <typename Manager, typename Scores>
GameBuilder Game(const char* title, int32_t gameId) {
    const bool timed = !UIManager::IsNonTimerGame(gameId);
    return {{std::string("BrainGame_") + title, gameId, title},
            [timed](const BrainGameEntry& entry) { return BuildGame<Manager, Scores>(entry, timed); }};
}

const std::vector<GameBuilder>& Builders() {
    static const std::vector<GameBuilder> builders = {
        Game<CirC_GamePlayManager, CirC_ScoreSystem>("CircleCount", scoresystems::kCirC.gameId),
        Game<CS_GamePlayManager, CS_ScoreSystem>("CoinSolving", scoresystems::kCS.gameId),
        Game<GW_GamePlayManager, GW_ScoreSystem>("GrowWords", scoresystems::kGW.gameId),
        Game<HB_GamePlayManager, HB_ScoreSystem>("HighestBid", scoresystems::kHB.gameId),
        Game<MB_GamePlayManager, MB_ScoreSystem>("MathBubbles", scoresystems::kMB.gameId),
        Game<WP_GamePlayManager, WP_ScoreSystem>("WordPiece", scoresystems::kWP.gameId),
        Game<WW_GamePlayManager, WW_ScoreSystem>("WorldlyWords", scoresystems::kWW.gameId),
        Game<BL_GamePlayManager, BL_ScoreSystem>("BlinkingLights", scoresystems::kBL.gameId),
        Game<CRY_GamePlayManager, CRY_ScoreSystem>("CrystalObjects", scoresystems::kCRY.gameId),
        Game<SC_GamePlayManager, SC_ScoreSystem>("ShapeCatch", scoresystems::kSC.gameId),
        Game<SS_GamePlayManager, SS_ScoreSystem>("SpeedSort", scoresystems::kSS.gameId),
        // The memory games' score systems come with their games; until then their menus run alone.
        Game<MP_GamePlayManager, void>("MatchingPairs", 1),
        Game<MJ_GamePlayManager, void>("MahjongMatch", 30),
        Game<MMac_GamePlayManager, void>("MemMachine", 31),
        Game<UB_GamePlayManager, void>("Unblocked", 37),
    };
    return builders;
}

}  // namespace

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
    for (const GameBuilder& builder : Builders()) {
        platform::TemplateRegistry::Register(builder.entry.templateName,
                                             [&builder] { return builder.build(builder.entry); });
    }
}

}  // namespace tessel::scenes

/*
 * Builds six coloured balls, one for each game category, and for each ball a canvas listing that
 * category's games in pages. A press on a game asks the shared GameLoader to load it by index and
 * then has the ball close its canvas. UiDisabler holds the links to the balls, canvases, logo
 * pages and spawn points, while each ball's Opening and Closing events drive the logo pages.
 * Several lists are tied together only by position, so the category order must stay the same
 * throughout.
 */
#include "scenes/BrainGamesLauncher.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/ui/Builder.h"
#include "braingames/frame/launcher/GameLoader.h"
#include "braingames/frame/launcher/NextBackBtn.h"
#include "braingames/frame/launcher/TurnOffAllLogo.h"
#include "braingames/frame/launcher/UiBalls.h"
#include "braingames/frame/launcher/UiDisabler.h"
#include "braingames/frame/scores/ThriveloData.h"
#include "platform/core/Entity.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "scenes/BrainGameTemplates.h"

namespace tessel::scenes {
namespace {

using platform::Entity;
using Cognitive = ThriveloData::ThriveloCognitiveCategory;

// Ties a ball's label and colour to the category used for picking its games. The name also becomes
// part of the entity names and the canvas title.
struct BallCategory {
    const char* name;
    Cognitive cognitive;
    platform::Color color;
};
// In the launcher's numbering: 1 Focus, 2 Speed, 3 Memory, 4 Logic, 5 Language, 6 Visual.
constexpr std::array<BallCategory, 6> kBallCategories = {{
    {"Focus", Cognitive::Focus, platform::Color(0.30f, 0.60f, 0.95f, 1)},
    {"Speed", Cognitive::Speed, platform::Color(0.95f, 0.55f, 0.20f, 1)},
    {"Memory", Cognitive::Memory, platform::Color(0.66f, 0.42f, 0.90f, 1)},
    {"Logic", Cognitive::Logic, platform::Color(0.25f, 0.75f, 0.45f, 1)},
    {"Language", Cognitive::Language, platform::Color(0.90f, 0.30f, 0.40f, 1)},
    {"Visual", Cognitive::Visual, platform::Color(0.95f, 0.80f, 0.25f, 1)},
}};
constexpr float kCanvasUnit = 0.0018f;
constexpr glm::vec2 kCategoryCanvasSize{620, 440};
// The page layout fits exactly this many: buttons stand at 80, 0 and -80. A fourth would land at
// -160 and overlap the pager buttons centred at -180.
constexpr int kLogosPerPage = 3;
const kit::Builder kBallsKit({kCanvasUnit, 1.7f});
// The balls float to the right of the hub; an opened canvas comes to the seat's front right.
constexpr glm::vec3 kFirstBall{1.25f, 1.15f, 1.7f};
constexpr glm::vec3 kCanvasFront{0.95f, 1.45f, 1.4f};

// The scale sits on the child sphere, so the ball entity and its collider are not shrunk by it.
// The collider's radius of 0.04 is half the shape's scale of 0.08; change the two together. The
// material is made anew for each ball, which keeps the colours independent.
Entity* BallObject(const BallCategory& category, Entity* parent, glm::vec3 position) {
    Entity* ball = Entity::Create(std::string(category.name) + "Ball", parent);
    ball->SetPosition(position);
    Entity* shape = Entity::Create("Sphere", ball);
    shape->SetLocalScale(glm::vec3(0.08f));
    shape->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere(20, 14));
    auto material = std::make_shared<platform::Material>();
    material->SetColor(category.color);
    shape->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    ball->AddComponent<platform::SphereCollider>(0.04f);
    return ball;
}

// The category's canvas: its name, pages of game logos with the pager, and the close button.
Entity* CategoryCanvas(const BallCategory& category, Entity* home, UiBalls& ball, UiDisabler& launcher,
                       GameLoader& loader) {
    Entity* canvas =
        kBallsKit.WorldCanvas(std::string(category.name) + "Canvas", home, kCategoryCanvasSize, {0, 0, 0});
    kBallsKit.Panel("Backdrop", canvas, kCategoryCanvasSize, {0, 0}, kit::Tone::Backdrop);
    kBallsKit.Label("Title", canvas, category.name, {560, 70}, {0, 170}, kit::TextRole::Title,
                    kit::Tone::Backdrop);
    auto* logos = canvas->AddComponent<TurnOffAllLogo>();
    logos->BrainUIController = platform::Ref<UiDisabler>(&launcher);
    Entity* buttons = kBallsKit.Element("Pager", canvas, {600, 80}, {0, -180});
    logos->nextBackBtnGroup = platform::Ref<Entity>(buttons);
    auto* pager = buttons->AddComponent<NextBackBtn>();
    // Starts as if a page were full, so the first matching game opens a page and a category
    // without games gets none. With five games, the first three go on Logos1 and the other two on
    // Logos2.
    int onPage = kLogosPerPage;
    Entity* page = nullptr;
    for (const BrainGameEntry& game : BrainGames()) {
        if (ThriveloData::CategoryOf(game.gameId) != category.cognitive) {
            continue;
        }
        if (onPage == kLogosPerPage) {
            page =
                kBallsKit.Element("Logos" + std::to_string(logos->logoGroup.size() + 1), canvas, {600, 260});
            // The same page goes into both lists, one for showing and hiding the logos and one for
            // paging. They must keep equal length and order.
            logos->logoGroup.emplace_back(page);
            pager->logosGroup.emplace_back(page);
            onPage = 0;
        }
        // Taken before the push, so it is the position the template is about to occupy. The loader
        // is shared by the six categories: if Focus added four games, the first Speed game gets
        // index 4. Removing or reordering entries later would make the captured indexes load other
        // games.
        const auto index = static_cast<int32_t>(loader.gamePrefabs.size());
        loader.gamePrefabs.push_back(game.templateName);
        platform::Ref<GameLoader> load(&loader);
        platform::Ref<UiBalls> opener(&ball);
        // The chosen game stands where the canvas would hide part of it: the canvas closes and the
        // balls come back beside the game.
        kBallsKit
            .TextButton(game.title + "Logo", page, game.title, {520, 66},
                        {0, 80.0f - 80.0f * static_cast<float>(onPage)}, kit::TextRole::Body)
            ->onClick.Add([load, opener, index] {
                // The two references are tested separately, so the canvas still closes when the
                // loader is gone.
                if (load) {
                    load->ReloadGame(index);
                }
                if (opener) {
                    opener->CanvasCloser();
                }
            });
        ++onPage;
    }
    kBallsKit.TextButton(std::string(category.name) + "Back", buttons, "Back", {150, 64}, {-210, 0})
        ->onClick.Add(pager, &NextBackBtn::BackBtnClick);
    kBallsKit.TextButton(std::string(category.name) + "Next", buttons, "Next", {150, 64}, {210, 0})
        ->onClick.Add(pager, &NextBackBtn::NextBtnClick);
    kBallsKit.TextButton(std::string(category.name) + "Close", buttons, "Close", {170, 64}, {0, 0})
        ->onClick.Add(&ball, &UiBalls::CanvasCloser);
    // Opening shows the first page of logos with the pager; closing puts every page away with the
    // canvas.
    ball.Opening.Add(&launcher, &UiDisabler::EnableLogos);
    // The opening event is handled by the shared launcher, but the closing event by this canvas's
    // own component, so closing one category leaves the logo pages of the others alone.
    ball.Closing.Add(logos, &TurnOffAllLogo::TurnOffLogos);
    return canvas;
}

}  // namespace

// Creates the launcher and loader first, since the canvases built in the loop register their games
// and events with them. Everything made here hangs under one root entity.
void AddCategoryBalls() {
    Entity* root = Entity::Create("CategoryBalls");
    auto* launcher = root->AddComponent<UiDisabler>();
    auto* loader = root->AddComponent<GameLoader>();
    // Balls are stored from slot 1 upwards, so slot 0 stays empty and six balls need at least
    // seven slots. The resize must come before the loop, which assigns by index.
    launcher->DisablingLink.resize(UiDisabler::kBallPositions);
    Entity* front = Entity::Create("CanvasFront", root);
    front->SetPosition(kCanvasFront);
    // Turns the front position along its own bearing from the origin: atan2(0.95, 1.4) is about 34
    // degrees. Being computed, it follows when kCanvasFront changes.
    front->SetEulerAngles({0.0f, glm::degrees(std::atan2(kCanvasFront.x, kCanvasFront.z)), 0.0f});
    front->SetLocalScale(glm::vec3(kCanvasUnit));
    // Must list the members in the order of kBallCategories, because the same index i picks from
    // both. A swap would compile and link a category to another one's spawn point.
    std::array<platform::Ref<Entity>*, 6> spawns = {
        &launcher->FocusGameSpawnPosition,    &launcher->SpeedGameSpawnPosition,
        &launcher->MemoryGameSpawnPosition,   &launcher->LogicGameSpawnPosition,
        &launcher->LanguageGameSpawnPosition, &launcher->VisualGameSpawnPosition};
    for (size_t i = 0; i < kBallCategories.size(); ++i) {
        const BallCategory& category = kBallCategories[i];
        // Two columns and three rows, filled from the bottom: i = 0 gives (1.25, 1.15, 1.7), i = 1
        // gives (1.57, 1.15, 1.8) and i = 5 gives (1.57, 1.75, 1.8).
        const glm::vec3 at =
            kFirstBall + glm::vec3(0.32f * static_cast<float>(i % 2), 0.3f * static_cast<float>(i / 2),
                                   0.1f * static_cast<float>(i % 2));
        Entity* ballObject = BallObject(category, root, at);
        auto* ball = ballObject->AddComponent<UiBalls>();
        // One-based, matching the slot the ball takes in DisablingLink below.
        ball->CallingIndex = static_cast<int32_t>(i + 1);
        ball->UiDisablerCall = platform::Ref<UiDisabler>(launcher);
        ball->InitialAppearance = glm::vec3(1.5f);
        ball->HoverSize = glm::vec3(3.5f);
        // Staggers the balls in category order, from 0 for the first to 1.0 for the sixth.
        ball->StartDelay = 0.2f * static_cast<float>(i);
        ball->TargetPosFront = platform::Ref<Entity>(front);
        // A separate entity at the ball's place serves as the canvas's parent, so the canvas
        // starts at the ball without being its child.
        Entity* home = Entity::Create(std::string(category.name) + "CanvasHome", root);
        home->SetPosition(at);
        Entity* canvas = CategoryCanvas(category, home, *ball, *launcher, *loader);
        ball->Canvas = platform::Ref<Entity>(canvas);
        launcher->DisablingLink[i + 1] = platform::Ref<UiBalls>(ball);
        // This list and logoCalls grow from zero, unlike DisablingLink: Focus is entry 0 here but
        // slot 1 there.
        launcher->CategoryUIs.emplace_back(canvas);
        launcher->logoCalls.emplace_back(canvas->GetComponent<TurnOffAllLogo>());
        // Each category has its own spawn entity, although the six share one position, so the
        // launcher's six references stay distinct.
        Entity* spawn = Entity::Create(std::string(category.name) + "GameSpawnPosition", root);
        // A game made here stands where the hub makes it, in reach of the pointer.
        spawn->SetPosition(kBrainGamePosition);
        *spawns[i] = platform::Ref<Entity>(spawn);
    }
}

}  // namespace tessel::scenes

/*
 * Lets a sample game play under the scene names of real training games, as the configuration asks.
 * RegisterSampleGameScenes turns the configured value into names, checks them and registers a
 * builder for each; nothing is built until such a scene is loaded. BuildSampleGameScene then
 * creates the game object inactive, links controller, score and game to each other, applies the
 * configured run and adds lamps and title. Activating the object comes last, because its
 * components rely on those links.
 */
#include "scenes/SampleGameScene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>

#include "app/AppConfig.h"
#include "app/ui/Builder.h"
#include "app/ui/Style.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Text.h"
#include "training/minigames/GameController.h"
#include "training/minigames/kit/ScoreManager.h"
#include "training/minigames/sample/SampleGame.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/SceneController.h"
#include "training/platform/scenes/SceneLabelTemplate.h"
#include "training/platform/shell/GameType.h"

namespace tessel::scenes {
namespace {

using Mindloft::Enums::GameType;
using Mindloft::Enums::GameTypeHelper;
using platform::Entity;

// The game scenes the sample can play as, each with a build index of its own.
constexpr std::array<GameType, 5> kSampleGameScenes = {
    GameType::React, GameType::HideAndSeek, GameType::MemoryWall, GameType::Balance, GameType::Pizza};
// A scene's index is this base plus its place in kSampleGameScenes, so MemoryWall gets 102.
// Reordering the array changes the indices; new games belong at its end.
constexpr int kFirstSampleSceneIndex = 100;

// The title is read from the stand, about 3 m away; 5 mm canvas units.
const kit::Builder kBoardKit({0.005f, 3.2f});
// At 5 mm a unit the title board is 1.8 m by 0.45 m. The second number given to each kit equals
// the z of the place its canvas stands at, so the two change together.
constexpr glm::vec2 kBoardSize{360, 90};
constexpr glm::vec3 kBoardPlace{0.0f, 2.35f, 3.2f};
constexpr glm::vec3 kLampsPlace{0.0f, 1.45f, 3.0f};
const kit::Builder kCountdownKit({0.002f, 2.4f});
constexpr glm::vec2 kCountdownSize{400, 300};
constexpr glm::vec3 kCountdownPlace{0.0f, 1.95f, 2.4f};
constexpr int32_t kLampCount = 5;
constexpr float kLampSpacing = 0.42f;
constexpr float kLampSize = 0.3f;

// Splits the value at commas, trims spaces (no other white space) and drops empty entries: "
// React, ,MemoryWall" gives "React" and "MemoryWall". Duplicates stay in the list and are dealt
// with at registration.
std::vector<std::string> SampleSceneNames(const std::string& value) {
    if (value == "true" || value == "1") {
        return {GameTypeHelper::ToSceneName(GameType::React)};
    }
    std::vector<std::string> names;
    std::istringstream list(value);
    for (std::string name; std::getline(list, name, ',');) {
        // For a name of spaces only, find_first_not_of returns npos and the whole name is erased.
        // The next line then computes npos + 1 = 0 and erases nothing, and the empty name is
        // skipped.
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

std::shared_ptr<platform::Material> SampleGameMaterial(const platform::Color& color) {
    auto material = std::make_shared<platform::Material>();
    material->SetColor(color);
    return material;
}

// Takes the configured number only if it parses and lies from 0 up to, but not including, 3600. So
// "0" is kept, while "-1", "3600" and text give the fallback; a NaN would fail the comparisons and
// do the same.
float SampleGameSeconds(const AppConfig& config, const std::string& key, float fallback) {
    const std::optional<float> seconds = platform::text::TryParseFloat(config.GetString(key));
    return seconds && *seconds >= 0.0f && *seconds < 3600.0f ? *seconds : fallback;
}

// Only parsing is checked here, not the range; the callers raise negative results to 0 themselves.
int32_t SampleGameInt(const AppConfig& config, const std::string& key, int32_t fallback) {
    return platform::text::TryParseInt32(config.GetString(key)).value_or(fallback);
}

void BuildSampleLamps(Entity* parent, Mindloft::MiniGames::SampleGame& game) {
    Entity* row = Entity::Create("Lamps", parent);
    row->SetLocalPosition(kLampsPlace);
    for (int32_t i = 0; i < kLampCount; ++i) {
        Entity* lamp = Entity::Create("Lamp" + std::to_string(i + 1), row);
        // Subtracting (5 - 1) / 2 = 2 centres the row on its parent: the lamps stand at x = -0.84,
        // -0.42, 0, 0.42 and 0.84. Dividing by 2.0f keeps the row centred for an even count too.
        lamp->SetLocalPosition({(static_cast<float>(i) - (kLampCount - 1) / 2.0f) * kLampSpacing, 0, 0});
        lamp->SetLocalScale(glm::vec3(kLampSize));
        lamp->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
        auto* renderer = lamp->AddComponent<platform::MeshRenderer>();
        // The game's list follows the creation order, so _lamps[0] is Lamp1, the one with the
        // smallest x.
        game._lamps.emplace_back(renderer);
    }
    // The game gets one lit and one dark material for the whole row rather than a pair for each
    // lamp.
    game._litMaterial = SampleGameMaterial(kit::Style::Button);
    game._darkMaterial = SampleGameMaterial(kit::Style::Track);
}

void BuildSampleTitle(Entity* parent, GameType type) {
    Entity* canvas = kBoardKit.WorldCanvas("Title", parent, kBoardSize, kBoardPlace, false);
    kBoardKit.Panel("Background", canvas, kBoardSize);
    // A game type without a label leaves the title blank but still builds the board.
    kBoardKit.Label("Label", canvas, GameTypeHelper::ToLabel(type).value_or(""),
                    kBoardSize - glm::vec2(20, 10), {0, 0}, kit::TextRole::Title);
}

// The run as the configuration asks, read when the scene is built so that each load takes the values
// set last.
void ConfigureSampleRun(Mindloft::MiniGames::SampleGame& game) {
    const AppConfig& config = AppConfig::Current();
    const std::string key = kSampleGameKey;
    // The fields' present values serve as fallbacks, so a value that cannot be used leaves the
    // game's own default in place.
    game._playSeconds = SampleGameSeconds(config, key + ".seconds", game._playSeconds);
    game._tutorialSeconds = SampleGameSeconds(config, key + ".tutorialSeconds", game._tutorialSeconds);
    game._finalScore = std::max(0, SampleGameInt(config, key + ".score", game._finalScore));
    game._endLevel = std::max(0, SampleGameInt(config, key + ".level", game._endLevel));
    game._completes = config.GetBool(key + ".completed", true);
}

}  // namespace

Mindloft::MiniGames::GameController* BuildGameController(Entity* parent) {
    // The countdown below refers to its effect by the template's path, so the template is
    // registered before anything can ask for it.
    SceneLabelTemplate::Register();
    auto* controller = parent->AddComponent<Mindloft::MiniGames::GameController>();
    // The count's numbers stand large in front of the player.
    Entity* countdownObject =
        kCountdownKit.WorldCanvas("Countdown", parent, kCountdownSize, kCountdownPlace, false);
    auto* countdown = countdownObject->AddComponent<Countdown>();
    countdown->_effectRoot = countdownObject;
    countdown->_effectPrefab = SceneLabelTemplate::kPath;
    // The canvas is switched off only after its component is filled in, and the controller keeps a
    // reference through which it can still reach it.
    countdownObject->SetActive(false);
    controller->_countdown = platform::Ref<Countdown>(countdown);
    controller->_initialCountdownDelay = 1.0f;
    return controller;
}

void BuildSampleGameScene(const std::string& sceneName) {
    Entity* root = Entity::Create(sceneName);
    root->AddComponent<Mindloft::SceneController>();
    Entity* object = Entity::Create("Game", root);
    object->SetActive(false);  // the game takes its references before it wakes
    auto* controller = BuildGameController(object);
    auto* score = object->AddComponent<ScoreManager>();
    score->_gameController = platform::Ref<Mindloft::MiniGames::GameController>(controller);
    auto* game = object->AddComponent<Mindloft::MiniGames::SampleGame>();
    // Score manager and game share one controller reference, so both follow the same run.
    game->_gameController = score->_gameController;
    game->_scoreManager = platform::Ref<ScoreManager>(score);
    ConfigureSampleRun(*game);
    // The lamps and title hang under the root, not under the inactive game object, but the lamp
    // list and materials must reach the game before it wakes.
    BuildSampleLamps(root, *game);
    BuildSampleTitle(root, GameTypeHelper::ToGameType(sceneName));
    // Stays the last step: whatever the components read on waking has to be set above.
    object->SetActive(true);
}

void RegisterSampleGameScenes() {
    const std::optional<std::string> value = AppConfig::Current().Find(kSampleGameKey);
    if (!value || *value == "false" || *value == "0") {
        return;
    }
    for (const std::string& name : SampleSceneNames(*value)) {
        const auto known =
            std::find_if(kSampleGameScenes.begin(), kSampleGameScenes.end(),
                         [&](GameType type) { return GameTypeHelper::ToSceneName(type) == name; });
        if (known == kSampleGameScenes.end()) {
            platform::Log::Warning("The sample game cannot play as '" + name +
                                   "': no training game has that scene");
            continue;
        }
        // This check also lets the function run twice, or a list such as "React,React" through,
        // without registering a scene again.
        if (platform::SceneRegistry::FindByName(name)) {
            continue;  // the build's own game, or the sample registered before
        }
        const int index = kFirstSampleSceneIndex + static_cast<int>(known - kSampleGameScenes.begin());
        // The name is captured by value because the loop's string is gone by the time the scene is
        // loaded.
        platform::SceneRegistry::Register(name, index, [name] { BuildSampleGameScene(name); });
        platform::Log::Info("training: the sample game plays as '" + name + "'");
    }
}

}  // namespace tessel::scenes

/*
 * Assembles the Hide and Seek scene in code, creating entities, adding components and filling in
 * the references between them. BuildHideAndSeekScene registers the templates, places a root entity
 * and then calls the helpers above it, each of which builds one part and mostly returns the
 * component that other parts need. Points for the robot are world positions worked out from the
 * root, so the root must be placed before they are computed. The game controller, the tutorial and
 * the game manager refer to each other, so their objects stay inactive until the references are
 * set and are then woken in a fixed order.
 */
#include "scenes/HideAndSeekScene.h"

#include <memory>
#include <string>

#include "app/ui/Builder.h"
#include "app/ui/Style.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HideAndSeekTemplates.h"
#include "scenes/TrainingArenaTemplates.h"
#include "scenes/TrainingPlayerRig.h"
#include "training/minigames/GameController.h"
#include "training/minigames/GameHandControllers.h"
#include "training/minigames/hideandseek/GameManager.h"
#include "training/minigames/hideandseek/HiddingSpotsGenerator.h"
#include "training/minigames/hideandseek/HideAndSeekRobot.h"
#include "training/minigames/hideandseek/RevealGun.h"
#include "training/minigames/hideandseek/Tutorial.h"
#include "training/minigames/kit/ScoreManager.h"
#include "training/minigames/kit/TutorialController.h"
#include "training/minigames/robot/Robot.h"
#include "training/minigames/robot/RobotSpawner.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/audio/SFXManager.h"
#include "training/platform/audio/SubtitledAudioPlayer.h"
#include "training/platform/audio/TutorialSubtitles.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"
#include "training/platform/rig/PlayerSpawnPoint.h"
#include "training/platform/scenes/Countdown.h"
#include "training/platform/scenes/SceneController.h"
#include "training/platform/scenes/SceneLabelTemplate.h"

namespace tessel::scenes {

namespace {

using platform::Entity;
using platform::Ref;
namespace HideAndSeek = Mindloft::MiniGames::HideAndSeek;
using Mindloft::MiniGames::GameController;
using Mindloft::MiniGames::GameHandControllers;

// The robot floats at head height; the player's eyes are about 1.6 m above the stand.
constexpr float kRobotHeight = 1.5f;
// An offset from the scene's root, 2.4 m ahead of the stand and so inside the 4 m ring. Users that
// need a world point add the root's position themselves.
constexpr glm::vec3 kPlayPoint{0.0f, kRobotHeight, 2.4f};
// Subtitles travel with the head, below the middle of the view, read at 1.4 m.
const kit::Builder kSubtitleKit({0.002f, 1.4f});
constexpr glm::vec2 kSubtitleSize{680, 130};

// The level table: the cone narrows, finds earn more, distractors join in and hints come sooner.
std::vector<HideAndSeekLevelRules> LevelTable() {
    // The values are matched to the fields by order alone, and all four are the same integer type,
    // so swapping two columns would still compile. The first row reads as cone 6, 50 points, no
    // distractors and a hint after 15 seconds.
    const struct {
        int32_t cone, points, distractors, hint;
    } rows[] = {{6, 50, 0, 15}, {5, 60, 1, 12}, {5, 75, 2, 10}, {4, 90, 3, 8}, {3, 100, 3, 6}};
    std::vector<HideAndSeekLevelRules> table;
    for (const auto& row : rows) {
        HideAndSeekLevelRules rules;
        rules.flashlightConeSize = row.cone;
        rules.basePoints = row.points;
        rules.numDistractors = row.distractors;
        rules.secondsToHint = row.hint;
        table.push_back(rules);
    }
    return table;
}

// The hide area shows as a faint floor disc under the ring while its animator says "show".
class HideAreaShow : public platform::AnimatorStateHook {
public:
    // Each instance carries one fixed answer, so the controller needs one hook for hiding and
    // another for showing.
    explicit HideAreaShow(bool shown) : m_Shown(shown) {}
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override {
        // Only the first mesh renderer found is switched. The hide area has just the disc; a
        // second mesh added under it would not follow the state.
        if (auto* renderer = animator.entity()->GetComponentInChildren<platform::MeshRenderer>(true)) {
            renderer->SetEnabled(m_Shown);
        }
    }

private:
    bool m_Shown;
};

// A single bool moves the animator both ways: Hidden goes to Shown while it is true, and Shown
// goes back while it is false. The parameter's name is the generator's own constant, so the two
// cannot drift apart.
std::shared_ptr<platform::AnimatorController> HideAreaController() {
    constexpr const char* kShow = HideAndSeek::HiddingSpotsGenerator::kShowParameter;
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "HideArea";
    controller->AddParameter(kShow, platform::AnimatorParameterType::Bool);
    controller->AddState("Hidden", 1.0f, true).hooks.push_back(std::make_shared<HideAreaShow>(false));
    controller->AddState("Shown", 1.0f, true).hooks.push_back(std::make_shared<HideAreaShow>(true));
    controller->SetDefaultState("Hidden");
    controller->AddTransition("Hidden", "Shown", {{platform::ConditionMode::If, kShow}});
    controller->AddTransition("Shown", "Hidden", {{platform::ConditionMode::IfNot, kShow}});
    return controller;
}

HideAndSeek::HiddingSpotsGenerator* BuildGenerator(Entity* root) {
    Entity* object = Entity::Create("HiddingSpotsGenerator", root);
    object->SetLocalPosition({0.0f, kRobotHeight, 0.0f});
    Entity* area = Entity::Create("HideArea", object);
    // The generator sits at robot height, so its child has to be lowered again: 0.03 - 1.5 = -1.47
    // locally, which leaves the area 0.03 m above the root's floor.
    area->SetLocalPosition({0.0f, 0.03f - kRobotHeight, 0.0f});
    Entity* disc = Entity::Create("Disc", area);
    // The mesh is a sphere; pressing it to 1/200 of its width is what makes it a disc.
    disc->SetLocalScale({2.0f, 0.01f, 2.0f});
    disc->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere(32, 4));
    auto material = std::make_shared<platform::Material>();
    material->SetColor(kit::Style::Row);
    auto* renderer = disc->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    // Starts disabled to agree with the controller's Hidden default, so the disc does not depend
    // on the animator's first state entry to be unseen.
    renderer->SetEnabled(false);
    auto* animator = area->AddComponent<platform::Animator>(HideAreaController());
    auto* generator = object->AddComponent<HideAndSeek::HiddingSpotsGenerator>();
    generator->_prefab = kHideAndSeekSpotTemplate;
    generator->_hideAreaEffect = Ref<Entity>(area);
    generator->_animator = Ref<platform::Animator>(animator);
    return generator;
}

// The guide robot of this scene, with the collider the light gun's sweep catches.
void BuildGuideRobot(Entity* arena) {
    // With no spawner in the arena, or no robot from it, the function returns quietly and the rest
    // of the scene is still built.
    auto* spawner = arena->GetComponentInChildren<Mindloft::RobotSpawner>();
    if (!spawner) {
        return;
    }
    // The robot is spawned by hand just below, where it can be given its parent, tag and collider
    // at once.
    spawner->_spawnOnStart = false;
    Mindloft::Robot* robot = spawner->Spawn();
    if (!robot) {
        return;
    }
    // Parenting comes before the position is set, so the robot ends at the spawn point's world
    // position whatever the change of parent did to it.
    robot->entity()->SetParent(arena, true);
    if (spawner->SpawnPoint()) {
        robot->entity()->SetPosition(spawner->SpawnPoint()->Position());
    }
    // The tag comes from the gun's own constant, so the robot carries the very name the gun
    // declares for it.
    robot->entity()->SetTag(HideAndSeek::RevealGun::kRobotTag);
    robot->entity()->AddComponent<platform::SphereCollider>(0.45f);
}

// Registers the label template first, because the countdown is given that template's path for its
// effect. The object is its own effect root and is returned inactive; nothing in this file
// switches it on.
Countdown* BuildCountdown(Entity* root) {
    SceneLabelTemplate::Register();
    Entity* object = Entity::Create("Countdown", root);
    object->SetLocalPosition({0.0f, 1.6f, 2.5f});
    auto* countdown = object->AddComponent<Countdown>();
    countdown->_effectRoot = object;
    countdown->_effectPrefab = SceneLabelTemplate::kPath;
    object->SetActive(false);
    return countdown;
}

// Under the player's camera when there is one; the holder goes with the scene.
Mindloft::UI::TutorialSubtitles* BuildSubtitles(Entity* root, Mindloft::SceneController& scene) {
    tessel::Player* player = tessel::Player::Instance();
    // Stays null when there is no player, the player has no camera rig or the rig has no main
    // camera. Any of these leads to the fixed placement below.
    platform::Camera* camera = player && player->Camera() ? player->Camera()->MainCamera() : nullptr;
    Entity* holder = Entity::Create("Subtitles", root);
    if (camera) {
        holder->SetParent(camera->entity(), false);
        // Once it hangs under the camera the holder is no longer a child of the scene's root, so
        // removing the root would leave it on the player's head. It is destroyed explicitly when
        // the scene unloads.
        scene.WillUnload.Add(
            [holder = Ref<Entity>(holder)](Mindloft::SceneController*) {
                // The holder may already have gone together with the camera, so the reference is
                // tested first.
                if (holder) {
                    platform::Destroy(holder.Get());
                }
            },
            &scene);
    } else {
        // Without a camera the holder stays under the root at 1.6 m, and the canvas offset puts
        // the subtitles at 1.6 - 0.32 = 1.28 m, 1.4 m ahead of the stand.
        holder->SetLocalPosition({0.0f, 1.6f, 0.0f});
    }
    Entity* canvas =
        kSubtitleKit.WorldCanvas("SubtitlesCanvas", holder, kSubtitleSize, {0.0f, -0.32f, 1.4f}, false);
    platform::ui::Image* background = kSubtitleKit.Panel("Background", canvas, kSubtitleSize);
    // The label is 650 by 110 on a background of 680 by 130, which leaves a margin of 15 units at
    // the sides and 10 above and below.
    platform::ui::Text* label = kSubtitleKit.Label("Label", canvas, "", kSubtitleSize - glm::vec2(30, 20),
                                                   {0, 0}, kit::TextRole::Title);
    auto* subtitles = canvas->AddComponent<Mindloft::UI::TutorialSubtitles>();
    subtitles->_label = label;
    subtitles->_background = background->entity();
    subtitles->Enable(false);
    return subtitles;
}

void BuildAudio(Entity* root) {
    Entity* audio = Entity::Create("AudioManager", root);
    auto* sfx = Entity::Create("SFX", audio)->AddComponent<Mindloft::Audio::SFXManager>();
    // An empty entity handed over as the parent for audio objects, which keeps them apart from the
    // manager itself.
    sfx->_audioObjectsParent = Entity::Create("Sounds", audio);
    audio->AddComponent<Mindloft::Audio::AudioManager>()->_sfxManager = sfx;
}

// Returns the tutorial still inactive. The caller must set its gameManager, which is built later,
// and only then wake it.
HideAndSeek::Tutorial* BuildTutorial(Entity* root, GameController* controller,
                                     Mindloft::UI::TutorialSubtitles* subtitles) {
    Entity* object = Entity::Create("Tutorial", root);
    object->SetActive(false);  // its references are set before it wakes
    auto* tutorialController = object->AddComponent<Mindloft::MiniGames::TutorialController>();
    tutorialController->_gameType = Mindloft::Enums::GameType::HideAndSeek;
    tutorialController->_gameController = Ref<GameController>(controller);
    auto* voice = Entity::Create("Voice", object)->AddComponent<Mindloft::SubtitledAudioPlayer>();
    voice->_subtitles = subtitles;
    auto* tutorial = object->AddComponent<HideAndSeek::Tutorial>();
    tutorial->tutorialManager = Ref<Mindloft::MiniGames::TutorialController>(tutorialController);
    tutorial->_subtitleAudioPlayer = Ref<Mindloft::SubtitledAudioPlayer>(voice);
    tutorial->_gameController = Ref<GameController>(controller);
    tutorial->_robotGazeDetectorPrefab = kGazeDetectorTemplate;
    // The tutorial takes world points, so every offset below is added to the root's position. With
    // the root at z 600 the play point becomes (0, 1.5, 602.4).
    const glm::vec3 place = root->Position();
    tutorial->_initialPosition = place + kPlayPoint;
    // The demonstration crosses the front of the ring; the gaze points lie to the left, behind and to the
    // right.
    tutorial->firstRobotTeleportPosition = place + glm::vec3(-2.0f, kRobotHeight, 3.0f);
    // The middle stop is 0.4 m higher and 0.5 m further out than its neighbours, so the robot's
    // path rises and bows away from the player.
    tutorial->secondRobotTeleportPosition = place + glm::vec3(0.0f, kRobotHeight + 0.4f, 3.5f);
    tutorial->thirdRobotTeleportPosition = place + glm::vec3(2.0f, kRobotHeight, 3.0f);
    // All three gaze points lie about 3 m from the stand, inside the ring: the side ones at the
    // root of 3² + 0.5², about 3.04 m, and the one behind at exactly 3 m.
    tutorial->firstRobotGazePositiom = place + glm::vec3(-3.0f, kRobotHeight, 0.5f);
    tutorial->secondRobotGazePosition = place + glm::vec3(0.0f, kRobotHeight, -3.0f);
    tutorial->thirdRobotGazePosition = place + glm::vec3(3.0f, kRobotHeight, 0.5f);
    return tutorial;
}

}  // namespace

void BuildHideAndSeekScene() {
    // Registration comes first because the arena is instantiated from its template below, and
    // several components are given template paths.
    RegisterTrainingArenaTemplates();
    RegisterHideAndSeekTemplates();
    // Opened on its own the scene brings the player's rig; under the programme the rig is there.
    if (!tessel::Player::Instance()) {
        RegisterTrainingPlayerTemplates();
        BuildTrainingRigSpawner();
    }
    Entity* root = Entity::Create("HideAndSeek");
    // Must come before anything reads the root's position; points computed earlier would lie
    // around the world's origin.
    root->SetPosition(kHideAndSeekPlace);
    auto* scene = root->AddComponent<Mindloft::SceneController>();
    Entity* spawnPoint = Entity::Create("PlayerSpawnPoint", root);
    // Inactive while the component is added and given its scene controller, so that it wakes with
    // the reference already set.
    spawnPoint->SetActive(false);
    spawnPoint->AddComponent<PlayerSpawnPoint>()->_sceneController = Ref<Mindloft::SceneController>(scene);
    spawnPoint->SetActive(true);
    // The spawn point moves the player when the scene becomes active again; a fresh load brings the
    // player onto the stand here.
    scene->Loaded.Add(
        [spawn = Ref<Entity>(spawnPoint)](Mindloft::SceneController*) {
            // The player is looked up when the event fires and not when the scene is built, so a
            // rig that arrives later is still found. The spawn point is held as a reference and
            // tested, as it may be gone by then.
            tessel::Player* player = tessel::Player::Instance();
            if (player && spawn) {
                player->entity()->SetPosition(spawn->Position());
                player->entity()->SetRotation(spawn->Rotation());  // facing the robot's play point
            }
        },
        scene);
    BuildAudio(root);

    Entity* arena = platform::Resources::InstantiateTemplate(kTrainingArenaTemplate, root);
    BuildGuideRobot(arena);

    Entity* gameObject = Entity::Create("GameController", root);
    gameObject->SetActive(false);  // the game and the tutorial take its events when they wake
    auto* controller = gameObject->AddComponent<GameController>();
    auto* hands = Entity::Create("HandControllers", gameObject)->AddComponent<GameHandControllers>();
    // The entry holds only a template path; no gun entity is made here.
    Mindloft::MiniGames::HandController gun;
    gun._prefabTemplate = kRevealGunTemplate;
    hands->_prefabs.push_back(gun);
    controller->_controllers = Ref<GameHandControllers>(hands);
    controller->_countdown = Ref<Countdown>(BuildCountdown(root));
    controller->_initialCountdownDelay = 1.0f;

    auto* score = Entity::Create("ScoreManager", root)->AddComponent<ScoreManager>();
    score->_gameController = Ref<GameController>(controller);
    score->pointsFeedbackPrefab = kPointsLabelTemplate;

    Entity* robotObject = Entity::Create("HideAndSeekRobot", root);
    auto* robot = robotObject->AddComponent<HideAndSeek::HideAndSeekRobot>();
    robot->_animatorController = BuildHideAndSeekRobotController();
    // Starts 0.3 m above and 0.6 m behind the play point as seen from the stand, at (0, 1.8, 603)
    // in the world.
    robot->_initialPoint = root->Position() + kPlayPoint + glm::vec3(0.0f, 0.3f, 0.6f);
    robot->_gameplayPoint = root->Position() + kPlayPoint;
    controller->_gameRobot = Ref<platform::Component>(robot);

    HideAndSeek::HiddingSpotsGenerator* generator = BuildGenerator(root);
    // The subtitles are built while the arguments are evaluated, so they exist before the
    // tutorial's voice is linked to them.
    HideAndSeek::Tutorial* tutorial = BuildTutorial(root, controller, BuildSubtitles(root, *scene));

    Entity* managerObject = Entity::Create("GameManager", root);
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<HideAndSeek::GameManager>();
    manager->_gameController = Ref<GameController>(controller);
    manager->_handControllersManager = Ref<GameHandControllers>(hands);
    manager->_tutorialManager = Ref<HideAndSeek::Tutorial>(tutorial);
    manager->robot = Ref<HideAndSeek::HideAndSeekRobot>(robot);
    // Both fields receive the same generator, so code that reads either one works on the same
    // ring.
    manager->_hiddingSptosGenerator = Ref<HideAndSeek::HiddingSpotsGenerator>(generator);
    manager->_hiddingSpotsGenerator = Ref<HideAndSeek::HiddingSpotsGenerator>(generator);
    manager->_scoreManager = Ref<ScoreManager>(score);
    manager->_robotPosition = root->Position() + kPlayPoint;
    manager->hidingSpotsCount = 8;
    // The ring and the gun's beam take their length from one constant, so a change of radius moves
    // both.
    manager->hidingSpotsDistance = kHideAndSeekRingRadius;
    manager->levelsRules = LevelTable();
    manager->missFeedback = kMissMarkerTemplate;
    // Three templates are handed over, which matches the largest distractor count in the level
    // table.
    for (const char* distractor : kDistractorTemplates) {
        manager->distractorsPrefabs.emplace_back(distractor);
    }
    // The manager already points to the robot and the tutorial; these two lines close the loop and
    // must run before any of them wakes.
    robot->gameManager = Ref<HideAndSeek::GameManager>(manager);
    tutorial->gameManager = Ref<HideAndSeek::GameManager>(manager);
    // The controller wakes last, so that the manager and the tutorial have taken its events before
    // it can raise any.
    managerObject->SetActive(true);
    tutorial->entity()->SetActive(true);
    gameObject->SetActive(true);
}

}  // namespace tessel::scenes

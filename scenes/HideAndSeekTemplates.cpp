/*
 * Builds the game's prefabs as functions, each assembling an entity from simple meshes and
 * components, and registers them under the paths that the scene and the gun refer to. Entities
 * whose components need values or references are made inactive, filled in and activated at the
 * end, so that those components wake complete. The robot's animator controller is built here too,
 * with hooks on its states that switch the robot's renderers on or off in place of recorded clips.
 * Registration has to run before a template is instantiated by its path.
 */
#include "scenes/HideAndSeekTemplates.h"

#include <string>

#include "app/ui/Style.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneRegistry.h"
#include "training/minigames/hideandseek/Distractor.h"
#include "training/minigames/hideandseek/GazeDetector.h"
#include "training/minigames/hideandseek/HiddingSpot.h"
#include "training/minigames/hideandseek/HideAndSeekRobotAnimator.h"
#include "training/minigames/hideandseek/LightHitFeedback.h"
#include "training/minigames/hideandseek/PointsFeedback.h"
#include "training/minigames/hideandseek/RevealGun.h"
#include "training/minigames/hideandseek/RevealProjectile.h"
#include "training/platform/audio/SFX.h"
#include "training/platform/rig/ControllerAttachment.h"

namespace tessel::scenes {

namespace {

using platform::Entity;
namespace HideAndSeek = Mindloft::MiniGames::HideAndSeek;
using RobotStates = HideAndSeek::HideAndSeekRobotAnimator;

// Also sets the fast teleport's way in, which takes half of it, 0.25 s.
constexpr float kVanishSeconds = 0.5f;
constexpr float kAppearSeconds = 0.6f;
// The dance leads into vanishing, so the robot goes out of sight about 2.5 + 0.5 = 3 s after the
// dance begins.
constexpr float kFoundDanceSeconds = 2.5f;

// Makes one coloured, purely visual piece without a collider. Each call creates its own material,
// so recolouring one piece later leaves the others alone. The size is applied as local scale, and
// anything parented to the piece would be stretched with it.
Entity* Shape(const char* name, Entity* parent, std::shared_ptr<platform::Mesh> mesh, glm::vec3 position,
              glm::vec3 size, const platform::Color& color) {
    Entity* object = Entity::Create(name, parent);
    object->SetLocalPosition(position);
    object->SetLocalScale(size);
    object->AddComponent<platform::MeshFilter>(std::move(mesh));
    auto material = std::make_shared<platform::Material>();
    material->SetColor(color);
    object->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

// Shows or hides every renderer of the animated object, as the robot's clips would.
class RobotVisibility : public platform::AnimatorStateHook {
public:
    // Shown from the state's start, or hidden once it has played through.
    explicit RobotVisibility(bool shows) : m_Shows(shows) {}

    // Showing happens on entry, so the robot can be seen for the whole of an appearing or dancing
    // state.
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override {
        if (m_Shows) {
            Show(animator, true);
        }
    }
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state) override {
        // Normalized time counts in lengths of the state, so 1 means it has played through: a 0.5
        // s vanish keeps the robot visible until the half second is over. The check stays true on
        // later updates, which only switches the renderers off again.
        if (!m_Shows && state.normalizedTime >= 1.0f) {
            Show(animator, false);
        }
    }

private:
    // Sets every renderer it finds to the same value, so one that was switched off for another
    // reason comes back on with the next showing state.
    static void Show(platform::Animator& animator, bool shown) {
        for (platform::Renderer* renderer :
             animator.entity()->GetComponentsInChildren<platform::Renderer>(true)) {
            renderer->SetEnabled(shown);
        }
    }

    bool m_Shows;
};

// Nothing is configured here, so the entity needs no inactive phase.
Entity* BuildSpot() {
    Entity* object = Entity::Create("HiddingSpot");
    object->AddComponent<HideAndSeek::HiddingSpot>();
    return object;
}

// Shared by the hit and the miss projectile, which differ only in name, colour and size; flight
// time and speed are the same for both.
Entity* BuildProjectile(const char* name, const platform::Color& color, float size) {
    Entity* object = Entity::Create(name);
    object->SetActive(false);
    Shape("Light", object, platform::Mesh::CreateSphere(), {0, 0, 0}, glm::vec3(size), color);
    auto* projectile = object->AddComponent<HideAndSeek::RevealProjectile>();
    // At 6 m a second, one second allows 6 m of flight, which covers the 4 m to the ring with 2 m
    // to spare. Shortening the life or slowing the shot below 4 m in total would end it before the
    // spots.
    projectile->_timeToLive = 1.0f;
    projectile->_speed = 6.0f;  // reaches the ring within its short life
    object->SetActive(true);
    return object;
}

Entity* BuildHitProjectile() {
    return BuildProjectile("HitProjectile", kit::Style::Button, 0.25f);
}

// Smaller than a hit, 0.15 against 0.25, and in another colour, so the two shots can be told apart
// in flight.
Entity* BuildMissProjectile() {
    return BuildProjectile("MissProjectile", kit::Style::Caption, 0.15f);
}

// A sphere and a point light share the warning colour, so the flash also tints what stands within
// 2 m of it. The feedback component is given the light alone; the sphere is just a child of the
// same object.
Entity* BuildMissMarker() {
    Entity* object = Entity::Create("MissMarker");
    object->SetActive(false);
    Shape("Flash", object, platform::Mesh::CreateSphere(), {0, 0, 0}, glm::vec3(0.3f), kit::Style::Warning);
    auto* light = Entity::Create("Light", object)->AddComponent<platform::Light>();
    light->type = platform::LightType::Point;
    light->color = kit::Style::Warning;
    light->intensity = 1.5f;
    light->range = 2.0f;
    auto* flash = object->AddComponent<HideAndSeek::LightHitFeedback>();
    flash->pointLight = platform::Ref<platform::Light>(light);
    flash->timeToLive = 1.5f;
    object->SetActive(true);
    return object;
}

// Two separate texts, so the combo chain can have its own size and colour 0.3 m below the points.
// Neither gets any content here; the label component receives both references to fill them.
Entity* BuildPointsLabel() {
    Entity* object = Entity::Create("PointsFeedback");
    object->SetActive(false);
    auto* points = Entity::Create("Points", object)->AddComponent<platform::TextMesh>();
    points->SetCharacterSize(0.3f);  // about 7 degrees high from the stand
    points->SetColor(kit::Style::Button);
    Entity* chainObject = Entity::Create("Chain", object);
    chainObject->SetLocalPosition({0.0f, -0.3f, 0.0f});
    auto* chain = chainObject->AddComponent<platform::TextMesh>();
    chain->SetCharacterSize(0.2f);
    chain->SetColor(kit::Style::Accent);
    auto* label = object->AddComponent<PointsFeedback>();
    label->pointsValueText = platform::Ref<platform::TextMesh>(points);
    label->comboChainValueText = platform::Ref<platform::TextMesh>(chain);
    label->textGrowthSpeed = 0.1f;
    label->textFadeSpeed = 0.4f;
    object->SetActive(true);
    return object;
}

Entity* BuildGazeDetector() {
    Entity* object = Entity::Create("GazeDetector");
    object->AddComponent<HideAndSeek::GazeDetector>();
    return object;
}

// The light gun in the hand: a grip and a body, a lens at the front, the beam to the ring and the
// time left on top, facing the eyes.
Entity* BuildRevealGun() {
    // The parts are laid out along local z, which points out of the barrel, with the hand near the
    // origin. The object stays inactive until the gun component at the end has its references.
    Entity* object = Entity::Create("RevealGun");
    object->SetActive(false);
    Shape("Grip", object, platform::Mesh::CreateCube(), {0, -0.05f, -0.03f}, {0.035f, 0.09f, 0.045f},
          kit::Style::Caption);
    Shape("Body", object, platform::Mesh::CreateCube(), {0, 0, 0.03f}, {0.06f, 0.06f, 0.2f},
          kit::Style::Track);
    Shape("Lens", object, platform::Mesh::CreateSphere(), {0, 0, 0.14f}, {0.07f, 0.07f, 0.03f},
          kit::Style::Button);
    // A cube grows from its centre, so it is moved forward by half its length: with a 4 m ring the
    // centre is at 0.15 + 2 = 2.15 and the near end stays at the lens, 0.15.
    Shape("Beam", object, platform::Mesh::CreateCube(), {0, 0, 0.15f + kHideAndSeekRingRadius * 0.5f},
          {0.006f, 0.006f, kHideAndSeekRingRadius}, kit::Style::Button);
    auto* line = object->AddComponent<platform::LineRenderer>();
    // Starts at the same point in front of the lens as the solid beam and ends at the ring's
    // radius.
    line->SetPositions({{0, 0, 0.15f}, {0, 0, kHideAndSeekRingRadius}});
    Entity* timeObject = Entity::Create("Countdown", object);
    timeObject->SetLocalPosition({0.0f, 0.065f, 0.0f});
    timeObject->SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    auto* time = timeObject->AddComponent<platform::TextMesh>();
    time->SetCharacterSize(0.04f);  // about 3 degrees high at arm's length
    time->SetColor(kit::Style::Surface);
    time->SetText("3:00");
    // The lambda is called on the spot and its result passed to the animator. The controller is
    // edited through a non-const pointer and then returned as a pointer to const, so it is not
    // changed through the animator's copy.
    auto* shotAnimator = object->AddComponent<platform::Animator>([] {
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->name = "RevealGunShot";
        controller->AddParameter(HideAndSeek::RevealGun::TRIGGER_SHOT_HIT,
                                 platform::AnimatorParameterType::Trigger);
        controller->AddParameter(HideAndSeek::RevealGun::TRIGGER_SHOT_MISS,
                                 platform::AnimatorParameterType::Trigger);
        controller->AddState("Ready", 1.0f, true);
        controller->AddState("Hit", 0.3f);
        controller->AddState("Miss", 0.3f);
        controller->AddTransition("", "Hit",
                                  {{platform::ConditionMode::If, HideAndSeek::RevealGun::TRIGGER_SHOT_HIT}});
        controller->AddTransition("", "Miss",
                                  {{platform::ConditionMode::If, HideAndSeek::RevealGun::TRIGGER_SHOT_MISS}});
        // Neither return has a condition; each is taken when its state has played its 0.3 s, so
        // the gun comes back to Ready without another trigger.
        controller->AddTransition("Hit", "Ready").hasExitTime = true;
        controller->AddTransition("Miss", "Ready").hasExitTime = true;
        return std::shared_ptr<const platform::AnimatorController>(controller);
    }());
    auto* attachment = object->AddComponent<ControllerAttachment>();
    attachment->HideController = true;
    auto* gun = object->AddComponent<HideAndSeek::RevealGun>();
    gun->_lineRenderer = platform::Ref<platform::LineRenderer>(line);
    gun->_shotAnimator = platform::Ref<platform::Animator>(shotAnimator);
    gun->_countdownTimer = platform::Ref<platform::TextMesh>(time);
    // The gun gets the projectiles as template paths, so both must be registered by the time it
    // fires.
    gun->_hitProjectilePrefab = kHitProjectileTemplate;
    gun->_missProjectilePrefab = kMissProjectileTemplate;
    gun->_initialSize = 0.1f;
    gun->_multipliersCount = 3;
    object->SetActive(true);
    return object;
}

// A sound source out on the ring; each plays its own sound every one to three seconds.
Entity* BuildDistractor(int index) {
    // The index picks a sound from this table and must be 0, 1 or 2. Names count from one, so
    // index 0 gives Distractor1.
    const Mindloft::Audio::SFX::HideAndSeek sounds[] = {Mindloft::Audio::SFX::HideAndSeek::Distractor1,
                                                        Mindloft::Audio::SFX::HideAndSeek::Distractor2,
                                                        Mindloft::Audio::SFX::HideAndSeek::Distractor3};
    Entity* object = Entity::Create("Distractor" + std::to_string(index + 1));
    object->SetActive(false);
    auto* source = object->AddComponent<platform::AudioSource>();
    source->clip = platform::AudioClip::Load(Mindloft::Audio::Sound(sounds[index]).ResourcePath());
    // Fully spatial, so the sound is heard from where the distractor stands and can draw the
    // player to the wrong side.
    source->spatialBlend = 1.0f;
    auto* distractor = object->AddComponent<HideAndSeek::Distractor>();
    // The two limits differ so that the pauses vary and the sounds do not settle into a fixed
    // beat.
    distractor->minWaitTime = 1.0f;
    distractor->maxWaitTime = 3.0f;
    object->SetActive(true);
    return object;
}

}  // namespace

std::shared_ptr<platform::AnimatorController> BuildHideAndSeekRobotController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = "HideAndSeekRobot";
    // Two hook objects serve all the states. That works because a hook keeps nothing but its
    // constant flag and gets the animator with each call.
    auto shows = std::make_shared<RobotVisibility>(true);
    auto hides = std::make_shared<RobotVisibility>(false);
    controller->AddState(RobotStates::ROBOT_IDLE, 2.0f, true).hooks.push_back(shows);
    // No transition leads out of this state or the fast way in below, so the robot stays unseen
    // until some other code plays a state that shows it.
    controller->AddState(RobotStates::ROBOT_VANISHING_STOCK, kVanishSeconds).hooks.push_back(hides);
    controller->AddState(RobotStates::ROBOT_IDLE_TO_TELEPORT_FAST_IN, kVanishSeconds * 0.5f)
        .hooks.push_back(hides);
    // Both appearing states show the robot at once and pass to idle after their 0.6 s, through the
    // unconditional transitions below.
    controller->AddState(RobotStates::ROBOT_IDLE_TO_TELEPORT_FAST_OUT, kAppearSeconds).hooks.push_back(shows);
    controller->AddState(RobotStates::ROBOT_TELEPORT_TO_IDLE, kAppearSeconds).hooks.push_back(shows);
    controller->AddTransition(RobotStates::ROBOT_TELEPORT_TO_IDLE, RobotStates::ROBOT_IDLE).hasExitTime =
        true;
    controller->AddTransition(RobotStates::ROBOT_IDLE_TO_TELEPORT_FAST_OUT, RobotStates::ROBOT_IDLE)
        .hasExitTime = true;
    // Found states are numbered from one, so the loop includes the last number. Each dance shows
    // the robot first, since it may be hidden when it is found, and then runs into the vanishing
    // state, which hides it again.
    for (int32_t number = 1; number <= RobotStates::kFoundStates; ++number) {
        const char* state = RobotStates::FoundState(number);
        controller->AddState(state, kFoundDanceSeconds).hooks.push_back(shows);
        controller->AddTransition(state, RobotStates::ROBOT_VANISHING_STOCK).hasExitTime = true;
    }
    controller->SetDefaultState(RobotStates::ROBOT_IDLE);
    return controller;
}

void RegisterHideAndSeekTemplates() {
    // The gun's path stands for the whole set, as all are registered together. A second call
    // returns here and registers nothing twice.
    if (platform::TemplateRegistry::Has(kRevealGunTemplate)) {
        return;
    }
    platform::TemplateRegistry::Register(kHideAndSeekSpotTemplate, BuildSpot);
    platform::TemplateRegistry::Register(kRevealGunTemplate, BuildRevealGun);
    platform::TemplateRegistry::Register(kHitProjectileTemplate, BuildHitProjectile);
    platform::TemplateRegistry::Register(kMissProjectileTemplate, BuildMissProjectile);
    platform::TemplateRegistry::Register(kMissMarkerTemplate, BuildMissMarker);
    platform::TemplateRegistry::Register(kPointsLabelTemplate, BuildPointsLabel);
    platform::TemplateRegistry::Register(kGazeDetectorTemplate, BuildGazeDetector);
    // The index is captured by value, so each builder keeps its own number after the loop ends.
    // The count of 3 has to match both the path array and the sound table in BuildDistractor.
    for (int index = 0; index < 3; ++index) {
        platform::TemplateRegistry::Register(kDistractorTemplates[index],
                                             [index] { return BuildDistractor(index); });
    }
}

}  // namespace tessel::scenes

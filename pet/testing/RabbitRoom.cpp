/*
 * Sets up simulated people in one relay room, each with a camera, a player facade and, if asked
 * for, a walkable floor, and builds the rabbit, hole, throwables and stand they spawn from code
 * instead of assets. The constructor registers the templates and joins the people; the index Join
 * returns is the person argument of the other methods. Work on a person's objects happens inside
 * that device's Run, while Frames and Advance move the shared simulation and so every device at
 * once. A view id taken on one device finds the matching object on another through ObjectOn and
 * RabbitOn.
 */
#include "pet/testing/RabbitRoom.h"

#include <mutex>

#include "pet/entry/PlayerFacade.h"
#include "pet/entry/TesselSPQuibblyPlayer.h"
#include "pet/objects/DressupStand.h"
#include "pet/objects/DressupUIController.h"
#include "pet/objects/NetworkScaleController.h"
#include "pet/objects/RabbitHoleController.h"
#include "pet/objects/ThrowableTemplate.h"
#include "pet/rabbit/JumpManager.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/animal/BlendShape.h"
#include "pet/rabbit/animal/LookAt.h"
#include "pet/rabbit/animal/MaterialChanger.h"
#include "pet/rabbit/testing/WalkingRabbit.h"
#include "pet/ui/FollowMeReticle.h"
#include "pet/ui/IdeaIndicator.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/relay/AnimatorSync.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/TransformSync.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/NavFixtures.h"
#include "platform/testing/RelayPeers.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace tessel::pettesting {
namespace {

using platform::relay::NetworkView;
using platform::relay::RelayClient;

// Assembles the rabbit with QuibblyRabbit added last, once the children and components its fields
// point to exist. A new reference needs its target created above that point.
platform::Entity* BuildRabbit() {
    platform::Entity* rabbit = platform::Entity::Create("QuibblyRabbit");
    rabbit->AddComponent<NetworkView>();
    rabbit->AddComponent<platform::relay::TransformSync>();
    auto* body = rabbit->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);  // no floor in the test room
    rabbit->AddComponent<platform::BoxCollider>();

    platform::Entity* mesh = platform::Entity::Create("Body", rabbit);
    auto* skin = mesh->AddComponent<platform::SkinnedMeshRenderer>();
    skin->SetBlendShapeCount(RabbitAppearance::BLENDSHAPES_SIZE);
    std::vector<std::shared_ptr<platform::Material>> skins;
    // Makes one material for each index up to the end of the crazy range. If that range began at 5
    // and held 3, the loop would make Skin0 to Skin7, so the highest crazy index still has a
    // material.
    for (int i = 0; i < RabbitAppearance::CRAZY_MATERIAL_START_INDEX + RabbitAppearance::CRAZY_MATERIAL_SIZE;
         ++i) {
        auto material = std::make_shared<platform::Material>();
        material->name = "Skin" + std::to_string(i);
        skins.push_back(material);
    }
    // The renderer starts with the first skin alone; the full list goes to the material changer
    // below, which shares the same material objects.
    skin->SetSharedMaterials({skins.front()});
    auto* shapes = rabbit->AddComponent<FerroweAnimations::BlendShape>();
    shapes->Meshes.push_back({skin, {}});
    auto* materials = rabbit->AddComponent<FerroweAnimations::MaterialChanger>();
    materials->materialList.push_back({"Skin", skin, 0, skins, -1});

    // The animal writes the animator's parameters before the animator plays them.
    rabbit->AddComponent<FerroweAnimations::Animal>();
    rabbit->AddComponent<platform::Animator>(WalkingRabbit::Controller());
    // A copy's walk follows the owner's gait.
    rabbit->AddComponent<platform::relay::AnimatorSync>()->m_SynchronizeFloatParameters = true;
    rabbit->AddComponent<FerroweAnimations::AnimalAIControl>();
    rabbit->AddComponent<FerroweAnimations::LookAt>()->Head = platform::Entity::Create("Head", rabbit);
    platform::Entity::Create("Agent", rabbit)->AddComponent<platform::NavigationAgent>();
    rabbit->AddComponent<NetworkScaleController>();
    rabbit->AddComponent<JumpManager>();
    rabbit->AddComponent<QuibblyPathNavigator>();
    auto* idea = rabbit->AddComponent<IdeaIndicator>();
    idea->IdeaObject = platform::Entity::Create("IdeaCue", rabbit);
    // The rabbit's low and high points, for the hide behaviour's sight lines.
    platform::Entity::Create("Min", rabbit)->SetLocalPosition({0.0f, 0.05f, 0.0f});
    platform::Entity::Create("Max", rabbit)->SetLocalPosition({0.0f, 0.3f, 0.0f});

    platform::Entity* hatPoint = platform::Entity::Create("HatPoint", rabbit);
    platform::Entity* carrot = platform::Entity::Create("Carrot", rabbit);
    platform::Entity* stick = platform::Entity::Create("Stick", rabbit);
    // Both carried props exist from the start but are switched off, so a new rabbit shows neither.
    for (platform::Entity* carried : {carrot, stick}) {
        carried->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        carried->AddComponent<platform::MeshRenderer>();
        carried->SetActive(false);
    }
    auto* quibbly = rabbit->AddComponent<QuibblyRabbit>();
    quibbly->HatAttachmentPoint = hatPoint;
    quibbly->PreaffixedCarrot = carrot;
    quibbly->PreaffixedFetchObject = stick;
    // The same stick entity as PreaffixedFetchObject, so a change to one is seen through the
    // other.
    quibbly->inMouthObject = stick;
    quibbly->SkinChangeParticleEffectPrefab = RabbitRoom::kEffectTemplate;
    // Three cases for the wardrobe: no hat, a hat with a registered template, and a hat whose
    // template name is empty, for the path where there is nothing to create.
    quibbly->WardrobeChoices.Hats = {{Hat::NONE_ID, ""},
                                     {RabbitRoom::kCrown, RabbitRoom::kCrownTemplate},
                                     {RabbitRoom::kHatWithoutTemplate, ""}};
    quibbly->BornActionTrigger = {"Born", 1};
    quibbly->EnterWorldActionTrigger = {"EnterWorld", 2};
    quibbly->ExitWorldActionTrigger = {"ExitWorld", 3};
    quibbly->HopActionTrigger = {"Hop", 4};
    // This id comes from the rabbit's own constant while the others are written out here; two
    // triggers given the same number could not be told apart by id.
    quibbly->QuorvelActionTrigger = {"Quorvel", QuibblyRabbit::kQuorvelActionId};
    quibbly->PlayDeadActionTrigger = {"PlayDead", 6};
    quibbly->SleepActionTrigger = {"Sleep", 7};
    quibbly->DigActionTrigger = {"Dig", 8};
    quibbly->PoseObjectParent = platform::Entity::Create("PoseObjectParent", rabbit);
    quibbly->PoseObjectParent->SetLocalPosition({0.2f, 0.0f, 0.1f});
    quibbly->EasterBasketPrefab = RabbitRoom::kBasketTemplate;
    quibbly->AwardPrefab = RabbitRoom::kAwardTemplate;
    // Reads back the head given to LookAt above, so sound and gaze share one point; LookAt must
    // already have been added.
    quibbly->QuorvelSoundSourceTransform = rabbit->GetComponent<FerroweAnimations::LookAt>()->Head;
    return rabbit;
}

platform::Entity* BuildHole() {
    platform::Entity* hole = platform::Entity::Create("RabbitHole");
    hole->AddComponent<NetworkView>();
    hole->AddComponent<NetworkScaleController>();
    auto* controller = hole->AddComponent<RabbitHoleController>();
    // The hole begins and ends at a hundredth of its full size on each axis, never at exactly
    // zero.
    controller->startingScale = glm::vec3(0.01f);
    controller->fullScale = glm::vec3(1.0f);
    controller->disappearScale = glm::vec3(0.01f);
    platform::Entity* rim = platform::Entity::Create("Rim", hole);
    rim->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    rim->AddComponent<platform::MeshRenderer>();
    return hole;
}

// Serves the three throwable kinds. Only magic food is eaten for a look, and only it cannot be
// fetched: a carrot gets fetchable true and eatenForALook false, magic food the reverse.
platform::Entity* BuildThrowable(const char* name, ObjectType kind) {
    ThrowableTemplate::Settings settings;
    settings.kind = kind;
    settings.fetchable = kind != ObjectType::MagicFood;
    settings.eatenForALook = kind == ObjectType::MagicFood;
    platform::Entity* throwable = ThrowableTemplate::Build(name, settings);
    platform::Entity* look = platform::Entity::Create("Look", throwable);
    // The cube is scaled to the settings' size, which is left at its default here, so the visible
    // part follows the size the template was built with.
    look->SetLocalScale(settings.size);
    look->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    look->AddComponent<platform::MeshRenderer>();
    return throwable;
}

platform::Entity* BuildStand() {
    platform::Entity* stand = platform::Entity::Create("DressupStand");
    stand->AddComponent<platform::relay::NetworkView>();
    platform::Entity* spot = platform::Entity::Create("RabbitSpot", stand);
    // A local position, so the spot moves and turns with the stand.
    spot->SetLocalPosition(RabbitRoom::kStandSpot);
    auto* panel = platform::Entity::Create("DressupPanel", stand)->AddComponent<DressupUIController>();
    panel->HatNameText =
        platform::Entity::Create("HatName", panel->entity())->AddComponent<platform::ui::Text>();
    auto* behaviour = stand->AddComponent<DressupStand>();
    behaviour->rabbitSpot = spot;
    behaviour->transitionEffect = RabbitRoom::kEffectTemplate;
    return stand;
}

platform::Entity* BuildHost() {
    platform::Entity* object = platform::Entity::Create("RabbitHost");
    auto* host = object->AddComponent<TesselSPQuibblyPlayer>();
    // Maps each kind to a template name. A kind added here also needs its name registered in
    // RegisterTemplates, and the two must use the same constant.
    host->SpawnableObjects = {{ObjectType::Rabbit, RabbitRoom::kRabbitTemplate},
                              {ObjectType::Hole, RabbitRoom::kHoleTemplate},
                              {ObjectType::Carrot, RabbitRoom::kCarrotTemplate},
                              {ObjectType::FetchToy, RabbitRoom::kFetchToyTemplate},
                              {ObjectType::MagicFood, RabbitRoom::kMagicFoodTemplate},
                              {ObjectType::DressupStand, RabbitRoom::kStandTemplate}};
    return object;
}

// Registers each builder once per process, however many rooms are made. The builders run later,
// whenever a template is instantiated, so they must not depend on a particular room.
void RegisterTemplates() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(RabbitRoom::kRabbitTemplate, BuildRabbit);
        platform::TemplateRegistry::Register(RabbitRoom::kHoleTemplate, BuildHole);
        platform::TemplateRegistry::Register(RabbitRoom::kHostTemplate, BuildHost);
        platform::TemplateRegistry::Register(RabbitRoom::kStandTemplate, BuildStand);
        platform::TemplateRegistry::Register(RabbitRoom::kCarrotTemplate,
                                             [] { return BuildThrowable("Carrot", ObjectType::Carrot); });
        platform::TemplateRegistry::Register(RabbitRoom::kFetchToyTemplate,
                                             [] { return BuildThrowable("FetchToy", ObjectType::FetchToy); });
        platform::TemplateRegistry::Register(RabbitRoom::kMagicFoodTemplate, [] {
            return BuildThrowable("MagicFood", ObjectType::MagicFood);
        });
        platform::TemplateRegistry::Register(RabbitRoom::kCrownTemplate, [] {
            platform::Entity* crown = platform::Entity::Create("Crown");
            crown->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
            crown->AddComponent<platform::MeshRenderer>();
            return crown;
        });
        for (const char* prop : {RabbitRoom::kBasketTemplate, RabbitRoom::kAwardTemplate}) {
            // The name is captured by value because the builder outlives this loop; a reference to
            // prop would dangle by the time it is called.
            platform::TemplateRegistry::Register(prop, [prop] {
                platform::Entity* made = platform::Entity::Create(prop);
                made->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
                made->AddComponent<platform::MeshRenderer>();
                return made;
            });
        }
        platform::TemplateRegistry::Register(RabbitRoom::kEffectTemplate, [] {
            platform::Entity* effect = platform::Entity::Create("SkinEffect");
            auto* sparkles = effect->AddComponent<platform::ParticleSystem>();
            // A single burst of one second, so the effect ends by itself instead of looping.
            sparkles->duration = 1.0f;
            sparkles->loop = false;
            return effect;
        });
    });
}

}  // namespace

// The floor flag is set before any Join, since SetUpPerson reads it for each person. With people
// at 0 the room starts empty and Join can still be called later.
RabbitRoom::RabbitRoom(int people, bool withFloor) : floor(withFloor) {
    RegisterTemplates();
    for (int i = 0; i < people; ++i) {
        Join();
    }
}

RabbitRoom::~RabbitRoom() = default;

// Adds one device to the shared room. The name uses the count before the device is stored, so the
// first is person0 and gets index 0. The two frames step the whole simulation, so people who
// joined earlier move on as well.
size_t RabbitRoom::Join() {
    platform::Device::Options options;
    options.name = "person" + std::to_string(devices.size());
    options.writeLogFile = false;
    platform::Device& device = sim.AddDevice(options);
    devices.push_back(&device);
    platform::testing::JoinRoom(sim, device, kRoom, {}, options.name);
    SetUpPerson(device);
    Frames(2);
    return devices.size() - 1;
}

// Everything is created inside the device's Run, so that it belongs to this person's world and not
// to another's.
void RabbitRoom::SetUpPerson(platform::Device& device) {
    device.Run([&] {
        platform::Entity* eye = platform::Entity::Create("MainCamera");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        eye->SetPosition(kEye);
        platform::Entity* object = platform::Entity::Create("PlayerFacade");
        // The object stays off while its fields are filled and is switched on last, so the facade
        // becomes active with its host template and reticle already set.
        object->SetActive(false);
        auto* facade = object->AddComponent<PlayerFacade>();
        facade->SinglePlayerPrefab = kHostTemplate;
        facade->FollowMe = platform::Entity::Create("FollowMe", object)->AddComponent<FollowMeReticle>();
        object->SetActive(true);
        // Each device gets its own navigation data, and the agent settings go in before the build
        // that uses them. The bounds reach half a unit past the floor on every side: with a
        // kFloorHalf of 5 the floor runs from -5 to 5 and the box is 11 wide.
        if (floor) {
            platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
            nav.SetSettings(platform::testing::SmallAnimal());
            platform::testing::BuildInline(
                nav, {platform::testing::FloorSource(-kFloorHalf, -kFloorHalf, kFloorHalf, kFloorHalf)},
                platform::Bounds(glm::vec3(0.0f, 0.5f, 0.0f),
                                 glm::vec3(2.0f * kFloorHalf + 1.0f, 2.0f, 2.0f * kFloorHalf + 1.0f)));
        }
    });
}

PlayerFacade* RabbitRoom::Facade(size_t person) {
    PlayerFacade* facade = nullptr;
    Person(person).Run([&] { facade = platform::FindFirst<PlayerFacade>(); });
    return facade;
}

// The number the relay gave this person's client, for comparing with owners; it is not the index
// that the other methods take.
int RabbitRoom::ActorOf(size_t person) {
    return platform::testing::ClientOf(Person(person)).LocalActorNumber();
}

// Asks the person's local player for a rabbit, as the game would. Null comes back if the facade,
// the player, the made object or its QuibblyRabbit component is missing. The facade is looked up
// first because Facade enters the device's Run itself.
QuibblyRabbit* RabbitRoom::MakeRabbit(size_t person, const glm::vec3& at) {
    QuibblyRabbit* rabbit = nullptr;
    PlayerFacade* facade = Facade(person);
    Person(person).Run([&] {
        IPlayerController* player = facade ? facade->LocalPlayer() : nullptr;
        platform::Entity* made = player ? player->MakeRabbit(at) : nullptr;
        rabbit = made ? made->GetComponent<QuibblyRabbit>() : nullptr;
    });
    return rabbit;
}

// Makes a rabbit and lets 3.5 simulated seconds pass for the whole room, even when none was made.
// Then the navigation agent takes the AI control's stopping distance, so both agree on when a
// target counts as reached.
QuibblyRabbit* RabbitRoom::BornRabbit(size_t person, const glm::vec3& at) {
    QuibblyRabbit* rabbit = MakeRabbit(person, at);
    Advance(3.5);
    if (rabbit) {
        Person(person).Run([&] {
            FerroweAnimations::AnimalAIControl* control = rabbit->MyAIControl();
            control->Agent()->m_StoppingDistance = control->stoppingDistance;
        });
    }
    return rabbit;
}

// Puts a rabbit into a known resting state at a given place. Whatever could still move it (tweens,
// the AI, arrival handlers, the current action, routines) is ended first and the position set
// afterwards, so that no leftover step carries it off again. It must run on the device that person
// names, the one holding this rabbit.
void RabbitRoom::Settle(size_t person, QuibblyRabbit& rabbit, const glm::vec3& at, const glm::vec3& forward) {
    Person(person).Run([&] {
        FerroweAnimations::AnimalAIControl* control = rabbit.MyAIControl();
        FerroweAnimations::Animal* animal = rabbit.MyAnimal();
        platform::Tweens::Kill(static_cast<const platform::Object*>(rabbit.entity()));
        control->StopAnimal();
        // Handlers left from an earlier walk would otherwise fire when the next target is reached.
        control->OnTargetPositionArrived.Clear();
        animal->actionID = -1;
        animal->SetIntID(0);
        rabbit.StopAllRoutines();
        rabbit.IsStayingPut = false;
        rabbit.entity()->SetPosition(at);
        // LookAt takes a point, not a direction: from (1, 0, 2) with forward (0, 0, 1) the rabbit
        // faces (1, 0, 3). A zero forward would give the rabbit's own position and so no
        // direction.
        rabbit.entity()->LookAt(at + forward, {0, 1, 0});
        // The animal is told the same position as the entity, so that the two do not disagree on
        // where it stands.
        animal->SnapToPosition(at);
        // Recent enough that the idle rules start nothing of their own meanwhile.
        rabbit.timeOfLastPlayerInteraction = rabbit.timeOfLastInitiatedActivity = platform::Time::Now();
    });
    // Stepped outside Run, as the frames belong to the whole simulation and not to one device.
    Frames(2);
}

// Finds a person's own copy of a networked object by its view id. The lookup goes through the
// current relay client, so it has to happen inside that device's Run. An unknown id and an object
// about to be destroyed both give null.
platform::Entity* RabbitRoom::ObjectOn(size_t person, int viewId) {
    platform::Entity* object = nullptr;
    Person(person).Run([&] {
        NetworkView* view = RelayClient::Current().FindView(viewId);
        object = view && !view->entity()->IsDestroyPending() ? view->entity() : nullptr;
    });
    return object;
}

// Null also when the view exists but belongs to something else, such as a hole or a stand.
QuibblyRabbit* RabbitRoom::RabbitOn(size_t person, int viewId) {
    platform::Entity* object = ObjectOn(person, viewId);
    return object ? object->GetComponent<QuibblyRabbit>() : nullptr;
}

// Lists the rabbits in this person's world, inactive ones included, whoever made them; those
// waiting for destruction are left out. The pointers are not owned and stop being valid once the
// rabbits are destroyed.
std::vector<QuibblyRabbit*> RabbitRoom::RabbitsOn(size_t person) {
    std::vector<QuibblyRabbit*> live;
    Person(person).Run([&] {
        for (QuibblyRabbit* rabbit : platform::FindAll<QuibblyRabbit>(true)) {
            if (!rabbit->entity()->IsDestroyPending()) {
                live.push_back(rabbit);
            }
        }
    });
    return live;
}

// Counts by the same rule as RabbitsOn: a switched-off hole counts, one already marked for
// destruction does not.
int RabbitRoom::HolesOn(size_t person) {
    int live = 0;
    Person(person).Run([&] {
        for (RabbitHoleController* hole : platform::FindAll<RabbitHoleController>(true)) {
            live += !hole->entity()->IsDestroyPending();
        }
    });
    return live;
}

// Steps by a number of frames, for letting a change take effect; Advance goes by simulated
// seconds, for things that last a known time.
void RabbitRoom::Frames(int count) {
    sim.StepFrames(count);
}

void RabbitRoom::Advance(double seconds) {
    sim.Advance(seconds);
}

}  // namespace tessel::pettesting

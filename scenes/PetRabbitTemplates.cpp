/*
 * Assembles the rabbit, its hole, hats, props, throwables and spoken word from plain scaled
 * shapes, and hands the builders to the template registry. RegisterPetRabbitTemplates is the way
 * in: it ties each template name to the function that builds it. The pieces find one another by
 * those names, so the rabbit stores the names of its hats, sparkles, basket and award rather than
 * the objects, and a name must be the same where it is stored and where it is registered. Most
 * shapes come from Cube and get their colour from Coloured. A thrown object and its preview share
 * one look function, which keeps them alike.
 */
#include "scenes/PetRabbitTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "pet/objects/LaunchableRotator.h"
#include "pet/objects/NetworkScaleController.h"
#include "pet/objects/RabbitHoleController.h"
#include "pet/objects/ThrowableTemplate.h"
#include "pet/rabbit/JumpManager.h"
#include "pet/rabbit/QuibblyJumpBehavior.h"
#include "pet/rabbit/QuibblyPathNavigator.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/animal/BlendShape.h"
#include "pet/rabbit/animal/LookAt.h"
#include "pet/rabbit/animal/MaterialChanger.h"
#include "pet/speech/SimpleHelveticaWord.h"
#include "pet/ui/IdeaIndicator.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/relay/AnimatorSync.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/TransformSync.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scenes/SceneRegistry.h"
#include "scenes/PetTemplates.h"

namespace tessel::scenes {
namespace {

using FerroweAnimations::Animal;

// The rabbit's actions and their ids in its animator (the chatter must be 5).
const FerroweAnimations::Action kExitWorld{"ExitWorld", 1};
const FerroweAnimations::Action kBorn{"Born", 2};
const FerroweAnimations::Action kEnterWorld{"EnterWorld", 3};
const FerroweAnimations::Action kHop{"Hop", 4};
const FerroweAnimations::Action kQuorvel{"Quorvel", 5};
const FerroweAnimations::Action kPlayDead{"PlayDead", 6};
const FerroweAnimations::Action kSleep{"Sleep", 7};
const FerroweAnimations::Action kDig{"Dig", 8};

// The id is what the wardrobe lists. The name has three uses: it ends the hat's template name,
// names the built entity and names its material, so renaming a hat also changes the template it is
// registered under.
struct HatEntry {
    const char* id;
    const char* name;
    platform::Color color;
};
// The wardrobe: "0" is no hat; the others are small coloured hats on the head.
const HatEntry kHats[] = {{"1", "PartyHat", {0.9f, 0.3f, 0.5f, 1.0f}},
                          {"2", "Crown", {0.95f, 0.8f, 0.2f, 1.0f}},
                          {"3", "FlowerHat", {0.5f, 0.8f, 0.4f, 1.0f}}};

// Both the wardrobe list and the registration get the name from here, which keeps them in step.
// For the second hat it is the rabbit's template name followed by "HatCrown".
std::string HatTemplate(const HatEntry& hat) {
    return std::string(kPetRabbitTemplate) + "Hat" + hat.name;
}

platform::Entity* Cube(const std::string& name, platform::Entity* parent, glm::vec3 position,
                       glm::vec3 size) {
    platform::Entity* cube = platform::Entity::Create(name, parent);
    cube->SetLocalPosition(position);
    cube->SetLocalScale(size);
    cube->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    cube->AddComponent<platform::MeshRenderer>();
    return cube;
}

// Declared ahead because BuildRabbit paints the carried props with it and stands above the
// definition.
platform::Entity* Coloured(platform::Entity* shape, const char* name, const platform::Color& color);

// The parameter names come from Animal's constants, so the code that sets them and the conditions
// below cannot drift apart. Idle is the hub: the action, pose, jump and fall states lead back to
// it and not to each other.
std::shared_ptr<platform::AnimatorController> RabbitAnimatorController() {
    using Type = platform::AnimatorParameterType;
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddParameter(Animal::kActionParameter, Type::Bool);
    controller->AddParameter(Animal::kActionIdParameter, Type::Int);
    controller->AddParameter(Animal::kIntIdParameter, Type::Int);
    controller->AddParameter(Animal::kGaitParameter, Type::Float);
    controller->AddParameter(Animal::kJumpParameter, Type::Bool);
    controller->AddParameter(Animal::kFallParameter, Type::Bool);
    controller->AddParameter(Animal::kStandParameter, Type::Bool);
    controller->AddState("Idle", 1.0f, true, "Idle");
    controller->AddState("Locomotion", 1.0f, true, "Locomotion");
    controller->AddState("Action", 1.5f, false, "Action");
    // The proud stand of a pose with a prop.
    controller->AddState(QuibblyRabbit::kPoseAnimatorState, 2.0f, false, "Idle");
    // The jump state carries the body along its curve to the landing point and ends the jump.
    controller->AddState("Jump", 0.6f, false, "Jump")
        .hooks.push_back(std::make_shared<QuibblyJumpBehavior>());
    controller->AddState("Fall", 1.0f, true, "Fall");
    using platform::ConditionMode;
    // One threshold serves both directions: a gait of 0.3 settles in idle and 0.8 in locomotion.
    // Separate values would leave either a band where both transitions hold or one where neither
    // does.
    const float walking = 0.5f;
    controller->AddTransition("Idle", "Locomotion",
                              {{ConditionMode::Greater, Animal::kGaitParameter, walking}});
    controller->AddTransition("Locomotion", "Idle", {{ConditionMode::Less, Animal::kGaitParameter, walking}});
    // An action, a jump or a fall can start from standing or walking. There is no such transition
    // out of the action state, so a jump asked for in the middle of an action has to wait until
    // the action has returned to idle.
    for (const char* from : {"Idle", "Locomotion"}) {
        controller->AddTransition(from, "Action", {{ConditionMode::If, Animal::kActionParameter, 0.0f}});
        controller->AddTransition(from, "Jump", {{ConditionMode::If, Animal::kJumpParameter, 0.0f}});
        controller->AddTransition(from, "Fall", {{ConditionMode::If, Animal::kFallParameter, 0.0f}});
    }
    // Every action plays once and ends in idle; a jump lands, a fall ends on the ground.
    controller->AddTransition("Action", "Idle").hasExitTime = true;
    // No transition leads into the pose state, so it has to be entered by its name; this one is
    // just the way out when the two seconds are over.
    controller->AddTransition(QuibblyRabbit::kPoseAnimatorState, "Idle").hasExitTime = true;
    controller->AddTransition("Jump", "Idle").hasExitTime = true;
    // A fall has no set length, so unlike the action and the jump it ends when its flag is cleared
    // and not at an exit time.
    controller->AddTransition("Fall", "Idle", {{ConditionMode::IfNot, Animal::kFallParameter, 0.0f}});
    return controller;
}

// The twelve everyday coats, all browns but far enough apart to tell two rabbits apart across the
// room: from dark chocolate to cream, in the order of the skin index.
const platform::Color kEverydayCoats[RabbitAppearance::REGULAR_MATERIAL_SIZE] = {
    {0.36f, 0.22f, 0.13f, 1.0f},  // chocolate
    {0.86f, 0.72f, 0.52f, 1.0f},  // sand
    {0.55f, 0.30f, 0.16f, 1.0f},  // chestnut
    {0.94f, 0.88f, 0.74f, 1.0f},  // cream
    {0.72f, 0.45f, 0.24f, 1.0f},  // cinnamon
    {0.52f, 0.45f, 0.40f, 1.0f},  // grey-brown
    {0.80f, 0.58f, 0.33f, 1.0f},  // caramel
    {0.45f, 0.18f, 0.12f, 1.0f},  // mahogany
    {0.90f, 0.66f, 0.44f, 1.0f},  // fawn
    {0.28f, 0.18f, 0.12f, 1.0f},  // dark walnut
    {0.85f, 0.62f, 0.25f, 1.0f},  // honey
    {0.62f, 0.50f, 0.30f, 1.0f},  // hazel
};

// The everyday coats, then sixteen wild ones for the magic food's temporary looks.
std::vector<std::shared_ptr<platform::Material>> RabbitSkins() {
    // A skin index is a position in this list, so the order matters and new coats must not be
    // slipped in between. The wild skins are named after the loop index, which matches their
    // position as long as the wild range starts right after the last everyday coat.
    std::vector<std::shared_ptr<platform::Material>> skins;
    for (const platform::Color& coat : kEverydayCoats) {
        auto skin = std::make_shared<platform::Material>();
        skin->name = "RabbitSkin" + std::to_string(skins.size());
        skin->SetColor("_Color", coat);
        skins.push_back(skin);
    }
    const int count = RabbitAppearance::CRAZY_MATERIAL_START_INDEX + RabbitAppearance::CRAZY_MATERIAL_SIZE;
    for (int i = RabbitAppearance::CRAZY_MATERIAL_START_INDEX; i < count; ++i) {
        auto skin = std::make_shared<platform::Material>();
        skin->name = "RabbitSkin" + std::to_string(i);
        // Red rises with the index while green falls by the same amount, and blue stays at 0.8.
        // For index 12 of 28 the shade is 0.43, which gives a colour of about (0.43, 0.57, 0.8).
        const float shade = static_cast<float>(i) / static_cast<float>(count);
        skin->SetColor("_Color", platform::Color(shade, 1.0f - shade, 0.8f, 1.0f));
        skins.push_back(skin);
    }
    return skins;
}

// Adds the body and head and returns the head, since the hat, the carried props and the sound
// source hang on it. The caller must have added the LookAt already, because its Head is filled in
// here.
platform::Entity* BuildBody(platform::Entity* rabbit, FerroweAnimations::LookAt& look) {
    platform::Entity* body = platform::Entity::Create("Body", rabbit);
    // The cube is 0.2 high with its centre at 0.1, so the body stands on the rabbit's origin and
    // reaches from 0 to 0.2, the same box as the collider in BuildRabbit.
    body->SetLocalPosition({0.0f, 0.1f, 0.0f});
    body->SetLocalScale({0.2f, 0.2f, 0.3f});
    // A skinned renderer draws its own mesh, never a mesh filter's.
    auto* skin = body->AddComponent<platform::SkinnedMeshRenderer>();
    skin->SetSharedMesh(platform::Mesh::CreateCube());
    skin->SetBlendShapeCount(RabbitAppearance::BLENDSHAPES_SIZE);
    // The renderer starts on the first skin, the chocolate coat, and the material changer gets the
    // whole list to choose from by index.
    std::vector<std::shared_ptr<platform::Material>> skins = RabbitSkins();
    skin->SetSharedMaterials({skins.front()});
    rabbit->AddComponent<FerroweAnimations::BlendShape>()->Meshes.push_back({skin, {}});
    rabbit->AddComponent<FerroweAnimations::MaterialChanger>()->materialList.push_back(
        {"Coat", skin, 0, skins, 0});

    // The head is a child of the rabbit and not of the body, whose uneven scale would stretch it.
    // It spans 0.18 to 0.30 in height, so it overlaps the top of the body by 2 cm.
    platform::Entity* head = Cube("Head", rabbit, {0.0f, 0.24f, 0.14f}, {0.12f, 0.12f, 0.12f});
    // Ear positions and sizes are in head units: 1.2 times 0.12 makes an ear about 14 cm tall, and
    // its lower end sinks about 1 cm into the head so that no gap shows.
    Cube("LeftEar", head, {-0.25f, 1.0f, 0.0f}, {0.25f, 1.2f, 0.15f});
    Cube("RightEar", head, {0.25f, 1.0f, 0.0f}, {0.25f, 1.2f, 0.15f});
    look.Head = head;
    return head;
}

platform::Entity* BuildRabbit() {
    platform::Entity* rabbit = platform::Entity::Create(kPetRabbitTemplate);
    rabbit->AddComponent<platform::relay::NetworkView>();
    auto* sync = rabbit->AddComponent<platform::relay::TransformSync>();
    sync->m_SynchronizePosition = true;
    sync->m_SynchronizeRotation = true;
    // Scale is sent as well, so a copy grows and shrinks with its owner's rabbit. The hole has no
    // TransformSync and goes without this.
    sync->m_SynchronizeScale = true;
    rabbit->AddComponent<platform::Animator>()->SetController(RabbitAnimatorController());
    // A copy's walk follows the owner's gait.
    rabbit->AddComponent<platform::relay::AnimatorSync>()->m_SynchronizeFloatParameters = true;
    auto* body = rabbit->AddComponent<platform::Rigidbody>();
    body->SetMass(1.5f);
    rabbit->AddComponent<platform::BoxCollider>(glm::vec3(0.2f, 0.2f, 0.3f), glm::vec3(0.0f, 0.1f, 0.0f));

    rabbit->AddComponent<Animal>();
    auto* control = rabbit->AddComponent<FerroweAnimations::AnimalAIControl>();
    // The same 0.3 as the agent's own stopping distance below. The value is set in two places, so
    // a change to one leaves the other behind.
    control->stoppingDistance = 0.3f;
    auto* look = rabbit->AddComponent<FerroweAnimations::LookAt>();
    platform::Entity* head = BuildBody(rabbit, *look);

    platform::Entity* agentObject = platform::Entity::Create("NavAgent", rabbit);
    auto* agent = agentObject->AddComponent<platform::NavigationAgent>();
    agent->m_Speed = 1.0f;
    agent->m_StoppingDistance = 0.3f;
    // The rabbit's size for the studio's placement checks.
    platform::Entity::Create("Min", rabbit)->SetLocalPosition({-0.1f, 0.0f, -0.15f});
    // With Min this encloses the body and the head exactly: the front is the head's, 0.14 plus
    // 0.06, and the top is 0.24 plus 0.06. The ears, which reach about 0.43, are left out.
    platform::Entity::Create("Max", rabbit)->SetLocalPosition({0.1f, 0.3f, 0.2f});

    rabbit->AddComponent<NetworkScaleController>();
    rabbit->AddComponent<JumpManager>();
    rabbit->AddComponent<QuibblyPathNavigator>();
    auto* idea = rabbit->AddComponent<IdeaIndicator>();
    // At 0.45 the cue floats just above the ear tips at about 0.43.
    platform::Entity* cue = Cube("IdeaCue", rabbit, {0.0f, 0.45f, 0.1f}, {0.05f, 0.05f, 0.05f});
    auto* light = cue->AddComponent<platform::Light>();
    light->type = platform::LightType::Point;
    light->range = 0.05f;
    idea->IdeaObject = cue;
    idea->PointLight = light;

    auto* quibbly = rabbit->AddComponent<QuibblyRabbit>();
    quibbly->ExitWorldActionTrigger = kExitWorld;
    quibbly->BornActionTrigger = kBorn;
    quibbly->EnterWorldActionTrigger = kEnterWorld;
    quibbly->HopActionTrigger = kHop;
    quibbly->QuorvelActionTrigger = kQuorvel;
    quibbly->PlayDeadActionTrigger = kPlayDead;
    quibbly->SleepActionTrigger = kSleep;
    quibbly->DigActionTrigger = kDig;
    quibbly->HatAttachmentPoint = platform::Entity::Create("HatAttachmentPoint", head);
    // In head units: 0.6 times 0.12 puts the point 7.2 cm above the head's centre, about 1 cm
    // above its top.
    quibbly->HatAttachmentPoint->SetLocalPosition({0.0f, 0.6f, 0.0f});
    quibbly->MagnetTarget = platform::Entity::Create("MagnetTarget", rabbit);
    // This parent is the unscaled rabbit, so 0.3 is in metres and level with the top of the head.
    quibbly->MagnetTarget->SetLocalPosition({0.0f, 0.3f, 0.0f});
    quibbly->CarryTransform = platform::Entity::Create("CarryTransform", head);
    quibbly->PoseObjectParent = platform::Entity::Create("PoseObjectParent", rabbit);
    // Beside the rabbit's front paws, where a basket or a cup stands on the floor.
    quibbly->PoseObjectParent->SetLocalPosition({0.22f, 0.0f, 0.12f});
    quibbly->QuorvelSoundSourceTransform = head;
    // What the rabbit carries in its mouth looks like what was thrown, at the same size (the head is
    // 12 cm across): a carrot pointing ahead, the toy held across.
    quibbly->PreaffixedCarrot =
        Coloured(Cube("PreaffixedCarrot", head, {0.0f, -0.3f, 0.9f}, {0.42f, 0.42f, 1.67f}), "CarriedCarrot",
                 {0.95f, 0.5f, 0.1f, 1.0f});
    // The sizes are divided by the head's scale: 2.5 times 0.12 is 0.3 and 0.33 times 0.12 is
    // about 0.04, the toy's stick. The carrot's 1.67 comes to 0.2 in the same way. If the head is
    // resized, these have to be worked out again.
    quibbly->PreaffixedFetchObject =
        Coloured(Cube("PreaffixedFetchObject", head, {0.0f, -0.3f, 0.6f}, {2.5f, 0.33f, 0.33f}), "CarriedToy",
                 {0.2f, 0.4f, 0.9f, 1.0f});
    // Both props are part of the rabbit from the start and stay hidden until one is carried, so
    // nothing has to be made at that moment.
    quibbly->PreaffixedCarrot->SetActive(false);
    quibbly->PreaffixedFetchObject->SetActive(false);
    // Gives the field an object before anything has been picked up; the toy it points to is still
    // hidden.
    quibbly->inMouthObject = quibbly->PreaffixedFetchObject;
    quibbly->SkinChangeParticleEffectPrefab = kPetSkinEffectTemplate;
    quibbly->EasterBasketPrefab = kPetEasterBasketTemplate;
    quibbly->AwardPrefab = kPetAwardTemplate;
    // No hat comes first, so the list holds four entries: this one, then the three of kHats in
    // their order.
    quibbly->WardrobeChoices.Hats.push_back({Hat::NONE_ID, ""});
    for (const HatEntry& hat : kHats) {
        quibbly->WardrobeChoices.Hats.push_back({hat.id, HatTemplate(hat)});
    }
    return rabbit;
}

// Each device scales its own copy of the hole, so nothing of it is synchronised.
platform::Entity* BuildHole() {
    platform::Entity* hole = platform::Entity::Create(kPetHoleTemplate);
    hole->AddComponent<platform::relay::NetworkView>();
    hole->AddComponent<NetworkScaleController>();
    auto* controller = hole->AddComponent<RabbitHoleController>();
    // The hole opens and closes in width and depth alone. Height stays at 1 throughout, so the
    // opening keeps its 4 mm thickness while its sides go from 0.35 times 0.05, under 2 cm, to the
    // full 35 cm.
    controller->startingScale = glm::vec3(0.05f, 1.0f, 0.05f);
    controller->fullScale = glm::vec3(1.0f, 1.0f, 1.0f);
    controller->disappearScale = glm::vec3(0.05f, 1.0f, 0.05f);
    // Raised by half its thickness, so its underside lies level with the floor and does not sink
    // into it.
    Cube("Opening", hole, {0.0f, 0.002f, 0.0f}, {0.35f, 0.004f, 0.35f});
    return hole;
}

platform::Entity* BuildSkinChangeEffect() {
    platform::Entity* effect = platform::Entity::Create(kPetSkinEffectTemplate);
    auto* sparkles = effect->AddComponent<platform::ParticleSystem>();
    sparkles->duration = 1.0f;
    sparkles->loop = false;
    return effect;
}

// The shape must already carry a MeshRenderer, as a Cube does. Each call makes a new material, so
// recolouring one shape leaves the others alone, even where two share a name such as "Gold".
// Returning the shape lets a call wrap Cube directly.
platform::Entity* Coloured(platform::Entity* shape, const char* name, const platform::Color& color) {
    auto material = std::make_shared<platform::Material>();
    material->name = name;
    material->SetColor("_Color", color);
    shape->GetComponent<platform::MeshRenderer>()->SetSharedMaterials({material});
    return shape;
}

// A wicker basket with a few painted eggs, about a rabbit's height.
platform::Entity* BuildEasterBasket() {
    platform::Entity* basket = platform::Entity::Create(kPetEasterBasketTemplate);
    Coloured(Cube("Basket", basket, {0.0f, 0.07f, 0.0f}, {0.22f, 0.14f, 0.18f}), "Wicker",
             {0.72f, 0.52f, 0.28f, 1.0f});
    Coloured(Cube("Handle", basket, {0.0f, 0.2f, 0.0f}, {0.02f, 0.14f, 0.02f}), "WickerHandle",
             {0.62f, 0.42f, 0.2f, 1.0f});
    const platform::Color eggs[] = {
        {0.95f, 0.4f, 0.5f, 1.0f}, {0.4f, 0.7f, 0.95f, 1.0f}, {0.95f, 0.85f, 0.3f, 1.0f}};
    // The count must match the eggs array. The eggs stand at -0.06, 0 and 0.06, and at 5 cm wide
    // they leave 1 cm between them. Their lower ends at 0.125 dip below the basket's top at 0.14,
    // so they look as if they lie in it.
    for (int egg = 0; egg < 3; ++egg) {
        platform::Entity* shape = platform::Entity::Create("Egg" + std::to_string(egg), basket);
        shape->SetLocalPosition({-0.06f + 0.06f * static_cast<float>(egg), 0.16f, 0.0f});
        shape->SetLocalScale({0.05f, 0.07f, 0.05f});
        shape->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
        shape->AddComponent<platform::MeshRenderer>();
        Coloured(shape, "Egg", eggs[egg]);
    }
    return basket;
}

// A gold cup on a dark base.
platform::Entity* BuildAward() {
    // The three parts stack without gaps: the base ends at 0.04, the stem runs from there to 0.12
    // and the cup from there to 0.22. Changing one height means moving the parts above it.
    platform::Entity* award = platform::Entity::Create(kPetAwardTemplate);
    Coloured(Cube("Base", award, {0.0f, 0.02f, 0.0f}, {0.12f, 0.04f, 0.12f}), "AwardBase",
             {0.2f, 0.15f, 0.1f, 1.0f});
    Coloured(Cube("Stem", award, {0.0f, 0.08f, 0.0f}, {0.03f, 0.08f, 0.03f}), "Gold",
             {0.95f, 0.78f, 0.2f, 1.0f});
    Coloured(Cube("Cup", award, {0.0f, 0.17f, 0.0f}, {0.12f, 0.1f, 0.12f}), "Gold",
             {0.95f, 0.78f, 0.2f, 1.0f});
    return award;
}

platform::Entity* BuildHat(const HatEntry& hat) {
    platform::Entity* worn = platform::Entity::Create(hat.name);
    // The cube spans 0 to 0.6 above the hat's root, so the root marks the brim and can be placed
    // straight on the attachment point. Hung under the head at scale 1, its width of 0.8 becomes
    // 9.6 cm, a little narrower than the head.
    platform::Entity* shape = Cube("Shape", worn, {0.0f, 0.3f, 0.0f}, {0.8f, 0.6f, 0.8f});
    auto material = std::make_shared<platform::Material>();
    material->name = hat.name;
    material->SetColor("_Color", hat.color);
    shape->GetComponent<platform::MeshRenderer>()->SetSharedMaterials({material});
    return worn;
}

// A carrot: an orange root with a green top, about 20 cm long.
void CarrotLook(platform::Entity* carrot) {
    Coloured(Cube("Root", carrot, {0.0f, 0.0f, 0.0f}, {0.05f, 0.05f, 0.2f}), "CarrotRoot",
             {0.95f, 0.5f, 0.1f, 1.0f});
    // The leaves sit at the back and overlap the root by half a centimetre, from -0.145 to -0.095,
    // so the tip points along positive z.
    Coloured(Cube("Leaves", carrot, {0.0f, 0.0f, -0.12f}, {0.04f, 0.06f, 0.05f}), "CarrotLeaves",
             {0.2f, 0.7f, 0.2f, 1.0f});
}

// A short blue stick with yellow ends, easy to see on the floor.
void FetchToyLook(platform::Entity* toy) {
    Coloured(Cube("Stick", toy, {0.0f, 0.0f, 0.0f}, {0.3f, 0.04f, 0.04f}), "ToyStick",
             {0.2f, 0.4f, 0.9f, 1.0f});
    // Each end cap reaches from 0.145 to 0.175, so it overlaps the stick's end at 0.15 and no gap
    // shows.
    for (float end : {-0.16f, 0.16f}) {
        Coloured(Cube("End", toy, {end, 0.0f, 0.0f}, {0.03f, 0.06f, 0.06f}), "ToyEnd",
                 {0.95f, 0.85f, 0.2f, 1.0f});
    }
}

// A spotted mushroom that gives the rabbits who eat it a wild look for a while.
void MagicFoodLook(platform::Entity* food) {
    // The stalk runs from -0.05 to 0.01 and the cap from there to 0.05. The whole is 0.1 high and
    // centred on the origin, which matches the size BuildMagicFood sets.
    Coloured(Cube("Stalk", food, {0.0f, -0.02f, 0.0f}, {0.04f, 0.06f, 0.04f}), "MushroomStalk",
             {0.95f, 0.92f, 0.85f, 1.0f});
    Coloured(Cube("Cap", food, {0.0f, 0.03f, 0.0f}, {0.12f, 0.04f, 0.12f}), "MushroomCap",
             {0.75f, 0.2f, 0.8f, 1.0f});
}

platform::Entity* BuildCarrot() {
    ThrowableTemplate::Settings settings;
    settings.kind = ObjectType::Carrot;
    // Equal to the root cube in CarrotLook, without the leaves; keep the two in step when the
    // carrot is resized.
    settings.size = {0.05f, 0.05f, 0.2f};
    platform::Entity* carrot = ThrowableTemplate::Build(kPetCarrotTemplate, settings);
    CarrotLook(carrot);
    return carrot;
}

platform::Entity* BuildFetchToy() {
    ThrowableTemplate::Settings settings;
    settings.kind = ObjectType::FetchToy;
    settings.size = {0.3f, 0.04f, 0.04f};
    // The toy sets its own mass and throw force, while the carrot and the magic food keep the
    // defaults of Settings.
    settings.mass = 0.3f;
    settings.throwForce = {35.0f, 60.0f};
    platform::Entity* toy = ThrowableTemplate::Build(kPetFetchToyTemplate, settings);
    FetchToyLook(toy);
    return toy;
}

platform::Entity* BuildMagicFood() {
    ThrowableTemplate::Settings settings;
    settings.kind = ObjectType::MagicFood;
    // The magic food is eaten for its effect and not brought back, so it is marked as not
    // fetchable.
    settings.fetchable = false;
    settings.eatenForALook = true;
    settings.size = {0.12f, 0.1f, 0.12f};
    platform::Entity* food = ThrowableTemplate::Build(kPetMagicFoodTemplate, settings);
    MagicFoodLook(food);
    return food;
}

// What waits in the launch pad: the object's look alone, turning slowly on show.
platform::Entity* BuildPreview(const char* name, void (*look)(platform::Entity*)) {
    // The look functions need nothing but an entity to hang their shapes on, so a bare one will do
    // here, without the throwable's settings.
    platform::Entity* preview = platform::Entity::Create(name);
    look(preview);
    preview->AddComponent<LaunchableRotator>();
    return preview;
}

// Letters 12 cm high; the root's own renderer draws nothing but counts for the word's bounds.
platform::Entity* BuildWord() {
    platform::Entity* word = platform::Entity::Create(kPetWordTemplate);
    word->SetLayer(platform::LayerMask::NamedLayer(kPetWordLayer));
    word->AddComponent<platform::MeshRenderer>();
    word->AddComponent<platform::TextMesh>()->SetCharacterSize(0.15f);
    auto* letters = word->AddComponent<SimpleHelveticaWord>();
    auto material = std::make_shared<platform::Material>();
    material->name = "WordLetter";
    letters->LetterMaterials.push_back(material);
    return word;
}

}  // namespace

// Must run before any of these names is instantiated; RegisterPetTemplates calls it along with its
// own registrations.
void RegisterPetRabbitTemplates() {
    // Each person brings one rabbit with its two holes; a few dress-up sparkles may overlap.
    platform::TemplateRegistry::Register(kPetRabbitTemplate, BuildRabbit, 1);
    platform::TemplateRegistry::Register(kPetHoleTemplate, BuildHole, 2);
    platform::TemplateRegistry::Register(kPetSkinEffectTemplate, BuildSkinChangeEffect, 8);
    platform::TemplateRegistry::Register(kPetEasterBasketTemplate, BuildEasterBasket);
    platform::TemplateRegistry::Register(kPetAwardTemplate, BuildAward);
    for (const HatEntry& hat : kHats) {
        // Capturing by reference works because hat refers to an element of kHats, which lives as
        // long as the program. A temporary or local list would leave the stored builder with a
        // dangling reference.
        platform::TemplateRegistry::Register(HatTemplate(hat), [&hat] { return BuildHat(hat); });
    }
    platform::TemplateRegistry::Register(kPetCarrotTemplate, BuildCarrot);
    platform::TemplateRegistry::Register(kPetFetchToyTemplate, BuildFetchToy);
    platform::TemplateRegistry::Register(kPetMagicFoodTemplate, BuildMagicFood);
    platform::TemplateRegistry::Register(kPetWordTemplate, BuildWord);
    // A registered builder takes no arguments, so the lambda fixes the name and the look. Its name
    // must be the one it is registered under.
    platform::TemplateRegistry::Register(kPetCarrotPreviewTemplate,
                                         [] { return BuildPreview(kPetCarrotPreviewTemplate, CarrotLook); });
    platform::TemplateRegistry::Register(
        kPetFetchToyPreviewTemplate, [] { return BuildPreview(kPetFetchToyPreviewTemplate, FetchToyLook); });
    platform::TemplateRegistry::Register(kPetMagicFoodPreviewTemplate, [] {
        return BuildPreview(kPetMagicFoodPreviewTemplate, MagicFoodLook);
    });
}

}  // namespace tessel::scenes

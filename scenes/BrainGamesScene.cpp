/*
 * Assembles the brain-games hub from code: the seat, the sounds, the account holder, the
 * environments and two world canvases that share one place in front of the user.
 * BuildBrainGamesScene runs the helpers in dependency order, and VarnesseHandler ends up holding
 * the canvases, environments, sky and dissolve sphere. A category button points at the
 * GameSelectionCanvas and names its list; a tile in that list carries the template name of its
 * game. The numeric value of GameList ties the category table, the buttons and the tile lists
 * together, so their order has to agree.
 */
#include "scenes/BrainGamesScene.h"

#include <array>
#include <memory>
#include <string>

#include "app/feedback/TesselHapticsController.h"
#include "app/ui/Builder.h"
#include "braingames/frame/account/Web.h"
#include "braingames/frame/hub/BrainSoundManager.h"
#include "braingames/frame/hub/CategoryButtonHandler.h"
#include "braingames/frame/hub/DissolveSphere.h"
#include "braingames/frame/hub/GameLogoObject.h"
#include "braingames/frame/hub/GameSelectionCanvas.h"
#include "braingames/frame/hub/SoundManager.h"
#include "braingames/frame/hub/VarnesseHandler.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "braingames/frame/scores/ThriveloData.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGameTemplates.h"
#include "scenes/BrainGamesAccount.h"
#include "scenes/BrainGamesLauncher.h"
#include "scenes/CameraRigBuilder.h"

namespace tessel::scenes {
namespace {

using platform::Color;
using platform::Entity;

// The canvases stand 2 m ahead of the seat at eye height; one canvas unit is 2.5 mm.
constexpr glm::vec3 kCanvasPosition{0.0f, 1.45f, 2.0f};
constexpr float kCanvasScale = 0.0025f;
// In canvas units: at 2.5 mm each this is 2.25 m wide and 1.4 m high.
constexpr glm::vec2 kCanvasSize{900, 560};

// Ties one GameList value to what the user sees of it; the title also becomes the button's entity
// name and, with "Games" added, the name of its tile list.
struct Category {
    GameList list;
    const char* title;
    Color color;
};
// The position in this table must equal the numeric value of the entry's GameList, because
// BuildTileLists adds the containers in table order and then indexes them by that value. Memory,
// for example, stands third and its list is container 2. A new category also needs a larger
// tilesInList and a case in ListOf.
constexpr std::array<Category, 6> kCategories = {{
    {GameList::Speed, "Speed", Color(0.95f, 0.55f, 0.20f, 1)},
    {GameList::Focus, "Focus", Color(0.30f, 0.60f, 0.95f, 1)},
    {GameList::Memory, "Memory", Color(0.66f, 0.42f, 0.90f, 1)},
    {GameList::Logic, "Logic", Color(0.25f, 0.75f, 0.45f, 1)},
    {GameList::Language, "Language", Color(0.90f, 0.30f, 0.40f, 1)},
    {GameList::Visual, "Visual", Color(0.95f, 0.80f, 0.25f, 1)},
}};

// Maps the score data's category to the hub's list by name, so the two enums may number their
// values differently.
GameList ListOf(ThriveloData::ThriveloCognitiveCategory category) {
    using C = ThriveloData::ThriveloCognitiveCategory;
    switch (category) {
        case C::Speed:
            return GameList::Speed;
        case C::Focus:
            return GameList::Focus;
        case C::Memory:
            return GameList::Memory;
        case C::Logic:
            return GameList::Logic;
        case C::Language:
            return GameList::Language;
        case C::Visual:
            // Visual leaves the switch and shares the return below with values outside the enum,
            // so every path has a result. With no default label, a compiler that warns about
            // unhandled enumerators can point out a new category.
            break;
    }
    return GameList::Visual;
}

// Shared by the helpers below. It takes the viewing distance from the canvas position, so moving
// the canvases in depth tells the kit as well.
const kit::Builder kKit({kCanvasScale, kCanvasPosition.z});

Entity* UiObject(const std::string& name, Entity* parent, glm::vec2 size, glm::vec2 position) {
    return kKit.Element(name, parent, size, position);
}

platform::ui::Text* Label(Entity* parent, const std::string& text, glm::vec2 size, kit::TextRole role,
                          kit::Tone tone = kit::Tone::Backdrop) {
    return kKit.Label("Label", parent, text, size, {0, 0}, role, tone);
}

platform::ui::CanvasGroup* WorldCanvas(const char* name, bool shown) {
    Entity* object = kKit.WorldCanvas(name, nullptr, kCanvasSize, kCanvasPosition);
    kKit.Panel("Backdrop", object, kCanvasSize, {0, 0}, kit::Tone::Backdrop);
    auto* group = object->AddComponent<platform::ui::CanvasGroup>();
    // Both canvases stand in the same place, so the one not shown must also stop taking rays, or
    // it would catch the pointer meant for the other. It stays an active entity; its CanvasGroup
    // alone hides it.
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
    return group;
}

template <typename C>
void TextButton(const char* name, Entity* parent, glm::vec2 position, C* handler, void (C::*member)()) {
    // The name serves as entity name and as caption, so changing the wording also changes the name
    // by which the tests find the button.
    kKit.TextButton(name, parent, name, {180, 60}, position, kit::TextRole::Body)
        ->onClick.Add(handler, member);
}

// Three rows of two round buttons, each named after its category.
void BuildCategoryButtons(Entity* canvas, GameSelectionCanvas* selection) {
    for (size_t i = 0; i < kCategories.size(); ++i) {
        const Category& category = kCategories[i];
        // Even indices go left and odd ones right, with a new row every two: Logic, index 3, lands
        // at x = 140 and y = 170 - 140 = 30.
        const glm::vec2 position{i % 2 == 0 ? -140.0f : 140.0f, 170.0f - 140.0f * static_cast<float>(i / 2)};
        Entity* button = UiObject(category.title, canvas, {120, 120}, position);
        auto* ellipse = button->AddComponent<platform::ui::EllipseShape>();
        ellipse->SetFillColor(category.color);
        ellipse->SetDrawOutline(true);
        ellipse->SetOutlineWidth(6.0f);
        ellipse->SetOutlineColor(Color::White());
        auto* handler = button->AddComponent<varnesse::dlc::CategoryButtonHandler>();
        handler->associatedGames = category.list;
        handler->selectionCanvas = selection;
        handler->associatedColor = category.color;
        // The same white as the outline set above; the two have to agree for the button to look
        // alike before and after a hover.
        handler->normalOutline = Color::White();
        handler->hoverOutline = kit::Style::Button;
        // Centred 80 units below the button's middle: the circle ends at 60 and the caption is 40
        // high, so its top edge just meets the circle.
        Label(button, category.title, {160, 40}, kit::TextRole::Body)
            ->entity()
            ->GetComponent<platform::ui::RectTransform>()
            ->SetAnchoredPosition({0, -80});
    }
}

// One list of tiles per category, in the order of GameList, all hidden until a category is picked.
void BuildTileLists(Entity* canvas, GameSelectionCanvas& selection) {
    // Tiles placed so far in each list; the count gives the next tile its grid cell.
    std::array<int, 6> tilesInList{};
    for (const Category& category : kCategories) {
        Entity* list = UiObject(std::string(category.title) + "Games", canvas, {800, 360}, {0, -40});
        list->SetActive(false);
        selection.gameContainers.emplace_back(list);
    }
    for (const BrainGameEntry& game : BrainGames()) {
        auto category = ThriveloData::CategoryOf(game.gameId);
        // A game id without a category goes to the Visual list instead of being dropped.
        const auto list = static_cast<size_t>(category ? ListOf(*category) : GameList::Visual);
        const int index = tilesInList[list]++;
        // Four columns 180 units apart, rows 170 apart: index 5 is column 1 of row 1, at x = -90
        // and y = -70. Tiles are 150 square and the list is 360 high around its centre, so two
        // rows, eight tiles, fit inside it.
        const glm::vec2 position{-270.0f + 180.0f * static_cast<float>(index % 4),
                                 100.0f - 170.0f * static_cast<float>(index / 4)};
        Entity* tile =
            UiObject(game.title + "Tile", selection.gameContainers[list].Get(), {150, 150}, position);
        tile->AddComponent<platform::ui::Image>()->SetColor(kit::Style::Surface);
        // Lets physics rays meet the tile; it has the tile's size in canvas units and a little
        // depth.
        tile->AddComponent<platform::BoxCollider>(glm::vec3(150, 150, 10));
        // The logo refers to its game by template name; the title serves just the caption and the
        // entity name.
        tile->AddComponent<GameLogoObject>()->gameReference = game.templateName;
        Label(tile, game.title, {150, 40}, kit::TextRole::Small, kit::Tone::Surface);
    }
}

GameSelectionCanvas* BuildSelectionCanvas(platform::ui::CanvasGroup* group, VarnesseHandler* hub) {
    Entity* canvas = group->entity();
    // Sits on the same entity as the hub's CanvasGroup, so either can be reached from the other
    // through the entity.
    auto* selection = canvas->AddComponent<GameSelectionCanvas>();
    Entity* bar = UiObject("TitleBar", canvas, {900, 80}, {0, 240});
    selection->_rectangle = bar->AddComponent<platform::ui::RectangleShape>();
    // Dark words: the bar takes the light colour of the category picked.
    selection->titleName = Label(bar, "", {600, 70}, kit::TextRole::Title, kit::Tone::Button);
    BuildTileLists(canvas, *selection);
    TextButton("Back", canvas, {0, -240}, hub, &VarnesseHandler::MoveToHub);
    return selection;
}

// Two separate holders: one has the games' music and button click, the other the hub's click and
// hover sounds. The hub's music is in neither; it plays from a source on the VarnesseHandler
// entity.
void BuildSounds() {
    Entity* sounds = Entity::Create("SoundManager");
    auto* holder = sounds->AddComponent<varnesse::SoundManager>();
    holder->bgAudio = Entity::Create("GameMusic", sounds)->AddComponent<platform::AudioSource>();
    holder->bgAudio->loop = true;
    holder->bgAudio->playOnAwake = true;
    holder->bgAudio->SetEnabled(false);  // the game menu starts it
    for (const char* name : {"GameMusic1", "GameMusic2", "GameMusic3"}) {
        holder->musicClips.push_back(std::make_shared<platform::AudioClip>(name, 95.0f));
    }
    holder->buttonAudioSource = Entity::Create("GameButtons", sounds)->AddComponent<platform::AudioSource>();
    holder->buttonClickClip = std::make_shared<platform::AudioClip>("GameClick", 0.1f);

    Entity* hubSounds = Entity::Create("BrainSoundManager");
    auto* brain = hubSounds->AddComponent<BrainSoundManager>();
    brain->buttonAudioSource = hubSounds->AddComponent<platform::AudioSource>();
    brain->buttonClickClip = std::make_shared<platform::AudioClip>("HubClick", 0.1f);
    brain->buttonHoverClip = std::make_shared<platform::AudioClip>("HubHover", 0.08f);
}

constexpr const char* kNewBestEffect = "NewBestEffect";

// A burst of sparks in the buttons' yellow over the game when a play beats the user's best score.
// It plays once and stays with the game's object, which takes it away when the game goes.
void RegisterNewBestEffect() {
    platform::TemplateRegistry::Register(kNewBestEffect, [] {
        Entity* root = Entity::Create(kNewBestEffect);
        root->SetLocalPosition({0.0f, 0.6f, 0.0f});
        auto* sparks = root->AddComponent<platform::ParticleSystem>();
        sparks->loop = false;
        sparks->duration = 2.0f;
        // No steady stream: with a rate of zero the 60 particles of the burst are the whole
        // effect.
        sparks->rateOverTime = 0.0f;
        sparks->burstCount = 60;
        auto material = std::make_shared<platform::Material>("Particles/Unlit");
        material->SetColor(kit::Style::Button);
        root->AddComponent<platform::ParticleSystemRenderer>()->SetSharedMaterial(material);
        return root;
    });
}

void BuildAccountHolder() {
    // Registered before ScoreSender is given the name, so the name already resolves when a first
    // score arrives.
    RegisterNewBestEffect();
    Entity* holder = Entity::Create("Main");
    holder->AddComponent<Web>();
    holder->AddComponent<ScoreSender>()->highScoreAdditional = kNewBestEffect;
    holder->AddComponent<Main>();
    holder->AddComponent<TesselHapticsController>();
}

void BuildEnvironments(VarnesseHandler& hub) {
    hub.brainEnvironment = Entity::Create("BrainEnvironment");
    for (const char* name : {"ForestEnvironment", "BeachEnvironment", "SpaceEnvironment"}) {
        hub.tovanicEnvironments.emplace_back(Entity::Create(name));
    }
    // Kept by the hub as well as set in RenderSettings: the current skybox is null during a game,
    // and this reference is what remains to put the sky back.
    hub.skyboxMaterial = std::make_shared<platform::Material>("Skybox/Brain");
    platform::RenderSettings::Current().skybox = hub.skyboxMaterial;
}

// Closed (0) when the scene opens; it dissolves 2 s later.
DissolveSphere* BuildDissolveSphere(Entity* rig) {
    // A child of the eye anchor, so it stays around the view as the head moves.
    Entity* sphere = Entity::Create("DissolveSphere", rig->FindChild("TrackingSpace/CenterEyeAnchor"));
    auto* renderer = sphere->AddComponent<platform::MeshRenderer>();
    auto material = std::make_shared<platform::Material>("Dissolve");
    // Set before the sphere's behaviour is added, so the sphere never shows another amount first.
    material->SetFloat(DissolveSphere::kDissolveAmount, 0.0f);
    renderer->SetSharedMaterial(material);
    return sphere->AddComponent<DissolveSphere>();
}

}  // namespace

// The order carries dependencies: the dissolve sphere needs the rig's eye, the selection canvas
// needs the hub for its Back button, and the category buttons need the selection canvas they fill.
void BuildBrainGamesScene() {
    Entity* rig = BuildTableSeat();
    BuildAccountHolder();
    BuildSounds();
    AddAccountPanel();
    AddCategoryBalls();

    Entity* hubObject = Entity::Create("VarnesseHandler");
    auto* hub = hubObject->AddComponent<VarnesseHandler>();
    hub->musicSource = hubObject->AddComponent<platform::AudioSource>();
    hub->musicSource->clip = std::make_shared<platform::AudioClip>("HubMusic", 120.0f);
    hub->musicSource->loop = true;
    hub->musicSource->playOnAwake = true;
    hub->musicSource->volume = VarnesseHandler::kHubMusicVolume;
    BuildEnvironments(*hub);
    hub->sphereDissolve = BuildDissolveSphere(rig);

    // Just one of the two starts shown, since they overlap completely.
    hub->categorySelection = WorldCanvas("CategoryCanvas", true);
    hub->gameSelection = WorldCanvas("GameSelectionCanvas", false);
    GameSelectionCanvas* selection = BuildSelectionCanvas(hub->gameSelection.Get(), hub);
    BuildCategoryButtons(hub->categorySelection->entity(), selection);
    // Sits below the last row: its buttons are centred at y = -110 and their captions end at -210,
    // while this button begins at -220.
    TextButton("Leave", hub->categorySelection->entity(), {0, -250}, hub, &VarnesseHandler::ReturnToTessel);
}

}  // namespace tessel::scenes

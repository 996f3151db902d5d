/*
 * Builds the playing field of the blinking lights game and registers the lights it uses. The
 * manager receives the lights as template names and the layouts as anchor entities, so the light
 * objects themselves are made only when a template is created. The names in the manager's list and
 * in the registry come from the same function and the same colour table, which keeps them in step.
 * Registration must have happened before a light is created by name. The board, the prompt and the
 * two marks start hidden and are handed to the manager.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "braingames/memory/BL_GamePlayManager.h"
#include "braingames/memory/BL_Objects.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// Lights are balls 14 cm across standing 8 cm in front of the game's panel, each in its own colour,
// lit in white.
constexpr float kLightSize = 0.14f;
constexpr float kLightOffset = -0.08f;
// The length of this table sets how many light kinds are registered and listed. The material array
// in BuildLight has its own size of 6, which has to change together with this one.
const std::array<platform::Color, 6> kLightColours = {kit::Style::Accent,  kit::Style::Button,
                                                      kit::Style::Fill,    kit::Style::Warning,
                                                      kit::Style::Caption, kit::Style::Track};

// Both the registry and the manager's list get their names here, so kind 2 is
// "BlinkingLights/Light2" in both. Spelling the name elsewhere risks a light that cannot be found.
std::string LightTemplate(size_t kind) {
    return "BlinkingLights/Light" + std::to_string(kind);
}

std::shared_ptr<platform::Material> Coloured(const char* name, const platform::Color& colour) {
    auto material = std::make_shared<platform::Material>(name);
    material->SetColor(colour);
    return material;
}

Entity* BuildLight(size_t kind) {
    Entity* light = Entity::Create("Light" + std::to_string(kind));
    light->SetLocalScale(glm::vec3(kLightSize));
    light->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateSphere());
    // Made once, on the first light built, and shared by all later lights of the same kind.
    // Changing the colour of one of these materials would therefore recolour each light that uses
    // it.
    static const std::array<std::shared_ptr<platform::Material>, 6> dark = [] {
        std::array<std::shared_ptr<platform::Material>, 6> made;
        for (size_t i = 0; i < made.size(); ++i) {
            made[i] = Coloured("Light", kLightColours[i]);
        }
        return made;
    }();
    static const std::shared_ptr<platform::Material> lit = Coloured("LitLight", kit::Style::PanelText);
    // Kinds 0 to 5 pick their own colour; the remainder keeps a larger kind inside the array, so 6
    // would take colour 0 again.
    light->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(dark[kind % dark.size()]);
    // The radius is in the light's local units: 0.5 scaled by 0.14 gives 7 cm, matching the ball
    // that is seen.
    light->AddComponent<platform::SphereCollider>(0.5f);
    light->AddComponent<platform::AudioSource>();
    auto* objects = light->AddComponent<BL_Objects>();
    objects->mat = lit;
    objects->audioClip = std::make_shared<platform::AudioClip>("LightTone" + std::to_string(kind), 0.4f);
    return light;
}

// Turns flat points into child entities of one layout and returns the entities, not coordinates,
// so they follow the board's position and scale. The number of points is the number of places in
// the layout.
BL_Positions Layout(Entity* board, int index, const std::vector<glm::vec2>& points) {
    Entity* layout = Entity::Create("Layout" + std::to_string(index), board);
    BL_Positions positions;
    for (size_t i = 0; i < points.size(); ++i) {
        Entity* point = Entity::Create("Point" + std::to_string(i), layout);
        point->SetLocalPosition({points[i], kLightOffset});
        positions.position.emplace_back(point);
    }
    return positions;
}

// Both marks use the same spot at the right of the play area, so only one should be shown at a
// time. Deactivating the panel's entity hides its label as well.
Entity* LightsMark(const PlayArea& play, const char* name, const char* words, kit::Tone tone) {
    platform::ui::Image* mark = play.kit.Panel(name, play.area, {150, 70}, {315, -40}, tone);
    play.kit.Label("Label", mark->entity(), words, {140, 60}, {0, 0}, kit::TextRole::Body, tone);
    mark->entity()->SetActive(false);
    return mark->entity();
}

}  // namespace

// Layouts in metres about the middle of the play area, below the countdown: three of three lights,
// two of four and one of six.
void BuildPlay(BL_GamePlayManager& manager, const PlayArea& play) {
    manager.mainGame = play.root;
    Entity* board = Entity::Create("LightsBoard", play.area);
    // The play area is measured in canvas units, so this scale cancels the size of a unit and lets
    // children be placed in metres. With a unit of 0.001 m the scale is 1000, and a point at 0.35
    // lies 350 units, or 35 cm, from the middle.
    board->SetLocalScale(glm::vec3(1.0f / play.kit.GetReading().unitMetres));
    board->SetActive(false);
    manager.game = board;
    for (size_t kind = 0; kind < kLightColours.size(); ++kind) {
        manager.allObj.push_back(LightTemplate(kind));
    }
    // The closest points in any layout are 0.35 m apart, which leaves 21 cm between two balls of
    // 14 cm. Keep new points further apart than a ball's width, or lights and their colliders will
    // overlap.
    manager.pos = {
        Layout(board, 0, {{-0.35f, -0.3f}, {0.0f, 0.05f}, {0.35f, -0.3f}}),
        Layout(board, 1, {{-0.4f, -0.15f}, {0.0f, -0.15f}, {0.4f, -0.15f}}),
        Layout(board, 2, {{-0.35f, 0.05f}, {0.0f, -0.3f}, {0.35f, 0.05f}}),
        Layout(board, 3, {{-0.2f, 0.05f}, {0.2f, 0.05f}, {-0.2f, -0.35f}, {0.2f, -0.35f}}),
        Layout(board, 4, {{0.0f, 0.05f}, {-0.3f, -0.15f}, {0.3f, -0.15f}, {0.0f, -0.35f}}),
        Layout(
            board, 5,
            {{-0.35f, 0.0f}, {0.0f, 0.0f}, {0.35f, 0.0f}, {-0.35f, -0.35f}, {0.0f, -0.35f}, {0.35f, -0.35f}}),
    };
    play.kit.Label("ScoreCaption", play.area, "Score", {140, 40}, {-315, 100}, kit::TextRole::Body,
                   kit::Tone::Caption);
    manager._Score = play.kit.Label("Score", play.area, "0", {140, 50}, {-315, 60}, kit::TextRole::Title,
                                    kit::Tone::Backdrop);
    manager._OutOF = play.kit.Label("Round", play.area, "0 of 10", {150, 50}, {315, 80}, kit::TextRole::Body,
                                    kit::Tone::Backdrop);
    platform::ui::Text* prompt =
        play.kit.Label("Instruction", play.area, "Now touch them in order", {500, 50}, {0, -215},
                       kit::TextRole::Body, kit::Tone::Backdrop);
    // Only the text component is switched off and its entity stays active, so showing the prompt
    // means enabling the component again, unlike the marks and the board.
    prompt->SetEnabled(false);
    manager._Instruction = prompt;
    manager.rightImg = LightsMark(play, "Right", "Right", kit::Tone::Accent);
    manager.wrongImg = LightsMark(play, "Wrong", "Wrong", kit::Tone::Warning);
}

void RegisterBlinkingLightsTemplates() {
    // The lambda captures the kind by value because it runs long after the loop variable is gone.
    for (size_t kind = 0; kind < kLightColours.size(); ++kind) {
        platform::TemplateRegistry::Register(LightTemplate(kind), [kind] { return BuildLight(kind); });
    }
}

}  // namespace tessel::scenes

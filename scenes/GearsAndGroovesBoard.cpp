#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "app/ui/Builder.h"
#include "braingames/puzzles/GG_Check.h"
#include "braingames/puzzles/GG_GamePlayManager.h"
#include "braingames/puzzles/GG_NumHolder.h"
#include "braingames/puzzles/GG_Profiles.h"
#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// Canvas units (2.5 mm each): the gear's hub, its teeth by size, the groove's plate.
constexpr float kHubDiameter = 90;
constexpr float kToothWidth = 30;
constexpr std::array<float, 3> kToothLengths = {14, 26, 38};
constexpr glm::vec2 kPlateSize{180, 180};
constexpr glm::vec2 kGearSpawn{0, 20};
constexpr glm::vec2 kCentre{0, -150};
// The slots, in the order the deals fill them: two grooves stand either side of the middle, four
// across the whole board.
constexpr std::array<glm::vec2, 4> kSlots = {glm::vec2{-115, -150}, glm::vec2{115, -150},
                                             glm::vec2{-330, -150}, glm::vec2{330, -150}};

std::string GearName(int32_t index) {
    return "GG_Gear" + std::to_string(index);
}

std::string GrooveName(int32_t index) {
    return "GG_Groove" + std::to_string(index);
}

// The hub and the teeth of a gear's profile, drawn in one colour: the gear itself, or the hole in a
// groove's plate.
void DrawSilhouette(Entity* parent, int32_t index, const platform::Color& color) {
    auto* hub = BrainGameKit()
                    .Element("Hub", parent, {kHubDiameter, kHubDiameter}, {0, 0})
                    ->AddComponent<platform::ui::EllipseShape>();
    hub->SetFillColor(color);
    hub->SetRaycastTarget(false);
    const int32_t teeth = GG_Profiles::Series(index);
    for (int32_t tooth = 0; tooth < teeth; ++tooth) {
        const float length = kToothLengths[static_cast<size_t>(GG_Profiles::Tooth(index, tooth))];
        const float degrees = 90.0f - 360.0f * static_cast<float>(tooth) / static_cast<float>(teeth);
        const float radians = glm::radians(degrees);
        const float reach = kHubDiameter / 2 + length / 2 - 4;
        Entity* piece =
            BrainGameKit().Element("Tooth" + std::to_string(tooth), parent, {length + 8, kToothWidth},
                                   {reach * std::cos(radians), reach * std::sin(radians)});
        piece->SetLocalRotation(glm::angleAxis(radians, glm::vec3(0, 0, 1)));
        auto* image = piece->AddComponent<platform::ui::Image>();
        image->SetColor(color);
        image->SetRaycastTarget(false);
    }
}

// How far a gear turns into its groove in an animation state: a whole turn when it fits ("2Full"),
// a tooth's share for each tooth that went in before it stuck ("4B": two of four), and a slight
// jolt when the first tooth already stuck ("40").
float TurnDegrees(const std::string& state) {
    const float teeth = static_cast<float>(state[0] - '0');
    const std::string rest = state.substr(1);
    if (rest == "Full") {
        return 360.0f;
    }
    if (rest == "0") {
        return 6.0f;
    }
    return 360.0f / teeth * static_cast<float>(rest[0] - 'A' + 1) * 0.5f;
}

class GearTurn : public platform::AnimatorStateHook {
public:
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state) override {
        const float progress = std::min(state.normalizedTime, 1.0f);
        const float degrees = TurnDegrees(state.name) * progress;
        animator.entity()->SetLocalRotation(glm::angleAxis(glm::radians(-degrees), glm::vec3(0, 0, 1)));
    }
};

std::shared_ptr<const platform::AnimatorController> GearAnimations() {
    static const auto controller = [] {
        auto made = std::make_shared<platform::AnimatorController>();
        made->name = "Gear";
        made->AddState("Idle");
        auto turn = std::make_shared<GearTurn>();
        for (std::string_view state : GG_Profiles::kGearStates) {
            made->AddState(std::string(state), 0.8f).hooks.push_back(turn);
        }
        return made;
    }();
    return controller;
}

Entity* BuildGear(int32_t index) {
    Entity* gear = BrainGameKit().Element(GearName(index), nullptr, {kHubDiameter, kHubDiameter}, {0, 0});
    gear->AddComponent<GG_NumHolder>()->numHolder = GG_Profiles::Profile(index);
    gear->AddComponent<platform::Animator>(GearAnimations());
    DrawSilhouette(gear, index, kit::Style::Button);
    return gear;
}

// A groove: the plate with the hole of its gear's shape, the gear's seat at its centre as the first
// child, and a collider that takes the click.
Entity* BuildGroove(int32_t index) {
    Entity* groove = BrainGameKit().Element(GrooveName(index), nullptr, kPlateSize, {0, 0});
    BrainGameKit().Element("Seat", groove, {0, 0}, {0, 0});
    groove->AddComponent<GG_NumHolder>()->numHolder = GG_Profiles::Profile(index);
    auto* plate = groove->AddComponent<platform::ui::Image>();
    plate->SetColor(kit::Style::Surface);
    plate->SetRaycastTarget(false);
    DrawSilhouette(groove, index, kit::Style::Track);
    groove->AddComponent<platform::BoxCollider>(glm::vec3(kPlateSize, 10));
    groove->AddComponent<GG_Check>();
    return groove;
}

}  // namespace

void RegisterGearsAndGroovesTemplates() {
    for (int32_t i = 0; i < GG_Profiles::kCount; ++i) {
        platform::TemplateRegistry::Register(GearName(i), [i] { return BuildGear(i); });
        platform::TemplateRegistry::Register(GrooveName(i), [i] { return BuildGroove(i); });
    }
}

void BuildPlay(GG_GamePlayManager& manager, const PlayArea& play) {
    GG_GamePlayManager* gg = &manager;
    Entity* board = BrainGameKit().Element("Board", play.area, {800, 500}, {0, 0});
    board->SetActive(false);
    gg->game = board;
    gg->main = BrainGameKit().Element("Main", board, {0, 0}, {0, 0});
    gg->holder = BrainGameKit().Element("Holder", board, {800, 500}, {0, 0});
    gg->gearSpawn = BrainGameKit().Element("GearSpawn", board, {0, 0}, kGearSpawn);
    gg->centerPoint = BrainGameKit().Element("Centre", board, {0, 0}, kCentre);
    for (size_t i = 0; i < kSlots.size(); ++i) {
        gg->spawn.emplace_back(BrainGameKit().Element("Slot" + std::to_string(i), board, {0, 0}, kSlots[i]));
    }
    for (int32_t i = 0; i < GG_Profiles::kCount; ++i) {
        gg->gears.push_back(GearName(i));
        gg->grooves.push_back(GrooveName(i));
    }
    BrainGameKit().Label("ScoreCaption", board, "Score", {200, 40}, {-300, 70}, kit::TextRole::Body,
                         kit::Tone::Caption);
    gg->_score = BrainGameKit().Label("Score", board, "0", {200, 50}, {-300, 25}, kit::TextRole::Title,
                                      kit::Tone::Backdrop);
    gg->rightImg = FeedbackPanel(board, "Right", "Right!", kit::Tone::Accent, {240, 80}, {260, 35});
    gg->wrongImg = FeedbackPanel(board, "Wrong", "Stuck", kit::Tone::Warning, {240, 80}, {260, 35});
}

}  // namespace tessel::scenes

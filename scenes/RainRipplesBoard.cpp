/*
 * Builds the rain drop counting game in the play area: the water with its two particle effects and
 * hidden rings, four answer buttons, the score texts and the feedback panels. BuildPlay makes the
 * board and passes it with the manager to the helpers, which store what they build in the
 * manager's fields. Input returns to the manager through listeners: an answer button passes its
 * label to Click, and the menu's mode buttons call SetGamemode.
 */
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

#include <array>
#include <cmath>
#include <string>

#include "app/ui/Builder.h"
#include "braingames/frame/UIManager.h"
#include "braingames/puzzles/RR_GamePlayManager.h"
#include "braingames/puzzles/RR_RainRings.h"
#include "braingames/puzzles/RainRippleConstant.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

constexpr glm::vec2 kWaterSize{600, 200};
constexpr glm::vec2 kWaterCentre{0, -15};
constexpr glm::vec2 kRingSize{70, 34};
// Sets both how many rings are made and how the spiral is scaled, so changing it moves the
// existing rings too.
constexpr int kMostDrops = 14;
constexpr glm::vec2 kAnswerSize{160, 70};
// Buttons 160 wide at steps of 180 leave gaps of 20. The position in this array is also the index
// into the manager's buttons.
constexpr std::array<float, 4> kAnswerColumns = {-270, -90, 90, 270};

// Where drop i lands: spread over the water along a sunflower spiral, so rings rarely overlap.
glm::vec2 DropPlace(int i) {
    const float turn = 2.39996f * static_cast<float>(i);  // the golden angle
    // The square root spreads the drops evenly by area instead of crowding the middle. Reach goes
    // from about 0.19 for drop 0 to 0.98 for drop 13, so it stays below 1.
    const float reach = std::sqrt((static_cast<float>(i) + 0.5f) / kMostDrops);
    // Taking off half a ring keeps whole rings on the water: the centres stay within 265 across
    // and 83 up or down. Drop 0 lands at about (50, -15).
    const glm::vec2 half = kWaterSize * 0.5f - kRingSize * 0.5f;
    return kWaterCentre + glm::vec2(half.x * reach * std::cos(turn), half.y * reach * std::sin(turn));
}

// The loop flag also decides the start: a looping effect plays on awake, while a single one waits
// to be played.
platform::ParticleSystem* Effect(const char* name, Entity* parent, bool loop) {
    Entity* object = BrainGameKit().Element(name, parent, kWaterSize, kWaterCentre);
    object->AddComponent<RainRippleConstant>();
    auto* effect = object->AddComponent<platform::ParticleSystem>();
    effect->loop = loop;
    effect->playOnAwake = loop;
    return effect;
}

void Water(Entity* board, RR_GamePlayManager* rr) {
    BrainGameKit().Panel("Water", board, kWaterSize, kWaterCentre, kit::Tone::Row);
    BrainGameKit().Label("Question", board, "How many drops?", {400, 40}, kWaterCentre + glm::vec2(0, 75),
                         kit::TextRole::Body, kit::Tone::Row);
    rr->rippleParticle = Effect("Ripples", board, true);
    platform::ParticleSystem* rain = Effect("Rain", board, false);
    rain->duration = RR_GamePlayManager::kShowerSeconds;
    rr->_particleSystem = rain;

    // The rings are stored in drop order and start inactive, so the water is empty until they are
    // switched on. They are outlines without raycasts, so they do not take pointer hits.
    auto* rings = board->AddComponent<RR_RainRings>();
    rings->rain = rain;
    for (int i = 0; i < kMostDrops; ++i) {
        Entity* ring = BrainGameKit().Element("Drop" + std::to_string(i), board, kRingSize, DropPlace(i));
        auto* shape = ring->AddComponent<platform::ui::EllipseShape>();
        shape->SetDrawFill(false);
        shape->SetDrawOutline(true);
        shape->SetOutlineColor(kit::Style::Accent);
        shape->SetOutlineWidth(6);
        shape->SetRaycastTarget(false);
        ring->SetActive(false);
        rings->rings.emplace_back(ring);
    }
}

// The labels start blank, so the choices must be filled in before a round can be answered.
void AnswerButtons(Entity* board, RR_GamePlayManager* rr) {
    for (size_t i = 0; i < kAnswerColumns.size(); ++i) {
        platform::ui::Button* button =
            BrainGameKit().TextButton("Answer" + std::to_string(i), board, "", kAnswerSize,
                                      {kAnswerColumns[i], -185}, kit::TextRole::Title);
        platform::ui::Text* label = kit::Builder::LabelOf(*button);
        // Passes the label itself rather than a number fixed now, since the text is still empty at
        // this point.
        button->onClick.Add([rr, label] { rr->Click(label); }, rr);
        rr->buttons[i] = button->entity();
    }
    // Comes after the loop, when the manager's four button entries have been set.
    rr->DisableButtons();
}

// Adds a listener to the menu's own buttons, giving Beginner 1, Intermediate 2 and Advanced 3. A
// missing panel or button is skipped without an error, and that mode then never reaches the
// manager from here.
void ModeButtonsSetTheMode(UIManager* menu, RR_GamePlayManager* rr) {
    const std::array<const char*, 3> modes = {"Beginner", "Intermediate", "Advanced"};
    for (size_t i = 0; i < modes.size(); ++i) {
        Entity* object = menu->GameModePanel ? menu->GameModePanel->FindChild(modes[i]) : nullptr;
        auto* button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
        if (button) {
            const auto mode = static_cast<int32_t>(i + 1);
            button->onClick.Add([rr, mode] { rr->SetGamemode(mode); }, rr);
        }
    }
}

}  // namespace

// Needs play.menu to be set with its play again panel, because the final score is placed there and
// not on the board.
void BuildPlay(RR_GamePlayManager& manager, const PlayArea& play) {
    RR_GamePlayManager* rr = &manager;
    Entity* board = BrainGameKit().Element("Board", play.area, {800, 500}, {0, 0});
    rr->isGameActive = true;
    Water(board, rr);
    AnswerButtons(board, rr);
    rr->_OutOf = BrainGameKit().Label("OutOf", board, "", {220, 50}, {-270, 125}, kit::TextRole::Body,
                                      kit::Tone::Backdrop);
    BrainGameKit().Label("ScoreCaption", board, "Score", {120, 50}, {190, 125}, kit::TextRole::Body,
                         kit::Tone::Caption);
    rr->_Score = BrainGameKit().Label("Score", board, "0", {120, 50}, {320, 125}, kit::TextRole::Title,
                                      kit::Tone::Backdrop);
    rr->_finalScore = BrainGameKit().Label("FinalScore", play.menu->playAgainPanel.Get(), "", {500, 40},
                                           {0, 232}, kit::TextRole::Body, kit::Tone::Backdrop);
    // Both panels share the gap between the two upper texts: 240 wide at 0, they cover -120 to
    // 120, while OutOf ends at -160 and the score caption begins at 130.
    rr->rightImg = FeedbackPanel(board, "Right", "Right!", kit::Tone::Accent, {240, 64}, {0, 125});
    rr->wrongImg = FeedbackPanel(board, "Wrong", "Not quite", kit::Tone::Warning, {240, 64}, {0, 125});
    ModeButtonsSetTheMode(play.menu, rr);
}

}  // namespace tessel::scenes

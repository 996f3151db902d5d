/*
 * Builds the board of a number memory game and the numbered discs shown on it.
 * RegisterMemMachineTemplates registers a builder for each disc, and BuildPlay gives the manager
 * the same names together with the places, answer buttons, question, score and marks.
 * MemMachineObjectName makes the names for both, so the registry and the manager's list agree. The
 * board starts hidden, and so do the question, its frame and the answer buttons within it; the YES
 * and NO buttons call straight into the manager.
 */
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/ui/Builder.h"
#include "braingames/frame/UIManager.h"
#include "braingames/memory/MMac_GamePlayManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// An object's colour is picked by index / 20 from three colours: the last index, 48, gives 2. With
// more than 60 objects the colour array would be read past its end.
constexpr int32_t kMemMachineObjects = 49;
// Numbers run 1 to 20 and start again, so the larger ranges hold objects that share a number.
constexpr int32_t kMemMachineNumbers = 20;
// The four places stand 200 apart, so discs of this size leave 50 between them.
constexpr float kObjectDiameter = 150;
constexpr float kRowHeight = -30;

std::string MemMachineObjectName(int32_t index) {
    return "MMac_Object" + std::to_string(index);
}

// The "big" state pops the object up from two thirds of its size.
class PopUp : public platform::AnimatorStateHook {
public:
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state) override {
        // The time can run past 1 once the state has played through; the min then holds the size
        // at 0.66 + 0.34 = 1. Halfway through, the size is 0.83.
        const float size = 0.66f + 0.34f * std::min(state.normalizedTime, 1.0f);
        animator.entity()->SetLocalScale({size, size, size});
    }
};

std::shared_ptr<const platform::AnimatorController> ObjectAnimations() {
    // Made on the first call and shared by the objects' animators. PopUp can be shared with it
    // because it keeps no data of its own and works on the animator it is handed.
    static const auto controller = [] {
        auto made = std::make_shared<platform::AnimatorController>();
        made->name = "NumberedObject";
        made->AddState("Idle");
        made->AddState("big", 0.3f).hooks.push_back(std::make_shared<PopUp>());
        return made;
    }();
    return controller;
}

// A disc with its number; each run of twenty numbers has its own colour.
Entity* BuildNumberedObject(int32_t index) {
    static constexpr std::array<platform::Color, 3> kColours = {kit::Style::Button, kit::Style::Accent,
                                                                kit::Style::Fill};
    Entity* object = BrainGameKit().Element(MemMachineObjectName(index), nullptr,
                                            {kObjectDiameter, kObjectDiameter}, {0, 0});
    auto* disc = object->AddComponent<platform::ui::EllipseShape>();
    // Index 19 shows 20 in the first colour and index 20 shows 1 in the second, so number and
    // colour together tell the objects apart.
    disc->SetFillColor(kColours[static_cast<size_t>(index / kMemMachineNumbers)]);
    // The disc takes no pointer hits, so it cannot catch a press in front of something else.
    disc->SetRaycastTarget(false);
    platform::ui::Text* number =
        BrainGameKit().Label("Number", object, std::to_string(index % kMemMachineNumbers + 1), {130, 100},
                             {0, 0}, kit::TextRole::Title, kit::Tone::Button);
    number->SetFontSize(64);  // read at a glance in three seconds
    object->AddComponent<platform::Animator>(ObjectAnimations());
    return object;
}

// Makes one empty place for each column, numbered from 0 in the order given, so PlaceOfThree0 is
// the middle one, with 1 to its left and 2 to its right. A place has no size; it marks a centre on
// the common row.
std::vector<platform::Ref<Entity>> Places(Entity* board, const char* name,
                                          std::initializer_list<float> columns) {
    std::vector<platform::Ref<Entity>> places;
    int i = 0;
    for (float column : columns) {
        places.emplace_back(BrainGameKit().Element(std::string(name) + std::to_string(i++), board, {0, 0},
                                                   {column, kRowHeight}));
    }
    return places;
}

// The name is also the word on the button. The click is bound to the given member of the manager,
// and the button stays hidden until it is activated.
Entity* AnswerButton(Entity* board, const char* name, float column, MMac_GamePlayManager* mmac,
                     void (MMac_GamePlayManager::*answer)()) {
    platform::ui::Button* button =
        BrainGameKit().TextButton(name, board, name, {200, 70}, {column, -190}, kit::TextRole::Title);
    button->onClick.Add(mmac, answer);
    button->entity()->SetActive(false);
    return button->entity();
}

}  // namespace

void RegisterMemMachineTemplates() {
    for (int32_t i = 0; i < kMemMachineObjects; ++i) {
        platform::TemplateRegistry::Register(MemMachineObjectName(i), [i] { return BuildNumberedObject(i); });
    }
}

void BuildPlay(MMac_GamePlayManager& manager, const PlayArea& play) {
    MMac_GamePlayManager* mmac = &manager;
    Entity* board = BrainGameKit().Element("Board", play.area, {800, 500}, {0, 0});
    board->SetActive(false);
    mmac->game = board;
    mmac->uiman = play.menu;
    mmac->instant = BrainGameKit().Element("Objects", board, {800, 500}, {0, 0});
    for (int32_t i = 0; i < kMemMachineObjects; ++i) {
        // An object's position in the list equals its index, so entry i shows the number i % 20 +
        // 1 and equal numbers lie twenty or forty entries apart.
        mmac->gameObjs.push_back(MemMachineObjectName(i));
    }
    mmac->spawnPos2 = Places(board, "PlaceOfTwo", {-130, 130});
    mmac->spawnPos3 = Places(board, "PlaceOfThree", {0, -250, 250});
    mmac->spawnPos4 = Places(board, "PlaceOfFour", {-300, -100, 100, 300});
    mmac->ansSpawn = BrainGameKit().Element("QuestionPlace", board, {0, 0}, {0, kRowHeight});

    // noBtn holds the frame around the answers and yesBtn the question text; the buttons to press
    // are yesMainBtn and noMainBtn. The frame is 480 wide and reaches 20 beyond the buttons on
    // either side.
    mmac->noBtn = BrainGameKit().Panel("AnswerFrame", board, {480, 90}, {0, -190}, kit::Tone::Row)->entity();
    mmac->noBtn->SetActive(false);
    mmac->yesBtn = BrainGameKit()
                       .Label("Question", board, "Was this number there?", {460, 50}, {0, 80},
                              kit::TextRole::Title, kit::Tone::Backdrop)
                       ->entity();
    mmac->yesBtn->SetActive(false);
    mmac->yesMainBtn = AnswerButton(board, "YES", -120, mmac, &MMac_GamePlayManager::YesAns);
    mmac->noMainBtn = AnswerButton(board, "NO", 120, mmac, &MMac_GamePlayManager::NoAns);

    mmac->_Score = ScoreFigure(board, "0");
    // The two marks share one place, so they need to be shown one at a time.
    mmac->rightImg = FeedbackPanel(board, "Right", "Right!", kit::Tone::Accent, {170, 64}, {310, 95});
    mmac->wrongImg = FeedbackPanel(board, "Wrong", "Not so", kit::Tone::Warning, {170, 64}, {310, 95});

    play.root->AddComponent<platform::AudioSource>();
    mmac->selectSound = std::make_shared<platform::AudioClip>("MemMachineSelect", 0.2f);
}

}  // namespace tessel::scenes

/*
 * Lays out the matching pairs game and provides the shapes it uses. BuildPlay fills the manager's
 * lists with template names and builds the slot sets, score texts, marks and sound;
 * RegisterMatchingPairsTemplates ties the same names to the functions that build a picture or a
 * sign button. PictureTemplate and SignTemplate spell the names for both sides, so a listed shape
 * is found in the registry by its text alone. The templates have to be registered before a shape
 * is made from its name.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "braingames/memory/MP_GamePlayManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BrainGamePlays.h"
#include "scenes/ShapePictures.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

constexpr glm::vec2 kPairSize{75, 75};
constexpr kit::Reading kPairReading{0.0025f, 1.8f};
// Measured from centre to centre: with shapes 75 wide it leaves 20 between neighbours, across and
// down.
constexpr float kPairSpacing = 95;
// Picture numbers below this go into both shapes and allShapes; those from here up to
// kShapeAndOutlinePictures go into allShapes alone.
constexpr size_t kPictureShapes = 12;
const std::array<const char*, 12> kSigns = {"A", "B", "D", "E", "G", "H", "K", "M", "R", "S", "7", "9"};

std::string PictureTemplate(size_t picture) {
    return std::string("MatchingPairs/") + ShapeName(picture);
}
std::string SignTemplate(const char* sign) {
    return std::string("MatchingPairs/Sign ") + sign;
}

// A shape button: its picture or sign in light strokes, its background clear until it is selected.
void ClearUntilSelected(platform::ui::Button& button) {
    // Only the alpha of the normal state changes in this copy of the colours, so the other states
    // keep what the kit gave them and the background can still show there.
    platform::ui::ColorBlock colors = button.Colors();
    colors.normalColor.a = 0.0f;
    button.SetColors(colors);
}

Entity* BuildPictureShape(size_t picture) {
    const kit::Builder kit(kPairReading);
    platform::ui::Button* button =
        kit.IconButton(ShapeName(picture), nullptr, ShapePicture(picture), kPairSize, {0, 0});
    // The button's own image is its background and is passed over; the images below it make up the
    // picture.
    for (auto* image : button->entity()->GetComponentsInChildren<platform::ui::Image>(true)) {
        if (image->entity() != button->entity()) {
            image->SetColor(kit::Style::PanelText);
        }
    }
    ClearUntilSelected(*button);
    return button->entity();
}

Entity* BuildSignShape(const char* sign) {
    const kit::Builder kit(kPairReading);
    platform::ui::Button* button =
        kit.TextButton(std::string("Sign ") + sign, nullptr, sign, kPairSize, {0, 0}, kit::TextRole::Title);
    kit::Builder::LabelOf(*button)->SetColor(kit::Style::PanelText);
    ClearUntilSelected(*button);
    return button->entity();
}

// A slot set of `count` slots in rows of `columns`, centred, from y = 65 down.
std::vector<platform::Ref<Entity>> Slots(const PlayArea& play, int count, int columns) {
    Entity* set = play.kit.Element("sp" + std::to_string(count), play.area, {800, 400}, {0, 0});
    std::vector<platform::Ref<Entity>> slots;
    // Centres the row: five columns give -95 * 4 / 2 = -190, so the columns stand at -190, -95, 0,
    // 95 and 190.
    const float left = -kPairSpacing * static_cast<float>(columns - 1) / 2;
    for (int i = 0; i < count; ++i) {
        // Slots fill row by row: with three columns, slot 4 falls in column 1 of row 1 and stands
        // at (0, -30).
        const glm::vec2 at{left + kPairSpacing * static_cast<float>(i % columns),
                           65 - kPairSpacing * static_cast<float>(i / columns)};
        slots.emplace_back(play.kit.Element("Slot" + std::to_string(i), set, kPairSize, at));
    }
    return slots;
}

Entity* PairMark(const PlayArea& play, const char* name, const char* words, kit::Tone tone) {
    // Both marks take this same place, so showing them together would lay one over the other; they
    // start hidden.
    platform::ui::Image* mark = play.kit.Panel(name, play.area, {150, 70}, {315, -40}, tone);
    play.kit.Label("Label", mark->entity(), words, {140, 60}, {0, 0}, kit::TextRole::Body, tone);
    mark->entity()->SetActive(false);
    return mark->entity();
}

}  // namespace

void BuildPlay(MP_GamePlayManager& manager, const PlayArea& play) {
    for (size_t i = 0; i < kPictureShapes; ++i) {
        manager.shapes.push_back(PictureTemplate(i));
    }
    for (const char* sign : kSigns) {
        manager.alphaNumeric.push_back(SignTemplate(sign));
    }
    // This is a copy, so the names added to allShapes below do not reach shapes.
    manager.allShapes = manager.shapes;
    for (size_t i = kPictureShapes; i < kShapeAndOutlinePictures; ++i) {
        manager.allShapes.push_back(PictureTemplate(i));
    }
    // Signs fill the list up to twenty names. Twelve pictures are in it already, so at most eight
    // signs are taken and the index stays inside kSigns; with twenty or more pictures none is
    // added.
    for (size_t i = 0; manager.allShapes.size() < 20; ++i) {
        manager.allShapes.push_back(SignTemplate(kSigns[i]));
    }
    manager.sp4 = Slots(play, 4, 2);
    manager.sp6 = Slots(play, 6, 3);
    manager.sp9 = Slots(play, 9, 3);
    manager.sp12 = Slots(play, 12, 4);
    manager.sp16 = Slots(play, 16, 4);
    manager.sp20 = Slots(play, 20, 5);
    platform::ui::Text* scored = play.kit.Label("Score", play.area, "You scored: 0", {160, 90}, {-315, 60},
                                                kit::TextRole::Body, kit::Tone::Backdrop);
    scored->SetWrapLines(true);
    manager._Score = scored;
    manager._smallScore = play.kit.Label("SmallScore", play.area, "0", {150, 60}, {315, 60},
                                         kit::TextRole::Title, kit::Tone::Backdrop);
    manager.rightImg = PairMark(play, "Right", "Right", kit::Tone::Accent);
    manager.wrongImg = PairMark(play, "Wrong", "Wrong", kit::Tone::Warning);
    play.root->AddComponent<platform::AudioSource>();
    manager.selectSound = std::make_shared<platform::AudioClip>("PairSelect", 0.2f);
}

void RegisterMatchingPairsTemplates() {
    for (size_t i = 0; i < kShapeAndOutlinePictures; ++i) {
        platform::TemplateRegistry::Register(PictureTemplate(i), [i] { return BuildPictureShape(i); });
    }
    for (const char* sign : kSigns) {
        // The lambda keeps the pointer, not the text, which holds because the signs are string
        // literals and last as long as the program.
        platform::TemplateRegistry::Register(SignTemplate(sign), [sign] { return BuildSignShape(sign); });
    }
}

}  // namespace tessel::scenes

/*
 * Prepares the memory game's board and the symbols that appear on it. BuildPlay fills the manager
 * with slots, template names, score label, marks and sound, while RegisterSecretSymbolsTemplates
 * ties each template name to a function that builds the symbol. Both take their names from the
 * same tables through SymbolTemplate, so a symbol added to a table reaches both sides. BuildPlay
 * stores names only, so registration has to come before the first symbol is made from its name,
 * not before BuildPlay.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "braingames/memory/SS_CheckAns.h"
#include "braingames/memory/SecretSymbols_GM.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/BrainGamePlays.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// Slots and symbols share this size. Columns lie 130 or 140 units apart and rows 120, which leaves
// gaps of 30 or 40 and of 20; a larger symbol soon touches its neighbours.
constexpr glm::vec2 kSymbolSize{100, 100};
constexpr kit::Reading kSymbolReading{0.0025f, 1.8f};

// Two families of twelve symbols, told apart at a glance, and eight groups of three look-alikes.
const std::array<const char*, 12> kLetters = {"A", "B", "D", "G", "H", "J", "K", "L", "R", "T", "X", "Z"};
const std::array<const char*, 12> kSigns = {"2", "3", "4", "7", "#", "?", "%", "&", "+", "=", "@", "!"};
// No symbol occurs twice across the three tables, counting "B" and "b" as different, so the 12 +
// 12 + 24 = 48 template names are distinct. Keep it so when adding symbols.
const std::array<std::array<const char*, 3>, 8> kLookAlikes = {{
    {"O", "Q", "C"},
    {"E", "F", "P"},
    {"M", "N", "W"},
    {"b", "d", "q"},
    {"6", "8", "9"},
    {"i", "l", "1"},
    {"U", "V", "Y"},
    {"S", "5", "$"},
}};

// The one place that forms a template's name, for example "SecretSymbols/A"; registration and the
// manager's lists must agree on it to the letter.
std::string SymbolTemplate(const char* symbol) {
    return std::string("SecretSymbols/") + symbol;
}

// A symbol: a button showing its sign, tagged by the sign, that hands its clicks to the manager.
Entity* BuildSymbol(const char* symbol) {
    // Symbols are built from the template registry, where no play area is at hand, so they bring a
    // kit with a fixed reading size.
    const kit::Builder kit(kSymbolReading);
    platform::ui::Button* button = kit.TextButton(std::string("Symbol ") + symbol, nullptr, symbol,
                                                  kSymbolSize, {0, 0}, kit::TextRole::Title);
    Entity* object = button->entity();
    // The tag carries the sign itself, such as "Symbol_A", so objects made from one template share
    // a tag and different signs never do.
    object->SetTag(std::string("Symbol_") + symbol);
    auto* click = object->AddComponent<SS_CheckAns>();
    button->onClick.Add(click, &SS_CheckAns::Check);
    return object;
}

// Creates one empty, symbol-sized slot for each point and returns them in the order of the points,
// so index i of the result is the slot named "pos0_i" for the layout "pos0".
std::vector<platform::Ref<Entity>> Layout(const PlayArea& play, const char* name,
                                          const std::vector<glm::vec2>& points) {
    Entity* layout = play.kit.Element(name, play.area, {800, 400}, {0, 0});
    std::vector<platform::Ref<Entity>> placed;
    for (size_t i = 0; i < points.size(); ++i) {
        placed.emplace_back(
            play.kit.Element(std::string(name) + "_" + std::to_string(i), layout, kSymbolSize, points[i]));
    }
    return placed;
}

Entity* SymbolMark(const PlayArea& play, const char* name, const char* words, kit::Tone tone) {
    platform::ui::Image* mark = play.kit.Panel(name, play.area, {200, 70}, {290, 60}, tone);
    play.kit.Label("Label", mark->entity(), words, {190, 60}, {0, 0}, kit::TextRole::Body, tone);
    // Marks start hidden; the manager receives the entity and can show it when an answer is
    // judged.
    mark->entity()->SetActive(false);
    return mark->entity();
}

}  // namespace

// The boards stand below the countdown: rows 120 units apart from y = 80 (three rows) or y = 20
// (two rows), so the nine-symbol board still clears the bottom of the panel.
void BuildPlay(SecretSymbols_GM& manager, const PlayArea& play) {
    manager.mainGame = play.root;
    // Points run row by row from the top left. The boards hold 4, 6, 6 and 9 slots; pos1 and pos2
    // both have six, as two rows of three and three rows of two.
    manager.pos0 = Layout(play, "pos0", {{-70, 20}, {70, 20}, {-70, -100}, {70, -100}});
    manager.pos1 =
        Layout(play, "pos1", {{-130, 20}, {0, 20}, {130, 20}, {-130, -100}, {0, -100}, {130, -100}});
    manager.pos2 =
        Layout(play, "pos2", {{-70, 80}, {70, 80}, {-70, -40}, {70, -40}, {-70, -160}, {70, -160}});
    manager.pos3 = Layout(play, "pos3",
                          {{-130, 80},
                           {0, 80},
                           {130, 80},
                           {-130, -40},
                           {0, -40},
                           {130, -40},
                           {-130, -160},
                           {0, -160},
                           {130, -160}});
    for (const char* letter : kLetters) {
        manager.obj0.push_back(SymbolTemplate(letter));
    }
    for (const char* sign : kSigns) {
        manager.obj1.push_back(SymbolTemplate(sign));
    }
    for (const auto& group : kLookAlikes) {
        // Look-alikes stay together as one entry of obj2, unlike the flat lists above, so the
        // manager can tell which symbols belong to the same group.
        ListInList members;
        for (const char* symbol : group) {
            members.obj.push_back(SymbolTemplate(symbol));
        }
        manager.obj2.push_back(std::move(members));
    }
    play.kit.Label("ScoreCaption", play.area, "Score", {160, 40}, {-300, 100}, kit::TextRole::Body,
                   kit::Tone::Caption);
    manager._Score = play.kit.Label("Score", play.area, "0", {160, 60}, {-300, 55}, kit::TextRole::Title,
                                    kit::Tone::Backdrop);
    manager.rightImg = SymbolMark(play, "Right", "Right", kit::Tone::Accent);
    manager.wrongImg = SymbolMark(play, "Wrong", "Wrong", kit::Tone::Warning);
    play.root->AddComponent<platform::AudioSource>();
    manager.selectSound = std::make_shared<platform::AudioClip>("SymbolSelect", 0.2f);
}

void RegisterSecretSymbolsTemplates() {
    auto add = [](const char* symbol) {
        // Capturing the bare pointer is enough: the symbols are string literals, which live as
        // long as the program, so the builder can run at any later time.
        platform::TemplateRegistry::Register(SymbolTemplate(symbol),
                                             [symbol] { return BuildSymbol(symbol); });
    };
    for (const char* letter : kLetters) {
        add(letter);
    }
    for (const char* sign : kSigns) {
        add(sign);
    }
    for (const auto& group : kLookAlikes) {
        for (const char* symbol : group) {
            add(symbol);
        }
    }
}

}  // namespace tessel::scenes

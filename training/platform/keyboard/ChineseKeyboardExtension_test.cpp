/*
 * Tests the Chinese candidates through the real keyboard: keys are pressed, and the field text,
 * the syllable and the shown items are compared. The fixture switches the locale to Chinese, finds
 * the extension below the keyboard and opens the Email() field before each test. Expected
 * characters come from the dictionary itself, so the tests don't depend on a fixed list. The grid
 * layout test at the end stands apart and builds its own small scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/resources/ChineseDictionary.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/keyboard/ChineseKeyboardExtension.h"
#include "training/platform/keyboard/InputChar.h"
#include "training/platform/keyboard/InputCharRow.h"
#include "training/platform/keyboard/InputLayoutChars.h"
#include "training/platform/keyboard/InputLayoutGrid.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/testing/KeyboardFixture.h"

namespace tessel {
namespace {

using Mindloft::Localization::Locale;
using Mindloft::Localization::LocaleManager;
using Mindloft::UI::ChineseKeyboardExtension;
using Mindloft::UI::InputChar;
using Mindloft::UI::InputCharRow;
using Mindloft::UI::ZhChar;

// Written as UTF-8 bytes, so the value doesn't depend on the encoding the compiler assumes for the
// source.
const std::string kNi = "\xE4\xBD\xA0";  // 你

// The keyboard in Chinese with its candidates, typing into the registration's first-name field.
class ChineseCandidatesTest : public testing::KeyboardFixture {
protected:
    void SetUp() override {
        KeyboardFixture::SetUp();
        Do([&] {
            LocaleManager::SetLocale(Locale::zh_CN);
            // The search includes inactive objects, since the extension may still be hidden at
            // this point.
            extension = screens.keyboard->entity()->GetComponentInChildren<ChineseKeyboardExtension>(true);
            Email()->_ignoreKeyboardExtension = false;
        });
        ASSERT_NE(extension, nullptr);
        // Makes sure the keyboard talks to this very instance: Awake installs the extension in the
        // seam, and the tests below would otherwise watch the wrong object.
        ASSERT_EQ(&Seam<IKeyboardExtension>::Get(), extension);
        Open(Email());
        ASSERT_TRUE(extension->IsShown());
    }
    void TearDown() override {
        // The locale is set through a static call and would outlast the fixture, so it is put back
        // for the tests that follow.
        Do([&] { LocaleManager::SetLocale(Locale::en_US); });
    }

    std::vector<std::string> Candidates() const {
        std::vector<std::string> chars;
        for (const ZhChar& candidate : extension->Chars()) {
            chars.push_back(candidate.Char);
        }
        return chars;
    }
    // The strip's shown candidate buttons, in order.
    std::vector<InputChar*> StripItems() const {
        std::vector<InputChar*> items;
        // The layout keeps items it no longer needs and hides them, so Items() alone may be longer
        // than what the strip shows.
        for (const auto& item : extension->_layoutHorz->Items()) {
            if (item && item->entity()->ActiveSelf()) {
                items.push_back(dynamic_cast<InputChar*>(item.Get()));
            }
        }
        return items;
    }
    bool ExpandShown() const { return extension->_button->entity()->ActiveSelf(); }

    ChineseKeyboardExtension* extension = nullptr;
};

TEST_F(ChineseCandidatesTest, NAndIOfferTheCharactersOfNiByToneEachOnce) {
    Type("ni");
    EXPECT_EQ(extension->Syllable(), "ni");
    const std::vector<std::string> chars = Candidates();
    ASSERT_GT(chars.size(), 20u);
    // A set drops duplicates, so equal sizes prove that no character is offered twice.
    EXPECT_EQ(std::set<std::string>(chars.begin(), chars.end()).size(), chars.size());
    std::vector<std::string> expected;
    Do([&] {
        const auto& dictionary = platform::ChineseDictionary::Current();
        // Rebuilds the expected list by the extension's own rule: tones in ascending order,
        // dictionary order within a tone, and the first occurrence kept. Comparing vectors then
        // checks the order as well as the contents.
        for (const char* syllable : {"ni1", "ni2", "ni3", "ni4", "ni5"}) {
            for (const std::string& c : dictionary.CharactersOf(syllable)) {
                if (std::find(expected.begin(), expected.end(), c) == expected.end()) {
                    expected.push_back(c);
                }
            }
        }
    });
    EXPECT_EQ(chars, expected);
    EXPECT_EQ(extension->Chars()[0].Pinyin, "ni");
    // The strip holds every candidate, not just the ones that fit its width.
    EXPECT_EQ(StripItems().size(), chars.size());
    EXPECT_TRUE(ExpandShown());
}

TEST_F(ChineseCandidatesTest, ADigitGoesIntoTheFieldAndLeavesTheCandidates) {
    Type("ni");
    const std::vector<std::string> before = Candidates();
    // A typed 3 is plain text and doesn't pick the third tone: the field gets "ni3" while the
    // lookup stays at "ni".
    Press(KeyOf(Full(), "3"));
    EXPECT_EQ(TextOf(Email()), "ni3");
    EXPECT_EQ(Candidates(), before);
    EXPECT_EQ(extension->Syllable(), "ni");
}

// Covers the step from one letter to none. The lookup then runs on an empty syllable, and its
// empty result is what hides the button and the strip items.
TEST_F(ChineseCandidatesTest, ErasingTheOnlyLetterEmptiesTheCandidatesAndHidesTheExpandButton) {
    Type("n");
    EXPECT_EQ(extension->Syllable(), "n");
    Press(KeyOf(Full(), "", KeyType::Backspace));
    EXPECT_TRUE(Candidates().empty());
    EXPECT_FALSE(ExpandShown());
    EXPECT_TRUE(StripItems().empty());
    EXPECT_EQ(TextOf(Email()), "");
}

TEST_F(ChineseCandidatesTest, ChoosingACandidateReplacesTheTypedLettersAndEmptiesTheStrip) {
    // Text set directly doesn't pass through the keys, so "wo" isn't part of the syllable.
    // Choosing a candidate must replace "ni" and leave "wo" in front.
    Do([&] { Email()->SetText("wo"); });
    Open(Email());
    Type("ni");
    std::vector<InputChar*> items = StripItems();
    ASSERT_FALSE(items.empty());
    // Copied before the press, because the choice empties the strip and its items may be reused.
    const std::string first = items.front()->Label();
    EXPECT_EQ(first, extension->Chars().front().Char);
    PressObject(items.front()->entity());  // the first one the strip shows, pointed at
    EXPECT_EQ(TextOf(Email()), "wo" + first);
    EXPECT_TRUE(StripItems().empty());
    EXPECT_EQ(extension->Syllable(), "");
    EXPECT_FALSE(ExpandShown());
}

TEST_F(ChineseCandidatesTest, ExpandingShowsAllCandidatesAndAChoiceThereCollapsesToTheStrip) {
    Type("ni");
    PressObject(extension->_button->entity());
    EXPECT_TRUE(extension->IsExpanded());
    EXPECT_FALSE(extension->_layoutHorz->IsShown());
    EXPECT_TRUE(extension->_layoutVertAll->IsShown());
    // Tab 0 is the grid of all candidates; the rows by stroke count are tab 1.
    EXPECT_EQ(extension->_tabBar->CurrentTab(), 0);
    EXPECT_EQ(extension->_button->entity()->LocalScale(), glm::vec3(1.0f, -1.0f, 1.0f));
    auto* first = dynamic_cast<InputChar*>(extension->_layoutVertAll->Items().front().Get());
    const std::string chosen = first->Label();
    // Calls the click handler directly, so this part tests the choice and not the pointing, which
    // the strip test covers.
    Do([&] { first->Button_Click(); });
    EXPECT_FALSE(extension->IsExpanded());
    EXPECT_TRUE(extension->_layoutHorz->IsShown());
    EXPECT_EQ(TextOf(Email()), chosen);
}

TEST_F(ChineseCandidatesTest, TheStrokeTabHasARowPerStrokeCountFewestFirst) {
    Do([&] {
        // Hands over the candidates directly, so the stroke counts are known and don't come from
        // the dictionary. They are given as 5, 7, 8, 7: out of order and with one count twice,
        // which tests both sorting and grouping.
        extension->SetChars({ZhChar("ni", "\xE5\xB0\xBC", 5), ZhChar("ni", kNi, 7),
                             ZhChar("ni", "\xE6\xB3\xA5", 8), ZhChar("ni", "\xE5\xA6\xAE", 7)});
        extension->Expand(true);
        extension->_tabBar->OpenTab(1);
    });
    std::vector<std::string> headers;
    std::vector<size_t> sizes;
    for (const auto& item : extension->_layoutRows->Items()) {
        auto* row = dynamic_cast<InputCharRow*>(item.Get());
        // Rows may be kept for reuse like other items, so hidden ones are left out.
        if (row->entity()->ActiveSelf()) {
            headers.push_back(row->Header());
            sizes.push_back(row->Layout()->ItemsInUse());
        }
    }
    EXPECT_EQ(headers, (std::vector<std::string>{"5", "7", "8"}));
    // The two characters with seven strokes share one row, so four candidates make three rows.
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 2, 1}));
    EXPECT_TRUE(extension->_layoutRows->IsShown());
    EXPECT_FALSE(extension->_layoutVertAll->IsShown());
}

TEST_F(ChineseCandidatesTest, ASecondSyllableReusesTheItems) {
    Type("ni");
    const size_t made = extension->_layoutHorz->Items().size();
    // Each press removes one letter, so two are needed before the next syllable can start from
    // nothing.
    Press(KeyOf(Full(), "", KeyType::Backspace));
    Press(KeyOf(Full(), "", KeyType::Backspace));
    Type("ta");
    // Items may be added only when the new list is longer than the old one. If "ni" had made 30
    // items and "ta" needed 20, there would still be 30, with 20 in use; building anew would give
    // 50.
    EXPECT_LE(extension->_layoutHorz->Items().size(), std::max(made, extension->Chars().size()));
    EXPECT_EQ(extension->_layoutHorz->ItemsInUse(), extension->Chars().size());
    EXPECT_EQ(StripItems().front()->Label(), extension->Chars().front().Char);
}

// Six cells of 80 would fill 480 exactly, but the layout is expected to choose five columns. The
// cell size must come from the template's own 80 by 60.
TEST(InputLayoutGridTest, AGridOf480UnitsWithCellsOf80HasFiveColumns) {
    platform::Device device;
    platform::ui::GridLayoutGroup* grid = nullptr;
    device.Run([&] {
        platform::TemplateRegistry::Register("Test/GridCell", [] {
            platform::Entity* cell = platform::Entity::Create("Cell");
            cell->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({80, 60});
            cell->AddComponent<platform::ui::Button>();
            cell->AddComponent<InputChar>();
            return cell;
        });
        platform::Entity* view = platform::Entity::Create("View");
        // Kept inactive while it is put together, so the layout doesn't start before _layout and
        // _prefab are set.
        view->SetActive(false);
        view->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({480, 300});
        platform::Entity* container = platform::Entity::Create("Container", view);
        container->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({480, 300});
        grid = container->AddComponent<platform::ui::GridLayoutGroup>();
        auto* layout = view->AddComponent<Mindloft::UI::InputLayoutGrid>();
        layout->_layout = platform::Ref<platform::Entity>(container);
        layout->_prefab = "Test/GridCell";
        view->SetActive(true);
    });
    // The grid settings are read only after a frame has passed with the view active.
    device.StepFrames(1);
    EXPECT_EQ(grid->constraint, platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 5);
    EXPECT_EQ(grid->cellSize, glm::vec2(80, 60));
    EXPECT_EQ(grid->spacing, glm::vec2(0));
}

}  // namespace
}  // namespace tessel

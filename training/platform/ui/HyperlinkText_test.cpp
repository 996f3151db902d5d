/*
 * Checks the links HyperlinkText builds on a laid-out label: which characters bound each word, how
 * the boxes follow the canvas, and which points they contain. MakeText sets up canvas, label and
 * component and steps the device once, so the links are ready when it returns. World turns a point
 * of the boxes' space back into a world point for presses. Expected box sizes come from a layout
 * generated again from the same label.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/ui/HyperlinkText.h"

namespace Mindloft::UI {
namespace {

using platform::Entity;
using ::testing::ElementsAre;

// The canvas and label pointers stay null until MakeText runs, so a test has to call it before
// World, which reads the canvas.
class Hyperlinks : public ::testing::Test {
protected:
    // A 100-wide label at font size 20: ten characters of 10 units a line, lines 20 high, so
    // "Read the Terms of Use now" wraps before "Terms" and again before "Use".
    HyperlinkText* MakeText(std::vector<std::string> links, glm::vec3 canvasScale = glm::vec3(1),
                            float scaleFactor = 1) {
        Entity* canvasObject = Entity::Create("Canvas");
        canvas = canvasObject->AddComponent<platform::ui::Canvas>();
        canvas->SetScaleFactor(scaleFactor);
        canvasObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({800, 600});
        canvasObject->SetLocalScale(canvasScale);
        // Away from the origin, so boxes that left out the canvas's place in the world would miss
        // the expected corners.
        canvasObject->SetPosition({3, 1, 2});
        Entity* object = Entity::Create("Terms", canvasObject);
        object->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({100, 100});
        label = object->AddComponent<platform::ui::Text>();
        label->SetFontSize(20);
        label->SetText("Read the Terms of Use now");
        auto* hyperlinks = object->AddComponent<HyperlinkText>();
        // Canvas and phrases must be set before the step, since the component's Start uses them
        // then.
        hyperlinks->_canvas = canvas;
        hyperlinks->_links = std::move(links);
        device.Step(1.0 / 72);  // the boxes are worked out on the first frame
        return hyperlinks;
    }

    // A point of the boxes' space as the world point a press there would hit.
    glm::vec3 World(glm::vec2 linkSpace) const { return {linkSpace * canvas->ScaleFactor(), 2}; }

    platform::Device device;
    platform::ui::Canvas* canvas = nullptr;
    platform::ui::Text* label = nullptr;
};

// Counted in "Read the Terms of Use now": "Terms" is 9 to 13 with its space at 14, "of" is 15 and
// 16 with its space at 17, and "Use" is 18 to 20, where the phrase ends without a space.
TEST_F(Hyperlinks, EachWordRunsFromItsFirstCharacterToItsLastOrTheSpaceAfterIt) {
    HyperlinkText* text = MakeText({"Terms of Use", "not in the text", "Read"});
    const auto& links = text->Hyperlinks();
    ASSERT_EQ(links.size(), 2u);  // the missing phrase adds no link
    EXPECT_EQ(links[0].Text, "Terms of Use");
    // Links follow the order of the phrases given, not their place in the text, so "Read" at index
    // 0 comes second.
    EXPECT_EQ(links[1].Text, "Read");

    auto ends = [](const Hyperlink& link) {
        std::vector<std::pair<int32_t, char32_t>> indices;
        for (const HyperlinkWord& word : link.Words) {
            indices.emplace_back(word.FirstChar.Index, word.FirstChar.Char);
            indices.emplace_back(word.LastChar.Index, word.LastChar.Char);
        }
        return indices;
    };
    using P = std::pair<int32_t, char32_t>;
    EXPECT_THAT(ends(links[0]),
                ElementsAre(P{9, U'T'}, P{14, U' '}, P{15, U'o'}, P{17, U' '}, P{18, U'U'}, P{20, U'e'}));
    EXPECT_THAT(ends(links[1]), ElementsAre(P{0, U'R'}, P{3, U'd'}));

    // A line's first character belongs to its own line: "Terms" starts the second line.
    const platform::ui::Text::Layout layout = label->GenerateLayout();
    ASSERT_GE(layout.lines.size(), 2u);
    EXPECT_EQ(links[0].Words[0].FirstChar.LineInfo.startCharIdx, 9);
    EXPECT_EQ(links[0].Words[0].FirstChar.LineInfo.topY, layout.lines[1].topY);
    EXPECT_EQ(links[1].Words[0].FirstChar.LineInfo.height, layout.lines[0].height);
}

TEST_F(Hyperlinks, BoxesFollowTheCanvasScaleAndScaleFactor) {
    HyperlinkText* text = MakeText({"Read"}, glm::vec3(0.5f, 0.25f, 1), 2);
    const HyperlinkChar& r = text->Hyperlinks()[0].Words[0].FirstChar;
    const platform::ui::Text::Layout layout = label->GenerateLayout();
    // The first factor in each product is the canvas's scale, the last the half that Size applies:
    // a character of 10 by 20 gives 10 * 0.5 * 0.5 = 2.5 by 20 * 0.25 * 0.5 = 2.5. The scale
    // factor of 2 enters the position below, not the size.
    EXPECT_EQ(r.Size(),
              glm::vec2(layout.characters[0].charWidth * 0.5f * 0.5f, layout.lines[0].height * 0.25f * 0.5f));

    const glm::vec3 corner =
        label->entity()->LocalToWorldMatrix() * glm::vec4(layout.characters[0].cursorPosition, 0, 1);
    const glm::vec2 p = glm::vec2(corner) / 2.0f;
    // The corner is the box's upper left, hence Min for x and Max for y.
    EXPECT_NEAR(r.Min().x, p.x, 1e-5);
    EXPECT_NEAR(r.Max().y, p.y, 1e-5);
    EXPECT_NEAR(r.Center().x, p.x + r.Size().x / 2, 1e-5);
    EXPECT_NEAR(r.Center().y, p.y - r.Size().y / 2, 1e-5);

    const HyperlinkWord& word = text->Hyperlinks()[0].Words[0];
    EXPECT_EQ(glm::vec2(word.Bounds().Min()), r.Min());
    EXPECT_EQ(glm::vec2(word.Bounds().Max()), word.LastChar.Max());
}

TEST_F(Hyperlinks, APressInsideAWordsBoxIsContainedAndOneBesideItIsNot) {
    HyperlinkText* text = MakeText({"Terms of Use", "Read"}, glm::vec3(1), 1.5f);
    const Hyperlink& terms = text->Hyperlinks()[0];
    const HyperlinkWord& of = terms.Words[1];
    // Halfway between the centres of "o" and of the space after "f", so within the word's box.
    const glm::vec2 inside = (of.FirstChar.Center() + of.LastChar.Center()) / 2.0f;
    EXPECT_TRUE(terms.Contains(text->ToLinkSpace(World(inside))));
    EXPECT_FALSE(text->Hyperlinks()[1].Contains(text->ToLinkSpace(World(inside))));

    const glm::vec2 beside = {of.LastChar.Max().x + 40, inside.y};
    EXPECT_FALSE(terms.Contains(text->ToLinkSpace(World(beside))));
    const glm::vec2 below = {inside.x, of.FirstChar.Min().y - 1};
    EXPECT_FALSE(terms.Contains(text->ToLinkSpace(World(below))));
    EXPECT_FALSE(Hyperlink().Contains(inside));  // a link without words contains nothing

    platform::events::PointerEventData press;
    press.pointerCurrentRaycast.worldPosition = World(inside);
    text->OnPointerDown(press);  // reports only to the debug log
}

TEST_F(Hyperlinks, NoLinksMakeNothingAndAPressDoesNothing) {
    HyperlinkText* text = MakeText({});
    EXPECT_TRUE(text->Hyperlinks().empty());
    platform::events::PointerEventData press;
    text->OnPointerDown(press);
    text->CalculateLinkBounds();
    EXPECT_TRUE(text->Hyperlinks().empty());
}

TEST_F(Hyperlinks, AWordTwiceInAPhraseAndDoubleSpacesGetTheirOwnCharacters) {
    HyperlinkText* text = MakeText({});
    text->entity()->GetComponent<platform::ui::Text>()->SetText("go on  go now");
    text->_links = {"go on  go"};
    // Label and phrases changed after the first frame, so the links have to be worked out again by
    // hand.
    text->CalculateLinkBounds();
    const auto& words = text->Hyperlinks()[0].Words;
    ASSERT_EQ(words.size(), 3u);
    // The search for the second "go" starts at 5, right behind "on" (3 and 4), and so finds 7
    // instead of 0; the empty word between the two spaces adds no entry.
    EXPECT_EQ(words[2].FirstChar.Index, 7);
    EXPECT_EQ(words[2].LastChar.Index, 8);
    EXPECT_EQ(words[1].LastChar.Index, 5);  // the space after "on"
}

}  // namespace
}  // namespace Mindloft::UI

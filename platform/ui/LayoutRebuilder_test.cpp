#include "platform/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

// Counts its passes, so that a test can tell a layout at rest from one laid out again.
class CountingColumn : public VerticalLayoutGroup {
public:
    void CalculateLayout(int axis) override {
        ++passes;
        VerticalLayoutGroup::CalculateLayout(axis);
    }
    int passes = 0;
};

// A canvas of 400 by 300 with a column (spacing 10, heights from the children) of a one-line label
// (font 20: 20 high), a row asking for 40 and an icon without a picture (0 high):
// the label's top is at 0, the row's at 30 and the icon's at 80.
struct Column {
    Column() {
        canvas = Entity::Create("Canvas");
        canvasRect = canvas->AddComponent<RectTransform>();
        canvasRect->SetSizeDelta({400, 300});
        canvas->AddComponent<Canvas>();
        group = canvas->AddComponent<CountingColumn>();
        group->spacing = 10;
        group->childForceExpandHeight = false;
        label = AddChild("Label")->AddComponent<Text>();
        label->SetFontSize(20);
        label->SetText("One line");
        row = AddChild("Row")->AddComponent<LayoutElement>();
        row->preferredHeight = 40;
        icon = AddChild("Icon")->AddComponent<Image>();
    }
    Entity* AddChild(const std::string& name) {
        Entity* child = Entity::Create(name, canvas);
        child->AddComponent<RectTransform>();
        return child;
    }
    // How far below the canvas's top edge an element's own top edge lies.
    float Top(const Component* element) const {
        const auto* rect = element->entity()->GetComponent<RectTransform>();
        return canvasRect->Rect().height / 2 -
               (element->entity()->LocalPosition().y + rect->Rect().y + rect->Rect().height);
    }
    float Height(const Component* element) const {
        return element->entity()->GetComponent<RectTransform>()->Size().y;
    }

    Entity* canvas;
    RectTransform* canvasRect;
    CountingColumn* group;
    Text* label;
    LayoutElement* row;
    Image* icon;
};

std::shared_ptr<const Sprite> SquarePicture(float pixels) {
    auto sprite = std::make_shared<Sprite>();
    sprite->pixelSize = {pixels, pixels};
    return sprite;
}

// Once a layout is at rest it is not laid out every frame; each change it reads must still show in
// the frame it was made in.
TEST(LayoutRebuilder, EveryChangeALayoutReadsShowsInTheFrameAfterTheLayoutWasAtRest) {
    struct Case {
        std::string what;
        std::function<void(Column&)> change;
        std::function<void(const Column&)> expect;
    };
    const Case cases[] = {
        {"the label's text gains a line", [](Column& c) { c.label->SetText("One line\nand another"); },
         [](const Column& c) {
             EXPECT_FLOAT_EQ(c.Height(c.label), 40);
             EXPECT_FLOAT_EQ(c.Top(c.row), 50);
         }},
        {"the label's font grows", [](Column& c) { c.label->SetFontSize(30); },
         [](const Column& c) { EXPECT_FLOAT_EQ(c.Top(c.row), 40); }},
        {"the label's lines are spaced wider", [](Column& c) { c.label->SetLineSpacing(2); },
         [](const Column& c) { EXPECT_FLOAT_EQ(c.Top(c.row), 50); }},
        {"the label's text is switched off", [](Column& c) { c.label->SetEnabled(false); },
         [](const Column& c) { EXPECT_FLOAT_EQ(c.Top(c.row), 10); }},
        {"the label is hidden", [](Column& c) { c.label->entity()->SetActive(false); },
         [](const Column& c) { EXPECT_FLOAT_EQ(c.Top(c.row), 0); }},
        {"the row asks for more", [](Column& c) { c.row->preferredHeight = 60; },
         [](const Column& c) { EXPECT_FLOAT_EQ(c.Top(c.icon), 100); }},
        {"the row leaves the layout", [](Column& c) { c.row->ignoreLayout = true; },
         [](const Column& c) { EXPECT_FLOAT_EQ(c.Top(c.icon), 30); }},
        {"the spacing widens", [](Column& c) { c.group->spacing = 20; },
         [](const Column& c) { EXPECT_FLOAT_EQ(c.Top(c.row), 40); }},
        {"the padding grows", [](Column& c) { c.group->padding.top = 15; },
         [](const Column& c) { EXPECT_FLOAT_EQ(c.Top(c.label), 15); }},
        {"the row moves first", [](Column& c) { c.row->entity()->SetAsFirstSibling(); },
         [](const Column& c) {
             EXPECT_FLOAT_EQ(c.Top(c.row), 0);
             EXPECT_FLOAT_EQ(c.Top(c.label), 50);
         }},
        {"a child is added",
         [](Column& c) { c.AddChild("Added")->AddComponent<LayoutElement>()->preferredHeight = 25; },
         [](const Column& c) {
             EXPECT_FLOAT_EQ(c.Top(c.canvas->FindChild("Added")->GetComponent<LayoutElement>()), 90);
         }},
        {"the icon gets a picture", [](Column& c) { c.icon->SetSprite(SquarePicture(50)); },
         [](const Column& c) { EXPECT_FLOAT_EQ(c.Height(c.icon), 50); }},
        {"the canvas widens",
         [](Column& c) {
             c.canvasRect->SetSizeDelta({500, 300});
         },
         [](const Column& c) {
             EXPECT_FLOAT_EQ(c.row->entity()->GetComponent<RectTransform>()->Size().x, 500);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Device device;
        DeviceScope scope(&device);
        Column column;
        device.StepFrames(3);
        ASSERT_FLOAT_EQ(column.Top(column.row), 30);
        ASSERT_FLOAT_EQ(column.Top(column.icon), 80);
        c.change(column);
        device.StepFrames(1);
        c.expect(column);
    }
}

TEST(LayoutRebuilder, ALayoutAtRestIsLaidOutAgainOnlyAfterAChange) {
    Device device;
    DeviceScope scope(&device);
    Column column;
    device.StepFrames(3);
    const int atRest = column.group->passes;
    device.StepFrames(10);
    EXPECT_EQ(column.group->passes, atRest);

    column.label->SetText("Two\nlines");
    device.StepFrames(1);
    EXPECT_GT(column.group->passes, atRest);
    EXPECT_FLOAT_EQ(column.Top(column.row), 50);
    // The same values again change nothing a layout reads.
    device.StepFrames(2);
    column.label->SetText("Two\nlines");
    column.row->preferredHeight = 40;
    const int settled = column.group->passes;
    device.StepFrames(5);
    EXPECT_EQ(column.group->passes, settled);
}

// Two canvases: a change in one leaves the other at rest, and a canvas whose group is destroyed
// stops being visited.
TEST(LayoutRebuilder, EachCanvasIsLaidOutOnItsOwn) {
    Device device;
    DeviceScope scope(&device);
    Column first;
    Column second;
    device.StepFrames(3);
    const int secondAtRest = second.group->passes;
    first.label->SetText("Two\nlines");
    device.StepFrames(2);
    EXPECT_FLOAT_EQ(first.Top(first.row), 50);
    EXPECT_EQ(second.group->passes, secondAtRest);

    DestroyImmediate(first.group);
    first.label->SetText("One");
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(first.Top(first.row), 50) << "no group lays the first canvas out any more";
    second.row->preferredHeight = 10;
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(second.Top(second.icon), 50);
}

// A canvas carried along with the head moves every frame; a change made while it moves, or while
// it is hidden, shows in the next frame.
TEST(LayoutRebuilder, ACanvasCarriedAlongOrHiddenShowsItsChangesInTheNextFrame) {
    Device device;
    DeviceScope scope(&device);
    Entity* head = Entity::Create("Head");
    Column column;
    column.canvas->SetParent(head);
    device.StepFrames(3);
    for (int frame = 1; frame <= 5; ++frame) {
        head->SetPosition({0.1f * static_cast<float>(frame), 1.6f, 0});
        head->SetRotation(glm::angleAxis(0.05f * static_cast<float>(frame), glm::vec3(0, 1, 0)));
        device.StepFrames(1);
    }
    EXPECT_FLOAT_EQ(column.Top(column.row), 30);

    head->SetPosition({2, 1.6f, 0});
    column.label->SetText("Two\nlines");
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(column.Top(column.row), 50);

    head->SetActive(false);
    device.StepFrames(1);
    column.row->preferredHeight = 60;
    device.StepFrames(2);
    head->SetActive(true);
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(column.Top(column.icon), 120);
}

// A canvas stretched over a panel's rectangle takes its size from it: the panel growing widens the
// canvas's rows in the next frame, though nothing in the canvas itself was touched.
TEST(LayoutRebuilder, ACanvasStretchedOverAPanelFollowsThePanelsSize) {
    Device device;
    DeviceScope scope(&device);
    Entity* panel = Entity::Create("Panel");
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->SetSizeDelta({400, 300});
    Column column;
    column.canvas->SetParent(panel);
    column.canvasRect->SetAnchors({0, 0}, {1, 1});
    column.canvasRect->SetSizeDelta({0, 0});
    device.StepFrames(3);
    auto* rowRect = column.row->entity()->GetComponent<RectTransform>();
    ASSERT_FLOAT_EQ(rowRect->Size().x, 400);
    panelRect->SetSizeDelta({520, 300});
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(rowRect->Size().x, 520);
}

// A fitter two plain entities below the canvas, made after the layout came to rest: the frame's
// pass finds it, sizes it to its text and follows each change of the text.
TEST(LayoutRebuilder, AFitterDeepInABranchWithoutLayoutsIsFoundAndFollowsItsText) {
    Device device;
    DeviceScope scope(&device);
    Column column;
    Entity* plain = column.AddChild("Plain");
    Entity* deeper = Entity::Create("Deeper", plain);
    deeper->AddComponent<RectTransform>();
    device.StepFrames(3);
    const int atRest = column.group->passes;
    device.StepFrames(2);
    ASSERT_EQ(column.group->passes, atRest);

    Entity* badge = Entity::Create("Badge", deeper);
    auto* badgeRect = badge->AddComponent<RectTransform>();
    auto* text = badge->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("New");
    badge->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(badgeRect->Size().x, text->PreferredWidth());
    const float shortWidth = badgeRect->Size().x;

    text->SetText("A longer badge");
    device.StepFrames(1);
    EXPECT_FLOAT_EQ(badgeRect->Size().x, text->PreferredWidth());
    EXPECT_GT(badgeRect->Size().x, shortWidth);
}

}  // namespace
}  // namespace platform::ui

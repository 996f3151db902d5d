/*
 * Checks rectangle placement, the layout groups, canvas-driven rebuilding, text layout and
 * screen-point projection with worked numbers. The tests share a fixture whose root is 400 by 200
 * and centred on its pivot, so its edges lie at x -200 and 200 and y -100 and 100; most expected
 * positions follow from those. Layout tests either force a rebuild on one element or step the
 * device by a frame, and read sizes and local positions afterwards.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

class RectTest : public ::testing::Test {
protected:
    RectTest() : scope(&device) {
        root = Entity::Create("Root");
        rootRect = root->AddComponent<RectTransform>();
        rootRect->SetSizeDelta({400, 200});
    }
    // Without a parent argument the element goes under the root. It starts with the class
    // defaults: anchors and pivot at 0.5 and a size of 100 by 100.
    RectTransform* Child(const std::string& name, Entity* parent = nullptr) {
        Entity* e = Entity::Create(name, parent ? parent : root);
        return e->AddComponent<RectTransform>();
    }
    // Declared before the scope that points to it, so it is built first and destroyed last.
    Device device;
    DeviceScope scope;
    Entity* root;
    RectTransform* rootRect;
};

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST_F(RectTest, AnchorsPivotAndSize_PlaceTheElementInItsParent) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        glm::vec2 localPosition, size;
    };
    // The top-left case puts the reference at (-200, 100), and adding (5, -5) gives (-195, 95).
    // The bottom strip has anchors spanning 400 by 0, so a size delta of (0, 30) makes it 400 by
    // 30.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 0}, {10, 0}, {100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {-195, 95}, {100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {0, 0}, {380, 190}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}, {0, -100}, {400, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = Child(c.name);
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        // Set last, because SetPivot alters the anchored position.
        rect->SetAnchoredPosition(c.anchored);
        ExpectVec(glm::vec2(rect->entity()->LocalPosition()), c.localPosition);
        ExpectVec(rect->Size(), c.size);
        ExpectVec(rect->AnchoredPosition(), c.anchored);
    }
}

TEST_F(RectTest, ResizingTheParent_MovesAndResizesStretchedChildrenAndReportsIt) {
    RectTransform* panel = Child("Panel");
    panel->Stretch();
    RectTransform* corner = Child("Corner", panel->entity());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({20, 20});
    corner->SetAnchoredPosition({-10, -10});
    int panelChanges = 0;
    int cornerChanges = 0;
    // Listeners are added after the setup, so the counts cover just the root's resize.
    panel->OnDimensionsChanged.Add([&] { ++panelChanges; });
    corner->OnDimensionsChanged.Add([&] { ++cornerChanges; });

    rootRect->SetSizeDelta({600, 300});
    ExpectVec(panel->Size(), {600, 300});
    // The panel's top-right corner is now at (300, 150), and the element stays 10 inside it on
    // both axes.
    ExpectVec(glm::vec2(corner->entity()->LocalPosition()), {290, 140});
    ExpectVec(corner->AnchoredPosition(), {-10, -10});
    EXPECT_EQ(panelChanges, 1);
    EXPECT_EQ(cornerChanges, 0);  // its own size did not change

    // Moving the entity moves the anchored position with it.
    corner->entity()->SetLocalPosition({250, 100, 0});
    // Measured from the same corner: 250 - 300 and 100 - 150.
    ExpectVec(corner->AnchoredPosition(), {-50, -50});
}

// A rectangle is remembered between queries; whatever changes above it must show in the next one.
TEST_F(RectTest, AChildsRectangle_FollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        std::function<void(RectTransform* parent, RectTransform* child)> change;
        // Expected child size after the change: the new parent size less 20 and 10. With no rect
        // transform above, the parent counts as a point and the size is the bare delta, negative
        // and not clamped.
        glm::vec2 size;
    };
    const Case cases[] = {
        {"the parent resized",
         [](RectTransform* parent, RectTransform*) {
             parent->SetSizeDelta({120, 60});
         },
         {120 - 20, 60 - 10}},
        {"the grandparent resized under a stretched parent",
         [this](RectTransform* parent, RectTransform*) {
             // The parent must be stretched first; with its centred anchors it would keep its size
             // when the root shrinks.
             parent->Stretch();
             rootRect->SetSizeDelta({300, 100});
         },
         {300 - 20, 100 - 10}},
        {"the parent's anchors changed",
         [](RectTransform* parent, RectTransform*) {
             // The parent's size delta of 80 by 40 now adds to half the root's width and its full
             // height: 280 by 240.
             parent->SetAnchors({0, 0}, {0.5f, 1});
         },
         {200 + 80 - 20, 200 + 40 - 10}},
        {"moved under another parent",
         [this](RectTransform*, RectTransform* child) {
             RectTransform* other = Child("Other");
             other->SetSizeDelta({50, 30});
             child->entity()->SetParent(other->entity(), false);
         },
         {50 - 20, 30 - 10}},
        {"the parent's rect transform removed",
         [](RectTransform* parent, RectTransform*) { DestroyImmediate(parent); },
         {-20, -10}},
        {"a rect transform given to a new parent",
         [this](RectTransform*, RectTransform* child) {
             Entity* plain = Entity::Create("Plain", root);
             child->entity()->SetParent(plain, false);
             // This query makes the child remember that it has no parent rectangle, so the
             // component added next has to displace that answer.
             EXPECT_EQ(child->Size(), glm::vec2(-20, -10));
             plain->AddComponent<RectTransform>()->SetSizeDelta({70, 40});
         },
         {70 - 20, 40 - 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = Child(c.name);
        parent->SetSizeDelta({80, 40});
        RectTransform* child = Child("Child", parent->entity());
        child->SetAnchors({0, 0}, {1, 1});
        child->SetSizeDelta({-20, -10});
        // Also fills the child's cache before the change; without a query here a stale entry could
        // not show up.
        ExpectVec(child->Size(), {60, 30});
        c.change(parent, child);
        ExpectVec(child->Size(), c.size);
        EXPECT_EQ(child->ParentRect(), child->entity()->Parent()->GetComponent<RectTransform>());
        // One case shrinks the root, and the later ones count on 400 by 200.
        rootRect->SetSizeDelta({400, 200});
    }
}

TEST_F(RectTest, OffsetsAndEdgeInsets) {
    RectTransform* rect = Child("Rect");
    rect->Stretch();
    // After Stretch both offsets are zero, so the margins come straight off the root: 400 - 10 -
    // 30 = 360 and 200 - 20 - 40 = 140.
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    ExpectVec(rect->Size(), {360, 140});
    ExpectVec(rect->OffsetMin(), {10, 20});
    ExpectVec(rect->OffsetMax(), {-30, -40});

    RectTransform* strip = Child("Strip");
    strip->SetInsetAndSizeFromParentEdge(RectEdge::Left, 0, 400);
    // Touches the vertical axis alone, so the width from the call before stays. The strip's top is
    // 100 - 10 = 90 and its bottom 90 - 50 = 40.
    strip->SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 50);
    auto corners = strip->WorldCorners();
    EXPECT_NEAR(corners[0].x, -200, 1e-4);  // bottom left
    EXPECT_NEAR(corners[1].y, 90, 1e-4);    // top left: 10 below the parent's top
    EXPECT_NEAR(corners[0].y, 40, 1e-4);
}

TEST_F(RectTest, VerticalLayoutWithFitter_StacksChildrenAndSizesTheContent) {
    RectTransform* content = Child("Content");
    content->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, local y 0 is the content's top whatever height the fitter
    // gives it, so the item positions below can be read as distances from there.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = content->entity()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {10, 10, 5, 5};
    layout->spacing = 4;
    layout->childForceExpandHeight = false;
    auto* fitter = content->entity()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        RectTransform* item = Child("Item" + std::to_string(i), content->entity());
        item->entity()->AddComponent<LayoutElement>()->preferredHeight = 20;
    }
    // An inactive child must add neither height nor spacing; counted in, it would spoil the total
    // of 78. It comes after the items, so their child indices stay 0 to 2.
    RectTransform* hidden = Child("Hidden", content->entity());
    hidden->entity()->SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_NEAR(content->Size().y, 5 + 20 * 3 + 4 * 2 + 5, 1e-4);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        RectTransform* item = content->entity()->GetChild(i)->GetComponent<RectTransform>();
        ExpectVec(item->Size(), {380, 20});
        // Top edge of item i below the content's top.
        float top = item->entity()->LocalPosition().y + item->Rect().Max().y;
        // Each item takes 20 plus a spacing of 4, so the tops lie at -5, -29 and -53.
        EXPECT_NEAR(top, -(5 + 24.0f * static_cast<float>(i)), 1e-4);
    }
}

TEST_F(RectTest, HorizontalGridAndFlowLayouts) {
    RectTransform* row = Child("Row");
    row->SetSizeDelta({300, 50});
    auto* h = row->entity()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    for (int i = 0; i < 2; ++i) {
        Child("Cell", row->entity());
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Force-expanded: two cells share the width.
    ExpectVec(row->entity()->GetChild(0)->GetComponent<RectTransform>()->Size(), {145, 50});
    // From the row's left edge at -150, one cell of 145 and a gap of 10 come first, then half a
    // cell to reach the pivot: 77.5.
    EXPECT_NEAR(row->entity()->GetChild(1)->LocalPosition().x, -150 + 155 + 72.5f, 1e-3);

    RectTransform* grid = Child("Grid");
    grid->SetSizeDelta({220, 200});
    auto* g = grid->entity()->AddComponent<GridLayoutGroup>();
    // Two tiles and one gap take 100 + 20 + 100 = 220, exactly the grid's width, so the third tile
    // starts a new row.
    g->cellSize = {100, 40};
    g->spacing = {20, 10};
    for (int i = 0; i < 3; ++i) {
        Child("Tile", grid->entity());
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    Entity* third = grid->entity()->GetChild(2);
    EXPECT_NEAR(third->LocalPosition().x, -110 + 50, 1e-3);      // second row, first column
    EXPECT_NEAR(third->LocalPosition().y, 100 - 50 - 20, 1e-3);  // below the first row

    RectTransform* flow = Child("Flow");
    flow->SetSizeDelta({100, 100});
    flow->entity()->AddComponent<FlowLayoutGroup>()->spacing = {0, 5};
    // 60 and 30 fit in the width of 100, while a further 50 does not. The second row begins 10 + 5
    // below the top at 50, which puts its centre at 30.
    for (float w : {60.0f, 30.0f, 50.0f}) {
        RectTransform* word = Child("Word", flow->entity());
        word->SetSizeDelta({w, 10});
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(flow);
    EXPECT_NEAR(flow->entity()->GetChild(1)->LocalPosition().y,
                flow->entity()->GetChild(0)->LocalPosition().y, 1e-4);
    EXPECT_NEAR(flow->entity()->GetChild(2)->LocalPosition().y, 50 - 15 - 5,
                1e-4);  // wrapped to the second row
}

TEST_F(RectTest, AForceExpandedFlowSharesEachRowsLeftoverWidth) {
    RectTransform* flow = Child("Flow");
    flow->SetSizeDelta({100, 100});
    auto* layout = flow->entity()->AddComponent<FlowLayoutGroup>();
    layout->spacing = {4, 0};
    layout->childForceExpandWidth = true;
    // Two buttons and a gap take 30 + 4 + 30 = 64; the third would need 54 more and wraps. Once
    // widened to 48, the first pushes the second to 48 + 4 = 52.
    for (float w : {30.0f, 30.0f, 50.0f}) {
        Child("Button", flow->entity())->SetSizeDelta({w, 10});
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(flow);
    // The first row's 64 units leave 36: 18 more for each; the second row's single child takes it all.
    const float widths[] = {48, 48, 100};
    const float lefts[] = {0, 52, 0};
    for (int i = 0; i < 3; ++i) {
        RectTransform* child = flow->entity()->GetChild(i)->GetComponent<RectTransform>();
        EXPECT_NEAR(child->Size().x, widths[i], 1e-3) << i;
        EXPECT_NEAR(child->entity()->LocalPosition().x, -50 + lefts[i] + widths[i] / 2, 1e-3) << i;
    }
}

TEST_F(RectTest, CanvasLayouts_AreRebuiltEveryFrame) {
    root->AddComponent<Canvas>();
    auto* layout = root->AddComponent<VerticalLayoutGroup>();
    layout->childForceExpandHeight = true;
    RectTransform* only = Child("Only");
    // No rebuild is forced in this test, so the frame step alone must size the child, and must do
    // so again after the root is resized.
    device.StepFrames(1);
    ExpectVec(only->Size(), {400, 200});
    rootRect->SetSizeDelta({100, 100});
    device.StepFrames(1);
    ExpectVec(only->Size(), {100, 100});
}

TEST_F(RectTest, CanvasLayouts_ReachGroupsBelowNestedCanvasesAndGroupsWokenLater) {
    root->AddComponent<Canvas>();
    RectTransform* panel = Child("Panel");
    panel->SetSizeDelta({300, 100});
    // A canvas inside a canvas: the list beneath it must still be laid out when the frame is
    // stepped.
    panel->entity()->AddComponent<Canvas>();
    RectTransform* list = Child("List", panel->entity());
    list->SetSizeDelta({200, 80});
    list->entity()->AddComponent<VerticalLayoutGroup>();
    RectTransform* item = Child("Item", list->entity());
    RectTransform* later = Child("Later");
    later->SetSizeDelta({50, 40});
    later->entity()->SetActive(false);
    later->entity()->AddComponent<VerticalLayoutGroup>();
    RectTransform* laterItem = Child("LaterItem", later->entity());
    Entity* elsewhere = Entity::Create("Elsewhere");  // a second root canvas with nothing to lay out
    elsewhere->AddComponent<RectTransform>();
    elsewhere->AddComponent<Canvas>();

    device.StepFrames(1);
    ExpectVec(item->Size(), {200, 80});
    // Its group is inactive during the first frame, so the item keeps the default size until the
    // group is woken.
    ExpectVec(laterItem->Size(), {100, 100});
    later->entity()->SetActive(true);
    device.StepFrames(1);
    ExpectVec(laterItem->Size(), {50, 40});
}

TEST_F(RectTest, Text_KeepsTagsMeasuresWithoutThemAndLaysOutLines) {
    RectTransform* rect = Child("Label");
    rect->SetSizeDelta({30, 40});
    auto* text = rect->entity()->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("<b>ab</b> cd ef");
    EXPECT_EQ(text->GetText(), "<b>ab</b> cd ef");
    EXPECT_EQ(text->VisibleText(), "ab cd ef");
    // Eight visible characters at 5 units each; the seven tag characters add nothing.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 8 * 5.0f);

    Text::Layout layout = text->GenerateLayout();
    // One entry for each character of the raw text, tags included, so indices into the layout
    // match GetText() and not VisibleText().
    ASSERT_EQ(layout.characters.size(), text->GetText().size());
    ASSERT_EQ(layout.lines.size(), 2u);  // "ab cd " fills the 30 units; "ef" wraps
    // Counted in the raw text: the tags take 7 places and "ab cd " takes 6, so 'e' has index 13.
    EXPECT_EQ(layout.lines[1].startCharIdx, 13);
    // The rectangle is 40 high about its centre, so the first line starts at 20 and the second one
    // line height of 10 lower.
    EXPECT_FLOAT_EQ(layout.lines[0].topY, 20);
    EXPECT_FLOAT_EQ(layout.lines[1].topY, 10);
    EXPECT_FLOAT_EQ(layout.characters[0].charWidth, 0);           // inside the tag
    EXPECT_FLOAT_EQ(layout.characters[3].cursorPosition.x, -15);  // 'a'
    EXPECT_FLOAT_EQ(layout.characters[4].cursorPosition.x, -10);  // 'b'
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 20);

    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("abcd");
    layout = text->GenerateLayout();
    // Four characters make 20 units, centred from -10 to 10; the single line of 10 is centred
    // vertically too, so its top is at 5.
    EXPECT_FLOAT_EQ(layout.characters[0].cursorPosition.x, -10);
    EXPECT_FLOAT_EQ(layout.lines[0].topY, 5);
}

// A screen point without a camera goes straight along +z onto the rectangle, turned or not.
TEST_F(RectTest, AScreenPointWithoutACamera_LandsInTheRectangleAlongTheForwardAxis) {
    RectTransform* rect = Child("Panel");
    rect->entity()->SetPosition({1.0f, 2.0f, 5.0f});
    rect->entity()->SetLocalScale(glm::vec3(0.01f));
    glm::vec2 local{0};
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*rect, {1.5f, 1.0f}, local));
    // A world distance of 0.5 divided by the scale of 0.01 gives 50; likewise -1 gives -100.
    EXPECT_NEAR(local.x, 50.0f, 1e-3f);
    EXPECT_NEAR(local.y, -100.0f, 1e-3f);
    rect->entity()->SetEulerAngles({0, 45, 0});
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(*rect, {1.5f, 2.0f}, local));
    // Turned by 45 degrees, the plane is met further along: 0.5 across in the world is 0.5 times
    // the square root of 2 within the plane, about 70.7 local units.
    EXPECT_NEAR(local.x, 0.5f * std::sqrt(2.0f) * 100.0f, 1e-2f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    rect->entity()->SetEulerAngles({0, 90, 0});
    // Recognisable values, so that a write on the failing path would show.
    local = {7, 7};
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(*rect, {1.5f, 2.0f}, local))
        << "the axis runs in its plane";
    EXPECT_EQ(local, glm::vec2(7, 7));
}

}  // namespace
}  // namespace platform::ui

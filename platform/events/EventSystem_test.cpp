/*
 * Drives the event system end to end, from a pointer ray on a simulated device to the calls that
 * reach handler components. The fixture builds one event system with a ray pointer module and one
 * canvas; each test adds elements, aims, presses or releases, and steps a frame to let the input
 * take effect. Handlers write to a shared journal, so the order of events across entities can be
 * checked. Other tests skip the pointer and call RaycastAll directly to look at the hits and their
 * order.
 */
#include "platform/events/EventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/EventDispatch.h"
#include "platform/events/PhysicsRaycaster.h"
#include "platform/events/PointerInputModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace platform::events {
namespace {

using ui::RectTransform;

// Notes every pointer event it receives as "<entity>.<event>".
class EventLog : public Behaviour,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerHoverHandler {
public:
    // The journal is borrowed and shared by several logs in a test, so it must outlive the
    // components.
    explicit EventLog(std::vector<std::string>* journal) : m_Journal(journal) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& e) override {
        lastClickCount = e.clickCount;
        Note("click");
    }
    void OnPointerHover(PointerEventData&, glm::vec3 point) override {
        lastHover = point;
        // Hover is counted rather than put in the journal, as it comes every frame and would swamp
        // the exact sequences the tests compare.
        ++hovers;
    }
    int lastClickCount = 0;
    int hovers = 0;
    glm::vec3 lastHover{0};

private:
    void Note(const std::string& what) { m_Journal->push_back(Name() + "." + what); }
    std::vector<std::string>* m_Journal;
};

// Common scene for the pointer tests. The scope is declared after the device it refers to, so it
// is built later and ends first. Entities are created inside the constructor body, when the device
// is already current.
class PointerTest : public ::testing::Test {
protected:
    PointerTest() : scope(&device) {
        Entity* systemEntity = Entity::Create("EventSystem");
        system = systemEntity->AddComponent<EventSystem>();
        pointer = systemEntity->AddComponent<RayPointerInputModule>();
        canvas = MakeCanvas("Canvas", 2.0f);
    }

    // A 400 x 300 canvas, 1 cm per unit, facing a viewer at the origin looking along +z.
    Entity* MakeCanvas(const std::string& name, float z, int sortingOrder = 0) {
        Entity* e = Entity::Create(name);
        e->SetPosition({0, 0, z});
        e->SetLocalScale(glm::vec3(0.01f));
        // At a scale of 0.01 the canvas spans 4 x 3 world units, so canvas x runs from -200 to 200
        // and y from -150 to 150.
        e->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
        e->AddComponent<ui::Canvas>()->SetSortingOrder(sortingOrder);
        e->AddComponent<ui::GraphicRaycaster>();
        return e;
    }
    // The Image is what makes the element something a ray can hit; entities made without it only
    // serve as parents. Elements added later under the same parent are drawn later, hence in
    // front.
    Entity* MakeElement(const std::string& name, Entity* parent, glm::vec2 position, glm::vec2 size) {
        Entity* e = Entity::Create(name, parent);
        auto* rect = e->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        e->AddComponent<ui::Image>();
        return e;
    }
    // Points at canvas units (x, y) of the canvas at depth z.
    void PointAt(glm::vec2 canvasPoint, float z = 2.0f) {
        // The direction runs to the point itself: (10, 5) at depth 2 gives (0.10, 0.05, 2.0),
        // which meets the canvas at exactly that spot.
        pointer->SetRay({0, 0, 0}, {canvasPoint.x * 0.01f, canvasPoint.y * 0.01f, z});
    }
    // Press, Release and PointAt show their effect in the journal only after a step like this.
    void Frame() { device.StepFrames(1, 1.0 / 72.0); }

    Device device;
    DeviceScope scope;
    EventSystem* system;
    RayPointerInputModule* pointer;
    Entity* canvas;
    std::vector<std::string> journal;
};

TEST_F(PointerTest, RayEntersPressesAndClicksAButton_SecondPressWithinIntervalCountsTwo) {
    Entity* buttonEntity = MakeElement("Button", canvas, {0, 0}, {100, 50});
    auto* button = buttonEntity->AddComponent<ui::Button>();
    auto* log = buttonEntity->AddComponent<EventLog>(&journal);
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    // x = 300 is past the right edge at 200.
    PointAt({300, 0});  // off the canvas
    Frame();
    EXPECT_TRUE(journal.empty());
    PointAt({10, 5});
    Frame();
    EXPECT_THAT(journal, ::testing::ElementsAre("Button.enter"));
    EXPECT_EQ(button->CurrentSelectionState(), ui::SelectionState::Highlighted);
    EXPECT_TRUE(system->IsPointerOverGameObject());

    pointer->Press();
    Frame();
    EXPECT_EQ(button->CurrentSelectionState(), ui::SelectionState::Pressed);
    pointer->Release();
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log->lastClickCount, 1);
    // Up comes before click, and a still pointer gives no second enter.
    EXPECT_THAT(journal, ::testing::ElementsAre("Button.enter", "Button.down", "Button.up", "Button.click"));

    // This press follows the last click by a frame or so, well inside the click interval, so the
    // count goes on to 2.
    pointer->Press();
    Frame();
    pointer->Release();
    Frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log->lastClickCount, 2);

    // 30 frames at 72 per second are about 0.42 seconds, after which the count starts again at 1.
    device.StepFrames(30, 1.0 / 72.0);  // longer than the click interval
    pointer->Press();
    Frame();
    pointer->Release();
    Frame();
    EXPECT_EQ(log->lastClickCount, 1);

    // The hover call follows the pointer with the world hit point.
    EXPECT_GT(log->hovers, 5);
    // Canvas x = 10 times the scale 0.01 gives 0.10 in the world.
    EXPECT_NEAR(log->lastHover.x, 0.10f, 1e-4);
    EXPECT_NEAR(log->lastHover.z, 2.0f, 1e-4);

    PointAt({300, 0});
    Frame();
    EXPECT_EQ(journal.back(), "Button.exit");
}

TEST_F(PointerTest, DragBeyondThreshold_StartsADragOnTheScrollViewAndSuppressesTheClick) {
    Entity* view = MakeElement("View", canvas, {0, 0}, {200, 200});
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    // Content has no image, so the ray lands on Item. The button there takes the click, while the
    // drag has to find the ScrollRect further up.
    Entity* content = Entity::Create("Content", view);
    auto* contentRect = content->AddComponent<RectTransform>();
    contentRect->SetSizeDelta({200, 600});
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);
    // Without limits the content follows the pointer one to one, which lets the test expect an
    // exact offset.
    scroll->SetMovement(ui::ScrollRect::MovementType::Unrestricted);
    Entity* item = MakeElement("Item", content, {0, 0}, {180, 40});
    auto* button = item->AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    PointAt({0, 0});
    Frame();
    pointer->Press();
    Frame();
    PointAt({0, 6});  // within the threshold of 10 units
    Frame();
    EXPECT_FALSE(pointer->Data().dragging);
    PointAt({0, 30});
    Frame();
    EXPECT_TRUE(pointer->Data().dragging);
    EXPECT_TRUE(scroll->IsDragging());
    // The content moves by the full 30 units since the press, not by the 24 since the last frame
    // or the 20 beyond the threshold.
    EXPECT_NEAR(content->LocalPosition().y, 30, 1e-3);
    pointer->Release();
    Frame();
    // The pointer is still over the button on release, so only the drag can have kept the click
    // from firing.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->IsDragging());

    // A press and release without moving still clicks.
    pointer->Press();
    Frame();
    pointer->Release();
    Frame();
    // Item rose with the content, which keeps the pointer at y = 30 over it; in its old place it
    // reached only to y = 20.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, EventsWithoutHandlerOnTheHitObject_ReachTheNearestAncestorHandler) {
    Entity* panel = MakeElement("Panel", canvas, {0, 0}, {300, 200});
    panel->AddComponent<EventLog>(&journal);
    // Row has neither an image nor a handler, so the search has to pass through an entity that
    // plays no part in events.
    Entity* row = Entity::Create("Row", panel);
    row->AddComponent<RectTransform>()->SetSizeDelta({300, 50});
    Entity* label = MakeElement("Label", row, {0, 0}, {100, 20});
    (void)label;

    PointAt({0, 0});
    Frame();
    pointer->Press();
    Frame();
    pointer->Release();
    Frame();
    // Enter walks the whole chain; down, up and click go to the panel, the nearest handler.
    EXPECT_THAT(journal, ::testing::ElementsAre("Panel.enter", "Panel.down", "Panel.up", "Panel.click"));
    // The search tries Label, then Row, and stops at Panel.
    EXPECT_EQ(dispatch::FindHandlerUpwards<PointerClickHandler>(label), panel);
}

TEST_F(PointerTest, EnterAndExit_WalkOnlyTheAncestorsThatChange) {
    Entity* panel = MakeElement("Panel", canvas, {0, 0}, {300, 200});
    panel->AddComponent<EventLog>(&journal);
    Entity* a = MakeElement("A", panel, {-60, 0}, {50, 50});
    a->AddComponent<EventLog>(&journal);
    Entity* b = MakeElement("B", panel, {60, 0}, {50, 50});
    b->AddComponent<EventLog>(&journal);

    PointAt({-60, 0});
    Frame();
    PointAt({60, 0});
    Frame();
    // At y = 90 the point is within the panel, which reaches to 100, but above A and B, which
    // reach to 25.
    PointAt({0, 90});  // the panel alone
    Frame();
    // The child is entered before its parent. Panel is an ancestor of A and B alike, so going from
    // one to the other, or back to the panel alone, sends it nothing more.
    EXPECT_THAT(journal, ::testing::ElementsAre("A.enter", "Panel.enter", "A.exit", "B.enter", "B.exit"));
}

TEST_F(PointerTest, CanvasGroupThatDoesNotBlockThePointer_IsNotHit) {
    Entity* front = MakeElement("Front", canvas, {0, 0}, {100, 100});
    front->AddComponent<EventLog>(&journal);
    // Front is drawn last and would normally take the hit; with blocking off the ray must go on to
    // Back.
    front->AddComponent<ui::CanvasGroup>()->SetBlocksRaycasts(false);
    Entity* back = MakeElement("Back", canvas, {0, 0}, {300, 200});
    back->SetAsFirstSibling();  // drawn first, behind
    back->AddComponent<EventLog>(&journal);

    PointAt({0, 0});
    Frame();
    EXPECT_THAT(journal, ::testing::ElementsAre("Back.enter"));
    EXPECT_EQ(pointer->Data().pointerCurrentRaycast.entity.Get(), back);
}

TEST_F(PointerTest, DisablingAGraphicRaycaster_TakesItsCanvasOutOfTheHits) {
    Entity* near = MakeCanvas("Near", 1.0f);
    MakeElement("NearButton", near, {0, 0}, {100, 100})->AddComponent<EventLog>(&journal);
    MakeElement("FarButton", canvas, {0, 0}, {100, 100})->AddComponent<EventLog>(&journal);

    PointerEventData data(system);
    data.ray = Ray({0, 0, 0}, {0, 0, 1});
    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 2u);
    // The canvas at depth 1 comes before the one at depth 2, although it was created later.
    EXPECT_EQ(results[0].entity->Name(), "NearButton");

    auto raycasters = BaseRaycaster::All();
    ASSERT_EQ(raycasters.size(), 2u);
    // Only the raycaster is switched off; the canvas and its button stay active, so their absence
    // from the hits is due to the raycaster alone.
    near->GetComponent<ui::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(BaseRaycaster::AllEnabled().size(), 1u);
    // The vector still holds the first cast's hits, and RaycastAll empties it before adding new
    // ones.
    system->RaycastAll(data, results);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0].entity->Name(), "FarButton");
    for (const auto& r : results) {
        EXPECT_NE(r.module, near->GetComponent<ui::GraphicRaycaster>());
    }
}

TEST_F(PointerTest, RaycastOrder_NearestCanvasFirstThenFrontMostWithinACanvas) {
    // Two canvases in one plane: the higher sorting order goes first; within one canvas the later
    // drawn element goes first.
    Entity* overlay = MakeCanvas("Overlay", 2.0f, 5);
    Entity* under = MakeElement("Under", overlay, {0, 0}, {100, 100});
    Entity* over = MakeElement("Over", overlay, {0, 0}, {50, 50});
    Entity* base = MakeElement("Base", canvas, {0, 0}, {100, 100});
    // The low sorting order of -3 shows that distance counts first: at 1.5 this canvas still beats
    // the one at 2.0 with order 5.
    Entity* nearCanvas = MakeCanvas("NearCanvas", 1.5f, -3);
    Entity* nearItem = MakeElement("NearItem", nearCanvas, {0, 0}, {10, 10});

    PointerEventData data(system);
    data.ray = Ray({0, 0, 0}, {0, 0, 1});
    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    std::vector<Entity*> order;
    for (const auto& r : results) {
        order.push_back(r.entity.Get());
    }
    // NearItem leads with group distance 1.5. The other two canvases tie at 2.0, so sorting order
    // 5 puts Overlay ahead of the main canvas at 0, and within Overlay the later drawn Over
    // precedes Under.
    EXPECT_THAT(order, ::testing::ElementsAre(nearItem, over, under, base));
}

// The names of what a ray from the viewer through canvas units (x, y) of the main canvas hits, in
// the order the event system hands them out.
std::vector<std::string> HitNames(EventSystem* system, glm::vec2 canvasPoint, float z = 2.0f) {
    PointerEventData data(system);
    // Normalized so that hit distances come out in world units. Each call uses fresh event data,
    // so casts share nothing through it.
    data.ray = Ray({0, 0, 0}, glm::normalize(glm::vec3(canvasPoint * 0.01f, z)));
    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const auto& r : results) {
        names.push_back(r.entity->Name());
    }
    return names;
}

TEST_F(PointerTest, GraphicHits_IncludeChildrenOutsideTheirParentsAndKeepTheDrawingOrder) {
    // A group with a child hanging out to its right, another beyond the canvas's own rectangle, and
    // two overlapping siblings (the later drawn one goes first).
    Entity* group = MakeElement("Group", canvas, {-100, 0}, {100, 100});
    // Positions are relative to the parent's centre: -100 + 120 puts Overhang at canvas x = 20,
    // covering 0 to 40, while Group ends at -50.
    MakeElement("Overhang", group, {120, 0}, {40, 40});
    MakeElement("Beyond", canvas, {300, 0}, {20, 20});
    MakeElement("Back", canvas, {100, 100}, {60, 60});
    MakeElement("Front", canvas, {110, 100}, {60, 60});
    Entity* hidden = MakeElement("Hidden", canvas, {-100, 0}, {30, 30});
    // Hidden lies in front of Group at the same centre, so the case at (-100, 0) would list it
    // first if this flag were ignored.
    hidden->GetComponent<ui::Image>()->SetRaycastTarget(false);

    struct Case {
        glm::vec2 point;
        std::vector<std::string> hits;
    };
    // At (120, 100) the point is inside both Back, x 70 to 130, and Front, x 80 to 140. The last
    // point is on the canvas but on no graphic, and a bare canvas gives no hit.
    const std::vector<Case> cases = {
        {{-100, 0}, {"Group"}},          {{20, 0}, {"Overhang"}}, {{300, 0}, {"Beyond"}},
        {{120, 100}, {"Front", "Back"}}, {{0, -140}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(HitNames(system, c.point), c.hits);
        // Guards against a cast that leaves state behind which changes the next one.
        EXPECT_EQ(HitNames(system, c.point), c.hits) << "a second cast gives the same hits";
    }
}

TEST_F(PointerTest, GraphicHits_FollowAMovedCanvasAndAMovedElement) {
    Entity* item = MakeElement("Item", canvas, {0, 0}, {50, 50});
    EXPECT_THAT(HitNames(system, {0, 0}), ::testing::ElementsAre("Item"));

    // One world unit is 100 canvas units at this scale. HitNames keeps aiming by the old place of
    // the canvas, so the item has to show up at x = 100.
    canvas->SetPosition({1.0f, 0, 2.0f});  // the item now sits at canvas units (100, 0) of the old place
    EXPECT_THAT(HitNames(system, {0, 0}), ::testing::IsEmpty());
    EXPECT_THAT(HitNames(system, {100, 0}), ::testing::ElementsAre("Item"));

    // Moving the element 100 units left inside the moved canvas cancels the canvas's shift and
    // brings it back to x = 0.
    item->GetComponent<RectTransform>()->SetAnchoredPosition({-100, 0});
    EXPECT_THAT(HitNames(system, {0, 0}), ::testing::ElementsAre("Item"));
    item->GetComponent<RectTransform>()->SetSizeDelta({10, 10});
    // x = -20 was inside the 50 unit item, which reached to -25, but is outside the 10 unit one,
    // which reaches to -5.
    EXPECT_THAT(HitNames(system, {-20, 0}), ::testing::IsEmpty()) << "a smaller item";
    item->SetActive(false);
    EXPECT_THAT(HitNames(system, {0, 0}), ::testing::IsEmpty()) << "an inactive item";
}

TEST_F(PointerTest, PhysicsRaycaster_HitsOnlyLayersInBothMasksThroughThePhysicsSeam) {
    Entity* cameraEntity = Entity::Create("Camera");
    auto* camera = cameraEntity->AddComponent<Camera>();
    auto* physics = cameraEntity->AddComponent<PhysicsRaycaster>();
    Entity* box = Entity::Create("Box");
    box->SetLayer(3);
    box->AddComponent<EventLog>(&journal);
    PhysicsRaycaster::SetRayCastFunction([box](const Ray& ray, float, int32_t mask) {
        std::vector<PhysicsRayHit> hits;
        if (mask & (1 << 3)) {
            hits.push_back({box, 1.0f, ray.GetPoint(1.0f), -ray.direction});
        }
        return hits;
    });

    // A collider brings up the device's physics world; that must leave the installed cast in place.
    Entity* wall = Entity::Create("Wall");
    // The wall stands nearer than the box's reported distance of 1, so a cast into the real
    // physics world would put Wall.enter in the journal.
    wall->SetPosition({0, 0, 0.5f});
    wall->AddComponent<BoxCollider>(glm::vec3(0.2f));
    wall->AddComponent<EventLog>(&journal);

    PointAt({0, 0});
    Frame();
    EXPECT_THAT(journal, ::testing::ElementsAre("Box.enter"));  // nearer than the canvas at 2

    // Clearing bit 3 takes the box's layer out of the final mask; the cast then returns nothing
    // and the pointer leaves the box.
    physics->eventMask = ~(1 << 3);
    Frame();
    EXPECT_THAT(journal, ::testing::ElementsAre("Box.enter", "Box.exit"));

    physics->eventMask = -1;
    camera->cullingMask = 0;  // a camera that renders nothing gives no physics hits
    // The final mask is the bitwise AND of both masks, so full event bits with no culling bits
    // leave 0.
    EXPECT_EQ(physics->FinalEventMask(), 0);
    Frame();
    // The journal keeps its two entries; a hit on the box would have added another enter.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PointerTest, PhysicsRaycaster_WithoutAnInstalledCast_HitsCollidersOfThePhysicsWorld) {
    Entity* cameraEntity = Entity::Create("Camera");
    cameraEntity->AddComponent<Camera>();
    cameraEntity->AddComponent<PhysicsRaycaster>();
    Entity* box = Entity::Create("Box");
    box->SetPosition({0, 0, 1});
    box->AddComponent<BoxCollider>(glm::vec3(0.5f));
    box->AddComponent<EventLog>(&journal);

    PointAt({0, 0});
    Frame();
    EXPECT_THAT(journal, ::testing::ElementsAre("Box.enter"));
    // The box is 0.5 deep and centred at z = 1, so the ray meets its front face at 1 - 0.25 =
    // 0.75.
    EXPECT_NEAR(pointer->Data().WorldPosition().z, 0.75f, 1e-3);
}

}  // namespace
}  // namespace platform::events

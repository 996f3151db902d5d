/*
 * Checks raycasting in two ways: small scenes list the names a ray should hit, and larger ones
 * compare the raycaster's answer with one worked out again from the transforms. A cast goes
 * through the raycaster, which keeps placements between casts, while the fresh test asks the
 * graphics themselves and keeps nothing, so a stale placement or a wrongly skipped group shows up
 * as a difference. Scenes change between casts on the same rig, because an earlier cast is what
 * fills the kept data. A device has to be in scope before a rig is built.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

// One hit in a form both ways of testing can produce. Equality compares the floats exactly, so the
// kept placements must lead to the same distance and point as a fresh test, bit for bit.
struct SeenHit {
    const Entity* entity;
    int depth;
    float distance;
    glm::vec3 point;
    friend bool operator==(const SeenHit&, const SeenHit&) = default;
};

// Used for failure messages. It reads the entity's name, so the entity must still exist when the
// hit is printed; the point is left out, and two hits differing in nothing else print alike.
std::ostream& operator<<(std::ostream& out, const SeenHit& hit) {
    return out << hit.entity->Name() << "@" << hit.depth << " d=" << hit.distance;
}

// What a cast hits when every graphic is tested afresh, straight from the transforms: the drawing
// order, each graphic's own hit test, its facing and whether it takes the pointer, front-most first.
std::vector<SeenHit> HitsTestedAfresh(const Canvas& canvas, const Ray& ray) {
    std::vector<SeenHit> hits;
    std::vector<Graphic*> graphics = canvas.GraphicsInDrawOrder();
    // Depth is the index in the full drawing order, taken before any filtering, so a graphic that
    // is left out still uses up its number.
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        auto hit = g->Intersect(ray);
        // A graphic faces the viewer when its forward axis runs along with the ray; exactly
        // edge-on (0) still counts. This matches a raycaster that ignores reversed graphics, so
        // compare the two with that flag on.
        if (hit && glm::dot(ray.direction, g->entity()->Forward()) >= 0 && g->IsRaycastable()) {
            hits.push_back({g->entity(), static_cast<int>(i), hit->distance, hit->point});
        }
    }
    // Depths are distinct loop indices, so this simply turns the drawing order round: last drawn
    // comes first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SeenHit& a, const SeenHit& b) { return a.depth > b.depth; });
    return hits;
}

// A 400 x 300 canvas, 1 cm per unit, 2 m in front of a viewer at the origin looking along +z.
struct CanvasRig {
    // At a scale of 0.01 the canvas is 4 m wide and 3 m high. The raycaster sits on the same
    // entity as the canvas because it serves the canvas of its own entity.
    CanvasRig() {
        canvasEntity = Entity::Create("Canvas");
        canvasEntity->SetPosition({0, 0, 2});
        canvasEntity->SetLocalScale(glm::vec3(0.01f));
        canvasEntity->AddComponent<RectTransform>()->SetSizeDelta({400, 300});
        canvas = canvasEntity->AddComponent<Canvas>();
        raycaster = canvasEntity->AddComponent<GraphicRaycaster>();
    }

    // With `drawn` off the element gets a rectangle but no Image, so it can hold children without
    // being hit itself.
    static Entity* MakeElement(const std::string& name, Entity* parent, glm::vec2 position, glm::vec2 size,
                               bool drawn = true) {
        Entity* e = Entity::Create(name, parent);
        auto* rect = e->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        if (drawn) {
            e->AddComponent<Image>();
        }
        return e;
    }

    // Event data and results are new for each cast, but the raycaster is the rig's own, so
    // placements kept by one cast are there for the next.
    std::vector<SeenHit> Cast(const Ray& ray) const {
        events::PointerEventData data;
        data.ray = ray;
        std::vector<events::RaycastResult> results;
        raycaster->Raycast(data, results);
        std::vector<SeenHit> hits;
        for (const auto& r : results) {
            hits.push_back({r.entity.Get(), r.depth, r.distance, r.worldPosition});
        }
        return hits;
    }
    // Names hit by a ray from the viewer towards canvas units (x, y) of the unturned canvas.
    std::vector<std::string> NamesAt(glm::vec2 canvasPoint) const {
        std::vector<std::string> names;
        for (const SeenHit& hit : Cast(Towards(canvasPoint))) {
            names.push_back(hit.entity->Name());
        }
        return names;
    }
    // Canvas units become metres at the canvas's distance: (500, 0) gives the direction (5, 0, 2),
    // which meets the plane z = 2 at x = 5.
    static Ray Towards(glm::vec2 canvasPoint) { return Ray({0, 0, 0}, {canvasPoint * 0.01f, 2.0f}); }

    Entity* canvasEntity;
    Canvas* canvas;
    GraphicRaycaster* raycaster;
};

// Order matters: the scope takes the address of the device, so it is declared after it and is
// destroyed before it.
struct RunningDevice {
    Device device;
    DeviceScope scope{&device};
};

// The device comes first, so that the rig is built on it.
class GraphicRaycasterTest : public ::testing::Test, protected RunningDevice, public CanvasRig {};

// Panel covers x -50 to 50 and Inner -20 to 20, so 40 meets Panel alone. Outside covers 475 to 525
// and its child 490 to 510, so 520 meets Outside alone.
TEST_F(GraphicRaycasterTest, ElementsOutsideTheirParentsRectangle_AreHitFrontMostFirst) {
    Entity* panel = MakeElement("Panel", canvasEntity, {0, 0}, {100, 100});
    MakeElement("Inner", panel, {0, 0}, {40, 40});
    // Far outside the panel and outside the canvas itself.
    Entity* outside = MakeElement("Outside", panel, {500, 0}, {50, 50});
    MakeElement("OutsideChild", outside, {0, 0}, {20, 20});
    // A group that draws nothing itself, its only child off to the side.
    Entity* group = MakeElement("Group", canvasEntity, {-150, 0}, {10, 10}, false);
    MakeElement("Stray", group, {0, -300}, {30, 30});

    EXPECT_THAT(NamesAt({0, 0}), ::testing::ElementsAre("Inner", "Panel"));
    EXPECT_THAT(NamesAt({40, 0}), ::testing::ElementsAre("Panel"));
    EXPECT_THAT(NamesAt({500, 0}), ::testing::ElementsAre("OutsideChild", "Outside"));
    EXPECT_THAT(NamesAt({520, 0}), ::testing::ElementsAre("Outside"));
    EXPECT_THAT(NamesAt({-150, -300}), ::testing::ElementsAre("Stray"));
    // The ray passes through Group's own rectangle, which has no graphic.
    EXPECT_THAT(NamesAt({-150, 0}), ::testing::IsEmpty());
    // The box around Panel and its children runs from about -50 to 525, so this ray meets the box
    // and must still come back with nothing.
    EXPECT_THAT(NamesAt({300, 0}), ::testing::IsEmpty());
    EXPECT_EQ(Cast(Towards({500, 0})), HitsTestedAfresh(*canvas, Towards({500, 0})));
}

// The kept placements follow every kind of change at once, with no frame in between. Target lies
// outside its panel's rectangle; Other overlaps it and is drawn in front.
TEST(GraphicRaycasterChanges, AreSeenByTheVeryNextCast) {
    using Change = std::function<void(Entity * target, Entity * panel, Entity * other)>;
    // `lookAt` is in units of the canvas as it first stood, and `hits` lists names front-most
    // first.
    struct Case {
        std::string what;
        Change change;
        glm::vec2 lookAt;
        std::vector<std::string> hits;
    };
    auto rect = [](Entity* e) { return e->GetComponent<RectTransform>(); };
    const std::vector<Case> cases = {
        {"moved",
         [&](Entity* t, Entity*, Entity*) {
             rect(t)->SetAnchoredPosition({0, 200});
         },
         {0, 200},
         {"Target"}},
        {"moved away",
         [&](Entity* t, Entity*, Entity*) {
             rect(t)->SetAnchoredPosition({0, 200});
         },
         {300, 0},
         {"Other"}},
        {"parent moved",
         [](Entity*, Entity* p, Entity*) {
             p->SetLocalPosition({0, -100, 0});
         },
         {300, -100},
         {"Target"}},
        {"parent turned round",
         [](Entity*, Entity* p, Entity*) {
             // Half a turn about y carries Target from x 300 to -300, which leaves Other alone at
             // 300.
             p->SetLocalEulerAngles({0, 180, 0});
         },
         {300, 0},
         {"Other"}},
        {"parent scaled",
         [](Entity*, Entity* p, Entity*) { p->SetLocalScale(glm::vec3(2)); },
         {600, 0},
         {"Target"}},
        {"canvas moved",
         [](Entity* t, Entity*, Entity*) {
             // One metre is 100 canvas units, so elements at 300 are now met by a ray aimed at
             // 400.
             t->Root()->SetPosition({1, 0, 2});
         },
         {400, 0},
         {"Other", "Target"}},
        {"reparented", [](Entity* t, Entity*, Entity* o) { t->SetParent(o, false); }, {600, 0}, {"Target"}},
        {"reparented out of the canvas",
         [](Entity* t, Entity*, Entity*) { t->SetParent(nullptr); },
         {300, 0},
         {"Other"}},
        {"deactivated", [](Entity* t, Entity*, Entity*) { t->SetActive(false); }, {300, 0}, {"Other"}},
        {"parent deactivated", [](Entity*, Entity* p, Entity*) { p->SetActive(false); }, {300, 0}, {"Other"}},
        {"resized",
         [&](Entity* t, Entity*, Entity*) {
             // Target now spans x 150 to 450, while Other ends at 340, so 420 meets Target alone.
             rect(t)->SetSizeDelta({300, 50});
         },
         {420, 0},
         {"Target"}},
        {"anchors moved",
         [&](Entity* t, Entity*, Entity*) {
             // The anchor goes from the panel's centre to its top right corner, 50 units along
             // both axes. Target's centre becomes (350, 50), and (370, 70) lies within 30 of it
             // but beyond Other.
             rect(t)->SetAnchors({1, 1}, {1, 1});
         },
         {370, 70},
         {"Target"}},
        {"destroyed", [](Entity* t, Entity*, Entity*) { DestroyImmediate(t); }, {300, 0}, {"Other"}},
        {"graphic removed",
         [](Entity* t, Entity*, Entity*) { DestroyImmediate(t->GetComponent<Image>()); },
         {300, 0},
         {"Other"}},
        {"drawn last",
         [](Entity*, Entity* p, Entity*) { p->SetAsLastSibling(); },
         {300, 0},
         {"Target", "Other"}},
    };
    // Every case builds its own device and rig, so a change such as a destroyed entity cannot
    // reach the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Device device;
        DeviceScope scope(&device);
        CanvasRig rig;
        Entity* panel = CanvasRig::MakeElement("Panel", rig.canvasEntity, {0, 0}, {100, 100}, false);
        Entity* target = CanvasRig::MakeElement("Target", panel, {300, 0}, {60, 60});
        Entity* other = CanvasRig::MakeElement("Other", rig.canvasEntity, {300, 0}, {80, 80});
        ASSERT_THAT(rig.NamesAt({300, 0}), ::testing::ElementsAre("Other", "Target"));  // fills what is kept

        c.change(target, panel, other);
        EXPECT_EQ(rig.NamesAt(c.lookAt), c.hits);
        Ray ray = CanvasRig::Towards(c.lookAt);
        // Names alone would miss a wrong depth, distance or point, so the whole hits are compared
        // too.
        EXPECT_EQ(rig.Cast(ray), HitsTestedAfresh(*rig.canvas, ray));
    }
}

TEST_F(GraphicRaycasterTest, GraphicsThatCannotTakeThePointer_AreLeftOutAsTheyChange) {
    Entity* target = MakeElement("Target", canvasEntity, {0, 0}, {100, 100});
    auto* image = target->GetComponent<Image>();
    auto* group = MakeElement("Group", canvasEntity, {0, 0}, {10, 10}, false)->AddComponent<CanvasGroup>();
    Entity* grouped = MakeElement("Grouped", group->entity(), {0, 0}, {50, 50});
    ASSERT_THAT(NamesAt({0, 0}), ::testing::ElementsAre("Grouped", "Target"));

    // The setting is on the group, yet it is the graphic of its child that must drop out.
    group->SetBlocksRaycasts(false);
    EXPECT_THAT(NamesAt({0, 0}), ::testing::ElementsAre("Target"));
    image->SetRaycastTarget(false);
    EXPECT_THAT(NamesAt({0, 0}), ::testing::IsEmpty());
    image->SetRaycastTarget(true);
    // The raycast flag is back on here, so the disabled component alone has to keep Target out.
    image->SetEnabled(false);
    EXPECT_THAT(NamesAt({0, 0}), ::testing::IsEmpty());
    group->SetBlocksRaycasts(true);
    EXPECT_THAT(NamesAt({0, 0}), ::testing::ElementsAre("Grouped"));
    // Seen from behind: skipped unless reversed graphics are allowed.
    Ray fromBehind({0, 0, 4}, {0, 0, -1});
    EXPECT_THAT(Cast(fromBehind), ::testing::IsEmpty());
    raycaster->ignoreReversedGraphics = false;
    // Target's image is still disabled, so Grouped is the one hit. The size is asserted first
    // because the next line indexes the result.
    ASSERT_EQ(Cast(fromBehind).size(), 1u);
    EXPECT_EQ(Cast(fromBehind)[0].entity, grouped);
}

// Random trees of elements (children anywhere around their parents, some turned, some switched off,
// some not taking the pointer, a nested canvas) changed at random between casts: the kept placements
// and skipped groups must give exactly the hits of testing every graphic afresh.
TEST_F(GraphicRaycasterTest, RandomTreesAndChanges_HitExactlyAsTestingEveryGraphicAfresh) {
    // The fixed seed makes a failure repeat with the same build. Another standard library or
    // compiler may draw a different tree, since distributions and the evaluation order of function
    // arguments are not fixed by the language.
    std::mt19937 random(20261230);
    auto uniform = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    // A turned canvas keeps the elements off the world axes, so the world-space boxes are larger
    // than the graphics in them.
    canvasEntity->SetEulerAngles({0, 15, 5});

    // The canvas stays at index 0: it can be picked as a parent or a target for a ray, but the
    // changes below draw from index 1 on.
    std::vector<Entity*> elements{canvasEntity};
    auto pick = [&]() {
        return elements[std::uniform_int_distribution<size_t>(0, elements.size() - 1)(random)];
    };
    auto addElement = [&]() {
        Entity* parent = pick();
        // Names may repeat once elements have been destroyed, as they come from the list's current
        // size; hits are compared by entity, not by name.
        Entity* e = MakeElement("E" + std::to_string(elements.size()), parent,
                                {uniform(-250, 250), uniform(-200, 200)},
                                {uniform(10, 120), uniform(10, 120)}, chance(0.8));
        if (chance(0.15)) {
            e->SetLocalEulerAngles({0, uniform(-60, 60), uniform(-30, 30)});
        }
        // Late elements are mostly leaves: what switches the pointer off there leaves the rest hittable.
        bool late = elements.size() > 30;
        if (late && chance(0.1)) {
            e->SetLocalEulerAngles({0, 180, 0});  // faces away
        }
        if (late && chance(0.1)) {
            e->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
        }
        if (Image* image = e->GetComponent<Image>(); image && chance(0.05)) {
            image->SetRaycastTarget(false);
        }
        elements.push_back(e);
    };
    // The list grows from 1 to 61, so the first 30 elements count as early and the last 30 as
    // late.
    for (int i = 0; i < 60; ++i) {
        addElement();
    }
    // These two are not put in the list, so they are not picked for a change themselves, but they
    // move, switch off or vanish with the elements above them.
    Entity* nested = MakeElement("Nested", elements[5], {0, 0}, {200, 200});
    nested->AddComponent<Canvas>();
    MakeElement("InNested", nested, {0, 0}, {100, 100});

    const std::vector<std::function<void(Entity*)>> changes = {
        [&](Entity* e) {
            e->SetLocalPosition(e->LocalPosition() + glm::vec3(uniform(-80, 80), uniform(-80, 80), 0));
        },
        [&](Entity* e) {
            e->SetLocalEulerAngles({uniform(-20, 20), uniform(-70, 70), 0});
        },
        [&](Entity* e) { e->SetLocalScale(glm::vec3(uniform(0.5f, 1.5f))); },
        [&](Entity* e) { e->SetActive(!e->ActiveSelf()); },
        [&](Entity* e) {
            e->GetComponent<RectTransform>()->SetSizeDelta({uniform(5, 150), uniform(5, 150)});
        },
        [&](Entity* e) { e->SetSiblingIndex(0); },
        [&](Entity* e) {
            Entity* parent = pick();
            // A parent taken from below the element would close a loop in the tree; such a draw
            // changes nothing.
            if (parent != e && !parent->IsChildOf(e)) {
                e->SetParent(parent, chance(0.5));
            }
        },
        [&](Entity*) { addElement(); },
        [&](Entity* e) {
            // The list is cleared first, while the entities can still be asked for their parents;
            // afterwards it would hand out pointers to destroyed ones.
            std::erase_if(elements, [e](Entity* x) { return x->IsChildOf(e); });
            DestroyImmediate(e);
        },
    };
    // Most rays go at an element (near its edges as often as not), the rest anywhere.
    auto randomRay = [&]() {
        glm::vec3 origin(uniform(-1, 1), uniform(-1, 1), uniform(-1, 0.5f));
        if (chance(0.3)) {
            return Ray(origin, {uniform(-1.5f, 1.5f), uniform(-1.5f, 1.5f), 2});
        }
        // The offset of up to 0.15 m is 15 units on the canvas, against elements 10 to 120 units
        // across, so rays land both inside and just beyond the edges.
        glm::vec3 at = pick()->Position() + glm::vec3(uniform(-0.15f, 0.15f), uniform(-0.15f, 0.15f), 0);
        return Ray(origin, at - origin);
    };
    size_t hitsSeen = 0;
    auto compareCasts = [&](int casts) {
        for (int i = 0; i < casts; ++i) {
            Ray ray = randomRay();
            std::vector<SeenHit> expected = HitsTestedAfresh(*canvas, ray);
            hitsSeen += expected.size();
            // A failed assertion leaves this lambda and not the test, which is why the loop below
            // asks for fatal failures.
            ASSERT_EQ(Cast(ray), expected);
        }
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // With the canvas alone left, the range from 1 to size - 1 would be invalid, so the round
        // goes on without a change.
        Entity* e = elements.size() > 1
                        ? elements[std::uniform_int_distribution<size_t>(1, elements.size() - 1)(random)]
                        : canvasEntity;
        if (e != canvasEntity) {
            changes[std::uniform_int_distribution<size_t>(0, changes.size() - 1)(random)](e);
        }
        // The first cast after a change has to notice it; the other seven run on what that one
        // kept. Sixty rounds make 480 rays.
        compareCasts(8);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GT(hitsSeen, 150u) << "the rays must meet the elements often enough to mean something";
}

}  // namespace
}  // namespace platform::ui

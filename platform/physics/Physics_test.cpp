/*
 * Exercises a device's physics end to end: tests build boxes, balls and quads as entities, advance
 * simulated time, then check positions, velocities, query results or contact messages. Queries go
 * through static Physics calls that act on the current device, so a DeviceScope or Device::Run has
 * to surround them. Contact messages reach a ContactLog behaviour, which appends text lines to a
 * journal that several logs may share, so the order between both sides of a pair can be checked.
 * Expected values follow by hand from the positions and sizes. The two ray tests that walk a table
 * of changes keep one scene, so their rows depend on the rows before.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/events/PhysicsRaycaster.h"
#include "platform/events/PointerEventData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"

namespace platform {
namespace {

// A box without a body, so it stays where it is put. The size is the full edge length around the
// position: size 1 at z 3 spans z 2.5 to 3.5, which is where the expected distances come from.
Entity* MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
    Entity* e = Entity::Create(name);
    e->SetPosition(position);
    e->AddComponent<BoxCollider>(size);
    return e;
}

// Unlike MakeBox this adds a body, so the ball falls from the first step unless the test turns
// gravity off, freezes it or makes it kinematic.
Entity* MakeBall(const std::string& name, glm::vec3 position, float radius = 0.5f) {
    Entity* e = Entity::Create(name);
    e->SetPosition(position);
    e->AddComponent<SphereCollider>(radius);
    e->AddComponent<Rigidbody>();
    return e;
}

// Writes every physics message it hears as "owner:Message(other)".
class ContactLog : public Behaviour {
public:
    // The journal is borrowed, not owned, and must outlive the steps that deliver messages.
    // Passing one journal to the logs of two entities records which side heard first.
    explicit ContactLog(std::vector<std::string>* journal) : m_Journal(journal) {}
    std::vector<Collision> collisions;

protected:
    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
    // Keeps a copy of the collision so that a test can examine contacts and velocity after the
    // step is over. Collision stays are not overridden, so a resting contact adds no lines and a
    // journal can be compared whole.
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        Note("CollisionEnter", c.collider);
    }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider); }

private:
    // Produces lines such as "Gate:TriggerEnter(Ball)". Tests match these strings exactly, so a
    // change of format has to be made in their expectations too.
    void Note(const char* what, Collider* other) {
        m_Journal->push_back(Name() + ":" + what + "(" + other->Name() + ")");
    }
    std::vector<std::string>* m_Journal;
};

// Matches whole lines, owner and other included, so the two sides of one pair are counted apart. A
// line that was never written counts as 0.
int Count(const std::vector<std::string>& journal, const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// Gives every test a fresh device that is current for the whole test body.
class PhysicsTest : public ::testing::Test {
protected:
    Device device;
    // Declared after the device because it takes its address. Members are destroyed in reverse
    // order, so the scope ends while the device still exists.
    DeviceScope scope{&device};
};

TEST_F(PhysicsTest, Raycast_HitsNearestBox_AndLayerMasksSelect) {
    LayerMask::SetLayerName(8, "Props");
    Entity* near = MakeBox("Near", {0, 0, 3});
    Entity* far = MakeBox("Far", {0, 0, 6});
    near->SetLayer(8);
    device.StepFrames(1);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.entity(), near);
    // The box centred at z 3 has its front face at 3 - 0.5 = 2.5, and that face's normal points
    // back towards the ray's origin.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // All bits except that of layer 8, so the near box drops out and the ray goes on to the far
    // one.
    int everythingButProps = ~LayerMask::GetMask({"Props"});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit, Physics::Infinity, everythingButProps));
    EXPECT_EQ(hit.entity(), far);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit, 2.0f)) << "beyond the maximum distance";

    near->SetLayer(2);  // ignore-raycast: left out of the default layers, found with all layers
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.entity(), far);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit, Physics::Infinity, Physics::AllLayers));
    EXPECT_EQ(hit.entity(), near);
}

// The changes accumulate on one box, and each is followed by casts along z and x with no step
// between. The rows must keep their order, since each expected pair follows from the positions
// left by the earlier rows.
TEST_F(PhysicsTest, Raycast_SeesAColliderAtOnceAfterItsEntityItsParentOrItsShapeChanged) {
    Entity* parent = Entity::Create("Parent");
    Entity* box = MakeBox("Box", {0, 0, 3});
    box->SetParent(parent);
    auto* collider = box->GetComponent<BoxCollider>();
    device.StepFrames(1);
    const Ray sideways({0, 0, 0}, {1, 0, 0});
    const Ray ahead({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(Physics::Raycast(ahead));
    EXPECT_FALSE(Physics::Raycast(sideways));

    struct Step {
        const char* change;
        std::function<void()> apply;
        bool ahead;
        bool sideways;
    } steps[] = {
        {"the box moves",
         [&] {
             // The box leaves the z axis and now lies across the x axis, from x 2.5 to 3.5.
             box->SetPosition({3, 0, 0});
         },
         false, true},
        {"its parent moves",
         [&] {
             // The child follows to (3, 0, 3), which is off both axes.
             parent->SetPosition({0, 0, 3});
         },
         false, false},
        {"the box grows",
         [&] {
             // Eight wide around x 3 covers x -1 to 7 at z 3. That crosses the ray ahead but stays
             // clear of the x axis, since z begins at 2.5.
             collider->SetSize({8, 1, 1});
         },
         true, false},
        {"its centre shifts",
         [&] {
             // The centre is now at z 3 + 20 = 23, out of reach of the 10 unit casts. The finite
             // length is what makes this row a miss.
             collider->SetCenter({0, 0, 20});
         },
         false, false},
        {"its parent shrinks", [&] { parent->SetLocalScale(glm::vec3(0.1f)); }, true, false},
        {"its centre shifts again",
         [&] {
             // With the parent's scale of 0.1 the offset counts as (3, 0, -3), added to the box's
             // scaled position (0.3, 0, 3). The centre lands at (3.3, 0, 0), on the x axis. In the
             // row before, the offset of 20 had shrunk to 2, giving z 5 and a hit ahead.
             collider->SetCenter({30, 0, -30});
         },
         false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // A null hit asks just for the yes or no answer.
        EXPECT_EQ(Physics::Raycast(ahead, nullptr, 10.0f), step.ahead);
        EXPECT_EQ(Physics::Raycast(sideways, nullptr, 10.0f), step.sideways);
    }
}

TEST_F(PhysicsTest, NamedLayer_NamesTheFirstFreeLayerOnce_AndSkipsTakenOnes) {
    LayerMask::SetLayerName(8, "Props");
    const int32_t layer = LayerMask::NamedLayer("Pickable");
    // Layer 8 is already taken by Props, so a new name has to land above it. The exact number is
    // left open.
    EXPECT_GT(layer, 8);
    EXPECT_EQ(LayerMask::LayerToName(layer), "Pickable");
    EXPECT_EQ(LayerMask::NamedLayer("Pickable"), layer) << "asked again, the same layer";
    EXPECT_EQ(LayerMask::NamedLayer("Props"), 8);
    // UI is found at 5 although this test never names it.
    EXPECT_EQ(LayerMask::NamedLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NamedLayer(""), -1);
}

TEST_F(PhysicsTest, RaycastAll_SortsByDistance_AndNonAllocKeepsTheNearestWithinItsLimit) {
    // The farthest box is made first, so creation order differs from distance order and a result
    // left unsorted would fail.
    Entity* c = MakeBox("C", {0, 0, 9});
    Entity* a = MakeBox("A", {0, 0, 3});
    Entity* b = MakeBox("B", {0, 0, 6});
    Ray ray({0, 0, 0}, {0, 0, 1});

    auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].entity(), a);
    EXPECT_EQ(all[1].entity(), b);
    EXPECT_EQ(all[2].entity(), c);

    // Two places for three hits: the nearest two must be kept, rather than the first two found,
    // one of which would be C.
    std::array<RaycastHit, 2> buffer;
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, buffer), 2);
    EXPECT_EQ(buffer[0].entity(), a);
    EXPECT_EQ(buffer[1].entity(), b);
    // A buffer with no room yields a count of 0 instead of an error.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, std::span<RaycastHit>()), 0);
    // With more room than hits the return value tells how many entries are valid; the last two of
    // the five are not filled.
    std::array<RaycastHit, 5> roomy;
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, roomy), 3);
    EXPECT_EQ(roomy[0].entity(), a);
    EXPECT_EQ(roomy[1].entity(), b);
    EXPECT_EQ(roomy[2].entity(), c);
}

TEST_F(PhysicsTest, PointerRaycast_CountsOnlyLayersInBothTheEventAndTheCullingMask) {
    Entity* ui = MakeBox("Panel", {0, 0, 2});
    ui->SetLayer(5);
    Entity* prop = MakeBox("Prop", {0, 0, 4});
    prop->SetLayer(8);
    MakeBox("Wall", {0, 0, 6});
    Ray ray({0, 0, 0}, {0, 0, 1});
    // Turns hits into names in their order, so one comparison checks both the selection and the
    // sorting by distance.
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> found;
        for (const auto& hit : hits) {
            found.push_back(hit.entity()->Name());
        }
        return found;
    };
    // A mask of -1 has all bits set and filters nothing, which leaves the other mask to decide in
    // the next two checks.
    EXPECT_EQ(names(Physics::PointerRaycast(ray, -1, -1)),
              (std::vector<std::string>{"Panel", "Prop", "Wall"}));
    EXPECT_EQ(names(Physics::PointerRaycast(ray, ~(1 << 5), -1)), (std::vector<std::string>{"Prop", "Wall"}));
    EXPECT_EQ(names(Physics::PointerRaycast(ray, -1, 1 << 8)), (std::vector<std::string>{"Prop"}));
    // One mask admits just layer 5 and the other just layer 8. Their intersection is empty,
    // although each layer holds a box on the ray.
    EXPECT_TRUE(Physics::PointerRaycast(ray, 1 << 5, 1 << 8).empty());
}

TEST_F(PhysicsTest, InterfacePhysicsRaycasters_CastIntoTheDevicesWorld) {
    Entity* panel = MakeBox("Panel", {0, 0, 2});
    MakeBox("Wall", {0, 0, 6})->SetLayer(8);
    Entity* eye = Entity::Create("EventEye");
    auto* camera = eye->AddComponent<Camera>();
    // Culls layer 8, where the wall is. The panel keeps the default layer and stays visible to the
    // raycaster.
    camera->cullingMask = ~(1 << 8);
    auto* raycaster = eye->AddComponent<events::PhysicsRaycaster>();
    events::PointerEventData pointer;
    // The pointer brings its own ray, so the result does not depend on where the camera looks. The
    // panel's front face at 2 - 0.5 gives the distance 1.5.
    pointer.ray = platform::Ray({0, 0, 0}, {0, 0, 1});
    std::vector<events::RaycastResult> results;
    raycaster->Raycast(pointer, results);
    ASSERT_EQ(results.size(), 1u) << "the wall's layer is culled by the camera";
    EXPECT_EQ(results[0].entity, panel);
    EXPECT_NEAR(results[0].distance, 1.5f, 1e-3f);
}

TEST_F(PhysicsTest, Queries_SkipDisabledColliders_InactiveEntities_AndOptionallyTriggers) {
    Entity* box = MakeBox("Box", {0, 0, 3});
    Entity* zone = MakeBox("Zone", {0, 0, 2});
    // The trigger stands in front of the solid box, so the nearest hit shows whether triggers were
    // counted.
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Ray ray({0, 0, 0}, {0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, &hit));
    EXPECT_EQ(hit.entity(), zone) << "queries hit triggers by default";
    ASSERT_TRUE(Physics::Raycast(ray, &hit, Physics::Infinity, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.entity(), box);

    // Removes the two targets by different routes, one by its component's switch and one by its
    // entity's, and both must vanish from queries without a step.
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    zone->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, &hit));
    // A ray against one given collider ignores its switch.
    EXPECT_TRUE(box->GetComponent<BoxCollider>()->Raycast(ray, hit, 10.0f));
}

// Queries keep what they know of the colliders between calls: every change in between must show.
TEST_F(PhysicsTest, Raycast_SeesEveryChangeMadeBetweenTwoQueries) {
    Entity* box = MakeBox("Box", {0, 0, 3});
    auto* collider = box->GetComponent<BoxCollider>();
    std::shared_ptr<Mesh> screenMesh = Mesh::CreateQuad();
    Entity* screen = Entity::Create("Screen");
    screen->SetPosition({0, 0, 6});
    screen->AddComponent<MeshCollider>(screenMesh);
    Entity* nearer = nullptr;
    const Ray ahead({0, 0, 0}, {0, 0, 1});
    // Triggers are ignored here, so a box turned trigger lets the ray through to the screen behind
    // it. A miss becomes the text "nothing", which lets one string comparison cover hits and
    // misses.
    auto firstHit = [&]() -> std::string {
        RaycastHit hit;
        if (!Physics::Raycast(ahead, &hit, Physics::Infinity, Physics::DefaultRaycastLayers,
                              QueryTriggerInteraction::Ignore)) {
            return "nothing";
        }
        return hit.entity()->Name();
    };
    ASSERT_EQ(firstHit(), "Box");
    // Edits a copy and hands the whole list back through SetVertices. The quad is one unit wide,
    // so a shift of 5 takes it from x -0.5..0.5 to 4.5..5.5, clear of the ray at x 0.
    auto shiftScreen = [&screenMesh](float dx) {
        std::vector<glm::vec3> moved = screenMesh->Vertices();
        for (glm::vec3& vertex : moved) {
            vertex.x += dx;
        }
        screenMesh->SetVertices(moved);
    };

    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* hit;
    } steps[] = {
        {"the box turns trigger", [&] { collider->SetIsTrigger(true); }, "Screen"},
        {"and solid again", [&] { collider->SetIsTrigger(false); }, "Box"},
        {"the box is disabled", [&] { collider->SetEnabled(false); }, "Screen"},
        {"and enabled again", [&] { collider->SetEnabled(true); }, "Box"},
        {"the box goes to the ignore-raycast layer", [&] { box->SetLayer(2); }, "Screen"},
        {"and back", [&] { box->SetLayer(0); }, "Box"},
        {"a nearer box is made",
         [&] {
             // Half a unit deep at z 1.5, so its face at 1.25 comes before the box's at 2.5.
             nearer = MakeBox("Nearer", {0, 0, 1.5f}, glm::vec3(0.5f));
         },
         "Nearer"},
        {"the nearer box is destroyed", [&] { DestroyImmediate(nearer); }, "Box"},
        {"the box loses its collider", [&] { DestroyImmediate(collider); }, "Screen"},
        {"the screen's shared mesh is edited off the ray", [&] { shiftScreen(5.0f); }, "nothing"},
        {"and edited back", [&] { shiftScreen(-5.0f); }, "Screen"},
        {"the screen is switched off", [&] { screen->SetActive(false); }, "nothing"},
        {"its mesh is edited off the ray while it is off", [&] { shiftScreen(5.0f); }, "nothing"},
        {"the screen is switched on with the edited mesh", [&] { screen->SetActive(true); }, "nothing"},
        {"and edited back onto the ray while on", [&] { shiftScreen(-5.0f); }, "Screen"},
    };
    // The scene carries over from row to row. The screen shows only once the box is out of the
    // way, and the last rows need the box's collider to be gone.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(firstHit(), step.hit);
    }
}

TEST_F(PhysicsTest, Raycast_StartingInsideABox_DoesNotHitIt) {
    // Spans -1 to 1 on each axis, so the ray starts inside and leaves through z 1. That exit must
    // not be reported.
    MakeBox("Around", {0, 0, 0}, glm::vec3(2.0f));
    Entity* ahead = MakeBox("Ahead", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.entity(), ahead);
}

TEST_F(PhysicsTest, QuadHits_ReportTextureCoordinates_AndOnlyTheFrontFace) {
    Entity* screen = Entity::Create("Screen");
    screen->SetPosition({0, 1, 2});
    screen->SetLocalScale({4, 2, 1});
    screen->AddComponent<MeshCollider>(Mesh::CreateQuad());

    struct Case {
        float x, y;
        glm::vec2 uv;
    };
    // The screen spans x -2..2 and y 0..2, so u = (x + 2) / 4 and v = y / 2. For example x 1.5, y
    // 0.5 gives 3.5 / 4 = 0.875 and 0.25.
    for (const Case& c : {Case{-1.0f, 1.0f, {0.25f, 0.5f}}, Case{1.5f, 0.5f, {0.875f, 0.25f}},
                          Case{0.0f, 1.99f, {0.5f, 0.995f}}}) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.x, c.y, 0}, {0, 0, 1}, &hit));
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
        EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
        EXPECT_GE(hit.triangleIndex, 0);
    }
    EXPECT_FALSE(Physics::Raycast({0, 1, 4}, {0, 0, -1})) << "the back of a quad is not hit";
}

TEST_F(PhysicsTest, DroppedSphere_ComesToRestOnTheFloor_WithOneCollisionEnter) {
    std::vector<std::string> journal;
    // One unit thick and centred at -0.5, which puts the top face at y 0. A ball of radius 0.25
    // therefore rests with its centre at 0.25.
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Entity* ball = MakeBall("Ball", {0, 2, 0}, 0.25f);
    auto* log = ball->AddComponent<ContactLog>(&journal);

    // The fall of 1.75 m takes about 0.6 s, so three seconds leave ample time to settle.
    device.Advance(3.0);
    EXPECT_NEAR(ball->Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(ball->Position().x, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(ball->GetComponent<Rigidbody>()->Velocity()), 0.05f);
    EXPECT_EQ(Count(journal, "Ball:CollisionEnter(Floor)"), 1);
    ASSERT_FALSE(log->collisions.empty());
    const Collision& landing = log->collisions.front();
    ASSERT_FALSE(landing.contacts.empty());
    EXPECT_NEAR(landing.contacts[0].normal.y, 1.0f, 1e-3f) << "normal points from the floor to the ball";
    EXPECT_NEAR(landing.contacts[0].point.y, 0.0f, 0.1f);
    // Free fall over 1.75 m ends near 5.9 m/s, so the bound is loose; what matters is the sign,
    // with the ball moving down relative to the floor.
    EXPECT_LT(landing.relativeVelocity.y, -1.0f);
}

// A small box shot down at 12 m/s covers 24 cm a step, more than a 5 cm floor and itself: stepped
// discretely it is past the floor before a step sees them overlap; swept, it stops on top and
// reports the landing.
TEST_F(PhysicsTest, AFastSmallBodyPassesAThinFloorUnlessItsDetectionIsContinuous) {
    // Both modes run on the same device, so each turn ends by destroying its toy and floor, or
    // they would be in the way of the next.
    for (CollisionDetectionMode mode :
         {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        const bool swept = mode == CollisionDetectionMode::Continuous;
        SCOPED_TRACE(swept ? "continuous" : "discrete");
        std::vector<std::string> journal;
        Entity* floor = MakeBox("Floor", {0, -0.025f, 0}, {4, 0.05f, 4});
        Entity* toy = Entity::Create("Toy");
        toy->SetPosition({0, 0.6f, 0});
        toy->AddComponent<BoxCollider>(glm::vec3(0.3f, 0.04f, 0.04f));
        auto* body = toy->AddComponent<Rigidbody>();
        body->SetCollisionDetectionMode(mode);
        // Ignoring gravity, the toy's centre goes 0.6, 0.36, 0.12, -0.12 from step to step. It
        // overlaps the floor only between about -0.07 and 0.02, so no discrete step ends in
        // contact.
        body->SetVelocity({0, -12.0f, 0});
        toy->AddComponent<ContactLog>(&journal);

        device.Advance(1.0);
        if (swept) {
            // The floor's top is at y 0 and the toy is 0.04 thick, so its centre rests at 0.02.
            EXPECT_NEAR(toy->Position().y, 0.02f, 0.03f) << "resting on the floor";
            EXPECT_EQ(Count(journal, "Toy:CollisionEnter(Floor)"), 1) << ::testing::PrintToString(journal);
        } else {
            EXPECT_LT(toy->Position().y, -1.0f) << "fell through";
        }
        DestroyImmediate(toy);
        DestroyImmediate(floor);
    }
}

// A floor whose collision object the world has long had in line changes between two steps; a ball
// dropped just after falls through or lands as the floor now is, and a ray down sees the same.
TEST(PhysicsSteps, SeeAStaticColliderChangedSinceTheLastStep) {
    // Each case runs on a device of its own, so no change reaches the next case.
    struct Case {
        const char* change;
        std::function<void(Entity& floor, Entity& holder)> apply;
        bool ballFalls;
    };
    const Case cases[] = {
        {"nothing", [](Entity&, Entity&) {}, false},
        {"the floor moves away",
         [](Entity& floor, Entity&) {
             floor.SetPosition({40, -0.5f, 0});
         },
         true},
        {"the floor's parent moves away",
         [](Entity&, Entity& holder) {
             // Moves the floor through its parent alone; the floor's local position is untouched
             // while its top drops to y -30.
             holder.SetPosition({0, -30, 0});
         },
         true},
        {"the floor is disabled",
         [](Entity& floor, Entity&) { floor.GetComponent<BoxCollider>()->SetEnabled(false); }, true},
        {"the floor turns trigger",
         [](Entity& floor, Entity&) { floor.GetComponent<BoxCollider>()->SetIsTrigger(true); }, true},
        {"the floor is switched off", [](Entity& floor, Entity&) { floor.SetActive(false); }, true},
        {"the floor's parent becomes a falling body",
         [](Entity&, Entity& holder) { holder.AddComponent<Rigidbody>(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Device device;
        DeviceScope scope(&device);
        Entity* holder = Entity::Create("Holder");
        Entity* floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
        floor->SetParent(holder);
        // Steps the floor for half a second first, so that the change meets a collider the world
        // has already taken in rather than a new one.
        device.Advance(0.5);

        c.apply(*floor, *holder);
        // Starts 0.75 m above the floor's top. One second is enough to land and rest near y 0.25,
        // or to fall to about y -3.9, so the sign of y separates the outcomes.
        Entity* ball = MakeBall("Ball", {0, 1, 0}, 0.25f);
        device.Advance(1.0);
        EXPECT_EQ(ball->Position().y < 0.0f, c.ballFalls) << "the ball is at " << ball->Position().y;
        // Cast at x 3 to miss the ball, from y 5 down to y -1. A floor still in place is met at y
        // 0, while one that fell with its parent for a second is near y -4.9, out of reach.
        // Triggers are ignored to match what the ball can land on.
        EXPECT_EQ(Physics::Raycast(Ray({3, 5, 0}, {0, -1, 0}), nullptr, 6.0f, Physics::DefaultRaycastLayers,
                                   QueryTriggerInteraction::Ignore),
                  !c.ballFalls);
    }
}

TEST_F(PhysicsTest, BoxOnFloor_TouchingWithSeveralPoints_IsOneCallPerPairWithItsContacts) {
    std::vector<std::string> journal;
    Entity* floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->AddComponent<ContactLog>(&journal);
    // The lower face starts at y 0.1, so the crate drops 10 cm and the contact begins during the
    // run.
    Entity* crate = MakeBox("Crate", {0, 0.6f, 0}, glm::vec3(1.0f));
    crate->AddComponent<Rigidbody>();
    auto* log = crate->AddComponent<ContactLog>(&journal);

    device.Advance(1.0);
    // Comparing the whole journal also proves that several contact points cause no repeated
    // messages and that the pair does not break and form again while the crate settles.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Floor:CollisionEnter(Crate)", "Crate:CollisionEnter(Floor)"}))
        << "the older collider's side hears first";
    ASSERT_EQ(log->collisions.size(), 1u);
    EXPECT_GE(log->collisions[0].contacts.size(), 1u);
    // Contacts are told from the receiver's side: the crate's log sees the crate as thisCollider,
    // even though the floor is the older of the pair.
    for (const auto& contact : log->collisions[0].contacts) {
        EXPECT_EQ(contact.thisCollider, crate->GetComponent<Collider>());
        EXPECT_EQ(contact.otherCollider, floor->GetComponent<Collider>());
    }
}

TEST_F(PhysicsTest, BodyPassingThroughTrigger_EntersOnceAndExitsOnce_OnBothSides) {
    std::vector<std::string> journal;
    // Spans z 1.75 to 2.25. A ball of radius 0.2 touches it while its centre is between 1.55 and
    // 2.45, which at 4 m/s lasts about 0.22 s, enough steps for stay messages between enter and
    // exit.
    Entity* gate = MakeBox("Gate", {0, 0, 2}, {2, 2, 0.5f});
    gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
    gate->AddComponent<ContactLog>(&journal);
    Entity* ball = MakeBall("Ball", {0, 0, 0}, 0.2f);
    auto* body = ball->GetComponent<Rigidbody>();
    // Without gravity the ball keeps to the z axis and passes straight through the gate.
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 4});
    ball->AddComponent<ContactLog>(&journal);

    device.Advance(1.5);
    EXPECT_GT(ball->Position().z, 4.0f) << "a trigger does not stop the body";
    EXPECT_EQ(Count(journal, "Gate:TriggerEnter(Ball)"), 1);
    EXPECT_EQ(Count(journal, "Ball:TriggerEnter(Gate)"), 1);
    EXPECT_EQ(Count(journal, "Gate:TriggerExit(Ball)"), 1);
    EXPECT_EQ(Count(journal, "Ball:TriggerExit(Gate)"), 1);
    EXPECT_GE(Count(journal, "Gate:TriggerStay(Ball)"), 1);
    auto enter = std::find(journal.begin(), journal.end(), "Gate:TriggerEnter(Ball)");
    auto stay = std::find(journal.begin(), journal.end(), "Gate:TriggerStay(Ball)");
    auto exit = std::find(journal.begin(), journal.end(), "Gate:TriggerExit(Ball)");
    // The counts above make sure that all three lines exist; otherwise a missing line would be
    // found at the journal's end and could still compare as later.
    EXPECT_TRUE(enter < stay && stay < exit);
}

TEST_F(PhysicsTest, DisablingAColliderInsideATrigger_EndsThePairWithAnExit) {
    std::vector<std::string> journal;
    Entity* zone = MakeBox("Zone", {0, 0, 0}, glm::vec3(3.0f));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<ContactLog>(&journal);
    Entity* ball = MakeBall("Ball", {0, 0, 0}, 0.2f);
    // Kinematic, so the ball stays in the zone and an exit can come only from the switch, not from
    // movement.
    ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
    device.Advance(0.1);
    ASSERT_EQ(Count(journal, "Zone:TriggerEnter(Ball)"), 1);

    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    device.Advance(0.1);
    EXPECT_EQ(Count(journal, "Zone:TriggerExit(Ball)"), 1);

    // Switching the collider on again starts a new pair, hence a second enter although the ball
    // never moved.
    ball->GetComponent<SphereCollider>()->SetEnabled(true);
    device.Advance(0.1);
    EXPECT_EQ(Count(journal, "Zone:TriggerEnter(Ball)"), 2);
    DestroyImmediate(ball);
    device.Advance(0.1);
    // Still the one exit from the earlier disabling; destroying the ball added none.
    EXPECT_EQ(Count(journal, "Zone:TriggerExit(Ball)"), 1) << "a removed collider leaves silently";
}

TEST_F(PhysicsTest, KinematicAndGravityFreeBodies_StayPut_WhileDynamicOnesFall) {
    Entity* kinematic = MakeBall("Kinematic", {0, 5, 0});
    kinematic->GetComponent<Rigidbody>()->SetIsKinematic(true);
    Entity* floating = MakeBall("Floating", {3, 5, 0});
    floating->GetComponent<Rigidbody>()->SetUseGravity(false);
    Entity* falling = MakeBall("Falling", {6, 5, 0});

    // The balls stand 3 apart with radius 0.5, so they do not touch. Stepping at 0.02 s adds up to
    // a fall of about 5.0 m instead of the exact 4.9, which the tolerance for the falling ball
    // allows.
    device.Advance(1.0);
    EXPECT_FLOAT_EQ(kinematic->Position().y, 5.0f);
    EXPECT_NEAR(floating->Position().y, 5.0f, 1e-5f);
    // Free fall for one second: 4.9 m.
    EXPECT_NEAR(falling->Position().y, 5.0f - 4.9f, 0.15f);
}

TEST_F(PhysicsTest, ForceModes_ChangeVelocityByMassAsExpected) {
    struct Case {
        ForceMode mode;
        glm::vec3 expected;  // velocity after one step, for mass 2 and a push of (0, 0, 10)
    };
    // With a push of 10, mass 2 and a step of 0.02 s: VelocityChange gives 10, Impulse 10 / 2 = 5,
    // Force 10 / 2 * 0.02 = 0.1 and Acceleration 10 * 0.02 = 0.2.
    for (const Case& c :
         {Case{ForceMode::VelocityChange, {0, 0, 10}}, Case{ForceMode::Impulse, {0, 0, 5}},
          Case{ForceMode::Force, {0, 0, 0.1f}}, Case{ForceMode::Acceleration, {0, 0, 0.2f}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Entity* ball = MakeBall("Ball", {0, 0, 0});
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetMass(2.0f);
        body->SetUseGravity(false);
        // One step before the push lets the body enter the world at rest, so the next step shows
        // the push alone.
        device.StepFrames(1, 0.02);
        body->AddForce({0, 0, 10}, c.mode);
        device.StepFrames(1, 0.02);
        EXPECT_NEAR(body->Velocity().z, c.expected.z, 1e-4f);
        DestroyImmediate(ball);
    }
}

TEST_F(PhysicsTest, Constraints_Drag_Sleep_AndMovePosition) {
    Entity* ball = MakeBall("Ball", {0, 5, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    // The frozen axis has to withstand both gravity and the upward speed of 3, while x stays free:
    // 1 m/s for 0.5 s gives about 0.5.
    body->SetConstraints(FreezePositionY);
    body->SetVelocity({1, 3, 0});
    device.Advance(0.5);
    EXPECT_NEAR(ball->Position().y, 5.0f, 1e-4f);
    EXPECT_GT(ball->Position().x, 0.4f);

    body->SetConstraints(RigidbodyConstraintsNone);
    body->SetUseGravity(false);
    body->SetVelocity({10, 0, 0});
    // A decay proportional to speed at rate 5 leaves about 10 * e^-5, or 0.07 m/s, after one
    // second.
    body->SetDrag(5.0f);
    device.Advance(1.0);
    EXPECT_LT(body->Velocity().x, 0.1f);

    body->MovePosition({7, 8, 9});
    // Checked before any step: the entity has moved as soon as the call returns.
    EXPECT_EQ(ball->Position(), glm::vec3(7, 8, 9));
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    // Turning gravity on must not wake the body; the next 0.2 s would otherwise lower it by about
    // 0.2 m, as they do after WakeUp.
    body->SetUseGravity(true);
    device.Advance(0.2);
    EXPECT_NEAR(ball->Position().y, 8.0f, 1e-4f) << "a sleeping body does not fall";
    body->WakeUp();
    device.Advance(0.2);
    EXPECT_LT(ball->Position().y, 7.9f);
}

TEST_F(PhysicsTest, MovingTheEntityOfABody_TeleportsTheBody) {
    Entity* ball = MakeBall("Ball", {0, 5, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    // Lets the body take up its first position in the world, so the later move has an old pose to
    // override. Had the body kept that pose, the step would bring the entity back to (0, 5, 0).
    device.Advance(0.1);
    ball->SetPosition({4, 4, 4});
    device.Advance(0.1);
    EXPECT_NEAR(glm::length(ball->Position() - glm::vec3(4, 4, 4)), 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, SphereCast_Linecast_OverlapSphere_ClosestPoint) {
    Entity* wall = MakeBox("Wall", {0, 0, 5}, {4, 4, 1});
    Entity* post = MakeBox("Post", {1.5f, 0, 2}, {0.2f, 4, 0.2f});

    RaycastHit hit;
    // The distance is how far the sphere's centre travels: the wall's face is at 4.5, less the
    // radius 0.5, gives 4.0. The post begins at x 1.4, beyond the sphere's reach.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.entity(), wall);
    EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
    // At x 1 the sphere reaches x 1.5 and clips the post, which spans 1.4 to 1.6.
    ASSERT_TRUE(Physics::SphereCast({1, 0, 0}, 0.5f, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.entity(), post) << "a fat ray catches the post a thin one misses";
    EXPECT_FALSE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, &hit, 3.0f));

    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, &hit));
    EXPECT_EQ(hit.entity(), wall);
    // The segment ends at z 4, half a unit before the wall.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));

    Entity* self = MakeBall("Self", {0, 0, 3.9f}, 0.3f);
    // Reaches z 4.6, just past the wall's face at 4.5, while the post ends at 2.1 and stays
    // outside. The results come in creation order, wall before ball, not by distance.
    auto around = Physics::OverlapSphere({0, 0, 3.9f}, 0.7f);
    ASSERT_EQ(around.size(), 2u) << "includes the caller's own collider";
    EXPECT_EQ(around[0]->entity(), wall);
    EXPECT_EQ(around[1]->entity(), self);
    std::vector<Collider*> kept;
    kept.push_back(nullptr);  // what the list held before is replaced
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 3.9f}, 0.7f, kept), 2u);
    EXPECT_EQ(kept, around) << "the same answer into the caller's list";
    // An empty answer also clears the caller's list, so nothing from the previous query remains.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 3, 0}, 0.5f, kept), 0u);
    EXPECT_TRUE(kept.empty());
    // The small sphere lies wholly inside the ball, so being inside counts as overlap even where
    // no surfaces meet.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 3.9f}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 3, 0}, 0.5f));

    glm::vec3 closest = Physics::ClosestPoint({0, 0, 0}, *wall->GetComponent<Collider>());
    EXPECT_NEAR(glm::length(closest - glm::vec3(0, 0, 4.5f)), 0.0f, 1e-5f);
    EXPECT_EQ(Physics::ClosestPoint({0, 0, 5}, *wall->GetComponent<Collider>()), glm::vec3(0, 0, 5))
        << "a point inside is its own closest point";
    glm::vec3 onBall = Physics::ClosestPoint({0, 0, 0}, *self->GetComponent<Collider>());
    EXPECT_NEAR(onBall.z, 3.6f, 1e-5f);
}

TEST_F(PhysicsTest, ScaledAndRotatedColliders_FollowTheirTransforms) {
    Entity* parent = Entity::Create("Parent");
    parent->SetPosition({0, 0, 10});
    parent->SetLocalScale({2, 2, 2});
    Entity* box = Entity::Create("Box", parent);
    // The arguments are size, then centre. The parent's scale of 2 doubles both, so the box is 2
    // wide and its centre lies 2 in front of the parent, at z 8.
    box->AddComponent<BoxCollider>(glm::vec3(1.0f), glm::vec3(0, 0, -1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f) << "centre at z 8, half size 1";

    // Centre at 20 - 2 = 18, front face at 17. No step runs before the cast.
    parent->SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_NEAR(hit.distance, 17.0f, 1e-3f) << "queries see the entity where it is now";

    box->GetComponent<BoxCollider>()->SetCenter(glm::vec3(0.0f));
    // Turned by 45 degrees, the half width of 1 becomes a half diagonal of about 1.414 along the
    // ray, so the hit comes at about 18.586.
    box->SetLocalEulerAngles({0, 45, 0});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_NEAR(hit.distance, 20.0f - std::sqrt(2.0f), 5e-3f) << "a corner of the turned box faces the ray";
}

// Uses no fixture, because each Run call chooses the device that is current for its function.
TEST(PhysicsDevices, EachDeviceHasItsOwnWorld) {
    Device first;
    Device second;
    first.Run([] { MakeBox("Only", {0, 0, 3}); });
    // Each flag starts as the opposite of what is expected, so a function that was not run would
    // fail the test.
    bool hitInFirst = false, hitInSecond = true;
    first.Run([&] { hitInFirst = Physics::Raycast({0, 0, 0}, {0, 0, 1}); });
    second.Run([&] { hitInSecond = Physics::Raycast({0, 0, 0}, {0, 0, 1}); });
    EXPECT_TRUE(hitInFirst);
    EXPECT_FALSE(hitInSecond);
}

}  // namespace
}  // namespace platform

/*
 * Keeps a Bullet dynamics world in step with colliders and rigidbodies, advances it from a
 * device's physics frame hook, and answers ray, sphere and overlap queries. A step runs in a fixed
 * order: component state goes into Bullet, the simulation moves, fast bodies are pulled back out
 * of surfaces, poses go back to the entities, and contact messages are sent last. Solid colliders
 * of a live body become children of that body's compound shape, while triggers and static
 * colliders get collision objects of their own. Queries bypass Bullet's broadphase and walk the
 * registered colliders directly, so they see entity moves made since the last step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/StableSort.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

using namespace bullet;

namespace {

// Broadphase groups: static colliders only meet moving objects (bodies and the triggers they carry).
constexpr int kStaticGroup = 1 << 6;
// Bullet pairs two objects only if each one's mask holds the other's group. Static objects carry
// mask 128 and moving ones 64 + 128 = 192, so two statics never pair, and a moving object with
// mask 0 meets nothing.
constexpr int kMovingGroup = 1 << 7;
// Contact points closer than this count as touching.
constexpr float kTouchDistance = 0.005f;
// How far a continuous body may go into a surface within one step before its sweep takes it back.
constexpr float kSweptAllowedPenetration = 0.02f;

// The function-local static allocates the slot on the first call, so one index serves all devices,
// and each device keeps its own world under it.
size_t WorldSlot() {
    static const size_t slot = DeviceStatics::AllocateSlot();
    return slot;
}

bool SamePose(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b) < 1e-5f;
}
// A quaternion and its negative describe the same rotation, hence the absolute value. The dot
// product is the cosine of half the angle between the two, so the limit lets through differences
// up to about 0.0028 radians, or 0.16 degrees.
bool SamePose(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

}  // namespace

// One touching pair, kept until the next step so that Enter, Stay and Exit can be told apart. The
// colliders are held by Ref because either may be destroyed in between, and delivery checks for
// that.
struct PhysicsWorld::PairState {
    Ref<Collider> a;  // the older collider
    Ref<Collider> b;
    bool trigger = false;
    // The normals point towards a and thisCollider is a. Deliver turns copies of the points round
    // when it reports to b.
    std::vector<ContactPoint> contacts;  // seen from a
};

struct PhysicsWorld::Impl {
    // Declaration order matters: the world is built from pointers to the four members above it,
    // and as members are destroyed in reverse, it goes before they do.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // A collider that is its own collision object: static colliders and triggers.
    struct Standalone {
        // Held by pointer so that the address Bullet keeps stays the same when the entry's map
        // rehashes.
        std::unique_ptr<btCollisionObject> object;
        bool inWorld = false;
        // The group and mask the object was last added with; ReconcileCollider compares against
        // them to see whether it must be added again.
        int group = 0;
        int mask = 0;
    };

    using PairKey = std::pair<int64_t, int64_t>;

    // Every registered collider with its world box, layer and trigger flag, side by side, so that a
    // ray passes over the many it misses without reading the colliders. The list holds while no
    // collider has registered or left and the colliders' clock has not moved; when only entities have
    // moved, just the entries whose entity or a parent changed are measured again, and so is a live
    // collider whose shared shape data was edited.
    struct QueryEntry {
        glm::vec3 low{0.0f};  // the world box, widened for rays
        glm::vec3 high{0.0f};
        Collider* collider = nullptr;
        uint64_t placementVersion = 0;  // of the collider's entity when the entry was made
        int32_t layer = 0;
        bool trigger = false;
        bool live = false;
    };
    struct QueryCache {
        bool valid = false;
        uint64_t entityStamp = 0;
        uint64_t colliderStamp = 0;
        std::vector<QueryEntry> entries;
        // Indices into entries, valid only because RebuildQueryEntries clears and fills both lists
        // together.
        std::vector<size_t> watched;  // entries of colliders that watch shared shape data
    };
    const std::vector<QueryEntry>& QueryEntries();
    void RebuildQueryEntries();
    static void MeasureQueryEntry(QueryEntry& entry);

    // This order also settles ties: query hits at equal distance come out in it.
    std::vector<Collider*> colliders;  // creation order of registration
    std::vector<Rigidbody*> bodies;
    std::unordered_map<Collider*, Standalone> standalone;
    // Keyed by the two instance ids with the smaller first, so colliders 7 and 3 share the key {3,
    // 7} whichever way Bullet reports them. The ordered map also makes messages go out in id order
    // rather than in Bullet's manifold order.
    std::map<PairKey, PairState> pairs;
    QueryCache queries;
    // Kept from step to step so that a step allocates nothing for them.
    std::vector<Collider*> stepColliders;
    std::vector<Rigidbody*> stepBodies;
    std::vector<Rigidbody::Part> stepParts;
    std::vector<Collider*> stepPartColliders;
    // Continuous bodies and their poses before the step.
    std::vector<std::pair<Rigidbody*, btTransform>> sweptStarts;
};

const std::vector<PhysicsWorld::Impl::QueryEntry>& PhysicsWorld::Impl::QueryEntries() {
    // Both stamps are read before any measuring. If measuring itself moves a clock, the stored
    // stamp is then already behind, and the next call looks again instead of trusting a stale
    // list.
    const uint64_t entityStamp = Entity::ChangeStamp();
    const uint64_t colliderStamp = Collider::ChangeStamp();
    if (!queries.valid || queries.colliderStamp != colliderStamp) {
        RebuildQueryEntries();
    } else if (queries.entityStamp != entityStamp) {
        // Layers change without moving an entity's version, so every entry reads its layer again.
        for (QueryEntry& entry : queries.entries) {
            entry.layer = entry.collider->entity()->Layer();
            if (entry.collider->entity()->PlacementVersion() != entry.placementVersion) {
                MeasureQueryEntry(entry);
            }
        }
    }
    // The shape of a collider out of queries is built when it takes part again (its entity's version
    // or the colliders' clock moves then), so only live ones need asking.
    for (size_t index : queries.watched) {
        QueryEntry& entry = queries.entries[index];
        if (entry.live && entry.collider->ShapeOutdated()) {
            MeasureQueryEntry(entry);
        }
    }
    queries.valid = true;
    queries.entityStamp = entityStamp;
    queries.colliderStamp = colliderStamp;
    return queries.entries;
}

void PhysicsWorld::Impl::RebuildQueryEntries() {
    queries.entries.clear();
    queries.watched.clear();
    for (Collider* collider : colliders) {
        QueryEntry& entry = queries.entries.emplace_back();
        entry.collider = collider;
        entry.layer = collider->entity()->Layer();
        entry.trigger = collider->IsTrigger();
        MeasureQueryEntry(entry);
        // Edits to shared shape data are looked for separately, so these entries are asked on each
        // query even when neither stamp has moved.
        if (collider->WatchesSharedShape()) {
            queries.watched.push_back(queries.entries.size() - 1);
        }
    }
}

// Whether the entry's collider takes part in queries now, and where its box lies.
void PhysicsWorld::Impl::MeasureQueryEntry(QueryEntry& entry) {
    Collider* collider = entry.collider;
    // Recorded for colliders out of queries too, so that a later change of the entity's version
    // brings them back here to be measured.
    entry.placementVersion = collider->entity()->PlacementVersion();
    entry.live = collider->IsLive();
    // A collider that is not live keeps whatever box it had; CastRay tests the live flag before it
    // reads the box.
    if (entry.live) {
        Collider::WidenForRays(collider->GetBounds(), entry.low, entry.high);
    }
}

// Creates the world on first use and keeps it in the device's statics. Find is the variant that
// looks without creating and may return null.
PhysicsWorld& PhysicsWorld::Of(Device& device) {
    auto& slot = device.Statics().Get<std::shared_ptr<PhysicsWorld>>(WorldSlot(), nullptr);
    if (!slot) {
        slot = std::make_shared<PhysicsWorld>(device);
    }
    return *slot;
}

PhysicsWorld& PhysicsWorld::Current() {
    return Of(*Device::Current());
}

PhysicsWorld* PhysicsWorld::Find(const Device* device) {
    if (!device) {
        return nullptr;
    }
    auto& slot =
        const_cast<Device*>(device)->Statics().Get<std::shared_ptr<PhysicsWorld>>(WorldSlot(), nullptr);
    return slot.get();
}

PhysicsWorld::PhysicsWorld(Device& device) : m_Device(&device), m_Impl(std::make_unique<Impl>()) {
    m_Impl->world.setGravity(btVector3(0, 0, 0));  // each body gets its own gravity
    // The hook captures this, so the destructor has to remove it before anything else is torn
    // down.
    m_HookToken = device.AddFrameHook(FramePhase::Physics,
                                      [this] { Step(static_cast<float>(Clock::kFixedDeltaTime)); });
}

PhysicsWorld::~PhysicsWorld() {
    m_Device->RemoveFrameHook(m_HookToken);
    // The Bullet bodies belong to the Rigidbody components and can outlive this world, so they are
    // taken out of it here and the components are marked as unregistered.
    for (Rigidbody* body : m_Impl->bodies) {
        RemoveBody(body);
        body->m_Registered = false;
    }
    // The standalone objects are declared after the Bullet world and so are destroyed before it.
    // They must leave it first, or it would be left holding pointers to freed objects.
    for (auto& [collider, entry] : m_Impl->standalone) {
        if (entry.inWorld) {
            m_Impl->world.removeCollisionObject(entry.object.get());
        }
    }
    for (Collider* collider : m_Impl->colliders) {
        collider->m_Registered = false;
    }
}

// Registering twice has no effect. A new collider invalidates the query list and its own
// reconciled state, so the next step builds its collision object even if it was registered before
// with the same state.
void PhysicsWorld::Register(Collider* collider) {
    if (std::find(m_Impl->colliders.begin(), m_Impl->colliders.end(), collider) == m_Impl->colliders.end()) {
        m_Impl->colliders.push_back(collider);
        m_Impl->queries.valid = false;
        collider->m_Reconciled.valid = false;
    }
}

void PhysicsWorld::Unregister(Collider* collider) {
    std::erase(m_Impl->colliders, collider);
    m_Impl->queries.valid = false;
    collider->m_Reconciled.valid = false;
    if (auto found = m_Impl->standalone.find(collider); found != m_Impl->standalone.end()) {
        if (found->second.inWorld) {
            m_Impl->world.removeCollisionObject(found->second.object.get());
        }
        m_Impl->standalone.erase(found);
    }
    // A body's compound still points at the leaving collider's shape. The body is taken out of the
    // world and given an empty compound, and its part list is cleared, so the next ReconcileBody
    // finds a difference if other parts remain and builds the compound afresh.
    for (Rigidbody* body : m_Impl->bodies) {
        if (std::find(body->m_PartColliders.begin(), body->m_PartColliders.end(), collider) !=
            body->m_PartColliders.end()) {
            RemoveBody(body);
            body->m_Parts.clear();
            body->m_PartColliders.clear();
            body->m_Compound = std::make_unique<btCompoundShape>();
            // The body has a Bullet object here, because m_PartColliders is filled only in
            // ReconcileBody, after that object was created.
            body->m_Body->setCollisionShape(body->m_Compound.get());
        }
    }
}

void PhysicsWorld::Register(Rigidbody* body) {
    if (std::find(m_Impl->bodies.begin(), m_Impl->bodies.end(), body) == m_Impl->bodies.end()) {
        m_Impl->bodies.push_back(body);
    }
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    RemoveBody(body);
    std::erase(m_Impl->bodies, body);
}

// Does nothing for a body that is not in the world, so callers need not check first.
void PhysicsWorld::RemoveBody(Rigidbody* body) {
    if (body->m_InWorld) {
        m_Impl->world.removeRigidBody(body->m_Body.get());
        body->m_InWorld = false;
    }
}

// The order is binding. Sweep starts are taken after Reconcile, so that an entity moved by hand is
// not swept along its jump, and messages go last, so that handlers see the poses and step count of
// the finished step. The time must be above zero, since Reconcile divides by it.
void PhysicsWorld::Step(float seconds) {
    DeviceScope scope(m_Device);
    Reconcile(seconds);
    RememberSweptStarts();
    // Zero substeps makes Bullet advance by exactly the given time in one step, with no
    // accumulating or interpolating of leftover time.
    m_Impl->world.stepSimulation(seconds, 0, seconds);
    StopSweptBodiesAtFirstContact();
    ++m_StepCount;
    WriteBackBodies();
    CollectAndDeliverContacts();
}

// Brings the Bullet world in line with the components: membership, shapes, poses and settings.
void PhysicsWorld::Reconcile(float seconds) {
    // The loops walk copies, so a component that registers meanwhile cannot invalidate their
    // iterators. The member vectors keep their capacity from step to step.
    m_Impl->stepBodies.assign(m_Impl->bodies.begin(), m_Impl->bodies.end());
    for (Rigidbody* body : m_Impl->stepBodies) {
        ReconcileBody(body, seconds);
    }
    m_Impl->stepColliders.assign(m_Impl->colliders.begin(), m_Impl->colliders.end());
    for (Collider* collider : m_Impl->stepColliders) {
        ReconcileCollider(collider);
    }
    // Released only now: until the bodies and standalone objects above were reconciled, Bullet
    // could still point at a shape its collider had replaced.
    for (Collider* collider : m_Impl->colliders) {
        collider->ReleaseRetiredShapes();
    }
}

// A collider's collision object is brought in line with it when anything it is made from may have
// changed: the entity's pose, scale or activity or a parent's (a body added or removed counts), the
// colliders' clock (enabled, trigger, shape, centre), the body's own switches, or shared shape data.
void PhysicsWorld::ReconcileCollider(Collider* collider) {
    Collider::ReconciledState now;
    now.valid = true;
    now.placementVersion = collider->entity()->PlacementVersion();
    now.colliderStamp = Collider::ChangeStamp();
    now.body = collider->AttachedRigidbody();
    now.bodyLive = now.body && now.body->IsLive();
    now.detectCollisions = now.body && now.body->DetectCollisions();
    // A cleared valid flag in the stored state makes the comparison fail, which is how Register
    // and Unregister force a full pass.
    if (collider->m_Reconciled == now && !collider->ShapeOutdated()) {
        return;
    }
    collider->m_Reconciled = now;
    Rigidbody* body = collider->IsLive() ? now.body : nullptr;
    bool moving = body && body->IsLive();
    // A live trigger gets its own object with or without a body. A live solid collider gets one
    // only if no live body carries it, as it is otherwise a child of that body's compound. So a
    // solid collider whose body is switched off turns into a static one.
    bool needed = collider->IsLive() && (collider->IsTrigger() || !moving);
    auto found = m_Impl->standalone.find(collider);
    if (!needed) {
        if (found != m_Impl->standalone.end()) {
            if (found->second.inWorld) {
                m_Impl->world.removeCollisionObject(found->second.object.get());
            }
            m_Impl->standalone.erase(found);
        }
        return;
    }
    Impl::Standalone& entry = m_Impl->standalone[collider];
    if (!entry.object) {
        entry.object = std::make_unique<btCollisionObject>();
        // ColliderOf reads this tag and pointer to get from a Bullet object back to the collider.
        entry.object->setUserIndex(kColliderObject);
        entry.object->setUserPointer(collider);
    }
    btCollisionObject& object = *entry.object;
    auto* shape = collider->MutableShape();
    int group = moving ? kMovingGroup : kStaticGroup;
    int mask = moving ? (body->DetectCollisions() ? kStaticGroup | kMovingGroup : 0) : kMovingGroup;
    // Bullet takes group and mask when an object is added, and keeps cached contacts that belong
    // to the old shape. A change of any of the three therefore means taking the object out and
    // adding it again below.
    if (entry.inWorld &&
        (object.getCollisionShape() != shape || entry.group != group || entry.mask != mask)) {
        m_Impl->world.removeCollisionObject(&object);
        entry.inWorld = false;
    }
    object.setCollisionShape(shape);
    int flags = collider->IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // A trigger carried by a body follows its entity instead of being simulated, so it is
    // kinematic; the rest are static.
    flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    if (moving) {
        // Bullet skips a pair when neither object is active. Keeping a carried trigger active lets
        // it go on meeting bodies that have fallen asleep.
        object.setActivationState(DISABLE_DEACTIVATION);
    }
    // Set on each pass that gets this far, also for an object already in the world, as this is how
    // it follows its entity.
    object.setWorldTransform(ToBt(collider->ShapePosition(), collider->ShapeRotation()));
    if (!entry.inWorld) {
        m_Impl->world.addCollisionObject(&object, group, mask);
        entry.inWorld = true;
        entry.group = group;
        entry.mask = mask;
    }
}

// Rebuilds the body's compound if its parts changed, then passes on settings, pose, damping and
// gravity, and finally makes sure the body is in the world with the right mask. A body that is not
// live just leaves the world and keeps its Bullet object for later.
void PhysicsWorld::ReconcileBody(Rigidbody* body, float seconds) {
    if (!body->IsLive()) {
        RemoveBody(body);
        return;
    }
    Entity& entity = *body->entity();
    glm::vec3 position = entity.Position();
    glm::quat rotation = entity.Rotation();
    glm::quat inverse = glm::inverse(rotation);

    std::vector<Rigidbody::Part>& parts = m_Impl->stepParts;
    std::vector<Collider*>& partColliders = m_Impl->stepPartColliders;
    parts.clear();
    partColliders.clear();
    // The parts are gathered in registration order on each step, which makes the
    // element-by-element comparison below meaningful.
    for (Collider* collider : m_Impl->colliders) {
        if (collider->IsLive() && !collider->IsTrigger() && collider->AttachedRigidbody() == body) {
            const btCollisionShape* shape =
                body->IsKinematic() ? collider->Shape() : collider->DynamicShape();
            // The pose relative to the body: with an unrotated body at (10, 0, 0) and a collider's
            // shape at (10, 2, 0), the part lies at (0, 2, 0). Moving the whole body thus leaves
            // its parts unchanged and needs no rebuild.
            parts.push_back({shape, inverse * (collider->ShapePosition() - position),
                             inverse * collider->ShapeRotation()});
            partColliders.push_back(collider);
        }
    }
    // A missing Bullet object counts as a change, so a body without any colliders still gets one,
    // with an empty compound.
    bool partsChanged = parts.size() != body->m_Parts.size() || !body->m_Body;
    for (size_t i = 0; !partsChanged && i < parts.size(); ++i) {
        const auto& a = parts[i];
        const auto& b = body->m_Parts[i];
        partsChanged =
            a.shape != b.shape || !SamePose(a.position, b.position) || !SamePose(a.rotation, b.rotation);
    }
    if (partsChanged) {
        // The body leaves the world before its shape is exchanged, so that no proxy or cached
        // contact of the old shape survives; it is added again further down.
        RemoveBody(body);
        auto compound = std::make_unique<btCompoundShape>();
        for (const auto& part : parts) {
            compound->addChildShape(
                ToBt(part.position, part.rotation),
                const_cast<btCollisionShape*>(static_cast<const btCollisionShape*>(part.shape)));
        }
        if (!body->m_Body) {
            // Without a motion state, Bullet's world transform is the only pose it holds, and this
            // class reads and writes it directly.
            btRigidBody::btRigidBodyConstructionInfo info(body->m_Mass, nullptr, compound.get());
            body->m_Body = std::make_unique<btRigidBody>(info);
            body->m_Body->setUserIndex(kBodyObject);
            body->m_Body->setUserPointer(body);
            // The Bullet world's own gravity is zero; this flag stops Bullet from copying it over
            // the body's gravity when the body is added.
            body->m_Body->setFlags(body->m_Body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->m_Body->setWorldTransform(ToBt(position, rotation));
            body->m_Body->setLinearVelocity(ToBt(body->m_PendingVelocity));
            body->m_Body->setAngularVelocity(ToBt(body->m_PendingAngularVelocity));
            body->m_WrittenPosition = position;
            body->m_WrittenRotation = rotation;
            if (body->m_PendingSleep) {
                body->m_Body->setActivationState(ISLAND_SLEEPING);
            }
        } else {
            body->m_Body->setCollisionShape(compound.get());
        }
        // The old compound is freed here, after the Bullet body was pointed at the new one. Child
        // i of the compound was made from partColliders[i], which ColliderOf relies on to name the
        // collider that was touched.
        body->m_Compound = std::move(compound);
        body->m_Parts = parts;
        body->m_PartColliders = partColliders;
    }
    btRigidBody& rigid = *body->m_Body;
    body->ApplySettings();
    // Frozen axes neither move nor turn, whatever velocity was set.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());

    if (body->IsKinematic()) {
        btTransform previous = rigid.getWorldTransform();
        btTransform next = ToBt(position, rotation);
        // A kinematic body is placed, not pushed, so its velocity is derived from the move: 0.1
        // units in a step of 0.02 seconds gives 5 units per second. Contact messages report this
        // value too.
        rigid.setLinearVelocity((next.getOrigin() - previous.getOrigin()) / seconds);
        rigid.setWorldTransform(next);
        rigid.setInterpolationWorldTransform(next);
    } else if (!SamePose(position, body->m_WrittenPosition) || !SamePose(rotation, body->m_WrittenRotation)) {
        // Someone moved the entity: the body jumps there.
        btTransform pose = ToBt(position, rotation);
        rigid.setWorldTransform(pose);
        rigid.setInterpolationWorldTransform(pose);
        rigid.activate(true);
    }

    // Linear drag slows the body by 1 / (1 + drag * dt) per step.
    auto damping = [seconds](float drag) {
        // Bullet multiplies the velocity by (1 - damping) to the power dt, so the wanted factor is
        // raised to 1 / dt beforehand. With drag 1 and dt 0.02, damping is 1 - 1.02^-50, about
        // 0.628, and Bullet's power turns that back into 1 / 1.02, about 0.98 per step.
        return drag <= 0 ? 0.0f : 1.0f - std::pow(1.0f + drag * seconds, -1.0f / seconds);
    };
    rigid.setDamping(damping(body->Drag()), damping(body->AngularDrag()));
    bool gravity = body->UseGravity() && !body->IsKinematic();
    rigid.setGravity(gravity ? ToBt(m_Gravity) : btVector3(0, 0, 0));
    if (body->GetCollisionDetectionMode() == CollisionDetectionMode::Continuous) {
        btVector3 centre;
        btScalar radius = 0;
        body->m_Compound->getBoundingSphere(centre, radius);
        // Both values scale with the body's size: a bounding radius of 0.5 gives a threshold of
        // 0.25 and a swept radius of 0.2. StopSweptBodiesAtFirstContact uses the same threshold to
        // pass over short motions.
        rigid.setCcdMotionThreshold(radius * 0.5f);
        rigid.setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        rigid.setCcdMotionThreshold(0);
    }

    int mask = body->DetectCollisions() ? kStaticGroup | kMovingGroup : 0;
    // The mask takes effect only when a body is added, so switching collision detection on or off
    // takes it out for the block below to add it anew.
    if (body->m_InWorld && body->m_InWorldMask != mask) {
        RemoveBody(body);
    }
    if (!body->m_InWorld) {
        m_Impl->world.addRigidBody(&rigid, kMovingGroup, mask);
        body->m_InWorld = true;
        body->m_InWorldMask = mask;
        // Adding wakes the body; keep a body that was put to sleep asleep.
        if (body->m_PendingSleep) {
            rigid.setActivationState(ISLAND_SLEEPING);
        }
    }
    rigid.setGravity(gravity ? ToBt(m_Gravity) : btVector3(0, 0, 0));
    body->ApplyPendingMotion();
    // Read after pending motion is applied and before the simulation runs, so Deliver can report
    // the speed at which the bodies met rather than what the contact left of it.
    body->m_VelocityBeforeStep = ToGlm(rigid.getLinearVelocity());
}

namespace {

// The nearest thing a moving shape would run into, other than its own body and than triggers.
struct SweptContact : btCollisionWorld::ClosestConvexResultCallback {
    SweptContact(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), m_Self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // ReconcileCollider gives triggers the no-contact-response flag, which is what
        // hasContactResponse filters on. The base class then applies group and mask.
        return other != m_Self && other->hasContactResponse() &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* m_Self;
};

}  // namespace

void PhysicsWorld::RememberSweptStarts() {
    m_Impl->sweptStarts.clear();
    for (Rigidbody* body : m_Impl->bodies) {
        // Only bodies in the world have the broadphase handle that the later sweep reads.
        // Kinematic bodies are left out because their entity decides where they are.
        if (body->m_InWorld && !body->IsKinematic() && body->DetectCollisions() &&
            body->GetCollisionDetectionMode() == CollisionDetectionMode::Continuous) {
            m_Impl->sweptStarts.emplace_back(body, body->m_Body->getWorldTransform());
        }
    }
}

// The engine's own sweep passes over bodies made of several shapes, which ours all are: each convex
// part is swept from where the step began to where it ended, and a body that would have passed
// through something is put back out of it along the surface's normal. The next step's contact holds it.
void PhysicsWorld::StopSweptBodiesAtFirstContact() {
    for (const auto& [body, start] : m_Impl->sweptStarts) {
        btRigidBody& rigid = *body->m_Body;
        const btTransform end = rigid.getWorldTransform();
        const btVector3 motion = end.getOrigin() - start.getOrigin();
        const btScalar threshold = rigid.getCcdMotionThreshold();
        // Squared lengths are compared to save a root. A body that moved no further than the
        // threshold is left to Bullet's ordinary contacts.
        if (motion.length2() <= threshold * threshold) {
            continue;
        }
        const btCompoundShape& shape = *body->m_Compound;
        // The fraction of the motion done at the earliest hit over all parts; it stays 1 when
        // nothing is hit, and then the default normal has no effect.
        btScalar first = 1;
        btVector3 normal(0, 1, 0);
        for (int i = 0; i < shape.getNumChildShapes(); ++i) {
            const btCollisionShape* part = shape.getChildShape(i);
            if (!part->isConvex()) {
                continue;
            }
            const btTransform from = start * shape.getChildTransform(i);
            const btTransform to = end * shape.getChildTransform(i);
            SweptContact contact(&rigid, from.getOrigin(), to.getOrigin());
            // The callback's default filter would meet every group. Taking the body's own group
            // and mask lets the sweep hit only what the body could collide with.
            contact.m_collisionFilterGroup = rigid.getBroadphaseHandle()->m_collisionFilterGroup;
            contact.m_collisionFilterMask = rigid.getBroadphaseHandle()->m_collisionFilterMask;
            m_Impl->world.convexSweepTest(static_cast<const btConvexShape*>(part), from, to, contact);
            if (contact.hasHit() && contact.m_closestHitFraction < first) {
                first = contact.m_closestHitFraction;
                normal = contact.m_hitNormalWorld;
            }
        }
        // Only the part of the motion that went into the surface beyond the contact is taken back, and
        // only when it is deeper than a step's own contacts take care of: a body resting or sliding on a
        // floor is left to them, with its friction.
        const btScalar depth = (1 - first) * -motion.dot(normal);
        if (first < 1 && depth > kSweptAllowedPenetration) {
            btTransform stopped = end;
            stopped.setOrigin(end.getOrigin() + normal * depth);
            rigid.setWorldTransform(stopped);
            rigid.setInterpolationWorldTransform(stopped);
            // It lands without bouncing: what carried it into the surface is gone, the rest stays, and
            // the next steps' contacts take over from there.
            const btVector3 velocity = rigid.getLinearVelocity();
            const btScalar into = velocity.dot(normal);
            if (into < 0) {
                // Removes just the part along the normal: velocity (3, -10, 0) on a floor with
                // normal (0, 1, 0) becomes (3, 0, 0).
                rigid.setLinearVelocity(velocity - normal * into);
            }
        }
    }
}

// Copies the simulated pose to the entity and the motion to the component. Kinematic bodies are
// skipped, since for them the entity is the source and Bullet the follower.
void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* body : m_Impl->bodies) {
        if (!body->m_InWorld || body->IsKinematic()) {
            continue;
        }
        const btTransform& pose = body->m_Body->getWorldTransform();
        Entity& entity = *body->entity();
        entity.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
        // Read back from the entity rather than taken from Bullet, because the trip through a
        // parent's transform can round the values. ReconcileBody then compares like with like and
        // does not mistake rounding for a move.
        body->m_WrittenPosition = entity.Position();
        body->m_WrittenRotation = entity.Rotation();
        body->m_PendingVelocity = ToGlm(body->m_Body->getLinearVelocity());
        body->m_PendingAngularVelocity = ToGlm(body->m_Body->getAngularVelocity());
        // Remembered because adding a body wakes it; ReconcileBody uses this to put it back to
        // sleep.
        body->m_PendingSleep = body->m_Body->getActivationState() == ISLAND_SLEEPING;
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kColliderObject) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    if (object->getUserIndex() != kBodyObject) {
        return nullptr;
    }
    // A compound reports which child touched; a mesh inside a compound reports a triangle instead.
    const auto& parts = static_cast<Rigidbody*>(object->getUserPointer())->m_PartColliders;
    // A body can be without parts, for instance when its colliders are all triggers, and then
    // there is no collider to name.
    if (parts.empty()) {
        return nullptr;
    }
    return (childIndex >= 0 && childIndex < static_cast<int>(parts.size())) ? parts[childIndex]
                                                                            : parts.front();
}

void PhysicsWorld::CollectAndDeliverContacts() {
    std::map<Impl::PairKey, PairState> current;
    int manifolds = m_Impl->dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = m_Impl->dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points between shapes that are near but apart. The distance is
            // negative when they overlap, so deeper contacts pass as well.
            if (point.getDistance() > kTouchDistance) {
                continue;
            }
            Collider* first = ColliderOf(manifold->getBody0(), point.m_index0);
            Collider* second = ColliderOf(manifold->getBody1(), point.m_index1);
            if (!first || !second || first == second || !first->IsLive() || !second->IsLive()) {
                continue;
            }
            Rigidbody* firstBody = first->AttachedRigidbody();
            Rigidbody* secondBody = second->AttachedRigidbody();
            // Parts and triggers of one body do not report each other, and neither do two
            // colliders without any body.
            if (firstBody == secondBody || (!firstBody && !secondBody)) {
                continue;
            }
            // Bullet's normal points from the second object towards the first.
            ContactPoint contact;
            contact.point = (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
            contact.normal = ToGlm(point.m_normalWorldOnB);
            contact.separation = point.getDistance();
            // The collider with the smaller id becomes a, to match the key. Swapping the two also
            // means the normal must be turned, so that it still points towards the first collider.
            if (second->InstanceId() < first->InstanceId()) {
                std::swap(first, second);
                contact.normal = -contact.normal;
            }
            contact.thisCollider = first;
            contact.otherCollider = second;
            // A pair can have several points, even in several manifolds; they all gather in one
            // entry, so the pair gets one message per side and step.
            auto& pair = current[{first->InstanceId(), second->InstanceId()}];
            pair.a = first;
            pair.b = second;
            pair.trigger = first->IsTrigger() || second->IsTrigger();
            pair.contacts.push_back(contact);
        }
    }
    std::map<Impl::PairKey, PairState> previous = std::move(m_Impl->pairs);
    // Stored before any message goes out. Delivery walks the two local maps, so nothing a handler
    // does to the member can disturb the loops.
    m_Impl->pairs = current;

    enum class Phase { Enter, Stay, Exit };
    auto deliver = [this](const PairState& pair, Phase phase) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!a || !b) {
            return;  // a removed collider ends its pairs silently
        }
        Deliver(pair, *a, *b, phase == Phase::Enter ? 0 : phase == Phase::Stay ? 1 : 2, false);
        // The first side's handlers may have destroyed either collider, so both are checked again
        // before the second side is told.
        if (pair.a && pair.b) {
            Deliver(pair, *b, *a, phase == Phase::Enter ? 0 : phase == Phase::Stay ? 1 : 2, true);
        }
    };
    // Trigger messages go out before collision messages, and within each kind the order is Enter,
    // Stay, Exit. A key only in current enters, one in both stays, and one only in previous exits.
    for (bool trigger : {true, false}) {
        for (const auto& [key, pair] : current) {
            if (pair.trigger == trigger && !previous.contains(key)) {
                deliver(pair, Phase::Enter);
            }
        }
        for (const auto& [key, pair] : current) {
            if (pair.trigger == trigger && previous.contains(key)) {
                deliver(pair, Phase::Stay);
            }
        }
        for (const auto& [key, pair] : previous) {
            if (pair.trigger == trigger && !current.contains(key)) {
                deliver(pair, Phase::Exit);
            }
        }
    }
}

// Sends one message of a pair to the behaviours on `self`'s entity and on its body's entity.
void PhysicsWorld::Deliver(const PairState& pair, Collider& self, Collider& other, int phase, bool flipped) {
    // The receivers are gathered before the first message, because a handler may add or destroy
    // components while the list is being worked through. The Refs let the loops below skip those
    // that have gone.
    std::vector<Ref<Behaviour>> targets;
    auto collect = [&targets](Entity* entity) {
        if (entity && entity->ActiveInHierarchy()) {
            for (Behaviour* behaviour : entity->GetComponents<Behaviour>()) {
                if (behaviour->IsAwake()) {
                    targets.emplace_back(behaviour);
                }
            }
        }
    };
    collect(self.entity());
    Rigidbody* selfBody = self.AttachedRigidbody();
    // When the body sits on the collider's own entity, its behaviours were gathered already and
    // must not be told twice.
    if (selfBody && selfBody->entity() != self.entity()) {
        collect(selfBody->entity());
    }
    if (targets.empty()) {
        return;
    }
    Ref<Collider> otherRef(&other);
    if (pair.trigger) {
        for (const auto& target : targets) {
            if (!target || !otherRef) {
                continue;
            }
            switch (phase) {
                case 0:
                    target->OnTriggerEnter(&other);
                    break;
                case 1:
                    target->OnTriggerStay(&other);
                    break;
                default:
                    target->OnTriggerExit(&other);
                    break;
            }
        }
        return;
    }
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    // Velocities as they were when the bodies met, before the step resolved the contact.
    glm::vec3 selfVelocity = selfBody ? selfBody->m_VelocityBeforeStep : glm::vec3(0.0f);
    glm::vec3 otherVelocity =
        collision.rigidbody ? collision.rigidbody->m_VelocityBeforeStep : glm::vec3(0.0f);
    // Seen from self: a body falling at (0, -5, 0) onto a static floor gets (0, -5, 0), and the
    // floor's side gets (0, 5, 0). A collider without a body counts as standing still.
    collision.relativeVelocity = selfVelocity - otherVelocity;
    // On exit the pair comes from the previous step, so its points no longer describe a touch and
    // the list stays empty.
    if (phase != 2) {
        // Taken by value, because the pair's own points must stay as seen from a while this copy
        // is turned round.
        for (ContactPoint contact : pair.contacts) {
            if (flipped) {
                contact.normal = -contact.normal;
                std::swap(contact.thisCollider, contact.otherCollider);
            }
            collision.contacts.push_back(contact);
        }
    }
    for (const auto& target : targets) {
        if (!target || !otherRef) {
            continue;
        }
        switch (phase) {
            case 0:
                target->OnCollisionEnter(collision);
                break;
            case 1:
                target->OnCollisionStay(collision);
                break;
            default:
                target->OnCollisionExit(collision);
                break;
        }
    }
}

bool PhysicsWorld::QueriesSeeTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && m_QueriesHitTriggers);
}

bool PhysicsWorld::IsCandidate(const Collider& collider, int32_t layerMask, bool withTriggers) {
    return collider.IsLive() && LayerMask(layerMask).Contains(collider.entity()->Layer()) &&
           (withTriggers || !collider.IsTrigger());
}

// Reads the colliders as they are now, without the cached boxes, and keeps registration order,
// which the stable sort in SphereCastAll needs for its ties.
std::vector<Collider*> PhysicsWorld::Candidates(int32_t layerMask, QueryTriggerInteraction triggers) const {
    const bool withTriggers = QueriesSeeTriggers(triggers);
    std::vector<Collider*> found;
    for (Collider* collider : m_Impl->colliders) {
        if (IsCandidate(*collider, layerMask, withTriggers)) {
            found.push_back(collider);
        }
    }
    return found;
}

template <class Visit>
void PhysicsWorld::CastRay(const Ray& ray, float maxDistance, int32_t layerMask,
                           QueryTriggerInteraction triggers, Visit&& visit) const {
    const bool withTriggers = QueriesSeeTriggers(triggers);
    const LayerMask mask(layerMask);
    // The cheap tests on the cached entry come first; only colliders whose box the ray may meet
    // are asked for an exact hit. The visitor is called in registration order and must not start
    // another query, since that could rebuild the list being walked.
    for (const Impl::QueryEntry& entry : m_Impl->QueryEntries()) {
        if (!entry.live || !mask.Contains(entry.layer) || (entry.trigger && !withTriggers) ||
            !Collider::RayMayHitBox(ray, maxDistance, entry.low, entry.high)) {
            continue;
        }
        RaycastHit hit;
        if (entry.collider->Raycast(ray, hit, maxDistance)) {
            visit(hit);
        }
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int32_t layerMask,
                           QueryTriggerInteraction triggers) const {
    // The nearest hit; of equally near ones the first in the colliders' order, as RaycastAll sorts.
    bool found = false;
    RaycastHit nearest;
    CastRay(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& candidate) {
        // The strict comparison lets the earlier collider win a tie.
        if (!found || candidate.distance < nearest.distance) {
            nearest = candidate;
            found = true;
        }
    });
    // The caller may pass null to learn only whether something was hit; on a miss its hit is left
    // untouched.
    if (found && hit) {
        *hit = nearest;
    }
    return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                                 QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> hits;
    RaycastAll(ray, hits, maxDistance, layerMask, triggers);
    return hits;
}

void PhysicsWorld::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance,
                              int32_t layerMask, QueryTriggerInteraction triggers) const {
    // Earlier contents are dropped but the vector's capacity stays, so a caller can reuse one
    // vector for many casts.
    hits.clear();
    CastRay(ray, maxDistance, layerMask, triggers, [&hits](const RaycastHit& hit) { hits.push_back(hit); });
    StableSort(hits.begin(), hits.end(),
               [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                                  int32_t layerMask, QueryTriggerInteraction triggers) const {
    // The nearest hits as RaycastAll orders them, kept in the caller's storage as they come: each
    // goes after those at most as near, and the farthest falls off a full list.
    size_t count = 0;
    CastRay(ray, maxDistance, layerMask, triggers, [&](const RaycastHit& hit) {
        auto end = results.begin() + static_cast<std::ptrdiff_t>(count);
        auto at =
            std::upper_bound(results.begin(), end, hit.distance,
                             [](float distance, const RaycastHit& kept) { return distance < kept.distance; });
        // The list is full and this hit is no nearer than those kept. An empty span ends up here
        // for each hit, and the result is 0.
        if (at == results.end()) {
            return;
        }
        if (count < results.size()) {
            ++count;
            ++end;
        }
        // Shifts the farther hits one place back; in a full list the last is overwritten. With
        // room for two, hits at 5, 3 and 4 give [5], then [3, 5], then [3, 4].
        std::move_backward(at, end - 1, end);
        *at = hit;
    });
    return static_cast<int>(count);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                    int32_t layerMask,
                                                    QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> hits;
    // An unbounded distance is cut to a finite one, as the sweep needs a real end point.
    float length = std::min(maxDistance, kMaxQueryDistance);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (!(length > 0.0f) || radius < 0.0f) {
        return hits;
    }
    // A radius of zero is allowed and is swept as a very small sphere.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(ray.GetPoint(length)));
    for (Collider* collider : Candidates(layerMask, triggers)) {
        if (glm::length(collider->ClosestPoint(ray.origin) - ray.origin) <= radius) {
            continue;  // already inside the sphere at its start
        }
        btCollisionWorld::ClosestConvexResultCallback callback(from.getOrigin(), to.getOrigin());
        // Sweeps against this one collider at its present pose and shape, not as last reconciled.
        // The broadphase is not involved, so the layer and trigger choice made by Candidates is
        // the only filter.
        btCollisionWorld::objectQuerySingle(&sphere, from, to, collider->QueryObject(), collider->Shape(),
                                            ToBt(collider->ShapePosition(), collider->ShapeRotation()),
                                            callback, 0);
        if (!callback.hasHit()) {
            continue;
        }
        RaycastHit hit;
        // The fraction is of the swept length: 0.25 of a cast 20 long is a distance of 5.
        hit.distance = callback.m_closestHitFraction * length;
        hit.point = ToGlm(callback.m_hitPointWorld);
        hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
        hit.collider = collider;
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit* hit, float maxDistance,
                              int32_t layerMask, QueryTriggerInteraction triggers) const {
    // Gathers and sorts all hits to return the first, so it costs as much as SphereCastAll and
    // shares its rule about colliders touched at the start.
    auto hits = SphereCastAll(ray, radius, maxDistance, layerMask, triggers);
    if (hits.empty()) {
        return false;
    }
    if (hit) {
        *hit = hits.front();
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int32_t layerMask,
                                                   QueryTriggerInteraction triggers) const {
    std::vector<Collider*> found;
    OverlapSphere(center, radius, found, layerMask, triggers);
    return found;
}

void PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& found,
                                 int32_t layerMask, QueryTriggerInteraction triggers) const {
    found.clear();
    const bool withTriggers = QueriesSeeTriggers(triggers);
    for (Collider* collider : m_Impl->colliders) {
        if (IsCandidate(*collider, layerMask, withTriggers) &&
            glm::length(collider->ClosestPoint(center) - center) <= radius) {
            found.push_back(collider);
        }
    }
}

}  // namespace platform

/*
 * Exercises the shape-catching game on a simulated device, moving time by stepping frames. The
 * fixture registers eight templates, then builds a drop row, a bucket and a manager that stays
 * switched off, so that a test can set its mode first and start it through Play. From then on the
 * tests write the timer's seconds or the manager's speed by hand, step frames and read the results
 * from public fields. Dropped shapes are the children of the drop row, which is how they are
 * counted.
 */
#include "braingames/memory/SC_GamePlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "braingames/frame/Timer.h"
#include "braingames/memory/SC_Bucket.h"
#include "braingames/memory/SC_Objects.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using platform::Entity;

// Eight shapes "Shape0" to "Shape7" with a collider on a body moved by hand; a drop row one hundredth
// of a world unit per unit (its floor 7.5 units below it), and the bucket on a row of its own.
class ShapeCatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed repeats the same draws in each run, so the counts below do not vary.
        platform::Random::InitState(5);
        for (int i = 0; i < 8; ++i) {
            platform::TemplateRegistry::Register("ShapeCatchTest/s" + std::to_string(i), [i] {
                Entity* shape = Entity::Create("Shape" + std::to_string(i));
                // Scale 3 here times the root's scale 2 gives the 6 that dropped shapes are
                // expected to have.
                shape->SetLocalScale(glm::vec3(3.0f));
                shape->AddComponent<platform::BoxCollider>(glm::vec3(10.0f));
                shape->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
                shape->AddComponent<SC_Objects>();
                return shape;
            });
        }
        root = Entity::Create("ShapeCatch");
        root->SetLocalScale(glm::vec3(2.0f));
        timer = root->AddComponent<Timer>();
        // The tests write the remaining seconds themselves, so the timer component stays switched
        // off.
        timer->SetEnabled(false);
        manager = root->AddComponent<SC_GamePlayManager>();
        manager->SetEnabled(false);
        manager->mainGame = root;
        manager->game = Entity::Create("Panel", root);
        // Hidden at first, so that a visible panel later proves that the manager showed it.
        manager->game->SetActive(false);
        for (int i = 0; i < 8; ++i) {
            manager->objs.push_back("ShapeCatchTest/s" + std::to_string(i));
            auto sprite = std::make_shared<platform::Sprite>();
            sprite->name = "picture" + std::to_string(i);
            manager->sprites.push_back(sprite);
        }
        Entity* row = Entity::Create("DropRow");
        row->SetPosition({50.0f, 3.0f, 1.0f});  // far to the side of the bucket
        // At this scale 7.5 world units are 750 of the row's local units, the units in which a
        // shape compares its height with the floor.
        row->SetLocalScale(glm::vec3(0.01f));
        manager->spawnPos = row;
        BuildBucket();
    }

    void BuildBucket() {
        Entity* bucketRow = Entity::Create("BucketRow");
        bucketRow->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({2400, 100});
        bucketRow->SetPosition({0, 0, 1.0f});
        bucketRow->SetLocalScale(glm::vec3(0.01f));
        Entity* object = Entity::Create("Bucket", bucketRow);
        object->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({200, 100});
        // The row's 0.01 scale turns this box into 2 by 1 by 1 world units.
        object->AddComponent<platform::BoxCollider>(glm::vec3(200, 100, 100))->SetIsTrigger(true);
        bucket = object->AddComponent<SC_Bucket>();
        bucket->audioSource = object->AddComponent<platform::AudioSource>();
        // Both answer clips last 5 s, longer than the whole catching test runs, so a one-shot from
        // an early catch is still playing when they are counted.
        bucket->correct = std::make_shared<platform::AudioClip>("right", 5.0f);
        bucket->incorrect = std::make_shared<platform::AudioClip>("wrong", 5.0f);
        bucket->grabbed = std::make_shared<platform::AudioClip>("grab", 0.1f);
        Entity::Create("Picture", object)->AddComponent<platform::SpriteRenderer>();
        bucket->bucket = object;
    }

    // The mode has to be written before the manager is switched on, and one frame then lets it
    // start.
    void Play(int mode) {
        manager->gameMode = mode;
        manager->SetEnabled(true);
        device.StepFrames(1);
    }
    // Rounds instead of cutting off: 0.6 / 0.05 comes out just under 12 in doubles, and a plain
    // cast would step 11 frames.
    void StepSeconds(double seconds, double frame = 0.05) {
        device.StepFrames(static_cast<int>(std::lround(seconds / frame)), frame);
    }
    const std::vector<Entity*>& Dropped() const { return manager->spawnPos->Children(); }
    int Targets() const {
        const std::vector<Entity*>& dropped = Dropped();
        // Copies carry their template's object name plus " (Clone)", so comparing names separates
        // targets from distractors.
        return static_cast<int>(std::count_if(dropped.begin(), dropped.end(), [this](Entity* shape) {
            return shape->Name() == manager->objName + " (Clone)";
        }));
    }
    // A copy of a shape template placed in the bucket, as a falling shape reaches it.
    platform::Ref<Entity> IntoBucket(const std::string& shape) {
        // The copy is a child of the drop row like a real drop, then is moved onto the bucket, and
        // two short frames let the contact be noticed. The returned reference turns empty once the
        // copy is destroyed.
        platform::Ref<Entity> copy(platform::Instantiate(shape, manager->spawnPos.Get()));
        copy->SetPosition(bucket->entity()->Position());
        device.StepFrames(2, 0.02);
        return copy;
    }

    platform::Device device;
    // Declared after the device whose address it takes, so it is also destroyed before it.
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    Timer* timer = nullptr;
    SC_GamePlayManager* manager = nullptr;
    SC_Bucket* bucket = nullptr;
};

TEST_F(ShapeCatchTest, TheStarterPicksATargetAndDistinctDistractorsByMode) {
    struct Case {
        int mode;
        float speed;
        size_t distractors;
        float dropSeconds;
    };
    // Columns are mode, speed, distractor count and seconds between drops. Mode 7 expects the same
    // values as mode 3.
    for (const Case c :
         {Case{1, 0.2f, 2, 2.5f}, Case{2, 0.4f, 4, 1.95f}, Case{3, 0.5f, 6, 0.9f}, Case{7, 0.5f, 6, 0.9f}}) {
        SCOPED_TRACE(c.mode);
        // Each case needs a manager that has not started yet, so the root goes and the fixture is
        // built again, with the same seed.
        platform::DestroyImmediate(root);
        SetUp();
        Play(c.mode);
        EXPECT_TRUE(manager->game->ActiveSelf());
        EXPECT_TRUE(manager->objName.empty()) << "the target comes half a second later";
        StepSeconds(0.5);
        const auto k = static_cast<size_t>(manager->numTargets);
        EXPECT_EQ(manager->objToDrop, manager->objs[k]);
        EXPECT_EQ(manager->objName, "Shape" + std::to_string(k));
        EXPECT_EQ(bucket->sprite, manager->sprites[k]);
        EXPECT_EQ(bucket->bucket->GetComponentInChildren<platform::SpriteRenderer>()->GetSprite(),
                  manager->sprites[k]);
        EXPECT_FLOAT_EQ(manager->speed, c.speed);
        EXPECT_FLOAT_EQ(manager->dropDurationMin, c.dropSeconds);
        std::set<int32_t> distinct(manager->dis.begin(), manager->dis.end());
        EXPECT_EQ(manager->dis.size(), c.distractors);
        EXPECT_EQ(distinct.size(), c.distractors);
        // A target among the distractors would make a catch count both ways.
        EXPECT_FALSE(distinct.count(manager->numTargets));
    }
}

TEST_F(ShapeCatchTest, DropsFollowTheSecondsLeft) {
    Play(1);
    StepSeconds(0.6);
    // More than 50 s left: targets only, every 2.5 s.
    timer->second = 55;
    // 9 / 2.5 is 3.6, so three drops are due. At speed 0.2 the oldest has fallen less than 2 of
    // its 7.5 units, so none has been removed yet.
    StepSeconds(9.0);
    ASSERT_EQ(Dropped().size(), 3u);
    EXPECT_EQ(Targets(), 3);
    for (Entity* shape : Dropped()) {
        // The expected local x is the row's own 50 plus a whole number from -550 to 549.
        const float offset = shape->LocalPosition().x - 50.0f;
        EXPECT_GE(offset, -550.0f);
        EXPECT_LE(offset, 549.0f);
        EXPECT_EQ(offset, std::round(offset));
        EXPECT_NEAR(shape->LocalEulerAngles().y, 180.0f, 1e-3f);
        EXPECT_FLOAT_EQ(shape->LocalScale().x, 6.0f);
    }
    // At exactly 50 the interval and speed stay, but distractors may fall.
    timer->second = 50;
    // Fifty seconds bring about twenty drops, but shapes older than 7.5 / 0.2 = 37.5 s have
    // reached the floor, so the comparison covers those still falling.
    StepSeconds(50.0);
    EXPECT_FLOAT_EQ(manager->dropDurationMin, 2.5f);
    EXPECT_FLOAT_EQ(manager->speed, 0.2f);
    EXPECT_LT(Targets(), static_cast<int>(Dropped().size())) << "a distractor among twenty drops";
    timer->second = 40;
    // Three seconds outlast a 2.5 s wait begun before the change; the next stage needs just half a
    // second because the interval is 0.4 s by then.
    StepSeconds(3.0);
    EXPECT_FLOAT_EQ(manager->dropDurationMin, 0.4f);
    EXPECT_FLOAT_EQ(manager->speed, 0.7f);
    timer->second = 30;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(manager->dropDurationMin, 0.3f);
    EXPECT_FLOAT_EQ(manager->speed, 0.9f);
    timer->second = 3;
    // Longer than the 0.3 s interval, so a drop already on its way appears before the count is
    // taken.
    StepSeconds(0.5);
    const size_t last = Dropped().size();
    StepSeconds(3.0);
    // The count may shrink while shapes reach the floor, so it is compared as an upper limit and
    // not for equality.
    EXPECT_LE(Dropped().size(), last) << "no drop with fewer than 4 s left";
}

// The manager is left switched off here, since a shape just reads its speed.
TEST_F(ShapeCatchTest, ShapesFallAtTheCurrentSpeedAndGoBelowTheFloor) {
    manager->speed = 0.5f;
    Entity* shape = platform::Instantiate("ShapeCatchTest/s0", manager->spawnPos.Get());
    platform::Ref<Entity> alive(shape);
    const float start = shape->Position().y;
    StepSeconds(2.0);
    // 2 s at 0.5 is 1 unit; the tolerance covers one frame's fall of 0.025.
    EXPECT_NEAR(start - shape->Position().y, 1.0f, 0.03f);
    manager->speed = 1.0f;
    StepSeconds(1.0);
    EXPECT_NEAR(start - shape->Position().y, 2.0f, 0.06f);
    // Two units are done, and six more seconds at speed 1 would make eight, past the floor at 7.5.
    StepSeconds(6.0);
    EXPECT_FALSE(alive) << "gone once 7.5 units below the row";
}

TEST_F(ShapeCatchTest, CaughtShapesScoreOnceByTheirTemplate) {
    Play(1);
    StepSeconds(0.6);
    manager->speed = 0.0f;
    const std::string target = manager->objToDrop;
    const std::string other = manager->objs[static_cast<size_t>(manager->dis[0])];
    // Just below the limit of 25: the first distractor leaves 20, the target adds 75 for 95, and
    // the second distractor takes 25 for 70.
    manager->score = 20;
    platform::Ref<Entity> distractor(IntoBucket(other));
    EXPECT_EQ(manager->score, 20) << "below 25 a distractor costs nothing";
    EXPECT_EQ(manager->totalNumberClicked, 1);
    device.StepFrames(1);
    EXPECT_FALSE(distractor) << "a caught distractor is removed";
    platform::Ref<Entity> caught = IntoBucket(target);
    EXPECT_EQ(manager->score, 95);
    EXPECT_EQ(manager->correct, 1);
    // A caught target is shrunk to 0.001 and still exists; ten more frames inside the bucket must
    // not count it again.
    StepSeconds(0.2, 0.02);
    ASSERT_TRUE(caught);
    EXPECT_NEAR(caught->LocalScale().x, 0.001f, 1e-6f);
    EXPECT_EQ(manager->totalNumberClicked, 2) << "one contact per shape";
    IntoBucket(other);
    EXPECT_EQ(manager->score, 70);
    EXPECT_EQ(manager->totalNumberClicked, 3);
    EXPECT_EQ(bucket->audioSource->PlayingOneShots().size(), 3u);
}

TEST_F(ShapeCatchTest, TheBucketFollowsTheDragAndReturnsWhenLetGo) {
    device.StepFrames(1);
    platform::events::PointerEventData data;
    bucket->OnPointerDown(data);
    EXPECT_TRUE(bucket->isCatching);
    data.pointerCurrentRaycast.worldPosition = {2.5f, 0.3f, 1.0f};
    bucket->OnDrag(data);
    device.StepFrames(1);
    // World x 2.5 divided by the row's 0.01 scale is 250. The pointer's height of 0.3 is ignored,
    // so y stays 0.
    EXPECT_NEAR(bucket->rectTransform->AnchoredPosition().x, 250.0f, 1e-3f);
    EXPECT_EQ(bucket->rectTransform->AnchoredPosition().y, 0.0f);
    // The bucket is put past its reach by hand, so the next drag call lets go although the pointer
    // is still at 2.5.
    bucket->entity()->SetLocalPosition({1001, 0, 0});
    bucket->OnDrag(data);
    EXPECT_FALSE(bucket->isCatching) << "past the reach it lets go";
    device.StepFrames(1);
    EXPECT_EQ(bucket->entity()->LocalPosition(), glm::vec3(0.0f));
    // A second grab, ended this time by lifting the pointer, must bring the bucket back the same
    // way.
    bucket->OnPointerDown(data);
    bucket->OnDrag(data);
    bucket->OnPointerUp(data);
    device.StepFrames(1);
    EXPECT_EQ(bucket->entity()->LocalPosition(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace tessel

/*
 * Drives the sorting game frame by frame on a test device and checks scores, row lengths, accepted
 * sides, ignored clicks and placement. Build assembles a game with a fixed random seed; Sort and
 * SortRow then play it through the public click methods and let enough time pass for flights and
 * new rows. BelongsLeft works out the right answer from the manager's public fields, so the
 * helpers can play correctly whatever was drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "braingames/frame/hub/SoundManager.h"
#include "braingames/memory/go/SS_GamePlayManager.h"
#include "braingames/memory/go/SpeedSortLocalRotationFixer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"

namespace varnesse::go {
namespace {

using platform::Entity;

constexpr double kFrame = 1.0 / 72;

std::string KindTemplate(int kind) {
    return "SpeedSort2TestKind" + std::to_string(kind);
}

class SpeedSort2Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int kind = 0; kind < SS_GamePlayManager::kKinds; ++kind) {
            // Each template gets a tag of its own, which the manager matches by, and a 30 degree
            // turn that differs from the places' 90, so the placement test can tell whether the
            // fixer ran. Each object also carries the fixer, which lets a test count the objects
            // that are left.
            platform::TemplateRegistry::Register(KindTemplate(kind), [kind] {
                Entity* object = Entity::Create("Kind" + std::to_string(kind));
                object->SetTag("Kind" + std::to_string(kind));
                object->SetEulerAngles({0, 30, 0});
                object->AddComponent<SpeedSortLocalRotationFixer>();
                return object;
            });
        }
    }

    // The root stays inactive while the fields are filled in, because the manager's Start reads
    // gameMode and deals at once. Activating it and stepping one frame yields a dealt first row.
    SS_GamePlayManager* Build(int32_t mode, float boardScale = 1.0f) {
        platform::Random::InitState(2203);
        Entity* sounds = Entity::Create("SoundManager");
        auto* holder = sounds->AddComponent<varnesse::SoundManager>();
        holder->buttonAudioSource = sounds->AddComponent<platform::AudioSource>();
        holder->buttonClickClip = std::make_shared<platform::AudioClip>("Click", 0.1f);
        Entity* root = Entity::Create("Game");
        root->SetActive(false);
        auto* manager = root->AddComponent<SS_GamePlayManager>();
        manager->gameMode = mode;
        manager->mainGame = Entity::Create("Board", root);
        manager->mainGame->SetLocalScale(glm::vec3(boardScale));
        manager->game = Entity::Create("Play", root);
        manager->game->SetActive(false);
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
        manager->_Score = Entity::Create("Score", root)->AddComponent<platform::ui::Text>();
        for (int kind = 0; kind < SS_GamePlayManager::kKinds; ++kind) {
            manager->gameObj[static_cast<size_t>(kind)] = KindTemplate(kind);
        }
        // Indexes 0 and 3 lie at x = -2, and 1 and 2 at x = 2, which are the left and right that
        // the manager's rules assume.
        const glm::vec3 places[] = {{-2, 0, 0}, {2, 0, 0}, {2, 1, 0}, {-2, 1, 0}};
        for (size_t i = 0; i < 4; ++i) {
            Entity* place = Entity::Create("Sample", root);
            place->SetPosition(places[i]);
            place->SetEulerAngles({0, 90, 0});
            manager->spawnPos[i] = place;
        }
        // Thirteen places cover the longest row in the table.
        for (int i = 0; i < 13; ++i) {
            Entity* place = Entity::Create("Place", root);
            place->SetPosition({0, 0, static_cast<float>(i)});
            manager->objList.emplace_back(place);
        }
        root->SetActive(true);
        Steps(1);
        return manager;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            device.Step(kFrame);
        }
    }
    // Cuts to whole frames and adds one, so that the asked time has passed: 0.3 seconds is 21.6
    // frames, and 22 are stepped.
    void Seconds(double seconds) { Steps(static_cast<int>(seconds / kFrame) + 1); }
    static bool Is(const Entity* object, const platform::Ref<Entity>& sample) {
        return sample && object->Tag() == sample->Tag();
    }
    Entity* Front(const SS_GamePlayManager& manager) {
        return manager.x[static_cast<size_t>(manager.countingNumber)].Get();
    }
    // Whether the front object belongs on the left, by the mode's table.
    bool BelongsLeft(const SS_GamePlayManager& manager) {
        const Entity* front = Front(manager);
        switch (manager.gameMode) {
            case 2:
                return Is(front, manager.aa) || (manager.isLeft && Is(front, manager.cc));
            case 3:
                return Is(front, manager.aa) || Is(front, manager.dd);
            default:
                return Is(front, manager.aa);
        }
    }
    // Sorts the front object to the side it belongs on (or the other) and waits for its flight.
    void Sort(SS_GamePlayManager& manager, bool right = true) {
        // Equality covers both uses: an object that belongs on the right, with right false, also
        // gives equal values and is sent left, the wrong side.
        if (BelongsLeft(manager) == right) {
            manager.CheckLeft();
        } else {
            manager.CheckRight();
        }
        // Longer than a flight of about an eighth of a second, yet shorter than the half second
        // before the next row, so callers can look at the state in between.
        Seconds(0.3);
    }
    void SortRow(SS_GamePlayManager& manager) {
        // Taken before the loop, since the last landing already sets count to the next row's
        // length.
        const int32_t length = manager.count;
        for (int32_t i = 0; i < length; ++i) {
            Sort(manager);
        }
        // Outlasts the half second until the next row is dealt.
        Seconds(0.6);
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(SpeedSort2Test, BeginnerRowsScoreTenASortAndABonusThatGrows) {
    SS_GamePlayManager* manager = Build(1);
    EXPECT_TRUE(manager->game->ActiveSelf());
    ASSERT_EQ(manager->x.size(), 2u);
    EXPECT_NE(manager->a, manager->b);
    SortRow(*manager);
    // Two sorts at 10 and a bonus of 50 make 70. The next row adds three sorts and a bonus of 55,
    // so 70 + 30 + 55 = 155.
    EXPECT_EQ(manager->score, 70);
    EXPECT_EQ(manager->_Score->GetText(), "70");
    ASSERT_EQ(manager->x.size(), 3u);
    EXPECT_EQ(manager->level, 2);
    SortRow(*manager);
    EXPECT_EQ(manager->score, 155);
    EXPECT_EQ(manager->correct, 5);
    EXPECT_EQ(manager->totalNumberClicked, 5);
    EXPECT_EQ(manager->x.size(), 4u);
}

TEST_F(SpeedSort2Test, AWrongSortThrowsTheRowAwayKeepsThePointsAndDealsTheSameLengthAgain) {
    SS_GamePlayManager* manager = Build(2);
    ASSERT_EQ(manager->x.size(), 6u);
    Sort(*manager);
    Sort(*manager);
    Entity* sample = manager->aa.Get();
    Sort(*manager, false);
    EXPECT_EQ(manager->score, 20);
    EXPECT_TRUE(manager->wrongImg->ActiveSelf());
    EXPECT_FALSE(manager->isReadyToCheck);
    // Row objects and samples alike carry the fixer, so finding none means that both were
    // destroyed. The next deal is still to come at this point.
    Steps(2);
    EXPECT_EQ(platform::FindAll<SpeedSortLocalRotationFixer>().size(), 0u) << sample;
    Seconds(0.5);
    EXPECT_FALSE(manager->wrongImg->ActiveSelf());
    EXPECT_TRUE(manager->isReadyToCheck);
    EXPECT_EQ(manager->x.size(), 6u);
    EXPECT_EQ(manager->level, 1);
    EXPECT_EQ(manager->totalNumberClicked, 3);
    EXPECT_EQ(manager->correct, 2);
}

TEST_F(SpeedSort2Test, EachModeAcceptsItsSidesKindsAndEveryRightObjectFliesToTheFirstSampleOfItsSide) {
    for (int32_t mode : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        SS_GamePlayManager* manager = Build(mode);
        std::set<std::string> kinds = {manager->aa->Tag(), manager->bb->Tag()};
        if (mode > 1) {
            kinds.insert(manager->cc->Tag());
        }
        if (mode == 3) {
            kinds.insert(manager->dd->Tag());
        }
        EXPECT_EQ(kinds.size(), static_cast<size_t>(mode + 1));
        // A beginner row starts with only two objects, so a third sort would find no front object.
        const int sorts = std::min(3, manager->count);
        for (int i = 0; i < sorts; ++i) {
            const bool left = BelongsLeft(*manager);
            // Copied before the click, because completing the row destroys the samples.
            const glm::vec3 side = (left ? manager->aa : manager->bb)->Position();
            platform::Ref<Entity> watched(Front(*manager));
            left ? manager->CheckLeft() : manager->CheckRight();
            glm::vec3 last = watched->Position();
            for (int frame = 0; frame < 40 && watched; ++frame) {
                last = watched->Position();
                Steps(1);
            }
            EXPECT_FALSE(watched);
            // The position was read before the final step, so it may fall short of the target. The
            // bound still tells the samples apart: the second one on a side stands exactly 1 away
            // from the first, and the other side is 4 away.
            EXPECT_LT(glm::distance(last, side), 1.0f);
            Seconds(0.2);
        }
        EXPECT_EQ(manager->correct, sorts);
        platform::DestroyImmediate(manager->entity());
    }
}

TEST_F(SpeedSort2Test, ClicksBetweenRowsAndDuringAFlightSoundButCountNothing) {
    SS_GamePlayManager* manager = Build(1);
    auto* clicks = platform::FindFirst<varnesse::SoundManager>()->buttonAudioSource.Get();
    Entity* first = Front(*manager);
    BelongsLeft(*manager) ? manager->CheckLeft() : manager->CheckRight();
    Steps(2);
    ASSERT_TRUE(manager->IsFlying());
    // Both of these clicks come during the flight, so three sounds play but one click is counted.
    manager->CheckLeft();
    manager->CheckRight();
    EXPECT_EQ(manager->totalNumberClicked, 1);
    EXPECT_EQ(clicks->PlayingOneShots().size(), 3u);
    Seconds(0.3);
    EXPECT_EQ(manager->countingNumber, 1);
    EXPECT_NE(Front(*manager), first);
    // Completes the row of two, so the click after it falls into the wait for the new row.
    Sort(*manager);
    ASSERT_FALSE(manager->isReadyToCheck);
    manager->CheckLeft();
    EXPECT_EQ(manager->totalNumberClicked, 2);
    EXPECT_EQ(manager->score, 70);
}

TEST_F(SpeedSort2Test, RowLengthsFollowTheLevelTableOfEachMode) {
    struct Case {
        int32_t mode;
        int32_t level;
        int32_t length;
    };
    // Levels 40 and 20 lie past the last column and must give its value, 10 and 13.
    for (const Case& c : {Case{1, 1, 2}, Case{1, 4, 5}, Case{1, 5, 7}, Case{1, 13, 10}, Case{1, 40, 10},
                          Case{2, 1, 6}, Case{2, 9, 10}, Case{3, 1, 4}, Case{3, 6, 8}, Case{3, 7, 10},
                          Case{3, 12, 12}, Case{3, 13, 13}, Case{3, 20, 13}}) {
        EXPECT_EQ(SS_GamePlayManager::RowLength(c.mode, c.level), c.length)
            << "mode " << c.mode << " level " << c.level;
    }
}

// The table again, reached by sorting: every row sorted right raises the level by one.
TEST_F(SpeedSort2Test, SortedRowsBringSevenObjectsAtBeginnerLevelFiveAndThirteenFromAdvancedLevelThirteen) {
    struct Case {
        int32_t mode;
        int32_t level;
        size_t objects;
    };
    for (const Case& c : {Case{1, 5, 7}, Case{3, 13, 13}, Case{3, 14, 13}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " level " << c.level);
        SS_GamePlayManager* manager = Build(c.mode);
        while (manager->level < c.level) {
            const int32_t level = manager->level;
            SortRow(*manager);
            // This has to leave the test on failure: if a row did not raise the level, the loop
            // would not end.
            ASSERT_EQ(manager->level, level + 1) << "the row was sorted";
        }
        EXPECT_EQ(manager->x.size(), c.objects);
        std::set<std::string> kinds = {manager->aa->Tag(), manager->bb->Tag()};
        for (const auto& object : manager->x) {
            ASSERT_TRUE(object);
            // cc and dd are empty in beginner mode, hence the checks before their tags are read.
            EXPECT_TRUE(kinds.count(object->Tag()) || (manager->cc && object->Tag() == manager->cc->Tag()) ||
                        (manager->dd && object->Tag() == manager->dd->Tag()))
                << "each object of the row is of a sample's kind";
        }
        platform::DestroyImmediate(manager->entity());
    }
}

TEST_F(SpeedSort2Test, ObjectsTakeTheirPlaceScaledByTheBoardTwiceForTheAdvancedRow) {
    SS_GamePlayManager* manager = Build(3, 0.5f);
    // Gives the fixers of the objects just dealt a frame in which to start.
    Steps(1);
    // With the board at 0.5 the sample is scaled once, to 0.5, and the row object twice, 0.5 * 0.5
    // = 0.25.
    EXPECT_FLOAT_EQ(manager->aa->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(manager->x[0]->LocalScale().x, 0.25f);
    EXPECT_EQ(manager->x[0]->Parent(), manager->objList[0].Get());
    // The fixer turns each object to its place's orientation.
    EXPECT_NEAR(manager->x[0]->Rotation().y, manager->objList[0]->Rotation().y, 1e-5f);
    EXPECT_NEAR(glm::distance(manager->aa->Position(), manager->spawnPos[0]->Position()), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace varnesse::go

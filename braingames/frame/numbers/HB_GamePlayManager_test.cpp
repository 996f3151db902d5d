/*
 * Drives HB_GamePlayManager and its HB_Object bids on a simulated device, at 50 frames a second.
 * The fixture builds a small board by hand, writes the mode and only then switches the manager on;
 * the tests step time, click a bid through Check and read back score, bid and marks. Objects that
 * came in during a frame are found by comparing the shown set before and after it. Many steps end
 * just before or just after one of the manager's waits, so changing a step length can move a check
 * to the wrong side of it.
 */
#include "braingames/frame/numbers/HB_GamePlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "braingames/frame/numbers/HB_Object.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kBidFrame = 1.0 / 50;

class HighestBidTest : public ::testing::Test {
protected:
    // The fixed seed makes the draws repeat from run to run. The manager is switched off as soon
    // as it is added, so it cannot start before Play has set the mode. Place i and bid i share an
    // index and a position, five to a row: i = 7 lies at local (0, 1, 0).
    void SetUp() override {
        platform::Random::InitState(23);
        root = Entity::Create("HighestBid");
        // The offset and the scale of 2 make local and world positions differ, which the slide-in
        // test depends on.
        root->SetPosition({3, 1, 2});
        root->SetLocalScale(glm::vec3(2.0f));
        manager = root->AddComponent<HB_GamePlayManager>();
        manager->SetEnabled(false);
        Entity* board = Entity::Create("Board", root);
        board->SetActive(false);
        manager->game = board;
        for (int i = 0; i < HB_GamePlayManager::kObjects; ++i) {
            Entity* place = Entity::Create("Place" + std::to_string(i), board);
            place->SetLocalPosition({-2.0f + 1.0f * static_cast<float>(i % 5), static_cast<float>(i / 5), 0});
            manager->spawnPos.emplace_back(place);
            Entity* object = Entity::Create("Bid" + std::to_string(i), board);
            object->SetPosition(place->Position());
            auto* bid = object->AddComponent<HB_Object>();
            bid->mat = std::make_shared<platform::Material>("Bid");
            bid->text = Entity::Create("Text", object)->AddComponent<platform::TextMesh>();
            object->SetActive(false);
            manager->instantiatedObjects.emplace_back(bid);
        }
        manager->_bid = Entity::Create("BidText", root)->AddComponent<platform::ui::Text>();
        manager->_Score = Entity::Create("ScoreText", root)->AddComponent<platform::ui::Text>();
        manager->rightImg = Entity::Create("Right", root);
        manager->wrongImg = Entity::Create("Wrong", root);
        manager->rightImg->SetActive(false);
        manager->wrongImg->SetActive(false);
    }
    void Play(int mode) {
        manager->gameMode = mode;
        manager->SetEnabled(true);
        device.StepFrames(1, kBidFrame);
    }
    // Rounds to the nearest frame, so 0.6 s gives 30 frames even if the division lands slightly
    // below 30.
    void StepSeconds(double seconds) {
        device.StepFrames(static_cast<int>(seconds / kBidFrame + 0.5), kBidFrame);
    }
    // Reads each object's own switch, not its ancestors', and keeps the pool's order, so front()
    // is the shown object with the lowest index.
    std::vector<HB_Object*> Shown() const {
        std::vector<HB_Object*> shown;
        for (const auto& object : manager->instantiatedObjects) {
            if (object->entity()->ActiveSelf()) {
                shown.push_back(object.Get());
            }
        }
        return shown;
    }
    // The bid is overwritten before the click, so the caller decides whether it is right, whatever
    // number was drawn. A failed assertion leaves only this helper, not the calling test.
    void ClickWithBid(int bid) {
        std::vector<HB_Object*> shown = Shown();
        ASSERT_FALSE(shown.empty());
        shown.front()->myBid = bid;
        shown.front()->Check();
    }

    // The device must stay declared before the scope that takes its address: members are built in
    // this order and destroyed in reverse.
    platform::Device device;
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    HB_GamePlayManager* manager = nullptr;
};

TEST_F(HighestBidTest, TheScoreStartsAtOneAndRightClicksBring0_5_10) {
    Play(1);
    EXPECT_EQ(manager->_Score->GetText(), "1");
    EXPECT_EQ(manager->_bid->GetText(), "50");
    StepSeconds(0.25);
    std::vector<int> scores;
    // Each click beats the bid by one, taking it from 50 to 53, while the gains of 0, 5 and 10
    // give scores of 1, 6 and 16.
    for (int click = 0; click < 3; ++click) {
        ClickWithBid(manager->bid + 1);
        scores.push_back(manager->score);
        StepSeconds(0.1);
    }
    EXPECT_EQ(scores, (std::vector<int>{1, 6, 16}));
    EXPECT_EQ(manager->_Score->GetText(), "16");
    EXPECT_EQ(manager->_bid->GetText(), "53");
    EXPECT_EQ(manager->correct, 3);
    EXPECT_FALSE(manager->rightImg->ActiveSelf()) << "a right click shows no mark";
    StepSeconds(0.6);
    ClickWithBid(manager->bid);
    EXPECT_EQ(manager->score, 16) << "an equal bid is wrong";
    EXPECT_TRUE(manager->wrongImg->ActiveSelf());
    EXPECT_EQ(manager->bid, 50);
    EXPECT_TRUE(Shown().empty());
    StepSeconds(0.6);
    ClickWithBid(manager->bid + 1);
    EXPECT_EQ(manager->score, 17) << "0 plus 1 for the first right click after a wrong one";
    // Three right clicks, one wrong and one more right: wrong clicks count too.
    EXPECT_EQ(manager->totalNumberClicked, 5);
}

TEST_F(HighestBidTest, BidsInTheHalfSecondAfterARightClickAreDrawnAroundThePreviousBid) {
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        if (mode > 1) {
            // SetUp runs once per test, so the later modes destroy the old objects and build new
            // ones; the device and its clock carry on.
            platform::DestroyImmediate(root);
            SetUp();
        }
        Play(mode);
        StepSeconds(3.0);
        const int before = manager->bid;
        ASSERT_FALSE(Shown().empty());
        ClickWithBid(before + 100);
        for (HB_Object* object : Shown()) {
            object->entity()->SetActive(false);  // room for the next to slide in
        }
        const int lowest = before - (mode == 1 ? 15 : mode == 2 ? 20 : 30);
        // The window's upper end is left out of the draw, hence the minus 1: a beginner bid of 50
        // allows 35 to 75.
        const int highest = before + (mode == 1 ? 26 : mode == 2 ? 30 : 70) - 1;
        std::vector<int> bids;
        // 24 frames are 0.48 s, just inside the half second in which the old window still holds.
        for (int frame = 0; frame < 24; ++frame) {
            std::vector<HB_Object*> was = Shown();
            device.StepFrames(1, kBidFrame);
            for (HB_Object* object : Shown()) {
                if (std::find(was.begin(), was.end(), object) == was.end()) {
                    bids.push_back(object->myBid);
                }
            }
        }
        ASSERT_FALSE(bids.empty()) << "objects kept sliding in";
        for (int bid : bids) {
            EXPECT_GE(bid, lowest);
            EXPECT_LE(bid, highest);
        }
        StepSeconds(0.1);
        // By now 0.58 s have passed. In beginner, 50 before the click and 150 after it put the
        // window's lower end at 150 - 15 = 135.
        EXPECT_EQ(manager->dec, before + 100 - (before - lowest)) << "the next window is around the new bid";
    }
}

TEST_F(HighestBidTest, NothingSlidesInBeforeTheBatchWaitOrAfterAWrongClickUntilTheNextBatchWait) {
    Play(1);
    StepSeconds(0.25);
    const size_t batch = Shown().size();
    ASSERT_GE(batch, 4u);
    ASSERT_LE(batch, 8u);
    StepSeconds(0.05);
    // The batch came at 0.2 s; a wrong click a moment later, well before the batch's wait of 1 s is over.
    ClickWithBid(manager->bid);
    EXPECT_TRUE(Shown().empty());
    // Still empty 0.45 s after the wrong click and filled at 0.55 s: the two checks bracket the
    // wait for the next batch.
    StepSeconds(0.45);
    EXPECT_TRUE(Shown().empty());
    StepSeconds(0.1);
    const size_t next = Shown().size();
    ASSERT_GE(next, 4u);
    StepSeconds(0.9);
    EXPECT_EQ(Shown().size(), next) << "no slide-in before the new batch's wait is over";
    StepSeconds(1.5);
    EXPECT_GT(Shown().size(), next);
}

TEST_F(HighestBidTest, TheFirstShowingNeverFadesAndALaterShowingFadesAfterItsWait) {
    Play(3);
    StepSeconds(0.25);
    std::vector<HB_Object*> batch = Shown();
    ASSERT_FALSE(batch.empty());
    // The flag was still false when OnEnable ran for this showing, so no fade was started, and
    // arming the object later does not start one. 12 s is well past the longest advanced wait and
    // fade, 5 s plus 1 s.
    StepSeconds(12.0);
    for (HB_Object* object : batch) {
        EXPECT_TRUE(object->entity()->ActiveSelf()) << object->entity()->Name();
        EXPECT_TRUE(object->isReadyToVanish);
    }
    manager->CancelInvoke("Gen");
    HB_Object* again = batch.front();
    again->entity()->SetActive(false);
    // Switching off and on runs OnEnable again, this time armed, so a new wait of 4 or 5 s is
    // drawn and the fade is started.
    again->entity()->SetActive(true);
    const float wait = again->randTime;
    EXPECT_GE(wait, 4.0f);
    EXPECT_LE(wait, 5.0f);
    StepSeconds(wait + 0.5);
    EXPECT_LT(again->mat->GetColor().a, 0.6f);
    EXPECT_TRUE(again->entity()->ActiveSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(again->entity()->ActiveSelf()) << "fades at 1 a second in advanced and hides itself";
}

TEST_F(HighestBidTest, ASlideInStartsBesideItsPlaceAndEndsExactlyOnItUnderAMovedAndScaledRoot) {
    Play(2);
    StepSeconds(3.0);
    std::vector<HB_Object*> was = Shown();
    HB_Object* sliding = nullptr;
    // Gives up after 200 frames, 4 s. It stops on the frame the object appears, so its starting
    // position can still be checked.
    for (int frame = 0; frame < 200 && !sliding; ++frame) {
        was = Shown();
        device.StepFrames(1, kBidFrame);
        for (HB_Object* object : Shown()) {
            if (std::find(was.begin(), was.end(), object) == was.end()) {
                sliding = object;
            }
        }
    }
    ASSERT_NE(sliding, nullptr);
    const std::string name = sliding->entity()->Name();
    const int index = std::stoi(name.substr(3));
    const glm::vec3 place = manager->spawnPos[static_cast<size_t>(index)]->Position();
    const float offset =
        index % 2 == 0 ? -HB_GamePlayManager::kSlideOffset : HB_GamePlayManager::kSlideOffset;
    // The start is compared as a local position and the end, further down, as a world position.
    EXPECT_EQ(sliding->entity()->LocalPosition(), place + glm::vec3(offset, 0, 0));
    EXPECT_FALSE(sliding->isReadyToVanish);
    StepSeconds(0.5);
    EXPECT_GT(glm::distance(sliding->entity()->Position(), place), 1.0f);
    StepSeconds(0.55);
    EXPECT_EQ(sliding->entity()->Position(), place);
    EXPECT_TRUE(sliding->isReadyToVanish);
}

}  // namespace
}  // namespace tessel

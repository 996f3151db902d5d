/*
 * Checks the card flips, the pairing and the clearing of the board by stepping a simulated device
 * frame by frame. The fixture deals six cards from three templates under a switched-off manager
 * that only holds the score, the sound and the tile list. Deal plays the opening flip, Turn clicks
 * one card and steps through its whole flip, and the tests then read angles, flags and score.
 * Frame counts matter: most expectations sit right at the end of a flip or a wait.
 */
#include "braingames/memory/Card.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

constexpr double kCardFrame = 1.0 / 72;
// 180 / 10 + 1 poses, one per frame, since a frame of 1/72 s is longer than the 0.01 s step.
constexpr int kFlipFrames = 19;

// A board of six cards, two copies of each of three templates, under a manager that keeps the
// board's tiles as its own would.
class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* face : {"A", "B", "C"}) {
            platform::TemplateRegistry::Register(std::string("CardTest/") + face, [face] {
                Entity* card = Entity::Create(std::string("Pair") + face);
                card->SetTag(Card::kTilesTag);
                // Starts disabled, because StartRotate is what enables it when the opening look is
                // over.
                card->AddComponent<platform::BoxCollider>(glm::vec3(1, 1, 0.1f))->SetEnabled(false);
                card->AddComponent<platform::MeshRenderer>();
                card->AddComponent<Card>()->rottime = 0.5f;
                return card;
            });
        }
        Entity* holder = Entity::Create("MahjongMatch");
        manager = holder->AddComponent<MJ_GamePlayManager>();
        // Switched off so that the tests alone decide when the cards move and what timeTaken
        // holds.
        manager->SetEnabled(false);
        manager->audioSource = holder->AddComponent<platform::AudioSource>();
        manager->selectSound = std::make_shared<platform::AudioClip>("select", 5.0f);
        manager->_Score = Entity::Create("Score", holder)->AddComponent<platform::ui::Text>();
        for (const char* face : {"A", "B", "C"}) {
            for (int copy = 0; copy < 2; ++copy) {
                Entity* card = platform::Instantiate(std::string("CardTest/") + face);
                manager->Objects.emplace_back(card);
                cards.push_back(card->GetComponent<Card>());
            }
        }
    }

    // The opening flip: the faces show for rottime, then the cards turn face down.
    void Deal(double frame = kCardFrame) {
        // The first step lets the cards start. The rest cover the 0.5 s of rottime, the 19 poses
        // and one spare frame.
        device.StepFrames(1, frame);
        device.StepFrames(static_cast<int>(0.5 / frame) + kFlipFrames + 1, frame);
    }
    // Calls the handler directly, so no pointer ray or collider is involved and only the card's
    // own flags can refuse the click.
    void Click(Card* card) {
        platform::events::PointerEventData data;
        card->OnPointerClick(data);
    }
    void Turn(Card* card, double frame = kCardFrame) {
        Click(card);
        device.StepFrames(kFlipFrames, frame);
    }
    float Angle(const Card* card) const { return card->entity()->LocalEulerAngles().y; }
    // Both parts count: a card that is invisible but still has its collider is not hidden.
    bool Hidden(const Card* card) const {
        return !card->GetComponent<platform::MeshRenderer>()->Enabled() &&
               !card->GetComponent<platform::BoxCollider>()->Enabled();
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
    MJ_GamePlayManager* manager = nullptr;
    // A, A, B, B, C, C.
    std::vector<Card*> cards;
};

TEST_F(CardTest, TheBoardShowsItsFacesThenTurnsThemDown) {
    device.StepFrames(1, kCardFrame);
    EXPECT_NEAR(Angle(cards[0]), 0.0f, 1e-3f);
    EXPECT_FALSE(cards[0]->GetComponent<platform::BoxCollider>()->Enabled());
    EXPECT_FALSE(Card::runAllowed);
    // Comes while the faces still show. Had it started a flip, this card would not end face down
    // with the others.
    Click(cards[0]);
    device.StepFrames(static_cast<int>(0.5 / kCardFrame) + kFlipFrames + 1, kCardFrame);
    for (Card* card : cards) {
        EXPECT_NEAR(Angle(card), 180.0f, 1e-3f);
        EXPECT_TRUE(card->GetComponent<platform::BoxCollider>()->Enabled());
        EXPECT_FALSE(card->faceUp);
    }
    EXPECT_TRUE(Card::runAllowed);
    EXPECT_TRUE(manager->calculateTime);
}

// Each step of a flip waits 0.01 s, which is at least one frame at any rate.
TEST_F(CardTest, AFlipTakesNineteenFramesAtThirtyAndNinetyFramesASecond) {
    for (const double frame : {1.0 / 30, 1.0 / 90}) {
        SCOPED_TRACE(frame);
        // On the second pass the cards have already started, so this only lets time go by; the
        // first pass left the card face down again.
        Deal(frame);
        Click(cards[0]);
        // One frame short of the full flip: faceUp changes only after the last pose has had its
        // wait.
        device.StepFrames(kFlipFrames - 1, frame);
        EXPECT_FALSE(cards[0]->faceUp);
        device.StepFrames(1, frame);
        EXPECT_TRUE(cards[0]->faceUp);
        EXPECT_NEAR(Angle(cards[0]), 0.0f, 1e-3f);
        Turn(cards[0], frame);
        EXPECT_FALSE(cards[0]->faceUp);
    }
}

TEST_F(CardTest, TwoCopiesOfOneTemplateAreAPairThatVanishes) {
    Deal();
    Turn(cards[0]);
    Turn(cards[1]);
    EXPECT_EQ(manager->correct, 1);
    EXPECT_EQ(manager->score, 20);
    EXPECT_EQ(manager->_Score->GetText(), "20");
    EXPECT_TRUE(cards[0]->locked && cards[1]->locked);
    EXPECT_TRUE(Hidden(cards[0]) && Hidden(cards[1]));
    EXPECT_EQ(manager->audioSource->PlayingOneShots().size(), 1u);
    EXPECT_EQ(Card::pairsFound, 1);
    // A flip would set runAllowed to false, so the flag staying true shows that the locked card
    // refused.
    Click(cards[0]);
    EXPECT_TRUE(Card::runAllowed) << "a found card takes no click";
}

TEST_F(CardTest, CopiesOfTwoTemplatesTurnBackAfterAMomentAndOneFlipOfFrames) {
    Deal();
    Turn(cards[0]);
    Turn(cards[2]);
    EXPECT_EQ(manager->score, 0);
    // 0.2 s is 14.4 frames, so 15 frames just pass the wait before the cards turn back.
    device.StepFrames(static_cast<int>(0.2 / kCardFrame) + 1, kCardFrame);
    EXPECT_TRUE(cards[0]->faceUp);
    // faceUp stays true through the turn and drops on its nineteenth frame, which is why one more
    // step follows.
    device.StepFrames(kFlipFrames - 1, kCardFrame);
    EXPECT_TRUE(cards[2]->faceUp);
    device.StepFrames(1, kCardFrame);
    for (Card* card : {cards[0], cards[2]}) {
        EXPECT_FALSE(card->faceUp);
        EXPECT_NEAR(Angle(card), 180.0f, 1e-3f);
    }
    EXPECT_TRUE(Card::runAllowed);
    EXPECT_EQ(manager->correct, 0);
}

TEST_F(CardTest, ClickingTheLoneFaceUpCardTurnsItDownAndForgetsIt) {
    Deal();
    Turn(cards[0]);
    // The second click queues the card again, and the turn down then empties the queue, so the
    // card is never compared with itself.
    Turn(cards[0]);
    EXPECT_FALSE(cards[0]->faceUp);
    EXPECT_TRUE(Card::sequence->empty());
    Turn(cards[2]);
    Turn(cards[3]);
    EXPECT_EQ(manager->correct, 1) << "the next two cards form the next pair";
    EXPECT_TRUE(cards[2]->locked);
    EXPECT_FALSE(cards[0]->locked);
}

TEST_F(CardTest, ClicksDuringAFlipAreIgnored) {
    Deal();
    Click(cards[0]);
    Click(cards[2]);
    device.StepFrames(kFlipFrames, kCardFrame);
    EXPECT_TRUE(cards[0]->faceUp);
    EXPECT_FALSE(cards[2]->faceUp);
    // Only the first card was queued; the refused click left no trace that could form a pair
    // later.
    EXPECT_EQ(Card::sequence->size(), 1u);
}

TEST_F(CardTest, TheLastPairCompletesTheBoardAndClearsItAMomentLater) {
    Deal();
    // Set by hand so that the recorded reaction has a known value.
    manager->timeTaken = 12.5f;
    for (size_t pair = 0; pair < 3; ++pair) {
        // Pair 1 turns cards 2 and 3, the two copies of B.
        Turn(cards[2 * pair]);
        Turn(cards[2 * pair + 1]);
    }
    EXPECT_EQ(Card::pairsFound, 3);
    EXPECT_EQ(manager->correct, 3);
    // Three pairs at 20 and the board bonus of 130 make 190.
    EXPECT_EQ(manager->score, 3 * 20 + 130);
    EXPECT_EQ(manager->_Score->GetText(), "190");
    ASSERT_EQ(manager->reactions.size(), 1u);
    EXPECT_FLOAT_EQ(manager->reactions[0], 12.5f);
    EXPECT_FALSE(manager->calculateTime);
    // The pairs are hidden but still exist, since the clearing waits another 0.2 s.
    EXPECT_EQ(platform::FindAllWithTag(Card::kTilesTag).size(), 6u);
    device.StepFrames(static_cast<int>(0.2 / kCardFrame) + 1, kCardFrame);
    EXPECT_TRUE(platform::FindAllWithTag(Card::kTilesTag).empty());
}

}  // namespace
}  // namespace tessel

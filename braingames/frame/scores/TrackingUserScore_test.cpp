/*
 * Checks the progress page by changing the category records and reading the widgets after a frame.
 * The fixture builds a Main with its Web, which the page's Update needs before it refreshes
 * anything, and a page with every widget set. Tests then write to TrackDictionary, call Step so
 * that Update copies the records to the page, and compare texts, bar values and ring fills. Calls
 * made directly on the page cover what Update does not reach.
 */
#include "braingames/frame/scores/TrackingUserScore.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "braingames/frame/account/Web.h"
#include "braingames/frame/scores/Main.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "braingames/frame/scores/ThriveloScoresController.h"
#include "braingames/testing/ScoreLayerFixture.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using Category = TrackingUserScore::Category;
using platform::Entity;

class ProgressPageTest : public testing::ScoreLayerFixture {
protected:
    // The base fixture is set up first, since the entities and the dictionary below rely on it.
    void SetUp() override {
        ScoreLayerFixture::SetUp();
        Entity* holder = Entity::Create("BrainGames");
        web = holder->AddComponent<Web>();
        holder->AddComponent<ScoreSender>();
        holder->AddComponent<Main>();
        Entity* object = Entity::Create("Progress");
        page = object->AddComponent<TrackingUserScore>();
        // Each helper hangs a new child with one widget under the page's object and hands back a
        // reference to it.
        auto text = [object](const char* name) {
            return platform::Ref<platform::ui::Text>(
                Entity::Create(name, object)->AddComponent<platform::ui::Text>());
        };
        auto image = [object](const char* name) {
            return platform::Ref<platform::ui::Image>(
                Entity::Create(name, object)->AddComponent<platform::ui::Image>());
        };
        auto slider = [object](const char* name) {
            return platform::Ref<platform::ui::Slider>(
                Entity::Create(name, object)->AddComponent<platform::ui::Slider>());
        };
        page->sLanguage = slider("LanguageBar");
        page->sSpeed = slider("SpeedBar");
        page->sLogic = slider("LogicBar");
        page->sFocus = slider("FocusBar");
        page->sMemory = slider("MemoryBar");
        page->sVisual = slider("VisualBar");
        page->uLanguageText = text("LanguagePoints");
        page->uSpeedText = text("SpeedPoints");
        page->uLogicText = text("LogicPoints");
        page->uFocusText = text("FocusPoints");
        page->uMemoryText = text("MemoryPoints");
        page->uVisualText = text("VisualPoints");
        page->gLanguageText = text("LanguageMaximum");
        page->gSpeedText = text("SpeedMaximum");
        page->gLogicText = text("LogicMaximum");
        page->gFocusText = text("FocusMaximum");
        page->gMemoryText = text("MemoryMaximum");
        page->gVisualText = text("VisualMaximum");
        page->circularSLanguage = image("LanguageRing");
        page->circularSSpeed = image("SpeedRing");
        page->circularSLogic = image("LogicRing");
        page->circularSFocus = image("FocusRing");
        page->circularSMemory = image("MemoryRing");
        page->circularSVisual = image("VisualRing");
        page->circularLanguageText = text("LanguageRank");
        page->circularSpeedText = text("SpeedRank");
        page->circularLogicText = text("LogicRank");
        page->circularFocusText = text("FocusRank");
        page->circularMemoryText = text("MemoryRank");
        page->circularVisualText = text("VisualRank");
        page->overallImage = image("OverallRing");
        page->userTotalPercentage = text("OverallRank");
        page->userTotalPoints = text("Share");
        page->catergoryTotalPoints = text("Whole");
        // Zeroes the maxima too, so that a test's sums contain only the records it fills itself.
        // The new Track keeps the id and starts with rank and count 0.
        for (auto& [category, track] : *ThriveloScoresController::TrackDictionary) {
            track = Track(track.id, 0, 0);
        }
        Step();
    }
    // Returns a reference into the shared dictionary, so what a test assigns is what the page
    // reads in the next frame.
    Track& TrackOf(Category category) {
        for (auto& [listed, track] : *ThriveloScoresController::TrackDictionary) {
            if (listed == category) {
                return track;
            }
        }
        throw std::logic_error("no such category");
    }
    // Gives all records the same rank and count; with 0 and 0 every percentile becomes 0.
    void Ranks(int64_t rank, uint64_t count) {
        for (auto& [category, track] : *ThriveloScoresController::TrackDictionary) {
            track.userRank = static_cast<int32_t>(rank);
            track.totalUserCount = count;
        }
    }

    Web* web = nullptr;
    TrackingUserScore* page = nullptr;
};

TEST_F(ProgressPageTest, TheRankPercentileRoundsHalfToEvenAndIsZeroWithoutEntries) {
    struct Case {
        int64_t rank;
        int64_t count;
        float percent;
    };
    // The divisions that do not come out even matter most: 3 of 3 is 1/3, or 33.3, and shows as
    // 33. The pair 0 and 0 stands for a board without entries.
    for (const Case& c : {Case{3, 4, 50}, Case{1, 1, 100}, Case{1, 10, 100}, Case{10, 10, 10}, Case{0, 0, 0},
                          Case{7, 8, 25}, Case{3, 8, 75}, Case{5, 8, 50}, Case{3, 3, 33}}) {
        EXPECT_EQ(TrackingUserScore::CalculateRankPercentage(c.rank, c.count), c.percent)
            << "rank " << c.rank << " of " << c.count;
    }
    // 1 of 8 is 12.5: halves go to the even neighbour.
    EXPECT_EQ(TrackingUserScore::CalculateRankPercentage(8, 8), 12.0f);
}

TEST_F(ProgressPageTest, EachCategoryShowsItsPointsMaximumAndRankAndTheOverallRingTheMeanPercentile) {
    // Assigning a whole Track resets its rank and count, so those two are set afterwards.
    TrackOf(Category::Memory) = Track(3, 2000, 1300);
    TrackOf(Category::Memory).userRank = 3;
    TrackOf(Category::Memory).totalUserCount = 4;
    // Adds 600 to the maxima but no points, which makes the overall share differ from Memory's
    // own: 1300 of 2000 + 600 is 50.
    TrackOf(Category::Speed) = Track(2, 600, 0);
    Step();
    EXPECT_EQ(page->uMemoryText->GetText(), "1300");
    EXPECT_EQ(page->gMemoryText->GetText(), " / 2000");
    EXPECT_EQ(page->sMemory->MaxValue(), 2000.0f);
    EXPECT_EQ(page->sMemory->Value(), 1300.0f);
    // Rank 3 of 4 is 50%, while the points share of Memory would be 65%, so this also shows which
    // of the two the ring uses.
    EXPECT_EQ(page->circularMemoryText->GetText(), "50%");
    EXPECT_FLOAT_EQ(page->circularSMemory->FillAmount(), 0.5f);
    EXPECT_EQ(page->catergoryTotalPoints->GetText(), "100");
    EXPECT_EQ(page->userTotalPoints->GetText(), "50") << "1300 of 2600 points";
    EXPECT_EQ(page->totalCategoryPoints, 2600);
    EXPECT_EQ(page->totalUserPoints, 1300);

    // Percentiles 100, 50, 0, 0, 0, 0: a quarter.
    Ranks(0, 0);
    // 1 of 1 is 100 and 3 of 4 is 50; with four zeros the mean is 150 / 6 = 25.
    TrackOf(Category::Focus).userRank = 1;
    TrackOf(Category::Focus).totalUserCount = 1;
    TrackOf(Category::Visual).userRank = 3;
    TrackOf(Category::Visual).totalUserCount = 4;
    Step();
    EXPECT_FLOAT_EQ(page->overallImage->FillAmount(), 0.25f);
    EXPECT_EQ(page->userTotalPercentage->GetText(), "25%");

    // 100, 67, 0, 0, 0, 0: a mean with decimals.
    TrackOf(Category::Visual).userRank = 2;
    // 2 of 3 is 66.67 and is rounded to 67 before averaging, so the mean is 167 / 6 = 27.83333.
    // Averaging the unrounded values would give 27.77778.
    TrackOf(Category::Visual).totalUserCount = 3;
    Step();
    EXPECT_EQ(page->userTotalPercentage->GetText(), "27.83333%");
}

TEST_F(ProgressPageTest, LoggedOutThePageKeepsWhatItShowedAndAnUnknownCategoryIsRefused) {
    TrackOf(Category::Logic) = Track(4, 100, 40);
    Step();
    // Proves that the page was being refreshed before the logout; otherwise the unchanged 40 below
    // would say nothing.
    ASSERT_EQ(page->uLogicText->GetText(), "40");
    web->login = false;
    // The 90 would appear within the next three frames if the page were still refreshed.
    TrackOf(Category::Logic).userTotalPoints = 90;
    Step(3);
    EXPECT_EQ(page->uLogicText->GetText(), "40");

    platform::testing::LogCapture log;
    // The arguments would fill a bar and a ring completely if the number were taken for a
    // category.
    page->SetupCategory(static_cast<Category>(9), 100, 100, 1, 1);
    EXPECT_TRUE(log.ContainsPrefix("SetupCategory: category 9"));
    EXPECT_EQ(page->uLogicText->GetText(), "40") << "nothing changed";

    // Works while logged out because the call goes straight to the widgets, and with Update idle
    // nothing overwrites the result. 100 of 400 points is 25%; by rank Focus would show 0%, as its
    // count is 0.
    page->FocusData(400, 100);
    EXPECT_EQ(page->circularFocusText->GetText(), "25%") << "the points share instead of the rank";
    EXPECT_EQ(page->gFocusText->GetText(), " / 400");
}

}  // namespace
}  // namespace tessel

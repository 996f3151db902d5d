/*
 * Checks when an introducer shows and what closing it stores. Each test gets a fresh device,
 * builds introducers through Make and lets frames pass; one that declines to show has removed
 * itself, so a null handle means it did not show. NewRun and SetClock stand in for a restart and
 * for passing time, while Stored reads back the count and the closing time that Hide keeps under
 * the introducer's key. The last test builds pages by hand to follow toggles to pages.
 */
#include "home/intro/FeatureIntroducerController.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Toggle.h"
#include "toolkit/data/LocalData.h"

namespace tessel {
namespace {

using platform::Entity;
namespace ui = platform::ui;

// 2000-01-01 00:00:00 UTC in Unix seconds.
constexpr double kUnix2000 = 946684800.0;
constexpr double kDay = 86400.0;
// A day the tests start on: 2026-06-01 00:00 UTC.
constexpr double kStartDay = 1780272000.0;

class FeatureIntroducerTest : public ::testing::Test {
protected:
    // Declared before the scope, so that the scope, destroyed first, does not outlive the device
    // it points to.
    platform::Device device;
    platform::DeviceScope scope{&device};

    // An introducer of `key` with its hidden introduction, started on the device; null once it
    // removed itself.
    platform::Ref<FeatureIntroducerController> Make(const std::string& key, bool alwaysShow = false) {
        // Wakes wait until the fields are set; an introducer that started earlier would not yet
        // have its key, its introduction or AlwaysShow.
        device.SuspendWake();
        Entity* object = Entity::Create("Introducer " + key);
        Entity* introduction = Entity::Create("Introduction", object);
        introduction->SetActive(false);
        auto* introducer = object->AddComponent<FeatureIntroducerController>();
        introducer->DataKey = key;
        introducer->AlwaysShow = alwaysShow;
        introducer->FeatureIntroducer = platform::Ref<Entity>(introduction);
        platform::Ref<FeatureIntroducerController> handle(introducer);
        device.ResumeWake();
        // Showing takes two frames after the start and a refusal removes the object, so four
        // frames leave the handle settled either way.
        device.StepFrames(4);
        return handle;
    }
    // A new run of the program: no introducer has shown in it yet.
    void NewRun() { FeatureIntroducerController::ShownInThisSession = false; }
    void SetClock(double unixSeconds) { platform::DeviceCalendar::Current().SetUtcNow(unixSeconds); }
    int32_t Stored(const std::string& key) { return Kettleforge::LocalData::Instance()->GetInt(key, 0); }
};

TEST_F(FeatureIntroducerTest, ANeverClosedIntroducerShowsAndASecondOneInTheSameRunDoesNot) {
    platform::Ref<FeatureIntroducerController> first = Make("Grab");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->FeatureIntroducer->ActiveSelf()) << "shown two frames after its start";
    EXPECT_FALSE(Make("Photos")) << "one introduction per run";
}

TEST_F(FeatureIntroducerTest, AfterAClosingItComesBackOnlyOnceMoreThanSevenWholeDaysHavePassed) {
    SetClock(kStartDay);
    platform::Ref<FeatureIntroducerController> introducer = Make("Grab");
    ASSERT_TRUE(introducer);
    introducer->Hide();
    // The handle turns null once the frame has removed the object; the stored values outlive it.
    device.StepFrames(1);
    EXPECT_FALSE(introducer) << "a closed introducer removes itself";
    EXPECT_EQ(Stored("FeatureIntroTimesShown-Grab"), 1);
    EXPECT_EQ(Stored("FeatureIntroLastTime-Grab"), static_cast<int32_t>(kStartDay - kUnix2000));

    struct Case {
        double after;
        bool shows;
    };
    // Days count whole: 7 days and 23 hours are still 7, which is not more than 7, while 8 days
    // are.
    const Case cases[] = {
        {0.0, false},     {7 * kDay, false},  {7 * kDay + 23 * 3600, false},
        {8 * kDay, true}, {-3 * kDay, false},  // a calendar set back: no showing until it passes the closing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.after / kDay << " days after");
        NewRun();
        SetClock(kStartDay + c.after);
        platform::Ref<FeatureIntroducerController> again = Make("Grab");
        EXPECT_EQ(static_cast<bool>(again), c.shows);
        if (again) {
            // The one that shows is destroyed and not closed with Hide, which would raise the
            // count and store a new closing time.
            device.Destroy(again->entity());
            device.StepFrames(1);
        }
    }
}

TEST_F(FeatureIntroducerTest, TheTenthClosingEndsItForGoodUnlessItAlwaysShows) {
    for (int closing = 0; closing < 10; ++closing) {
        NewRun();
        // Closings lie 10 days apart, on days 0 to 90, so the seven-day wait is over before each
        // showing.
        SetClock(kStartDay + closing * 10 * kDay);
        platform::Ref<FeatureIntroducerController> introducer = Make("Grab");
        ASSERT_TRUE(introducer) << "showing " << closing + 1;
        introducer->Hide();
        device.StepFrames(1);
    }
    NewRun();
    // Day 200 is 110 days after the last closing, so the count of 10 alone can refuse this
    // showing.
    SetClock(kStartDay + 200 * kDay);
    EXPECT_FALSE(Make("Grab"));
    EXPECT_EQ(Stored("FeatureIntroTimesShown-Grab"), 10);

    NewRun();
    platform::Ref<FeatureIntroducerController> always = Make("Grab", true);
    EXPECT_TRUE(always) << "AlwaysShow ignores the count";
}

TEST_F(FeatureIntroducerTest, AlwaysShowShowsAfterAnotherIntroducerShowedInTheRun) {
    ASSERT_TRUE(Make("Grab"));
    platform::Ref<FeatureIntroducerController> always = Make("Photos", true);
    ASSERT_TRUE(always);
    EXPECT_TRUE(always->FeatureIntroducer->ActiveSelf());
}

// Hide on an inactive object neither stores a closing nor removes the introducer, so its handle is
// still live afterwards.
TEST_F(FeatureIntroducerTest, OnlyAnIntroducerOnAnActiveObjectCountsItsClosing) {
    platform::Ref<FeatureIntroducerController> introducer = Make("Grab");
    ASSERT_TRUE(introducer);
    introducer->entity()->SetActive(false);
    introducer->Hide();
    device.StepFrames(1);
    EXPECT_TRUE(introducer);
    EXPECT_EQ(Stored("FeatureIntroTimesShown-Grab"), 0);
}

TEST_F(FeatureIntroducerTest, TimesPastTheStoredRangeAreKeptAtItsEnd) {
    // 2080: more seconds since 2000 than a 32-bit integer holds.
    SetClock(kUnix2000 + 80.0 * 365.25 * kDay);
    // 80 years of 365.25 days are 2,524,608,000 seconds, beyond the 2,147,483,647 an int32_t can
    // hold; Hide stores that limit instead of a wrapped, negative time.
    EXPECT_GT(FeatureIntroducerController::SecondsSince2000(), std::numeric_limits<int32_t>::max());
    platform::Ref<FeatureIntroducerController> introducer = Make("Grab");
    ASSERT_TRUE(introducer);
    introducer->Hide();
    device.StepFrames(1);
    EXPECT_EQ(Stored("FeatureIntroLastTime-Grab"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Stored("FeatureIntroTimesShown-Grab"), 1);
}

TEST_F(FeatureIntroducerTest, APageToggleTurnedOnTakesThePagesToItsPage) {
    device.SuspendWake();
    Entity* object = Entity::Create("Introducer");
    Entity* viewport = Entity::Create("Pages", object);
    viewport->AddComponent<ui::RectTransform>()->SetSizeDelta({100, 50});
    Entity* content = Entity::Create("Content", viewport);
    content->AddComponent<ui::RectTransform>()->SetSizeDelta({100, 50});
    for (int page = 0; page < 3; ++page) {
        Entity::Create("Page", content)->AddComponent<ui::RectTransform>()->SetSizeDelta({100, 50});
    }
    auto* pages = viewport->AddComponent<ui::PageScrollView>();
    pages->SetContent(content->GetComponent<ui::RectTransform>());
    Entity* paginator = Entity::Create("Paginator", object);
    std::vector<ui::Toggle*> toggles;
    for (int page = 0; page < 3; ++page) {
        Entity* toggle = Entity::Create("Toggle", paginator);
        toggle->AddComponent<ui::RectTransform>();
        toggles.push_back(toggle->AddComponent<ui::Toggle>());
    }
    auto* introducer = object->AddComponent<FeatureIntroducerController>();
    introducer->DataKey = "Pages";
    introducer->PagesController = platform::Ref<ui::PageScrollView>(pages);
    introducer->Paginator = platform::Ref<Entity>(paginator);
    device.ResumeWake();
    device.StepFrames(4);
    // The test fills no pageButtons itself: the introducer gathers them from the toggles under its
    // Paginator.
    ASSERT_EQ(introducer->pageButtons.size(), 3u);

    toggles[2]->SetIsOn(true);
    EXPECT_EQ(pages->CurrentPage(), 2);
    EXPECT_TRUE(pages->IsMoving());
    // The move to page 2 has just begun, so this toggle is turned on during it and must not
    // redirect the pages.
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(pages->CurrentPage(), 2) << "ignored while the pages move";
    // Half a second lets the move end; otherwise the checks below would depend on the moving pages
    // and not on the toggles.
    device.Advance(0.5);
    toggles[2]->SetIsOn(false);
    EXPECT_EQ(pages->CurrentPage(), 2) << "a toggle turned off is ignored";
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(pages->CurrentPage(), 0) << "the first toggle that is on";
}

}  // namespace
}  // namespace tessel

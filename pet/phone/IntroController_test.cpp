/*
 * Exercises the introduction's offer rules, its showing and closing, and its page toggles on a
 * simulated device. The fixture fixes the calendar, grants the microphone permission and builds a
 * three-page object, so that a test changes only the conditions it is about. Closings are written
 * through LocalData and read back through the record, and page views are taken from the analytics
 * events.
 */
#include "pet/phone/IntroController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/permissions/PermissionsHelperPlugin.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/services/DeviceServices.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Toggle.h"
#include "toolkit/data/FeatureIntroRecord.h"
#include "toolkit/data/LocalData.h"

namespace tessel {
namespace {

using Brightwarp::Permissions::PermissionsHelperPlugin;
using platform::services::PermissionResult;
using Record = Kettleforge::FeatureIntroRecord;

// The permission whose check result the tests change to move the collective state away from
// AllAuthorized.
constexpr const char* kIntroMicrophone = "android.permission.RECORD_AUDIO";

// Three pages with a toggle each, the finishing button, on the calendar's 2026-12-31 15:00 UTC.
class IntroTest : public ::testing::Test {
protected:
    IntroTest() : device(Options()) {
        platform::DeviceCalendar::Current().SetUtcNow(
            *platform::DeviceCalendar::ParseInstant("2026-12-31T15:00:00Z"));
        PermissionsHelperPlugin::Instance()->SetRequiredPermissions(
            {PermissionsHelperPlugin::PermissionType::BWMicrophonePermissions});
        Permission(PermissionResult::Granted);
        platform::Entity* object = platform::Entity::Create("Intro");
        // Inactive while it is wired, so that Awake runs at the final SetActive(true), when the
        // paginator and the pages are already set; otherwise no toggle handlers would be attached.
        object->SetActive(false);
        intro = object->AddComponent<IntroController>();
        intro->DataKey = "PhoneIntro";
        intro->FeatureIntroducer = object;
        platform::Entity* viewport = platform::Entity::Create("Pages", object);
        viewport->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({300, 200});
        platform::Entity* content = platform::Entity::Create("Content", viewport);
        auto* contentRect = content->AddComponent<platform::ui::RectTransform>();
        // Three times the viewport's width of 300, which makes one viewport width per page.
        contentRect->SetSizeDelta({900, 200});
        for (int page = 0; page < 3; ++page) {
            platform::Entity::Create("Page", content)->AddComponent<platform::ui::RectTransform>();
        }
        pages = viewport->AddComponent<platform::ui::PageScrollView>();
        pages->SetViewport(viewport->GetComponent<platform::ui::RectTransform>());
        pages->SetContent(contentRect);
        platform::Entity* paginator = platform::Entity::Create("Paginator", object);
        for (int i = 0; i < 3; ++i) {
            toggles.push_back(
                platform::Entity::Create("Dot", paginator)->AddComponent<platform::ui::Toggle>());
        }
        // A child without a Toggle, so that collecting the page toggles has something to pass
        // over.
        platform::Entity::Create("NotAToggle", paginator);
        intro->Paginator = paginator;
        intro->PagesController = pages;
        letsGo = platform::Entity::Create("LetsGo", object);
        intro->LetsGoButton = letsGo;
        object->SetActive(true);
    }
    static platform::Device::Options Options() {
        platform::Device::Options options;
        options.writeLogFile = false;
        return options;
    }
    void Permission(PermissionResult result) {
        platform::services::RuntimePermissions::Current().SetCheckResult(kIntroMicrophone, result);
    }
    // Stores a closing count and a last closing relative to the fixed calendar, under the same
    // DataKey the controller uses. For 8 days ago that is 852044400 - 691200 = 851353200.
    void Closed(int32_t times, int64_t secondsAgo) {
        Kettleforge::LocalData* data = Kettleforge::LocalData::Instance();
        data->SetInt(std::string(Record::kTimesShownKey) + "PhoneIntro", times);
        data->SetInt(std::string(Record::kLastTimeKey) + "PhoneIntro",
                     static_cast<int32_t>(Record::SecondsSince2000() - secondsAgo));
    }
    std::vector<std::string> PagesViewed() const {
        std::vector<std::string> viewed;
        for (const auto& event : platform::UsageAnalytics::Current().Events()) {
            if (event.name == "Viewed Tutorial Page" && event.parameters) {
                viewed.push_back(std::get<std::string>(event.parameters->front().second));
            }
        }
        return viewed;
    }

    platform::Device device;
    // Declared after device, so it is constructed after it and destroyed before it, and is in
    // place when the constructor body starts using the calendar and entities.
    platform::DeviceScope scope{&device};
    IntroController* intro = nullptr;
    platform::ui::PageScrollView* pages = nullptr;
    std::vector<platform::ui::Toggle*> toggles;
    platform::Entity* letsGo = nullptr;
};

TEST_F(IntroTest, TheSecondsOfItsClockAgreeWithPythonsDatetime) {
    // From 2000-01-01 to 2026-12-31 there are 9861 days, and 9861 * 86400 + 15 * 3600 = 852044400.
    EXPECT_EQ(Record::SecondsSince2000(), 852044400);
    platform::DeviceCalendar::Current().SetUtcNow(
        *platform::DeviceCalendar::ParseInstant("2000-01-02T00:00:00Z"));
    EXPECT_EQ(Record::SecondsSince2000(), 86400);
}

TEST_F(IntroTest, ItIsOfferedByItsPolicy) {
    constexpr int64_t kDay = 86400;
    struct Case {
        const char* name;
        PermissionResult permission;
        bool alwaysShow;
        bool shownThisRun;
        int32_t closings;
        int64_t secondsAgo;
        bool offered;
    };
    // The day cases straddle the limit of more than 7 whole days: 8 * 86400 - 3600 = 687600
    // seconds still counts as 7, while 691200 counts as 8. The cases with 10 closings lie 30 days
    // back, so that only the lifetime limit could refuse them.
    const Case cases[] = {
        {"never closed", PermissionResult::Granted, false, false, 0, 0, true},
        {"closed 8 days ago", PermissionResult::Granted, false, false, 3, 8 * kDay, true},
        {"closed exactly 7 days ago", PermissionResult::Granted, false, false, 3, 7 * kDay, false},
        {"closed 7 days and 23 hours ago", PermissionResult::Granted, false, false, 3, 8 * kDay - 3600,
         false},
        {"closed 10 times", PermissionResult::Granted, false, false, 10, 30 * kDay, false},
        {"closed 10 times, always shown", PermissionResult::Granted, true, false, 10, 30 * kDay, true},
        {"closed 10 times, a permission missing", PermissionResult::NoAnswer, false, false, 10, 30 * kDay,
         true},
        {"shown already in this run", PermissionResult::Granted, false, true, 0, 0, false},
        {"shown this run, a permission refused", PermissionResult::Denied, false, true, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Permission(c.permission);
        intro->AlwaysShow = c.alwaysShow;
        IntroController::ShownInThisSession = c.shownThisRun;
        Closed(c.closings, c.secondsAgo);
        // Closed has just stored the current time as the last closing; a case that was never
        // closed needs 0 there, which CanShow tests for.
        if (c.closings == 0) {
            Kettleforge::LocalData::Instance()->SetInt(std::string(Record::kLastTimeKey) + "PhoneIntro", 0);
        }
        EXPECT_EQ(intro->CanShow(), c.offered);
    }
}

TEST_F(IntroTest, ShowingStartsOnPageZeroAndTheLastPageShowsTheFinishingButton) {
    // The fixture leaves the object active, and it is also the introducer, so it must be off for
    // Show's delayed activation to be visible.
    intro->entity()->SetActive(false);
    EXPECT_TRUE(intro->Show(false));
    EXPECT_FALSE(intro->Show(false)) << "once per run once the permissions are granted";
    EXPECT_FALSE(letsGo->ActiveSelf());
    device.StepFrames(3);
    EXPECT_TRUE(intro->entity()->ActiveSelf()) << "shown two frames' time later";
    pages->GoToPage(1, true);
    pages->GoToPage(2, true);
    EXPECT_TRUE(letsGo->ActiveSelf());
    pages->GoToPage(1, true);
    EXPECT_FALSE(letsGo->ActiveSelf());
    // The first 0 comes from Show itself, the rest from the page changes.
    EXPECT_EQ(PagesViewed(), (std::vector<std::string>{"0", "1", "2", "1"}));

    intro->Hide();
    // The first call deactivated the object, so this one returns before counting.
    intro->Hide();
    EXPECT_EQ(Record("PhoneIntro").TimesShown(), 1) << "a closing counts once";
    EXPECT_EQ(Record("PhoneIntro").LastClosing(), 852044400);
}

TEST_F(IntroTest, APageToggleMovesThePagesUnlessTheyAreStillMoving) {
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(pages->IsMoving());
    device.Advance(0.1);
    toggles[1]->SetIsOn(false);
    // Only 0.1 seconds into the move to page 1, so this request is dropped, not queued: a second
    // later the page is still 1.
    toggles[2]->SetIsOn(true);
    device.Advance(1.0);
    EXPECT_EQ(pages->CurrentPage(), 1) << "the third page's toggle came while the pages moved";
    // The toggle is already on, so it has to go off first for a fresh change to on.
    toggles[2]->SetIsOn(false);
    toggles[2]->SetIsOn(true);
    device.Advance(1.0);
    EXPECT_EQ(pages->CurrentPage(), 2);
}

}  // namespace
}  // namespace tessel

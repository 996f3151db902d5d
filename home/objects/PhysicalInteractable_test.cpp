/*
 * Clicks room objects and compares what reaches their surroundings, in order. The fakes for the
 * carousel, analytics, quick menu and tutorial write to one common call log, while the catalogue
 * tables are filled by the real parsing from small JSON texts. Click returns the calls of one
 * click and empties the log. The current key outlives a click, so tests that click again clear it
 * first, or the click could count as a closing one. Time moves by Advance, which lets the delayed
 * key be tested.
 */
#include "home/objects/PhysicalInteractable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/VerifyConnectionController.h"
#include "app/feedback/TesselAudioManager.h"
#include "app/seams/AppSeams.h"
#include "content/browser/ContentBrowserController.h"
#include "content/catalogue/AppContent.h"
#include "content/catalogue/ContentCategory.h"
#include "content/catalogue/InteractiveContent.h"
#include "content/catalogue/PlatformContentController.h"
#include "platform/core/Simulation.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Catalogue = PlatformContentController;
using InternetState = VerifyConnectionController::InternetState;

using CallLog = std::vector<std::string>;

// The carousel: each fill as "fill <type> <key> '<title>' [names]", each show and hide.
struct FakeCarousel : ContentBrowserView {
    // The same log as the other fakes hold, so the order of calls between them can be checked.
    std::shared_ptr<CallLog> log;
    bool Exists() const override { return true; }
    void GenerateContentButtons(const std::vector<std::shared_ptr<IPlatformContent>>& entries,
                                ContentType type, const std::string& titleKey,
                                const std::string& alternateTitle) override {
        std::string names;
        for (const auto& entry : entries) {
            // The comma goes before each name but the first, so two entries give "Paris,Rome" and
            // none give an empty text.
            names += (names.empty() ? "" : ",") + entry->Name();
        }
        log->push_back("fill " + platform::EnumToString(type) + " " + titleKey + " '" + alternateTitle +
                       "' [" + names + "]");
        // Kept for the tests that look at more of an entry than its name.
        filled = entries;
    }
    void Show() override { log->push_back("show"); }
    void Hide() override {
        log->push_back("hide");
        // Clears the key as part of hiding, so a test can tell a closing click by its missing key.
        ContentBrowserController::CurrentKey = std::nullopt;
    }
    std::vector<std::shared_ptr<IPlatformContent>> filled;
};

struct FakeAnalytics : AnalyticsView {
    std::shared_ptr<CallLog> log;
    void WriteEvent(const std::string& name, const std::optional<std::string>& details,
                    const std::optional<std::string>&) override {
        // Absent details are written as "-", which keeps them apart from an empty text. The third
        // argument is not recorded.
        log->push_back(name + " " + details.value_or("-"));
    }
};

struct FakeQuickMenu : QuickMenuView {
    std::shared_ptr<CallLog> log;
    void ForceClose() override { log->push_back("menu ForceClose"); }
};

// One object behind both tutorial interfaces, so that a notification can be logged with the number
// of the tutorial playing at that moment.
struct FakeTutorial : TutorialView, TutorialStageView {
    std::shared_ptr<CallLog> log;
    // Negative means that no tutorial plays; 0 is already a valid tutorial index.
    int32_t playing = -1;
    bool IsTutorialPlaying() const override { return playing >= 0; }
    int32_t ActiveTutorialIndex() const override { return playing; }
    void FlashNotification(const std::string& message) override {
        log->push_back("'" + message + "' on tutorial " + std::to_string(playing));
    }
};

struct FakeHost : ThirdPartyExperienceView {
    // Empty at first; the test of interactive content fills it after the fixture is built.
    std::vector<std::shared_ptr<IPlatformContent>> list;
    std::vector<std::shared_ptr<IPlatformContent>> InteractiveContentList() const override { return list; }
};

// Beaches and Forests double as the subcategories of "Seaside" below. The two MIRT videos give the
// index cases their bounds: 0 and 1 exist.
const char* kVrVideos = R"([
  {"name": "Travel", "contents": [{"name": "Paris", "thumbnail_path": "paris.png"}, {"name": "Rome"}]},
  {"name": "Beaches", "contents": [{"name": "Bondi", "thumbnail_path": "bondi.png"}, {"name": "Malibu"}]},
  {"name": "Forests", "contents": [{"name": "Black Forest", "thumbnail_path": "forest.png"}]},
  {"name": "MIRT", "contents": [{"name": "Our Story"}, {"name": "Our Team"}]}
])";
const char* kFlatVideos = R"([{"name": "Music", "contents": [{"name": "Concert"}, {"name": "Choir"}]}])";
// The category is spelled "Wander" while the travel app's object uses the key "wander", so that
// test also covers a lookup with different case.
const char* kApps = R"([{"name": "Wander", "contents": [{"name": "Wander", "app_id": "111"}]},
  {"name": "Games", "contents": [{"name": "Chess", "app_id": "77"}]}])";
// "Seaside" has subcategories (one without videos), "Globe" is a mapping alone.
const char* kMappings =
    R"({"Seaside": {"label": "By the sea", "subcategories": ["Beaches", "Lakes", "Forests"]},
  "Globe": {"label": "World", "subcategories": []}})";

// Room objects over a small real catalogue, with the carousel and the other controllers faked.
struct ClickTest : ::testing::Test {
    platform::Simulation sim;
    platform::testing::TempDir shared;
    platform::Device* device = nullptr;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    TesselAudioManager* audio = nullptr;

    // The flag lets a derived fixture run the same setup in local-files mode.
    explicit ClickTest(bool localFiles = false) {
        if (localFiles) {
            // Written before the device is created on this storage, so the file is there from the
            // device's start.
            shared.WriteFile("MIRT/uselocal.txt", "{}");
        }
        platform::Device::Options options;
        options.sharedStorageDir = shared.Path();
        device = &sim.AddDevice(options);
        // The lambda also gives the ASSERT checks a void function to return from, which a
        // constructor cannot offer. A failed one skips the rest of this lambda.
        device->Run([&] {
            auto carousel = std::make_shared<FakeCarousel>();
            carousel->log = log;
            Seam<ContentBrowserView>::Set(carousel);
            auto analytics = std::make_shared<FakeAnalytics>();
            analytics->log = log;
            Seam<AnalyticsView>::Set(analytics);
            auto menu = std::make_shared<FakeQuickMenu>();
            menu->log = log;
            Seam<QuickMenuView>::Set(menu);
            tutorial->log = log;
            Seam<TutorialView>::Set(tutorial);
            // The same object serves both seams, which is how the notification knows the playing
            // index.
            Seam<TutorialStageView>::Set(tutorial);
            Seam<ThirdPartyExperienceView>::Set(host);
            ASSERT_TRUE(Catalogue::SetupVrVideosFromApiServerJson(kVrVideos));
            ASSERT_TRUE(Catalogue::SetupFlatVideosFromApiServerJson(kFlatVideos));
            ASSERT_TRUE(Catalogue::SetupAppsFromApiServerJson(kApps));
            ASSERT_TRUE(Catalogue::SetupCategories(kMappings));
            audio = platform::Entity::Create("Audio")->AddComponent<TesselAudioManager>();
            // Two clips, so that the index can move from 0 to 1 and show that a click was heard.
            audio->InteractableClickedAudioClips = {std::make_shared<platform::AudioClip>("click1", 0.2f),
                                                    std::make_shared<platform::AudioClip>("click2", 0.2f)};
        });
    }

    // Creates the object within the device, as the clicks are run, and leaves the fields not given
    // here at their defaults.
    PhysicalInteractable* Object(const std::string& key, ContentType type, const std::string& title = "") {
        PhysicalInteractable* object = nullptr;
        device->Run([&] {
            object = platform::Entity::Create("Object " + key)->AddComponent<PhysicalInteractable>();
            object->m_ContentKey = key;
            object->m_ContentType = type;
            object->alternateTitleString = title;
        });
        return object;
    }
    // Clicks and returns what the click did, then forgets it.
    CallLog Click(PhysicalInteractable* object) {
        device->Run([&] { object->OnClick(); });
        // Copied before the clear, since the fakes go on writing to the same log.
        CallLog calls = *log;
        log->clear();
        return calls;
    }
    // Copies the key out, so that a test can compare it outside the device's run.
    std::optional<std::string> CurrentKey() {
        std::optional<std::string> key;
        device->Run([&] { key = *ContentBrowserController::CurrentKey; });
        return key;
    }
};

// One sequence of clicks: Travel opens, Music takes over while Travel is shown, and a second click
// on Music closes.
TEST_F(ClickTest, TheSameObjectOpensThenClosesAndAnotherSwitchesTheKey) {
    PhysicalInteractable* travel = Object("Travel", ContentType::VrVideo, "Trips");
    PhysicalInteractable* music = Object("Music", ContentType::FlatVideo);

    EXPECT_THAT(Click(travel), ElementsAre("menu ForceClose", "ClickedObject Travel",
                                           "fill VrVideo Travel 'Trips' [Paris,Rome]", "show"));
    EXPECT_EQ(CurrentKey(), "Travel");
    EXPECT_EQ(audio->InteractableClickedIndex, 1) << "the next click of the sequence played";
    // Longer than the 0.15 s delay, so the timer of this click has fired before the next click
    // changes the key.
    device->Advance(0.2);

    // Flat videos show the carousel before filling it, while VR videos above fill it first.
    EXPECT_THAT(Click(music), ElementsAre("menu ForceClose", "ClickedObject Music", "show",
                                          "fill FlatVideo Music '' [Concert,Choir]"));
    EXPECT_EQ(CurrentKey(), "Music");
    device->Advance(0.2);

    // Changes the stored key's spelling to force the comparison with "Music" to ignore case.
    device->Run([] { ContentBrowserController::CurrentKey = std::string("MUSIC"); });
    EXPECT_THAT(Click(music), ElementsAre("menu ForceClose", "ClickedObject Music", "hide"))
        << "the key compares ignoring case";
    // Time enough for a delayed key, had the closing click started one.
    device->Advance(0.2);
    EXPECT_EQ(CurrentKey(), std::nullopt) << "a closing click sets no key later";
}

TEST_F(ClickTest, TheKeyIsSetAgainAfterAShortDelay) {
    PhysicalInteractable* travel = Object("Travel", ContentType::VrVideo);
    Click(travel);
    device->Run([] { ContentBrowserController::CurrentKey = std::nullopt; });  // as a closing carousel does
    // 0.1 s is short of the 0.15 s delay, and the next step takes the total to 0.2 s, past it.
    device->Advance(0.1);
    EXPECT_EQ(CurrentKey(), std::nullopt);
    device->Advance(0.1);
    EXPECT_EQ(CurrentKey(), "Travel");
}

// Covers both blocking indices and then index 2 as the counterexample.
TEST_F(ClickTest, EitherTutorialRefusesWithTheMessageAndWritesNothing) {
    PhysicalInteractable* travel = Object("Travel", ContentType::VrVideo);
    for (int32_t playing : {0, 1}) {
        SCOPED_TRACE(playing);
        tutorial->playing = playing;
        EXPECT_THAT(Click(travel), ElementsAre("menu ForceClose",
                                               "'You cannot interact with this at this time.' on tutorial " +
                                                   std::to_string(playing)));
        // The index has not moved from 0, so no click sound was played.
        EXPECT_EQ(audio->InteractableClickedIndex, 0);
        EXPECT_EQ(CurrentKey(), std::nullopt);
    }
    tutorial->playing = 2;
    EXPECT_THAT(Click(travel), ElementsAre("menu ForceClose", "ClickedObject Travel",
                                           "fill VrVideo Travel '' [Paris,Rome]", "show"))
        << "other tutorials do not stop room objects";
}

// A table of keys and types against the carousel calls they lead to. The two calls that come with
// each click, the menu's and the event's, are left out of the expected lists.
TEST_F(ClickTest, ContentChoiceOverTheCatalogueTables) {
    platform::testing::LogCapture logs;
    struct Case {
        const char* name;
        std::string key;
        ContentType type;
        int32_t index;
        std::vector<std::string> calls;
    } cases[] = {
        {"subcategory tiles, only those with videos",
         "Seaside",
         ContentType::VrVideo,
         0,
         {"fill ContentCategory Seaside '' [Beaches,Forests]", "show"}},
        {"a mapping alone without subcategories or videos", "Globe", ContentType::VrVideo, 0, {}},
        {"an unknown VR key", "Moon", ContentType::VrVideo, 0, {}},
        {"the firm's video by index, whatever the type",
         "mirt",
         ContentType::App,
         1,
         {"fill VrVideo mirt '' [Our Team]", "show"}},
        {"the firm's video beyond the list", "MIRT", ContentType::VrVideo, 99, {}},
        {"the firm's video below the list", "MIRT", ContentType::VrVideo, -1, {}},
        {"apps", "Games", ContentType::App, 0, {"show", "fill App Games '' [Chess]"}},
        {"an unknown app key", "Films", ContentType::App, 0, {}},
        {"an unknown flat key", "News", ContentType::FlatVideo, 0, {}},
        {"a type that shows nothing", "Travel", ContentType::Photosphere, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicalInteractable* object = Object(c.key, c.type);
        // Set after creation, since Object does not take an index; it matters only to the firm's
        // key.
        object->m_ContentIndex = c.index;
        CallLog calls = Click(object);
        // Stops the test if a call is missing, because the next lines read the second call and
        // start a range after it.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[1], "ClickedObject " + c.key);
        EXPECT_EQ(CallLog(calls.begin() + 2, calls.end()), c.calls);
        EXPECT_EQ(CurrentKey(), c.key) << "the key is set even when nothing shows";
        // Without this the next case could close instead of open: "MIRT" follows "mirt", and the
        // two keys are equal when case is ignored.
        device->Run([] { ContentBrowserController::CurrentKey = std::nullopt; });
    }
    EXPECT_TRUE(logs.Contains("Room object MIRT: no VR video 99 in its category (2 videos); nothing shown"));
}

TEST_F(ClickTest, SubcategoryTilesShowTheirFirstVideosThumbnail) {
    Click(Object("Seaside", ContentType::VrVideo));
    // The seam hands out the interface; the cast gets back the fake, whose kept entries the test
    // reads.
    auto* carousel = dynamic_cast<FakeCarousel*>(&Seam<ContentBrowserView>::Get());
    ASSERT_EQ(carousel->filled.size(), 2u);
    auto tile = std::dynamic_pointer_cast<ContentCategory>(carousel->filled[0]);
    ASSERT_NE(tile, nullptr);
    // The first tile carries the subcategory's name as its category, not the key "Seaside" of the
    // clicked object.
    EXPECT_EQ(tile->Category(), "Beaches");
    // Looks for the file name within the path, so the test does not depend on what may stand
    // before it.
    EXPECT_NE(tile->ThumbnailPath().find("bondi.png"), std::string::npos);
}

// The key "Travel" has videos in the catalogue, so the single entry shows that the hardcoded
// record takes their place.
TEST_F(ClickTest, AHardcodedRecordShowsAloneAndABrokenOneIsLoggedAndShowsNothing) {
    platform::testing::LogCapture logs;
    PhysicalInteractable* object = Object("Travel", ContentType::VrVideo, "Welcome");
    object->m_IsHardcoded = true;
    object->m_HardcodedJson = R"({"name": "Welcome film", "video_path": "welcome.mp4"})";
    EXPECT_THAT(Click(object), ElementsAre("menu ForceClose", "ClickedObject Travel",
                                           "fill VrVideo Travel 'Welcome' [Welcome film]", "show"));
    device->Run([] { ContentBrowserController::CurrentKey = std::nullopt; });
    // The first text breaks off and cannot be parsed; the second parses, but to an array.
    for (const char* broken : {"{\"name\": ", "[1, 2]"}) {
        SCOPED_TRACE(broken);
        object->m_HardcodedJson = broken;
        EXPECT_THAT(Click(object), ElementsAre("menu ForceClose", "ClickedObject Travel"));
        device->Run([] { ContentBrowserController::CurrentKey = std::nullopt; });
    }
    // One warning for each broken text, and none for the good record.
    EXPECT_EQ(logs.Count("Room object Travel: its video record is not a video; nothing shown"), 2);
}

// Types 8 and 7 take their configured ids; type 0 has none and keeps the catalogue's "111".
TEST_F(ClickTest, TheTravelAppTakesTheStoreIdOfTheHeadset) {
    struct Case {
        int32_t headset;
        std::string appId;
    } cases[] = {{8, "quest-id"}, {7, "go-id"}, {0, "111"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headset);
        device->Run([&] {
            AppConfig::Current().Set("travelApp.questStoreId", "quest-id");
            AppConfig::Current().Set("travelApp.goStoreId", "go-id");
            platform::HeadsetRuntime::Current().MutableIdentity().headsetType = c.headset;
            // Loads the apps afresh for each case, because a click overwrites the id in the
            // catalogue's record. Otherwise the last case would find "go-id" instead of "111".
            Catalogue::SetupAppsFromApiServerJson(kApps);
        });
        EXPECT_THAT(
            Click(Object("wander", ContentType::App)),
            ElementsAre("menu ForceClose", "ClickedObject wander", "show", "fill App wander '' [Wander]"));
        auto* carousel = dynamic_cast<FakeCarousel*>(&Seam<ContentBrowserView>::Get());
        ASSERT_EQ(carousel->filled.size(), 1u);
        // The fake holds the very entries it was given, so this is the id the carousel would get.
        EXPECT_EQ(std::dynamic_pointer_cast<AppContent>(carousel->filled[0])->AppId(), c.appId);
        device->Run([] { ContentBrowserController::CurrentKey = std::nullopt; });
    }
}

// "Rabbit" is in all three names and the first one in the list wins, "Pet" is in the second alone,
// and "rabbit" is in none because of its case.
TEST_F(ClickTest, AnInteractiveMatchesTheFirstNameContainingTheKeyWithCase) {
    for (const char* name : {"Rabbit Garden", "Pet Rabbit", "Rabbit Race"}) {
        auto entry = std::make_shared<InteractiveContent>();
        entry->SetName(name);
        host->list.push_back(entry);
    }
    EXPECT_THAT(Click(Object("Rabbit", ContentType::Interactive, "Play")),
                ElementsAre("menu ForceClose", "ClickedObject Rabbit", "show",
                            "fill Interactive Interactives 'Play' [Rabbit Garden]"));
    device->Run([] { ContentBrowserController::CurrentKey = std::nullopt; });
    EXPECT_THAT(Click(Object("Pet", ContentType::Interactive)),
                ElementsAre("menu ForceClose", "ClickedObject Pet", "show",
                            "fill Interactive Interactives '' [Pet Rabbit]"));
    // The keys "Rabbit" and "rabbit" would count as the same when deciding whether to close,
    // although the search by name tells them apart.
    device->Run([] { ContentBrowserController::CurrentKey = std::nullopt; });
    EXPECT_THAT(Click(Object("rabbit", ContentType::Interactive)),
                ElementsAre("menu ForceClose", "ClickedObject rabbit", "show",
                            "fill Interactive Interactives '' []"));
}

// The same fixture with the local-files marker in the shared storage.
struct LocalFilesClickTest : ClickTest {
    LocalFilesClickTest() : ClickTest(true) {}
};

// Clicks the same app before and after the check succeeds, with other content in between to show
// that the wait is for apps alone.
TEST_F(LocalFilesClickTest, AnAppOpensOnlyOnceTheInternetIsVerified) {
    PhysicalInteractable* games = Object("Games", ContentType::App);
    device->Run(
        [] { VerifyConnectionController::CurrentInternetState = InternetState::PendingVerification; });
    // Two calls only: the click is recorded, but the carousel is neither filled nor shown.
    EXPECT_THAT(Click(games), ElementsAre("menu ForceClose", "ClickedObject Games"));
    EXPECT_EQ(audio->InteractableClickedIndex, 1) << "the click still sounds";
    // The waiting click leaves no key, so the later click on the same object opens rather than
    // closes.
    EXPECT_EQ(CurrentKey(), std::nullopt);

    EXPECT_THAT(
        Click(Object("Travel", ContentType::VrVideo)),
        ElementsAre("menu ForceClose", "ClickedObject Travel", "fill VrVideo Travel '' [Paris,Rome]", "show"))
        << "other content does not wait";
    device->Run([] { ContentBrowserController::CurrentKey = std::nullopt; });

    // From here the state is the one value that lets an app through in local-files mode.
    device->Run([] { VerifyConnectionController::CurrentInternetState = InternetState::NetVerified; });
    EXPECT_THAT(Click(games),
                ElementsAre("menu ForceClose", "ClickedObject Games", "show", "fill App Games '' [Chess]"));
}

}  // namespace
}  // namespace tessel

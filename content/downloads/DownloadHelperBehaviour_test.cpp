/*
 * Checks the poller against scripted download reports: how it shortens a name, when it refreshes
 * at all, and which line it writes. The fixture runs a device on a temporary folder, installs a
 * fake quick menu that records strip calls, and puts the poller on an entity with a text child.
 * Tests write DownloadHelper's shared list and report directly, then let device time pass or call
 * UpdateProgress themselves, and read back the text and the recorded calls.
 */
#include "content/downloads/DownloadHelperBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/downloads/DownloadHelper.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

// Keeps only the flag of each strip call, so a test can see how often the strip was refreshed and
// in which state.
struct DownloadStripMenu : QuickMenuView {
    bool open = false;
    std::vector<bool> strips;
    bool IsOpen() const override { return open; }
    void QuickMenuViewDownload(bool downloading, const std::string&,
                               const std::shared_ptr<platform::Texture>&) override {
        strips.push_back(downloading);
    }
};

class DownloadPollTest : public ::testing::Test {
protected:
    DownloadPollTest() : scope(&device) {
        Seam<QuickMenuView>::Set(menu);
        platform::Entity* object = platform::Entity::Create("DownloadHelper");
        text = platform::Entity::Create("Line", object)->AddComponent<platform::ui::Text>();
        // A marker text: a test that expects no refresh can tell an untouched line from an emptied
        // one.
        text->SetText("earlier line");
        poller = object->AddComponent<DownloadHelperBehaviour>();
        poller->m_DownloadText = platform::Ref<platform::ui::Text>(text);
        device.StepFrames(1);
    }

    // Lists videos under ids the device helper does not know, so the scripted report stays.
    void List(const std::vector<std::string>& names) {
        // Ids count up from 900 in list order, so the first name is 900 and the second 901, which
        // is what the scripted reports refer to.
        int64_t id = 900;
        for (const std::string& name : names) {
            auto video = std::make_shared<ApiVideo>();
            video->SetPublicToken("token-" + std::to_string(id));
            video->SetName(name);
            video->SetVideoPath("https://h/" + std::to_string(id) + ".mp4");
            DownloadHelper::ActiveDownloadOperations->emplace_back(video, id++);
        }
    }
    static void Report(const std::string& json) {
        *DownloadHelper::CurrentDownloadStatuses = QuickTypeSchedule::DownloadManagerData::FromJson(json);
    }

    // Declaration order matters: the device's options read the folder's path, and the scope takes
    // the device. Destruction runs backwards, so the folder outlives both.
    platform::testing::TempDir data{"download-poll"};
    platform::Device device{[this] {
        platform::Device::Options options;
        options.dataDir = data.Path();
        return options;
    }()};
    platform::DeviceScope scope;
    std::shared_ptr<DownloadStripMenu> menu = std::make_shared<DownloadStripMenu>();
    platform::ui::Text* text = nullptr;
    DownloadHelperBehaviour* poller = nullptr;
};

TEST(DownloadLine, ANameIsCutAfterItsTwentyFifthCharacter) {
    struct Case {
        std::string name;
        std::string shown;
    };
    // Exactly 25 characters stay whole. In the third case "Café " is 5 characters, the c's bring
    // it to 24 and the first closing é to 25, so the second é is cut. In UTF-8 that é lies past
    // byte 25, so counting bytes would lose it.
    const Case cases[] = {
        {std::string(30, 'a'), std::string(25, 'a') + "..."},
        {std::string(25, 'b'), std::string(25, 'b')},
        {"Caf\u00e9 " + std::string(19, 'c') + "\u00e9\u00e9",
         "Caf\u00e9 " + std::string(19, 'c') + "\u00e9..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DownloadHelperBehaviour::ShortName(c.name), c.shown);
    }
}

TEST_F(DownloadPollTest, TheHelperIsTheDownloadViewFromItsWake) {
    EXPECT_EQ(Seam<DownloadHelperView>::Find() != nullptr, true);
    auto video = std::make_shared<ApiVideo>();
    video->SetPublicToken("listed");
    DownloadHelper::ActiveDownloadOperations->emplace_back(video, 12);
    // Asked through the seam rather than the poller, so the answer has to come by way of the
    // installed view.
    EXPECT_EQ(Seam<DownloadHelperView>::Get().ActiveDownloadId(*video), 12);
}

TEST_F(DownloadPollTest, NothingIsRefreshedWhileTheCarouselAndTheQuickMenuAreClosed) {
    List({"Coral Reef"});
    Report(
        R"({"numDownloads":1,"totalProgress":40,"downloadOperations":[{"id":900,"status":1,"progress":40}]})");
    // Longer than two poll periods, so the silence comes from the closed menu and not from too
    // short a wait.
    device.Advance(2.5);
    EXPECT_TRUE(menu->strips.empty());
    EXPECT_EQ(text->GetText(), "earlier line");
}

TEST_F(DownloadPollTest, TheLineNamesTheRunningVideoOrCountsSeveral) {
    menu->open = true;
    List({std::string("Coral Reef of the Far North Sea"), "Swiss Alps"});
    struct Case {
        const char* what;
        const char* report;
        std::string line;
        bool strip;
    };
    // Status 3 does not count as running, so the first case names one video with its own 40%. With
    // several running, the line takes the report's count and total, and an absent count leaves a
    // gap of two spaces. The last case relies on the one before it: with none running the text is
    // not rewritten, and only the strip is told.
    const Case cases[] = {
        {"one running",
         R"({"downloadOperations":[{"id":900,"status":1,"progress":40},{"id":901,"status":3}]})",
         "Downloading: Coral Reef of the Far Nor... - 40%", true},
        {"two running",
         R"({"numDownloads":2,"totalProgress":55,"downloadOperations":[{"id":900,"status":1,"progress":40},{"id":901,"status":1,"progress":70}]})",
         "Downloading 2 videos - 55%", true},
        {"an absent count",
         R"({"totalProgress":55,"downloadOperations":[{"id":900,"status":1},{"id":901,"status":1}]})",
         "Downloading  videos - 55%", true},
        {"none running", R"({"downloadOperations":[{"id":900,"status":3,"progress":100}]})",
         "Downloading  videos - 55%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Report(c.report);
        // Emptied for each case, so the comparison below also proves that one update makes exactly
        // one strip call.
        menu->strips.clear();
        poller->UpdateProgress();
        EXPECT_EQ(text->GetText(), c.line);
        EXPECT_EQ(menu->strips, std::vector<bool>{c.strip});
    }
}

}  // namespace
}  // namespace tessel

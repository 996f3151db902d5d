/*
 * Drives the mood screen through its toggles and its submit button, as a user would, and through
 * its direct setters. The fixture supplies the screens, a client and a backend that records
 * requests. SetUp shows the screen and keeps what it submits in `submitted`, which the first test
 * compares with the positions chosen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/http/HttpRequest.h"
#include "training/platform/screens/MoodScreen.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel {
namespace {

using trainingbackend::Account;

class MoodScreenTest : public testing::SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        screens.mood->MoodSubmited = [this](MoodScreen* screen, int32_t sleep, int32_t mood) {
            EXPECT_EQ(screen, screens.mood);
            submitted = std::make_pair(sleep, mood);
        };
        Do([&] { screens.mood->Enable(true); });
    }

    MoodScreen& M() { return *screens.mood; }
    // Chooses a button the way a click does: its toggle turns on.
    void Choose(std::vector<platform::Ref<SelectableItem>>& row, size_t index) {
        Do([&] { row[index]->Component()->SetIsOn(true); });
    }
    bool SubmitUsable() { return M()._submitButton->Interactable(); }

    std::optional<std::pair<int32_t, int32_t>> submitted;
};

TEST_F(MoodScreenTest, SubmitWaitsForBothAnswersAndHandsOverTheirPositions) {
    EXPECT_FALSE(SubmitUsable());
    Choose(M()._sleepButtons, 2);
    EXPECT_EQ(M().SelectedSleep(), 2);
    EXPECT_FALSE(SubmitUsable());

    Choose(M()._moodButtons, 0);
    // Position 0 is a full answer; only -1 means that nothing was chosen.
    EXPECT_TRUE(SubmitUsable());
    Do([&] { M()._submitButton->onClick.Invoke(); });
    ASSERT_TRUE(submitted.has_value());
    EXPECT_EQ(*submitted, std::make_pair(2, 0));

    // A choice turned off (another one of the row turned on) keeps the row's newest answer.
    Choose(M()._sleepButtons, 4);
    EXPECT_FALSE(M()._sleepButtons[2]->Component()->IsOn());
    EXPECT_EQ(M().SelectedSleep(), 4);
}

TEST_F(MoodScreenTest, TheAnswersArePostedAsHoursAndMoodType) {
    backend.AddUser(Account{"ann@example.org", "correct horse 7", "Ann", "Example"});
    ASSERT_TRUE(client.Login("ann@example.org", "correct horse 7"));
    bool posted = false;
    // Takes the place of the handler from SetUp, so `submitted` stays empty in this test.
    screens.mood->MoodSubmited = [this, &posted](MoodScreen*, int32_t sleep, int32_t mood) {
        client.service->LogMood(sleep, mood,
                                [&posted](const Mindloft::REST::RestService::RequestPtr&) { posted = true; });
    };
    Choose(M()._sleepButtons, 2);
    Choose(M()._moodButtons, 0);
    Do([&] { M().Submit(); });
    // The answer arrives in a later step, and its callback writes to the local `posted`, so the
    // test waits for it here.
    ASSERT_TRUE(StepUntil([&] { return posted; }));
    const auto requests = backend.RequestsTo("/api/moods");
    ASSERT_EQ(requests.size(), 1u);
    // The screen hands over positions 2 and 0; LogMood turns them into the values the backend
    // expects, 7 for the hours and 1 for the type.
    const platform::HttpFields expected = {{"slept_hour", "7"}, {"type_id", "1"}};
    EXPECT_EQ(requests[0].formFields, expected);
}

TEST_F(MoodScreenTest, HidingResetsTheAnswersAndDirectChoicesNeedAShownScreen) {
    Choose(M()._sleepButtons, 1);
    Choose(M()._moodButtons, 3);
    Do([&] {
        // The setters come after hiding, so the -1 below shows both that the reset took place and
        // that the later calls were ignored.
        M().Enable(false);
        M().SleepSelected(2);
        M().MoodSelected(2);
    });
    EXPECT_EQ(M().SelectedSleep(), -1);
    EXPECT_EQ(M().SelectedMood(), -1);

    Do([&] { M().Enable(true); });
    // The toggles themselves must be off too, or the screen would show choices that it no longer
    // holds.
    EXPECT_FALSE(M()._sleepButtons[1]->Component()->IsOn());
    EXPECT_FALSE(M()._moodButtons[3]->Component()->IsOn());
    EXPECT_FALSE(SubmitUsable());

    Do([&] {
        M().SleepSelected(3);
        M().MoodSelected(1);
    });
    EXPECT_EQ(M().SelectedSleep(), 3);
    EXPECT_TRUE(SubmitUsable());
}

}  // namespace
}  // namespace tessel

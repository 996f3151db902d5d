/*
 * Exercises the dialog in the scene that the sign-in fixture provides. One test runs a table of
 * configure, show and press scenarios against the same dialog; the other lets a user session meet
 * failing token requests and retry through it. Presses go through the button's click event, so the
 * scene's link from button to dialog is covered as well, and the callbacks write to a shared list
 * that shows which of them ran and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/shell/UserSessionManager.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel {
namespace {

namespace Keys = Mindloft::LocalizationKeys;

class DialogTest : public testing::SignInFixture {
protected:
    Dialog& D() { return *screens.dialog; }

    // Reads the part's own switch, because a closed dialog makes all its parts inactive in the
    // hierarchy and the backdrop check after closing could then not pass. A null part counts as
    // not shown.
    static bool Shown(const platform::Component* part) { return part && part->entity()->ActiveSelf(); }
    static std::string LabelOf(const Mindloft::UI::GenericButton* button) {
        // The marker separates a hidden label from a visible one with an empty text.
        return button->_label->entity()->ActiveSelf() ? button->_label->GetText() : std::string("(none)");
    }

    // Presses a button the way the pointer does: through the button's click event.
    void Press(Mindloft::UI::GenericButton* button) {
        Do([button] { button->Component()->onClick.Invoke(); });
    }

    // The state that hiding must leave behind, whether a press or Enable(false) caused it.
    void ExpectCleared() {
        EXPECT_FALSE(D().IsEnabled());
        EXPECT_FALSE(Shown(D()._labelTitle.Get()));
        EXPECT_EQ(D()._labelTitle->GetText(), "");
        EXPECT_FALSE(Shown(D()._labelMessage.Get()));
        EXPECT_EQ(D()._labelMessage->GetText(), "");
        EXPECT_FALSE(Shown(D()._buttonPositive.Get()));
        EXPECT_FALSE(Shown(D()._buttonNegative.Get()));
        EXPECT_EQ(D()._buttonPositive->_label->GetText(), "");
        EXPECT_FALSE(D()._buttonSpacer->ActiveSelf());
        // The one part expected on: clearing restores the backdrop rather than hiding it.
        EXPECT_TRUE(Shown(D()._backdrop.Get()));
    }

    std::vector<std::string> calls;
};

// The cases share one dialog and run in order, so content left over from one would show up in the
// next.
TEST_F(DialogTest, BuilderShowPressAndClose) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"only a positive button: no spacer, and the press closes and clears",
         [this] {
             Do([&] {
                 D().WithTitle("Oops").WithMessage("Try later").WithOkButton([this](Dialog* d) {
                     EXPECT_EQ(d, screens.dialog);
                     calls.push_back("ok");
                 });
                 D().Enable(true);
             });
             EXPECT_TRUE(D().IsEnabled());
             EXPECT_FALSE(D()._buttonSpacer->ActiveSelf());
             EXPECT_EQ(LabelOf(D()._buttonPositive.Get()), "OK");
             EXPECT_FALSE(Shown(D()._buttonNegative.Get()));
             Press(D()._buttonPositive.Get());
             // Comparing the whole list also proves that the callback ran just once.
             EXPECT_EQ(calls, std::vector<std::string>{"ok"});
             ExpectCleared();
         }},
        {"no backdrop for one dialog, the next one has it again",
         [this] {
             Do([&] { D().WithBackdrop(false).WithMessage("a").WithOkButton(nullptr).Enable(true); });
             EXPECT_FALSE(Shown(D()._backdrop.Get()));
             Press(D()._buttonPositive.Get());
             // Does not mention the backdrop: it is back because the press before it cleared the
             // dialog.
             Do([&] { D().WithMessage("b").WithOkButton(nullptr).Enable(true); });
             EXPECT_TRUE(Shown(D()._backdrop.Get()));
         }},
        {"a lower-case label is upper-cased, an empty title hides its label",
         [this] {
             Do([&] {
                 D().WithTitle("").WithMessage("m").WithPositiveButton("try again", nullptr).Enable(true);
             });
             EXPECT_EQ(LabelOf(D()._buttonPositive.Get()), "TRY AGAIN");
             EXPECT_FALSE(Shown(D()._labelTitle.Get()));
             EXPECT_TRUE(Shown(D()._labelMessage.Get()));
         }},
        {"two buttons show the spacer; one without a callback only closes",
         [this] {
             Do([&] {
                 D().WithMessage("m").WithConfirmButton([this](Dialog*) { calls.push_back("confirm"); });
                 D().WithCancelButton(nullptr).Enable(true);
             });
             EXPECT_TRUE(D()._buttonSpacer->ActiveSelf());
             EXPECT_EQ(LabelOf(D()._buttonNegative.Get()), "CANCEL");
             Press(D()._buttonNegative.Get());
             // Confirm has a callback, so an empty list shows that pressing cancel did not run the
             // other button's.
             EXPECT_TRUE(calls.empty());
             ExpectCleared();
         }},
        {"a callback that shows a new dialog leaves it shown",
         [this] {
             Do([&] {
                 D().WithDefaultError().WithRetryButton([this](Dialog* d) {
                     calls.push_back("retry");
                     // Runs inside the press, after the dialog was hidden and cleared. If the
                     // press closed the dialog after the callback instead, this new content would
                     // be lost and the checks below would fail.
                     d->WithServerError().WithOkButton(nullptr).Enable(true);
                 });
                 D().Enable(true);
             });
             EXPECT_EQ(D()._labelMessage->GetText(), Localized(Keys::ERROR_DEFAULT));
             EXPECT_EQ(LabelOf(D()._buttonPositive.Get()), "RETRY");
             Press(D()._buttonPositive.Get());
             EXPECT_EQ(calls, std::vector<std::string>{"retry"});
             EXPECT_TRUE(D().IsEnabled());
             EXPECT_EQ(D()._labelMessage->GetText(), Localized(Keys::ERROR_SERVER));
             EXPECT_EQ(LabelOf(D()._buttonPositive.Get()), "OK");
         }},
        {"a second caller replaces the first one's content in place",
         [this] {
             Do([&] {
                 D().WithTitle("first")
                     .WithOkButton([this](Dialog*) { calls.push_back("first"); })
                     .Enable(true);
                 // No second Enable(true) is needed, as the dialog is already up. Retry and OK
                 // share the positive slot, so this also discards the first caller's callback.
                 D().WithTitle("second").WithRetryButton([this](Dialog*) { calls.push_back("second"); });
             });
             EXPECT_TRUE(D().IsEnabled());
             EXPECT_EQ(D()._labelTitle->GetText(), "second");
             EXPECT_EQ(LabelOf(D()._buttonPositive.Get()), "RETRY");
             Press(D()._buttonPositive.Get());
             EXPECT_EQ(calls, std::vector<std::string>{"second"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        c.run();
        // Some cases end with the dialog still shown, such as the one whose callback opens a new
        // dialog; for the others this repeats the hiding, which must change nothing.
        Do([&] { D().Enable(false); });
        ExpectCleared();
    }
}

// Follows the session from two failed token requests to the third, which succeeds, with the dialog
// as the only way to go on.
TEST_F(DialogTest, TheUserSessionRetriesTheClientTokenThroughTheDialog) {
    // The next two requests to this path fail with status 500, which gives the loop below its two
    // rounds.
    backend.FailNext("/oauth/token", 2, 500);
    UserSessionManager* manager = nullptr;
    std::vector<bool> answers;
    Do([&] {
        manager = platform::Entity::Create("Session")->AddComponent<UserSessionManager>();
        manager->dialog = platform::Ref<platform::Component>(screens.dialog);
        manager->AuthSuccess = [&answers](UserSessionManager*, bool signedIn) {
            answers.push_back(signedIn);
        };
        manager->Auth();
    });
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // The failure arrives only after some steps, so the dialog has to be waited for.
        ASSERT_TRUE(StepUntil([&] { return D().IsEnabled(); }));
        EXPECT_EQ(D()._labelMessage->GetText(), Localized(Keys::ERROR_DEFAULT));
        EXPECT_EQ(LabelOf(D()._buttonPositive.Get()), "RETRY");
        EXPECT_FALSE(Shown(D()._buttonNegative.Get()));
        Press(D()._buttonPositive.Get());
        // Holds right after the press because the dialog closes before the retry starts, and the
        // new request has not failed yet.
        EXPECT_FALSE(D().IsEnabled());
    }
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // A single answer means that the failed attempts were not reported. It is false although the
    // client token was obtained, since no user is signed in.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(D().IsEnabled());
    EXPECT_FALSE(client.Token("clientToken").empty());
    // Two failures and one success make three requests, so each press sent exactly one.
    EXPECT_EQ(backend.RequestsTo("/oauth/token").size(), 3u);
}

}  // namespace
}  // namespace tessel

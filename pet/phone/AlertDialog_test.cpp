/*
 * Drives the alert and the modal dialog through showing, button presses, backdrop presses and
 * timed hiding, without any scene assets. The recorded actions note whether their dialog was still
 * active when they ran, and that is how the tests tell the two orders apart: the alert's backdrop
 * acts and then hides, while its buttons, and the modal's backdrop, hide and then act. Time moves
 * only when a test advances the simulated device, so the timer checks don't wait in real time.
 */
#include "pet/phone/AlertDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pet/phone/ModalDialog.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

platform::ui::Text* TextIn(platform::Entity* parent, const char* name) {
    return platform::Entity::Create(name, parent)->AddComponent<platform::ui::Text>();
}

// Fills a dialog's texts, its two buttons (each text inside its button) and its backdrop.
void Furnish(DialogBase& dialog, platform::Entity* buttons) {
    platform::Entity* object = dialog.entity();
    dialog.HeaderText = TextIn(object, "Header");
    dialog.AlertText = TextIn(object, "Message");
    // Each label sits directly inside its own button object, which Shown relies on when it reads
    // the parent's state.
    dialog.ButtonOneText = TextIn(platform::Entity::Create("ButtonOne", buttons), "Text");
    dialog.ButtonTwoText = TextIn(platform::Entity::Create("ButtonTwo", buttons), "Text");
    dialog.CancelScrim = platform::Entity::Create("Scrim", object)->AddComponent<platform::ui::Button>();
}

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        platform::Entity* object = platform::Entity::Create("Alert");
        // Starts hidden, so an alert found active later was made so by a call that shows it.
        object->SetActive(false);
        alert = object->AddComponent<AlertDialog>();
        platform::Entity* buttons = platform::Entity::Create("Buttons", object);
        buttons->AddComponent<platform::ui::RectTransform>();
        alert->ButtonContainer = buttons;
        alert->ButtonLayoutGroup = buttons->AddComponent<platform::ui::FlowLayoutGroup>();
        Furnish(*alert, buttons);
    }
    // An action that writes down its name and whether the alert still showed when it ran.
    DialogBase::Action Note(const std::string& name) {
        // The state is read when the action runs, not when it is made, so the entry records
        // whether hiding came before or after. The lambda keeps `this`, so it must not outlive the
        // fixture.
        return [this, name] { ran.push_back(name + (alert->entity()->ActiveSelf() ? " shown" : " hidden")); };
    }
    bool Shown(const platform::Ref<platform::ui::Text>& text) const {
        // Asks the button, the label's parent, because an empty label is expected to hide the
        // whole button and not just its text.
        return text->entity()->Parent()->ActiveSelf();
    }

    // These two are initialised before the constructor's body runs, so the entities made there
    // belong to this device. Members are destroyed in reverse order, so the scope ends before the
    // device it points to.
    platform::Device device;
    platform::DeviceScope scope{&device};
    AlertDialog* alert = nullptr;
    std::vector<std::string> ran;
};

TEST_F(DialogTest, TheBackdropDoesWhatTheLastButtonDoesAndActsBeforeItHides) {
    struct Case {
        const char* name;
        const char* one;
        const char* two;
        bool allow;
        bool container;
        bool expand;
        std::vector<std::string> scrimRuns;
    };
    // The backdrop follows the labels, not the actions: every row passes an action for both
    // buttons, yet "two" runs only where the second label has text. With no labels at all it still
    // runs "one". The last row forbids the backdrop, so nothing runs, though the alert still
    // hides.
    const Case cases[] = {
        {"button one only", "OK", "", true, true, false, {"one shown"}},
        {"both buttons", "Cancel", "Retry", true, true, true, {"two shown"}},
        {"no buttons", "", "", true, false, false, {"one shown"}},
        {"backdrop not allowed", "OK", "", false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        // An action kept from the row before could otherwise run in the row that expects none.
        alert->scrimCancelAction = nullptr;
        alert->ShowAlert("Header", "Message", c.one, Note("one"), c.allow, c.two, Note("two"));
        EXPECT_TRUE(alert->entity()->ActiveSelf());
        EXPECT_EQ(alert->HeaderText->GetText(), "Header");
        EXPECT_EQ(Shown(alert->ButtonOneText), std::string(c.one) != "");
        EXPECT_EQ(Shown(alert->ButtonTwoText), std::string(c.two) != "");
        EXPECT_EQ(alert->ButtonContainer->ActiveSelf(), c.container);
        EXPECT_EQ(alert->ButtonLayoutGroup->childForceExpandWidth, c.expand);
        EXPECT_EQ(alert->CancelScrim->Interactable(), c.allow);
        // Called directly and not through the scrim's button, so it runs even in the row where the
        // scrim isn't interactable.
        alert->ScrimCancelPressed();
        EXPECT_EQ(ran, c.scrimRuns);
        EXPECT_FALSE(alert->entity()->ActiveSelf());
    }
    // The backdrop is allowed here but button one has a null action, so the press must cope with
    // having nothing to call and only hide.
    alert->ShowAlert("Header", "Message", "", nullptr, true);
    ran.clear();
    alert->ScrimCancelPressed();
    EXPECT_TRUE(ran.empty()) << "nothing to run without an action for button one";
}

TEST_F(DialogTest, AButtonHidesTheAlertThenActs) {
    alert->ShowAlert("Header", "Message", "Cancel", Note("one"), false, "Retry", Note("two"));
    // Buttons count from zero, so 1 is "Retry". The press hides the alert, which is why it is
    // shown again before the other button is tried.
    alert->ButtonPressed(1);
    alert->ShowAlert("Header", "Message", "Cancel", Note("one"), false, "Retry", Note("two"));
    alert->ButtonPressed(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"two hidden", "one hidden"}));
}

TEST_F(DialogTest, ATimedAlertHidesItselfAndLeavesADestroyedOneAlone) {
    alert->ShowTimedAlert(2.0f, "Saved", "Your rabbit's new look is kept.");
    // The checks stand on both sides of the two seconds, at 1.9 and at 2.1.
    device.Advance(1.9);
    EXPECT_TRUE(alert->entity()->ActiveSelf());
    device.Advance(0.2);
    EXPECT_FALSE(alert->entity()->ActiveSelf());

    alert->ShowTimedAlert(1.0f, "Saved", "Again");
    // Destroyed before its one second is up; the advance then passes that moment, so the delayed
    // call does fire and has to find its reference empty.
    platform::Destroy(alert->entity());
    device.Advance(1.5);
    SUCCEED() << "the timer found nothing to hide";
}

TEST_F(DialogTest, TheModalDialogShowsItsPictureOnlyWithOneAndHidesBeforeItsBackdropActs) {
    platform::Entity* object = platform::Entity::Create("Modal");
    object->SetActive(false);
    auto* modal = object->AddComponent<Brightwarp::UI::ModalDialog>();
    Furnish(*modal, platform::Entity::Create("Buttons", object));
    platform::Entity* area = platform::Entity::Create("ImageArea", object);
    modal->ImageArea = area;
    modal->Picture = area->AddComponent<platform::ui::Image>();
    std::vector<std::string> order;
    // Keeps references to locals of this test, so the modal must not run these actions after the
    // test returns.
    auto note = [&order, object](const char* name) {
        return [&order, object, name] {
            order.push_back(std::string(name) + (object->ActiveSelf() ? " shown" : " hidden"));
        };
    };

    // No picture is passed, so the image area, active until now, has to be switched off.
    modal->Show("Header", "Message", "OK", note("one"), true, "", nullptr);
    EXPECT_FALSE(area->ActiveSelf());
    modal->ScrimCancelPressed();
    platform::SpritePtr picture = platform::Sprite::FromTexture(std::make_shared<platform::Texture>(4, 4));
    // With a second label the backdrop runs "two"; the first showing had only "OK" and ran "one".
    // Both entries read "hidden", the opposite of the alert's backdrop.
    modal->Show("Header", "Message", "OK", note("one"), true, "Later", note("two"), picture);
    EXPECT_TRUE(area->ActiveSelf());
    EXPECT_EQ(modal->Picture->GetSprite(), picture);
    modal->ScrimCancelPressed();
    EXPECT_EQ(order, (std::vector<std::string>{"one hidden", "two hidden"}));
}

}  // namespace
}  // namespace tessel

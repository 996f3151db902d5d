/*
 * Tests the smaller parts of the sign-in interface: who may hide the loading screen and how it
 * shows its message and icon, the error line, the height of the interface root, and the styling
 * done by UIManager. The screen tests run on the sign-in fixture and the height test on the rig
 * fixture, while the UIManager tests build their own objects on a bare device. Changes go through
 * Do or Run, and time passes only where a test advances the device.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "training/platform/keyboard/KeyboardKey.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/rig/PlayerCamera.h"
#include "training/platform/screens/ErrorLabel.h"
#include "training/platform/screens/LandingScreen.h"
#include "training/platform/screens/LoadingScreen.h"
#include "training/platform/screens/LoginScreen.h"
#include "training/platform/screens/MainUI.h"
#include "training/platform/screens/UIManager.h"
#include "training/platform/testing/RigFixture.h"
#include "training/platform/testing/SignInFixture.h"

namespace tessel {
namespace {

namespace ui = platform::ui;
namespace Keys = Mindloft::LocalizationKeys;
using Onboarding::LoadingScreen;

// Stands for a component that shows the loading screen (the flow, a tab).
class Owner : public platform::Behaviour {};

class LoadingScreenTest : public testing::SignInFixture {
protected:
    LoadingScreen& L() { return *screens.loading; }
    bool MessageShown() { return L().loadingMessage->entity()->ActiveSelf(); }
};

TEST_F(LoadingScreenTest, OnlyTheLatestOwnerHidesTheScreen) {
    Owner* flow = nullptr;
    Owner* tab = nullptr;
    Do([&] {
        flow = platform::Entity::Create("Flow")->AddComponent<Owner>();
        tab = platform::Entity::Create("Tab")->AddComponent<Owner>();
        L().Enable(flow);
    });
    EXPECT_TRUE(L().IsShown());
    // Enabled with an owner alone, the screen has no message to show, so the message object is
    // off.
    EXPECT_FALSE(MessageShown());

    Do([&] { L().Enable(Localized(Keys::LOADING_GAMES), tab); });
    EXPECT_EQ(L().loadingMessage->GetText(), "LOADING GAMES");
    // The second Enable takes the screen over from the flow without a Disable in between.
    EXPECT_EQ(L().CurrentEnabler(), tab);
    Do([&] { L().Disable(flow); });  // the flow's answer arrives while the tab owns the screen
    EXPECT_TRUE(L().IsShown());

    Do([&] { L().Disable(tab); });
    EXPECT_FALSE(L().IsShown());
    EXPECT_EQ(L().CurrentEnabler(), nullptr);
    // With no owner left, one more Disable from an earlier owner changes nothing.
    Do([&] { L().Disable(flow); });
    EXPECT_FALSE(L().IsShown());
}

TEST_F(LoadingScreenTest, TheMessageIsUpperCasedAndHiddenWhenEmpty) {
    // Each pair is the message given and the text expected. The empty one must also switch the
    // message object off, while the other two switch it on again.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"loading", "LOADING"}, {"Bitte warten", "BITTE WARTEN"}};
    for (const auto& [message, shown] : cases) {
        SCOPED_TRACE(message);
        Do([&] { L().Enable(message, screens.landing); });
        EXPECT_EQ(L().loadingMessage->GetText(), shown);
        EXPECT_EQ(MessageShown(), std::string(shown) != "");
    }
}

TEST_F(LoadingScreenTest, TheIconTurnsAtTheAnimationSpeedOnlyWhenRotating) {
    platform::Entity* icon = L().loadingIcon->entity();
    Do([&] { L().Enable(screens.landing); });
    device.Advance(1.0);
    const glm::quat turned = icon->LocalRotation();
    // One second turns the icon by about 100 degrees. The axis points along negative z, so the
    // turn is clockwise for a viewer who looks along positive z with y up.
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 100.0f, 0.5f);
    EXPECT_NEAR(glm::axis(turned).z, -1.0f, 1e-4f);

    Do([&] { L().animationType = LoadingScreen::AnimationType::UpDwon; });
    device.Advance(1.0);
    // Changing the type stops the turning but does not undo it: the icon keeps the angle it had
    // and moves by position instead.
    EXPECT_EQ(icon->LocalRotation(), turned);
    EXPECT_EQ(icon->LocalPosition(), glm::vec3(0.0f, 40.0f, 0.0f));
}

TEST_F(LoadingScreenTest, HidingTheErrorLineClearsItsText) {
    ErrorLabel* error = screens.login->_labelError.Get();
    Do([&] {
        error->Enable("Wrong password");
        error->Enable(false);
    });
    EXPECT_FALSE(error->IsShown());
    Do([&] {
        // The label sits on the login screen, so that screen is made active before the label is
        // asked whether it is shown.
        screens.login->entity()->SetActive(true);
        error->Enable(true);
    });
    EXPECT_TRUE(error->IsShown());
    // Showing the line again without a text must not bring back the old "Wrong password".
    EXPECT_EQ(error->Text(), "");
}

class MainUITest : public testing::RigFixture {};

TEST_F(MainUITest, TheInterfaceFollowsThePlayersHeight) {
    platform::Entity* root = nullptr;
    device.Run([&] {
        root = platform::Entity::Create("UI");
        // The x and z values differ from zero so that the checks below can tell that only y is
        // changed.
        root->SetPosition({0.5f, 0.0f, 2.0f});
        root->AddComponent<MainUI>();
    });
    // Adding the component is enough to place the root; no recentre has happened yet.
    EXPECT_FLOAT_EQ(root->Position().y, player->Height());
    EXPECT_FLOAT_EQ(root->Position().x, 0.5f);
    EXPECT_FLOAT_EQ(root->Position().z, 2.0f);

    PlayerCamera* camera = player->Camera();
    device.Run([&] { camera->DeviceRecentered.Invoke(camera, 1.25f); });
    EXPECT_FLOAT_EQ(root->Position().y, 1.25f);

    device.Run([&] { root->SetActive(false); });
    device.Run([&] { camera->DeviceRecentered.Invoke(camera, 0.9f); });
    // While the root is inactive it does not hear the recentre to 0.9, so it stays at the 1.25 of
    // the one before.
    EXPECT_FLOAT_EQ(root->Position().y, 1.25f);
    device.Run([&] { root->SetActive(true); });
    // Enabling reads the player's height afresh instead of keeping the last recentre's value.
    EXPECT_FLOAT_EQ(root->Position().y, player->Height());
}

TEST(UIManagerTest, TheFirstManagerStaysAndALaterOneRemovesItsObject) {
    platform::Device device;
    device.Run([] {
        auto* first = platform::Entity::Create("First")->AddComponent<Onboarding::UIManager>();
        platform::Entity* second = platform::Entity::Create("Second");
        second->AddComponent<Onboarding::UIManager>();
        EXPECT_EQ(Onboarding::UIManager::instance(), first);
        // The object is only marked for removal at this point, which is why the check is made
        // inside the same Run.
        EXPECT_TRUE(second->IsDestroyPending());
    });
}

TEST(UIManagerTest, ApplyConfigurationRestylesControlsButNotKeyboardKeysOrCheckMarks) {
    platform::Device device;
    device.Run([] {
        ui::SpritePtr sprite = std::make_shared<ui::Sprite>();
        auto* manager = platform::Entity::Create("Style")->AddComponent<Onboarding::UIManager>();
        manager->textFont = "Rounded";
        manager->labelFontSize = 20;
        manager->fontSize = 22;
        manager->bestFitText = true;
        manager->buttonBackground = sprite;
        manager->inputFieldBackground = sprite;
        manager->buttonColor = platform::Color(0.1f, 0.2f, 0.3f, 1);
        manager->buttonHoverColor = platform::Color(0.2f, 0.3f, 0.4f, 1);
        manager->buttonLabelColor = platform::Color(0.9f, 0.8f, 0.7f, 1);
        manager->IFColor = platform::Color(0.5f, 0.5f, 0.5f, 1);
        manager->IFTextColor = platform::Color(0.0f, 0.0f, 0.4f, 1);
        manager->IFTextHintColor = platform::Color(0.6f, 0.6f, 0.6f, 1);

        // Builds a button with an image and a child named "Label", the parts whose styling is
        // checked below.
        auto makeButton = [](const char* name) {
            platform::Entity* object = platform::Entity::Create(name);
            object->AddComponent<ui::Image>();
            auto* button = object->AddComponent<ui::Button>();
            platform::Entity::Create("Label", object)->AddComponent<ui::Text>();
            return button;
        };
        ui::Button* button = makeButton("Button");
        button->entity()->SetActive(false);  // hidden screens are styled too
        ui::Button* key = makeButton("Key");
        // The KeyboardKey component is all that sets this object apart from the plain button, so
        // it alone must keep the style away.
        key->entity()->AddComponent<Mindloft::UI::KeyboardKey>();
        // Colours are taken before ApplyConfiguration runs, as the values that have to survive it.
        const ui::ColorBlock keyColors = key->Colors();
        const float disabledAlpha = button->Colors().disabledColor.a;

        platform::Entity* toggleObject = platform::Entity::Create("Toggle");
        auto* toggle = toggleObject->AddComponent<ui::Toggle>();
        auto* background = platform::Entity::Create("Background", toggleObject)->AddComponent<ui::Image>();
        // The toggle's background is its target graphic and the check mark is not; the
        // expectations below treat the two differently.
        toggle->SetTargetGraphic(background);
        auto* check = platform::Entity::Create("Checkmark", toggleObject)->AddComponent<ui::Image>();
        const platform::Color checkColor = check->GetColor();
        auto* toggleLabel = platform::Entity::Create("Label", toggleObject)->AddComponent<ui::Text>();

        platform::Entity* fieldObject = platform::Entity::Create("Field");
        fieldObject->AddComponent<ui::Image>();
        auto* field = fieldObject->AddComponent<ui::InputField>();
        auto* text = platform::Entity::Create("Text", fieldObject)->AddComponent<ui::Text>();
        auto* hint = platform::Entity::Create("Placeholder", fieldObject)->AddComponent<ui::Text>();
        // The field is told which text is its content and which its hint, as each gets a colour of
        // its own.
        field->SetTextComponent(text);
        field->SetPlaceholder(hint);

        manager->ApplyConfiguration();

        EXPECT_EQ(button->entity()->GetComponent<ui::Image>()->GetSprite(), sprite);
        EXPECT_EQ(button->Colors().normalColor, manager->buttonColor);
        EXPECT_EQ(button->Colors().highlightedColor, manager->buttonHoverColor);
        // The style replaces the normal and hover colours, but a disabled button must keep its own
        // transparency.
        EXPECT_FLOAT_EQ(button->Colors().disabledColor.a, disabledAlpha);
        auto* buttonLabel = button->entity()->FindChild("Label")->GetComponent<ui::Text>();
        EXPECT_EQ(buttonLabel->FontName(), "Rounded");
        EXPECT_EQ(buttonLabel->FontSize(), 20);
        EXPECT_EQ(buttonLabel->GetColor(), manager->buttonLabelColor);

        // The key had no sprite and no font name to begin with, so finding none afterwards shows
        // that the whole object was passed over, its label included.
        EXPECT_EQ(key->entity()->GetComponent<ui::Image>()->GetSprite(), nullptr);
        EXPECT_EQ(key->Colors().normalColor, keyColors.normalColor);
        EXPECT_EQ(key->entity()->FindChild("Label")->GetComponent<ui::Text>()->FontName(), "");

        EXPECT_EQ(background->GetSprite(), sprite);
        EXPECT_EQ(toggle->Colors().normalColor, manager->buttonColor);
        EXPECT_EQ(background->GetColor(), manager->buttonLabelColor);  // a direct child with an image
        EXPECT_EQ(check->GetColor(), checkColor);
        // Labels of toggles take labelFontSize, 20 here, whereas the texts of input fields take
        // fontSize, 22.
        EXPECT_EQ(toggleLabel->FontSize(), 20);

        EXPECT_EQ(fieldObject->GetComponent<ui::Image>()->GetSprite(), sprite);
        EXPECT_EQ(field->Colors().normalColor, manager->IFColor);
        EXPECT_EQ(text->FontName(), "Rounded");
        EXPECT_EQ(text->FontSize(), 22);
        EXPECT_TRUE(text->BestFit());
        EXPECT_EQ(text->GetColor(), manager->IFTextColor);
        EXPECT_EQ(hint->FontSize(), 22);
        // The hint is fitted and sized like the content and differs from it only in colour.
        EXPECT_TRUE(hint->BestFit());
        EXPECT_EQ(hint->GetColor(), manager->IFTextHintColor);
    });
}

}  // namespace
}  // namespace tessel

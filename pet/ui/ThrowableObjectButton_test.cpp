/*
 * Runs a carrot and a magic-food button against a real facade in a one-person room and compares
 * icon tints after each change to the pad or the world. The first part is a table of steps that
 * build on each other. The second hides one button to show that it misses events and catches up,
 * then switches the other off and on.
 */
#include "pet/ui/ThrowableObjectButton.h"

#include <gtest/gtest.h>

#include "pet/entry/PlayerFacade.h"
#include "pet/testing/RabbitRoom.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tessel {
namespace {

using pettesting::RabbitRoom;
using platform::Color;

// Builds the button while its entity is inactive, so that Awake and OnEnable run only at the final
// SetActive, when the icon and kind are set. Enabled earlier, it would read the count for
// ObjectType::Unknown and have no icon to tint.
ThrowableObjectButton* MakeButton(ObjectType kind) {
    platform::Entity* object = platform::Entity::Create(platform::EnumToString(kind) + "Button");
    object->SetActive(false);
    object->AddComponent<platform::ui::RectTransform>();
    object->AddComponent<platform::ui::Button>();
    platform::Entity* icon = platform::Entity::Create("Icon", object);
    icon->AddComponent<platform::ui::RectTransform>();
    auto* button = object->AddComponent<ThrowableObjectButton>();
    button->IconImage = icon->AddComponent<platform::ui::Image>();
    button->ButtonType = kind;
    object->SetActive(true);
    return button;
}

// The carrot and magic-food buttons as the user fills, throws and empties the launch pad; the icon's
// tint says whether the kind can go into the pad, and the buttons stay clickable throughout.
TEST(ThrowableObjectButtonRoom, TheIconShowsWhetherTheKindCanBeQueued_AndAHiddenButtonCatchesUpWhenShown) {
    RabbitRoom room(1);
    PlayerFacade* facade = room.Facade(0);
    ThrowableObjectButton* carrot = nullptr;
    ThrowableObjectButton* food = nullptr;
    room.Person(0).Run([&] {
        carrot = MakeButton(ObjectType::Carrot);
        food = MakeButton(ObjectType::MagicFood);
    });
    room.Frames(2);
    auto tint = [](ThrowableObjectButton* button) { return button->IconImage->GetColor(); };
    struct Step {
        const char* name;
        std::function<void()> act;
        Color carrot;
        Color food;
    };
    // Order matters, as each step starts from the state the last one left. LaunchFood puts the
    // carrot in the pad and, called again, takes it out. The spawned carrot brings the count to 1
    // of 1 allowed, so its icon stays white while the magic food waits, and turns black only when
    // the removal brings the count back to 0.
    const Step steps[] = {
        {"at first both can be queued", [] {}, Color::Black(), Color::Black()},
        {"the carrot waits in the pad", [&] { facade->LaunchFood(); }, Color::White(), Color::Black()},
        {"taken out again", [&] { facade->LaunchFood(); }, Color::Black(), Color::Black()},
        {"a thrown carrot is in the world", [&] { facade->HandleThrowableSpawned(ObjectType::Carrot); },
         Color::White(), Color::Black()},
        {"the magic food waits", [&] { facade->LaunchMagicFood(); }, Color::White(), Color::White()},
        {"the carrot is gone", [&] { facade->HandleThrowableRemoved(ObjectType::Carrot); }, Color::Black(),
         Color::White()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        room.Person(0).Run(step.act);
        EXPECT_EQ(tint(carrot), step.carrot);
        EXPECT_EQ(tint(food), step.food);
        // Checked in the white steps too, since an unavailable kind must lose only its tint, not
        // its clicks.
        EXPECT_TRUE(carrot->GetComponent<platform::ui::Button>()->Interactable()) << "always clickable";
    }
    room.Person(0).Run([&] {
        // The magic food still waits in the pad from the last steps. Hiding its button removes the
        // handlers, so emptying the pad does not reach it and the white tint stays.
        food->entity()->SetActive(false);
        facade->ClearLaunchpad();
        EXPECT_EQ(tint(food), Color::White()) << "a hidden button hears nothing";
        food->entity()->SetActive(true);
        EXPECT_EQ(tint(food), Color::Black()) << "shown again, it reads the pad and the count";
        // The carrot is available at this point, with none in the world and an empty pad, so the
        // colour changes below come from SetInteractable alone.
        carrot->SetInteractable(false);
        EXPECT_FALSE(carrot->GetComponent<platform::ui::Button>()->Interactable());
        EXPECT_EQ(tint(carrot), carrot->NotInteractableColor);
        carrot->SetInteractable(true);
        EXPECT_EQ(tint(carrot), Color::Black());
    });
}

}  // namespace
}  // namespace tessel

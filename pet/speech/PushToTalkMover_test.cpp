/*
 * Checks the mover on a simulated device, with a small tree of entities standing in for the
 * phone's controls. The fixture builds the tree and wires the mover while it is inactive, then
 * activates it so that enabling sees complete references. One test turns the screen and steps the
 * clock through the slide; the other sends speech events and checks the place, visibility and
 * colour after each.
 */
#include "pet/speech/PushToTalkMover.h"

#include <gtest/gtest.h>

#include "pet/entry/EventTypes.h"
#include "pet/entry/IntEventData.h"
#include "pet/speech/ISpeechInterpreter.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/events/KFEventManager.h"

namespace tessel {
namespace {

// The talk button between its two places on a phone screen whose shape the test turns.
class MoverTest : public ::testing::Test {
protected:
    MoverTest() {
        platform::Entity* eye = platform::Entity::Create("Eye");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<platform::Camera>();
        platform::Entity* canvas = platform::Entity::Create("Screen");
        canvas->AddComponent<platform::ui::Canvas>();
        screen = canvas->AddComponent<platform::ui::RectTransform>();
        screen->SetSizeDelta({1280, 720});
        platform::Entity* controls = platform::Entity::Create("Controls", canvas);
        // Kept inactive until the last line of the constructor, because OnEnable already lays out
        // the button and hides the ring, and needs the references assigned below.
        controls->SetActive(false);
        controls->AddComponent<platform::ui::RectTransform>()->Stretch();
        portrait = Place("Portrait", controls, {0.5f, 0.0f}, {0, 200});
        landscape = Place("Landscape", controls, {1.0f, 0.0f}, {-170, 200});
        button = Place("Button", portrait->entity(), {0.5f, 0.5f}, {0, 0});
        circle = button->entity()->AddComponent<platform::ui::Image>();
        ring = platform::Entity::Create("NamingRing", button->entity());
        video = platform::Entity::Create("VideoButton", controls);
        // CameraButtonContainer is left unset, so these tests also run the handler with an empty
        // reference, which SetShown passes over.
        mover = controls->AddComponent<PushToTalkMover>();
        mover->PushToTalk = button;
        mover->PortraitParent = portrait;
        mover->LandscapeParent = landscape;
        mover->RecordNamingDialogRing = ring;
        mover->RecordButtonContainer = video;
        mover->RecordButtonCircle = circle;
        controls->SetActive(true);
    }
    static platform::ui::RectTransform* Place(const char* name, platform::Entity* parent, glm::vec2 anchor,
                                              glm::vec2 at) {
        auto* rect = platform::Entity::Create(name, parent)->AddComponent<platform::ui::RectTransform>();
        rect->SetSizeDelta({150, 150});
        // One point serves as both anchors, so the position is an offset from that point of the
        // parent. The two places use 0.5 and 1.0 across, which sets them apart and gives the
        // button a distance to slide.
        rect->SetAnchors(anchor, anchor);
        rect->SetAnchoredPosition(at);
        return rect;
    }
    // The phone turned: the camera's screen and the canvas over it change shape together.
    void Turn(int width, int height) {
        platform::Screen::SetSize(width, height);
        screen->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
    }
    void SpeechState(SpeechProcessorState state) {
        // The state travels as a plain integer, the same form the handler compares with Playing.
        IntEventData changed(EventTypes::EVT_SPEECH_PROCESSING_STATE_CHANGED, this,
                             static_cast<int32_t>(state));
        Kettleforge::Events::KFEventManager::TriggerEvent(changed);
    }
    platform::Entity* Parent() const { return button->entity()->Parent(); }

    // The device is declared before the scope that points to it, so it is built first and
    // destroyed last. Both exist before the constructor body creates any entity.
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Camera* camera = nullptr;
    platform::ui::RectTransform* screen = nullptr;
    platform::ui::RectTransform* portrait = nullptr;
    platform::ui::RectTransform* landscape = nullptr;
    platform::ui::RectTransform* button = nullptr;
    platform::ui::Image* circle = nullptr;
    platform::Entity* ring = nullptr;
    platform::Entity* video = nullptr;
    PushToTalkMover* mover = nullptr;
};

TEST_F(MoverTest, TheButtonSlidesToItsPlaceForEachWayThePhoneIsHeld) {
    EXPECT_EQ(Parent(), landscape->entity()) << "a wide screen on enable";
    EXPECT_FALSE(ring->ActiveSelf());
    // 0.2 s is longer than the 0.15 s slide, so the button has come to rest at x = 0 under its new
    // parent.
    device.Advance(0.2);
    EXPECT_FLOAT_EQ(button->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(button->entity()->Position().x, landscape->entity()->Position().x);

    // Stands for a button left enlarged; the layout change must bring it back to 1.
    button->entity()->SetLocalScale(glm::vec3(1.2f));
    Turn(720, 1280);
    // The parent changes during the turn itself, before the clock moves. Only the slide needs
    // time: 0.1 s is still short of 0.15 s, and the second 0.1 s passes it.
    EXPECT_EQ(Parent(), portrait->entity());
    EXPECT_EQ(button->entity()->LocalScale(), glm::vec3(1.0f));
    EXPECT_NE(button->AnchoredPosition().x, 0.0f) << "it starts where it was";
    device.Advance(0.1);
    EXPECT_NE(button->AnchoredPosition().x, 0.0f) << "still sliding";
    device.Advance(0.1);
    EXPECT_FLOAT_EQ(button->AnchoredPosition().x, 0.0f) << "in 0.15 s";

    Turn(900, 900);
    EXPECT_EQ(Parent(), landscape->entity()) << "a square screen counts as lying on its side";
}

TEST_F(MoverTest, WhileTheRabbitIsNamedTheButtonStandsInItsUprightPlaceInsideTheRing) {
    const float dimmed = mover->DefaultRecordButtonAlpha;
    struct Step {
        SpeechProcessorState state;
        bool naming;
        platform::ui::RectTransform* place;
        float alpha;
    };
    // The flag starts out false and each step flips it, so no check can pass on a value left from
    // the step before. The repeated Naming step shows that the change works again after a return
    // to Playing.
    const Step steps[] = {{SpeechProcessorState::Naming, true, portrait, 1.0f},
                          {SpeechProcessorState::Playing, false, landscape, dimmed},
                          {SpeechProcessorState::Naming, true, portrait, 1.0f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.state));
        SpeechState(step.state);
        EXPECT_EQ(mover->isShowingNamingDialog, step.naming);
        EXPECT_EQ(ring->ActiveSelf(), step.naming);
        EXPECT_EQ(video->ActiveSelf(), !step.naming) << "the record button steps aside";
        EXPECT_EQ(Parent(), step.place->entity());
        EXPECT_FLOAT_EQ(circle->GetColor().a, step.alpha);
        // Red stays at 1 in both states, since the handler varies the alpha of white and not its
        // channels.
        EXPECT_FLOAT_EQ(circle->GetColor().r, 1.0f);
    }
    // The last step left the flag true. Were the mover still listening, Playing would set it to
    // false.
    mover->entity()->SetActive(false);
    SpeechState(SpeechProcessorState::Playing);
    EXPECT_TRUE(mover->isShowingNamingDialog) << "not listening while disabled";
}

}  // namespace
}  // namespace tessel

/*
 * Checks which animator states the rating widget enters at start and when the rating changes.
 * RatingWidget builds an animator with all 25 rating states, hooks one recorder to each and steps
 * one frame so that Start runs. The tests then compare the names recorded, in the order they were
 * entered.
 */
#include "content/launch/RatingSystem.h"

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

struct EntryRecorder : platform::AnimatorStateHook {
    explicit EntryRecorder(std::vector<std::string>& p) : played(p) {}
    void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo& state) override {
        played.push_back(state.name);
    }
    std::vector<std::string>& played;
};

// Every state the widget can name, each recording that it was entered.
struct RatingWidget {
    platform::Device device;
    platform::DeviceScope scope{&device};
    std::vector<std::string> played;
    RatingSystem* rating = nullptr;

    explicit RatingWidget(int32_t startupRating) {
        auto controller = std::make_shared<platform::AnimatorController>();
        auto recorder = std::make_shared<EntryRecorder>(played);
        // Has no hook, so being in it leaves no trace in the list.
        controller->AddState("Idle");
        for (int to = 1; to <= 5; ++to) {
            for (int from = 1; from <= 5; ++from) {
                const std::string name = "Rating" + std::to_string(to) + "_f" + std::to_string(from);
                controller->AddState(name).hooks.push_back(recorder);
            }
        }
        platform::Entity* object = platform::Entity::Create("Rating");
        auto* animator = object->AddComponent<platform::Animator>(controller);
        rating = object->AddComponent<RatingSystem>();
        // Both fields are set before the first frame, because Start reads them.
        rating->ratingAnimator = animator;
        rating->startupRating = startupRating;
        device.StepFrames(1);
    }
};

TEST(RatingSystemTest, TheStartingRatingPlaysItsFirstState) {
    // Rating 1 comes from 5 and the others from 1; 0 and 6 lie outside the range and play nothing.
    const struct {
        int32_t startup;
        std::vector<std::string> played;
    } cases[] = {{1, {"Rating1_f5"}}, {2, {"Rating2_f1"}}, {5, {"Rating5_f1"}}, {0, {}}, {6, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startup);
        RatingWidget widget(c.startup);
        EXPECT_EQ(widget.played, c.played);
    }
}

TEST(RatingSystemTest, ANewRatingPlaysTheStepFromTheCurrentOneAndNothingElseMoves) {
    RatingWidget widget(5);
    // Drops "Rating5_f1", which Start has just played.
    widget.played.clear();
    widget.rating->setRating(2);
    widget.rating->setRating(2);
    EXPECT_EQ(widget.played, std::vector<std::string>{"Rating2_f5"});
    EXPECT_EQ(widget.rating->startupRating, 2);

    widget.played.clear();
    // 2.5 is within range but casts to 2 and fails the whole-number check; 1e30 is stopped by the
    // range check, before the cast.
    for (float outside : {0.0f, 6.0f, -1.0f, 2.5f, 1e30f}) {
        widget.rating->setRating(outside);
    }
    EXPECT_TRUE(widget.played.empty());
    EXPECT_EQ(widget.rating->startupRating, 2);
    // The step starts from 2, so the refused values have left the current rating alone.
    widget.rating->setRating(5);
    widget.rating->setRating(5);
    EXPECT_EQ(widget.played, std::vector<std::string>{"Rating5_f2"});
}

}  // namespace
}  // namespace tessel

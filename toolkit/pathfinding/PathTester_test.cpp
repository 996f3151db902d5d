/*
 * Runs the component on a simulated device with a 4 by 3 grid and checks the label, the kinds and
 * number of markers, their placement and their tint. The fixture registers five marker templates,
 * configures the component while its entity is inactive, then activates it and steps one frame.
 * Each test sets its obstacles and calls MakePath itself, then reads the result from the children
 * of the tester's entity.
 */
#include "toolkit/pathfinding/PathTester.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Kettleforge::Pathfinding {
namespace {

class PathTesterTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Empty", "Blocked", "StartMark", "GoalMark", "PathMark"}) {
            // The lambda keeps only the pointer, which stays valid after the loop because it
            // points to a string literal.
            platform::TemplateRegistry::Register(name, [name] {
                platform::Entity* marker = platform::Entity::Create(name);
                // The sprite sits on a child entity, so tinting has to search below the marker's
                // root to reach it.
                platform::Entity::Create("sprite", marker)->AddComponent<platform::SpriteRenderer>();
                return marker;
            });
        }
        platform::Entity* holder = platform::Entity::Create("tester");
        holder->SetPosition({10, 0, 0});
        // The entity stays inactive until all the settings are in place, so the component does not
        // start with a grid of size 0.
        holder->SetActive(false);
        tester = holder->AddComponent<PathTester>();
        platform::Entity* labelHolder = platform::Entity::Create("label");
        labelHolder->AddComponent<platform::ui::RectTransform>();
        label = labelHolder->AddComponent<platform::ui::Text>();
        tester->debugText = label;
        tester->Width = 4;
        tester->Height = 3;
        tester->EmptySpot = "Empty";
        tester->BlockedSpot = "Blocked";
        tester->StartSpot = "StartMark";
        tester->GoalSpot = "GoalMark";
        tester->PathSpot = "PathMark";
        tester->StartPoint = {0, 0};
        tester->GoalPoint = {3, 0};
        holder->SetActive(true);
        device.StepFrames(1);
    }

    std::map<std::string, int> MarkerCounts() const {
        std::map<std::string, int> counts;
        for (platform::Entity* child : tester->entity()->Children()) {
            // Cuts the name at its first space so that markers count under their template's name;
            // a name without a space is used whole.
            ++counts[child->Name().substr(0, child->Name().find(' '))];
        }
        return counts;
    }

    platform::Device device;
    PathTester* tester = nullptr;
    platform::ui::Text* label = nullptr;
};

TEST_F(PathTesterTest, StartsEmptyThenShowsThePathBetweenStartAndGoalMarkers) {
    // No markers exist yet because there is no map before MakePath, though the label has already
    // been written.
    EXPECT_TRUE(tester->entity()->Children().empty());
    EXPECT_EQ(label->GetText(), "0 / 0 (0)");

    tester->BlockedPoints = {{1, 0}};
    tester->MinMaxRandomCosts = {1, 4};
    tester->MakePath();
    // Around the block: (0,0) (0,1) (1,1) (2,1) (2,0) (3,0).
    EXPECT_EQ(MarkerCounts(),
              (std::map<std::string, int>{
                  {"Blocked", 1}, {"Empty", 5}, {"GoalMark", 1}, {"PathMark", 4}, {"StartMark", 1}}));
    platform::Entity* start = nullptr;
    for (platform::Entity* child : tester->entity()->Children()) {
        if (child->Name().starts_with("StartMark")) {
            start = child;
        }
    }
    ASSERT_NE(start, nullptr);
    // Cell (0,0) lies 4 / 2 = 2 cells left of and 3 / 2 = 1 cell below the holder, which stands at
    // x = 10.
    EXPECT_EQ(start->Position(), glm::vec3(10 - 2, -1, 0));
    // Start and goal markers are placed untinted, so the sprite is still white.
    EXPECT_EQ(start->GetComponentInChildren<platform::SpriteRenderer>()->GetColor(),
              platform::Color::White());
    // Cost 1 of at most 4: g = 0.5 + (1 - 1/4) * 0.5.
    platform::Color tinted =
        tester->entity()->GetChild(0)->GetComponentInChildren<platform::SpriteRenderer>()->GetColor();
    EXPECT_FLOAT_EQ(tinted.g, 0.875f);
    // Full red marks a cell that was not recorded as explored.
    EXPECT_FLOAT_EQ(tinted.r, 1.0f);
}

TEST_F(PathTesterTest, ABlockedGoalShowsOnlyEmptyAndBlockedMarkers) {
    tester->BlockedPoints = {{3, 0}};
    tester->MakePath();
    // Without a path the start cell counts as an ordinary empty one, which gives 11 empty markers
    // beside the blocked goal.
    EXPECT_EQ(MarkerCounts(), (std::map<std::string, int>{{"Blocked", 1}, {"Empty", 11}}));
    // Redrawing replaces the markers.
    tester->MakePath();
    EXPECT_EQ(tester->entity()->ChildCount(), 12);
}

}  // namespace
}  // namespace Kettleforge::Pathfinding

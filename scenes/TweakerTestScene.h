#pragma once

namespace tessel::scenes {

inline constexpr const char* kTweakerTestSceneName = "TweakerTest";
inline constexpr int kTweakerTestSceneIndex = 3;

// The developers' tuning panel on its example object: a wall panel with "Open" and "Close"
// buttons, page buttons along the top and the example's fields in groups (dropdowns, sliders, a range
// with two handles, text inputs and action buttons).
void BuildTweakerTestScene();

}  // namespace tessel::scenes

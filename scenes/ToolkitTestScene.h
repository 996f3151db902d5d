#pragma once

namespace tessel::scenes {

inline constexpr const char* kToolkitTestSceneName = "ToolkitTest";
inline constexpr int kToolkitTestSceneIndex = 2;

// The studio toolkit's test scene, a flat view for trying its small tools: a frame-rate counter
// whose measurements go to the log, the swipe and tap detectors, and flyers that loop their way to a
// goal where the screen is tapped. In the editor a click of the mouse is a tap at the mouse, the
// arrow keys swipe, and P writes the profiler's table of the scene's own work.
void BuildToolkitTestScene();

}  // namespace tessel::scenes

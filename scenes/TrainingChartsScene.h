#pragma once

namespace tessel::scenes {

inline constexpr const char* kTrainingChartsSceneName = "TrainingCharts";
inline constexpr int kTrainingChartsSceneIndex = 40;

// A wall of the training programme's charts drawn from sample records: a game's last sessions as a
// line chart, a bar chart of two series and a spider chart of cognitive-skill indices, each with its
// legend and axes, in front of a camera. Opened by name (the runner's `scene` command).
void BuildTrainingChartsScene();

}  // namespace tessel::scenes

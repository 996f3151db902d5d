#pragma once

namespace tessel {

// The training scenes' label effect template, "Prefabs/Training/SceneLabel": a text that grows in and
// fades over 1.5 s (longer than a countdown step, so consecutive labels overlap) and then ends.
struct SceneLabelTemplate {
    static constexpr const char* kPath = "Prefabs/Training/SceneLabel";
    static constexpr float kClipSeconds = 1.5f;

    // Registers the template once per process; later calls do nothing.
    static void Register();
};

}  // namespace tessel

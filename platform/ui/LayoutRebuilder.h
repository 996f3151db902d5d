#pragma once

namespace platform {
class Behaviour;
}

namespace platform::ui {

class RectTransform;

// Brings layout groups and content-size fitters up to date: widths first (children before
// parents to gather sizes, then parents before children to place them), then heights.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildAllCanvases();
    // Hooks the per-frame rebuild into the current device (done when a canvas wakes).
    static void EnsureFrameUpdates();

    // Layout groups and content-size fitters of the current device make themselves known when they
    // wake and leave when destroyed, so that the rebuild visits only the canvases that hold one.
    static void AddLayoutPart(Behaviour* part);
    static void RemoveLayoutPart(Behaviour* part);
};

}  // namespace platform::ui

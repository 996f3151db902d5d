#pragma once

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
};

}  // namespace platform::ui

#pragma once

namespace platform {
class Component;
}

namespace platform::ui {

class LayoutSettingsSource;
class RectTransform;

// Brings layout groups and content-size fitters up to date: widths first (children before
// parents to gather sizes, then parents before children to place them), then heights.
//
// Once per frame every root canvas holding a layout group or fitter is laid out again, unless
// nothing the layout reads has changed since a pass over it that changed nothing: its hierarchy
// version (entities, rectangles, activity, components under and above it), its content version
// (texts, pictures, behaviours switched on or off) and the settings of its groups, fitters and
// elements. A pass that moves anything is followed by another the next frame, as before, until the
// layout stands still.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildAllCanvases();
    // Hooks the per-frame rebuild into the current device (done when a canvas wakes).
    static void EnsureFrameUpdates();

    // Layout groups, content-size fitters and layout elements of the current device make themselves
    // known when they wake and leave when destroyed. Parts that `layOutCanvas` (groups and fitters)
    // decide which canvases the rebuild visits; the settings of every part are watched for changes.
    static void AddLayoutPart(Component* part, const LayoutSettingsSource* settings, bool layOutCanvas);
    static void RemoveLayoutPart(Component* part);
};

}  // namespace platform::ui

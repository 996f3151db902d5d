#pragma once

namespace platform {
class Rasterizer;
}

namespace platform::ui {

// Draws a device's canvases into its pictures (screen captures, cameras rendering into textures):
// world-space canvases after the scene's meshes, hidden by nearer ones, and screen-space overlays
// on top of the screen's picture. Only canvases and elements that are active and enabled are drawn,
// in sorting order and then in drawing order, faded by the canvas groups above them. Nothing runs
// until a picture is asked for. An active, enabled graphic with no canvas above it is drawn nowhere:
// the first picture that finds it logs a warning naming its object, once per graphic.
class CanvasRenderer {
public:
    static constexpr const char* kGraphicWithoutCanvas = "A graphic has no canvas above it at";

    // Joins the current device's pictures once (the first canvas or graphic to wake calls it).
    static void EnsureRegistered();

    static void DrawWorldCanvases(Rasterizer& rasterizer);
    static void DrawOverlayCanvases(Rasterizer& rasterizer);
};

}  // namespace platform::ui

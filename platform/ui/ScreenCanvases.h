#pragma once

namespace platform::ui {

// Stretches every root screen-space canvas of the current device over the screen, in the canvas's
// own units (the screen's pixels divided by its scale factor). The canvases' stretched elements hear
// the change through their dimension events.
void FitScreenCanvasesToScreen();

}  // namespace platform::ui

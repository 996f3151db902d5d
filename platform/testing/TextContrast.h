#pragma once

#include <string>
#include <vector>

namespace platform::testing {

// How one text on screen stands out from what is behind it, measured in pictures of the main
// camera's view: the pixels its words change (the view with the text against the view without it)
// and, among them, the contrast between the word's pixel and the panel's pixel behind it at the
// ninetieth percentile, which is the glyphs' solid strokes rather than their softened edges. A text
// that changes no pixel although it is shown (white words on a white panel) has a contrast of 1.
struct TextContrast {
    std::string path;
    std::string text;
    float contrast = 1;
    int inkPixels = 0;
};

// Every text the main camera shows now: active and enabled, on an enabled world-space canvas, its
// middle inside the clips above it, with words that are not blank, not faded out, facing the camera wholly
// inside its view, and not behind a panel of another canvas. Each text is hidden for one picture and shown
// again.
std::vector<TextContrast> MeasureTextContrast();
// The texts of MeasureTextContrast below a contrast (4.5:1, the usual minimum for body text).
std::vector<TextContrast> TextsBelowContrast(float minimum = 4.5f);

}  // namespace platform::testing

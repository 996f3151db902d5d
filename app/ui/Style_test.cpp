#include "app/ui/Style.h"

#include <gtest/gtest.h>

#include "platform/math/Color.h"

namespace tessel::kit {
namespace {

// Every text colour of the palette against every background it is drawn on, including a button in
// each of the states its tint takes.
TEST(KitStyle, EveryTextColourContrastsWithItsBackgroundAtLeastFourAndAHalfToOne) {
    for (Tone tone : kTones) {
        SCOPED_TRACE(std::string(NameOf(tone)));
        const ToneColors colors = ColorsOf(tone);
        EXPECT_EQ(colors.text.a, 1.0f);
        EXPECT_EQ(colors.background.a, 1.0f) << "a see-through background cannot promise its contrast";
        EXPECT_GE(platform::ContrastRatio(colors.text, colors.background), Style::MinimumContrast);
    }
    const platform::ui::ColorBlock states = ButtonColors();
    struct State {
        const char* name;
        platform::Color background;
        platform::Color text;
    };
    const State buttonStates[] = {
        {"normal", states.normalColor, Style::ButtonText},
        {"highlighted", states.highlightedColor, Style::ButtonText},
        {"pressed", states.pressedColor, Style::ButtonText},
        {"selected", states.selectedColor, Style::ButtonText},
        {"disabled", states.disabledColor, Style::DisabledText},
    };
    for (const State& state : buttonStates) {
        SCOPED_TRACE(state.name);
        EXPECT_EQ(state.background.a, 1.0f);
        EXPECT_GE(platform::ContrastRatio(state.text, state.background), Style::MinimumContrast);
    }
}

// Buttons and bars must stand out from the panel they sit on, not only their words from them.
TEST(KitStyle, ControlsStandOutFromThePanel) {
    for (platform::Color control :
         {Style::Button, Style::Disabled, Style::Warning, Style::Surface, Style::Fill, Style::Accent}) {
        SCOPED_TRACE(testing::Message() << control.r << "," << control.g << "," << control.b);
        EXPECT_GE(platform::ContrastRatio(control, Style::PanelBackground), 3.0f);
    }
}

TEST(KitStyle, TheTypeScaleRunsFromTitleDownToTheReadableMinimum) {
    const TextRole roles[] = {TextRole::Title, TextRole::Body, TextRole::Label, TextRole::Small};
    for (size_t i = 1; i < std::size(roles); ++i) {
        EXPECT_GT(CapitalDegreesOf(roles[i - 1]), CapitalDegreesOf(roles[i])) << NameOf(roles[i]);
    }
    EXPECT_EQ(CapitalDegreesOf(TextRole::Small), kMinimumCapitalDegrees);
}

// Each role's size is the smallest whole size that reaches its angle where the canvas is read.
TEST(KitStyle, FontSizesAreTheSmallestThatReachTheirAngle) {
    const Reading readings[] = {
        {0.001f, 0.5f},   // a seat button within reach
        {0.001f, 1.15f},  // a panel at the travelling interface's distance
        {0.0015f, 0.9f},  // a table's panel across the board
        {0.0025f, 1.8f},  // a game's canvas ahead of the seat
    };
    for (const Reading& reading : readings) {
        for (TextRole role : {TextRole::Title, TextRole::Body, TextRole::Label, TextRole::Small}) {
            SCOPED_TRACE(testing::Message() << NameOf(role) << " at " << reading.distanceMetres << " m");
            const int32_t size = FontSize(role, reading);
            EXPECT_GE(CapitalDegrees(static_cast<float>(size), reading), CapitalDegreesOf(role) - 1e-3f);
            EXPECT_LT(CapitalDegrees(static_cast<float>(size - 1), reading), CapitalDegreesOf(role));
        }
    }
    // A panel read twice as far needs letters twice as large.
    EXPECT_NEAR(FontSize(TextRole::Body, {0.001f, 2.0f}), 2 * FontSize(TextRole::Body, {0.001f, 1.0f}), 1);
}

}  // namespace
}  // namespace tessel::kit

/*
 * Builds a small world-space scene and checks what MeasureTextContrast and TextsBelowContrast
 * report for it. The fixture sets up a device, a tagged camera with a plain grey background and
 * one canvas, and each call to Panel adds a coloured image with a text child. One test checks the
 * measured values and the failing list, the other that words a viewer cannot read from the camera
 * are left out. Both run a frame after the last scene change and before measuring.
 */
#include "platform/testing/TextContrast.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::testing {
namespace {

// A camera 1 m before a row of panels, each with words in the middle.
struct PanelRow {
    Device device;
    // Declared after device, so it is constructed once the device exists and destroyed before it.
    DeviceScope scope{&device};
    Entity* canvas = nullptr;
    // Anchored x of the next panel, in canvas units. It runs -450, -150, 150, 450, and the step of
    // 300 leaves 20 between panels 280 wide.
    float nextX = -450;

    PanelRow() {
        Entity* eye = Entity::Create("Eye");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0.3f, 0.3f, 0.3f);
        camera->SetScreenSize(640, 360);
        eye->SetPosition({0, 0, -1});
        canvas = Entity::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>()->SetSizeDelta({1200, 400});
        // Turns canvas units into world units: 1200 by 400 becomes 1.2 by 0.4.
        canvas->SetLocalScale(glm::vec3(0.001f));
        canvas->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    }

    // Returns the text, whose entity is the panel's child, so a caller reaches the panel through
    // the parent of that entity.
    ui::Text* Panel(const std::string& name, Color background, Color words,
                    const std::string& text = "Hello") {
        Entity* panel = Entity::Create(name, canvas);
        auto* rect = panel->AddComponent<ui::RectTransform>();
        rect->SetSizeDelta({280, 160});
        rect->SetAnchoredPosition({nextX, 0});
        nextX += 300;
        panel->AddComponent<ui::Image>()->SetColor(background);
        Entity* label = Entity::Create("Words", panel);
        label->AddComponent<ui::RectTransform>()->SetSizeDelta({260, 100});
        auto* shown = label->AddComponent<ui::Text>();
        shown->SetText(text);
        shown->SetFontSize(60);
        shown->SetColor(words);
        shown->SetAlignment(ui::TextAnchor::MiddleCenter);
        return shown;
    }

    // Matches the name between slashes, so it must be a whole step of the path above the words,
    // not part of a longer name. The result points into the given vector and is valid only while
    // that vector lives; null means no entry.
    static const TextContrast* Find(const std::vector<TextContrast>& all, const std::string& panel) {
        auto at = std::find_if(all.begin(), all.end(), [&](const TextContrast& t) {
            return t.path.find("/" + panel + "/") != std::string::npos;
        });
        return at == all.end() ? nullptr : &*at;
    }
};

TEST(TextContrastCheck, MeasuresWordsAgainstThePanelBehindThem) {
    PanelRow row;
    row.Panel("Strong", Color(0.07f, 0.12f, 0.27f), Color::White());
    row.Panel("WhiteOnWhite", Color::White(), Color::White());
    row.Panel("PaleGrey", Color::White(), Color(0.6f, 0.6f, 0.6f));
    row.Panel("Blank", Color::White(), Color::White(), "   ");
    row.device.StepFrames(1);

    const std::vector<TextContrast> all = MeasureTextContrast();
    ASSERT_EQ(all.size(), 3u) << "blank words are not measured";
    const TextContrast* strong = PanelRow::Find(all, "Strong");
    const TextContrast* invisible = PanelRow::Find(all, "WhiteOnWhite");
    const TextContrast* pale = PanelRow::Find(all, "PaleGrey");
    ASSERT_TRUE(strong && invisible && pale);
    EXPECT_GT(strong->contrast, 12.0f);
    EXPECT_GT(strong->inkPixels, 50);
    // Equal colours leave no differing pixel, yet the words are still reported, at the lowest
    // ratio: 1.05 / 1.05 = 1.
    EXPECT_EQ(invisible->inkPixels, 0);
    EXPECT_EQ(invisible->contrast, 1.0f);
    // Grey 0.6 has a relative luminance of about 0.319, so against white the ratio is (1 + 0.05) /
    // (0.319 + 0.05), about 2.85.
    EXPECT_NEAR(pale->contrast, 2.85f, 0.4f);

    const std::vector<TextContrast> failing = TextsBelowContrast();
    ASSERT_EQ(failing.size(), 2u);
    EXPECT_TRUE(PanelRow::Find(failing, "WhiteOnWhite"));
    EXPECT_TRUE(PanelRow::Find(failing, "PaleGrey"));
}

TEST(TextContrastCheck, SkipsWordsThatAreNotReadFromTheCamera) {
    PanelRow row;
    ui::Text* hidden = row.Panel("Hidden", Color::White(), Color::White());
    hidden->entity()->Parent()->SetActive(false);
    ui::Text* faded = row.Panel("Faded", Color::White(), Color::White());
    faded->SetColor(Color::White().WithAlpha(0));
    ui::Text* covered = row.Panel("Covered", Color::White(), Color::White());
    ui::Text* cut = row.Panel("Cut", Color::White(), Color::White());
    // A panel of another canvas half way to the camera, in front of the third panel's words.
    Entity* front = Entity::Create("Front");
    front->AddComponent<ui::RectTransform>()->SetSizeDelta({300, 200});
    front->SetLocalScale(glm::vec3(0.0005f));
    front->SetPosition(covered->entity()->Position() + glm::vec3(0, 0, -0.5f));
    front->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    front->AddComponent<ui::Image>()->SetColor(Color::Black());
    // The last panel reaches past the right edge of the view.
    cut->entity()->Parent()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({1000, 0});
    row.device.StepFrames(1);
    for (const TextContrast& text : MeasureTextContrast()) {
        ADD_FAILURE() << text.path << " was measured";
    }

    row.canvas->SetPosition({0, 0, -2});  // behind the camera
    // With these off too, Cut's are the only active words that still have a visible colour, and
    // they now lie behind the camera.
    covered->entity()->SetActive(false);
    row.device.StepFrames(1);
    EXPECT_TRUE(MeasureTextContrast().empty());
}

}  // namespace
}  // namespace platform::testing

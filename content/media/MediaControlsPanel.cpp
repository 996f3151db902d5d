/*
 * Builds the video control panel in code and wires it to a MediaPlayerControls component. Small
 * helpers create the icons, texts, buttons and sliders; AddMediaControlsPanel places them, hands
 * them to the component and connects the clicks. Waking is suspended during this, so the component
 * first wakes with its references in place. The panel is returned hidden, and the caller shows it
 * when needed.
 */
#include "content/media/MediaControlsPanel.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/ui/ReadingDistance.h"
#include "app/ui/Style.h"
#include "content/SectionElements.h"
#include "content/media/MediaPlayerControls.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/media/VideoPlayer.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

namespace ui = platform::ui;

constexpr glm::vec2 kPanelSize{600, 220};
// Sizes both the visible track and the seek collider, so the two cover the same area.
constexpr glm::vec2 kSliderSize{500, 16};

// A small flat icon of one colour (the panel's sprites are ours, drawn in code).
platform::SpritePtr Icon(const char* name, const platform::Color& color) {
    auto texture = std::make_shared<platform::Texture>(8, 8);
    texture->Fill(color);
    return platform::Sprite::FromTexture(std::move(texture), name);
}

enum class Glyph { Play, Pause };

// The play triangle or the two pause bars, in one colour on a clear ground.
platform::SpritePtr GlyphIcon(const char* name, Glyph glyph, const platform::Color& color) {
    constexpr int32_t kSize = 32;
    auto texture = std::make_shared<platform::Texture>(kSize, kSize);
    texture->Fill(platform::Color::Clear());
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            // Samples the pixel's centre, from 0.016 at x = 0 to 0.984 at x = 31, which keeps the
            // shapes symmetrical about 0.5.
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            // The triangle points right: its half height shrinks from about 0.3 at u = 0.25 to
            // nothing at u = 0.8, so column 8 fills 18 rows and column 24 only two. The pause bars
            // fill columns 8 to 12 and 19 to 23, over rows 6 to 25.
            const bool inside =
                glyph == Glyph::Play
                    ? u >= 0.25f && u <= 0.8f && std::abs(v - 0.5f) <= (0.8f - u) * 0.55f
                    : v >= 0.2f && v <= 0.8f && ((u >= 0.25f && u <= 0.42f) || (u >= 0.58f && u <= 0.75f));
            if (inside) {
                texture->SetPixel(x, y, color);
            }
        }
    }
    return platform::Sprite::FromTexture(std::move(texture), name);
}

platform::Entity* Element(const char* name, platform::Entity* parent, glm::vec2 position, glm::vec2 size) {
    // Size and position change places here. Both are vec2, so a mix-up would still compile.
    return section::Element(name, parent, size, position);
}

// The times, light on the panel, as large as the kit's small words where the panel is read.
ui::Text* TextAt(const char* name, platform::Entity* parent, glm::vec2 position, const kit::Reading& reading,
                 const std::string& text = "") {
    return section::Label(name, parent, {120, 40}, position, kit::FontSize(kit::TextRole::Small, reading),
                          text);
}

ui::Button* ButtonAt(const char* name, platform::Entity* parent, glm::vec2 position,
                     const kit::Reading& reading, const std::string& text) {
    return section::TextButton(name, parent, {100, 54}, position,
                               kit::FontSize(kit::TextRole::Label, reading), text);
}

// The play and pause button is its icon, drawn in its own colours on the panel.
ui::Button* IconButtonAt(const char* name, platform::Entity* parent, glm::vec2 position) {
    // The button sits on the picture's own entity, which is where the panel later looks up the
    // image whose sprite changes.
    return section::Picture(name, parent, {80, 60}, position)->entity()->AddComponent<ui::Button>();
}

// The volume: a track with a fill that reaches the volume set.
ui::Slider* VolumeSlider(platform::Entity* parent) {
    platform::Entity* object = Element("Volume", parent, {215, -65}, {150, 16});
    object->AddComponent<ui::Image>()->SetColor(kit::Style::Track);
    platform::Entity* fill = platform::Entity::Create("Fill", object);
    auto* fillRect = fill->AddComponent<ui::RectTransform>();
    // Spans the track to begin with; as the slider's fill rect it then follows the value.
    fillRect->Stretch();
    auto* fillImage = fill->AddComponent<ui::Image>();
    fillImage->SetColor(kit::Style::Accent);
    // Leaves the pointer to the track underneath, which belongs to the slider.
    fillImage->SetRaycastTarget(false);
    auto* slider = object->AddComponent<ui::Slider>();
    slider->SetFillRect(fillRect);
    return slider;
}

// The time slider with a quad collider over its rectangle: the hit's texture x is the fraction.
ui::Slider* TimeSlider(platform::Entity* parent) {
    platform::Entity* object = Element("TimeSlider", parent, {0, 20}, kSliderSize);
    object->AddComponent<ui::Image>()->SetColor(kit::Style::Track);
    auto* slider = object->AddComponent<ui::Slider>();
    platform::Entity* collider = platform::Entity::Create("SeekCollider", object);
    // Stretches the quad to the slider's 500 by 16 units. A hit 125 units right of the centre is
    // then at 125 / 500 + 0.5 = 0.75 of the video.
    collider->SetLocalScale({kSliderSize.x, kSliderSize.y, 1});
    // Must be the layer that mSliderLayer is made from below, or a ray using that mask would pass
    // the collider by.
    collider->SetLayer(platform::LayerMask::NamedLayer(kMediaSliderLayer));
    collider->AddComponent<platform::MeshCollider>(platform::Mesh::CreateQuad());
    return slider;
}

}  // namespace

MediaPlayerControls* AddMediaControlsPanel(platform::Entity* parent, platform::media::VideoPlayer* player,
                                           const kit::Reading& reading) {
    // The panel wakes once its fields are set (it measures its time slider then).
    platform::Device* device = platform::Device::Current();
    // Comes before the first entity is created and is paired with ResumeWake near the end; a
    // return added in between would leave waking suspended.
    device->SuspendWake();
    platform::Entity* root = platform::Entity::Create("MediaPlayerControls", parent);
    // Lets the layout below use the reading's units: at 0.001 m per unit, under an unscaled
    // parent, the panel is 0.6 m wide and 0.22 m high.
    root->SetLocalScale(glm::vec3(reading.unitMetres));
    root->AddComponent<ui::RectTransform>()->SetSizeDelta(kPanelSize);
    root->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    root->AddComponent<ui::Image>()->SetColor(kit::Style::PanelBackground);
    root->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    kit::MarkReadingDistance(*root, reading.distanceMetres);

    ui::Slider* timeSlider = TimeSlider(root);
    // Starts with no width, so no buffered part shows until the controls size it through
    // bufferedImageRect.
    platform::Entity* buffered = Element("Buffered", timeSlider->entity(), {0, 0}, {0, 5});
    buffered->AddComponent<ui::Image>();
    platform::Entity* bubble = Element("SeekBubble", root, {0, 55}, {140, 50});
    ui::Text* seekText = TextAt("SeekTime", bubble, {0, 0}, reading);
    // Hidden from the start; the controls receive it as mSeekTimeContainer.
    bubble->SetActive(false);
    ui::Text* timeText = TextAt("CurrentTime", root, {-225, -15}, reading, "00:00");
    ui::Text* durationText = TextAt("Duration", root, {225, -15}, reading, "00:00");
    // The bottom row is tightly packed around the centre: Exit spans -285 to -185, Back -155 to
    // -55, this button -40 to 40, the volume icon 94 to 126 and its slider 140 to 290. A wider
    // element means moving its neighbours.
    ui::Button* playPause = IconButtonAt("PlayPause", root, {0, -65});
    ui::Button* back = ButtonAt("Back", root, {-105, -65}, reading, "Back");
    ui::Button* exitButton = ButtonAt("Exit", root, {-235, -65}, reading, "Exit");
    ui::Slider* volume = VolumeSlider(root);
    auto* volumeIcon = Element("VolumeIcon", root, {110, -65}, {32, 32})->AddComponent<ui::Image>();

    auto* controls = root->AddComponent<MediaPlayerControls>();
    controls->mediaPlayer = platform::Ref<platform::media::VideoPlayer>(player);
    controls->currentTimeSlider = platform::Ref<ui::Slider>(timeSlider);
    controls->currentTimeText = platform::Ref<ui::Text>(timeText);
    controls->durationText = platform::Ref<ui::Text>(durationText);
    controls->seekTimeText = platform::Ref<ui::Text>(seekText);
    controls->mSeekTimeContainer = platform::Ref<platform::Entity>(bubble);
    // Built from the same layer name as the seek collider, so the mask selects that layer alone.
    controls->mSliderLayer = platform::LayerMask::GetMask({kMediaSliderLayer});
    controls->bufferedImageRect =
        platform::Ref<ui::RectTransform>(buffered->GetComponent<ui::RectTransform>());
    controls->mPlayPauseImage = platform::Ref<ui::Image>(playPause->GetComponent<ui::Image>());
    controls->mPlayPauseBtn = platform::Ref<ui::Button>(playPause);
    // The shape tells play from pause and the colour tells resting from hovered, hence four
    // sprites.
    controls->mPlaySprite = GlyphIcon("Play", Glyph::Play, kit::Style::PanelText);
    controls->mPlayHoverSprite = GlyphIcon("PlayHover", Glyph::Play, kit::Style::Accent);
    controls->mPauseSprite = GlyphIcon("Pause", Glyph::Pause, kit::Style::PanelText);
    controls->mPauseHoverSprite = GlyphIcon("PauseHover", Glyph::Pause, kit::Style::Accent);
    controls->localSlider = platform::Ref<ui::Slider>(volume);
    controls->volumeIcon = platform::Ref<ui::Image>(volumeIcon);
    // The three volume icons are plain squares that differ only in colour.
    controls->volumeMax = Icon("VolumeMax", kit::Style::PanelText);
    controls->volumeMin = Icon("VolumeMin", kit::Style::Caption);
    controls->volumeOff = Icon("VolumeOff", kit::Style::Disabled);

    // The lambdas hold a bare pointer to the controls, which sit on the root above these buttons
    // and the slider.
    playPause->onClick.Add([controls] { controls->ClickPlayPauseBtn(); }, controls);
    back->onClick.Add([controls] { controls->ClickBackButton(); }, controls);
    exitButton->onClick.Add([controls] { controls->ClickExitButton(); }, controls);
    volume->onValueChanged.Add([controls](float value) { controls->OnVolumeChange(value); }, controls);
    // Comes after the sprites and the image are assigned, because the icon is one of them.
    controls->SetPauseIcon();
    // Waking comes before hiding: on an inactive root the component would not wake yet, and its
    // slider would stay unmeasured until the panel is first shown.
    device->ResumeWake();
    root->SetActive(false);
    return controls;
}

}  // namespace tessel

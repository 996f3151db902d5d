#include "content/media/MediaControlsPanel.h"

#include <cmath>
#include <memory>
#include <string>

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
constexpr glm::vec2 kSliderSize{500, 16};
const platform::Color kBackdropColor(0.1f, 0.11f, 0.16f, 0.92f);
const platform::Color kButtonColor(0.25f, 0.27f, 0.36f, 1);
const platform::Color kTrackColor(0.35f, 0.37f, 0.45f, 1);
const platform::Color kFillColor(0.85f, 0.88f, 0.95f, 1);
const platform::Color kTextColor(0.95f, 0.96f, 1.0f, 1);
constexpr int32_t kFontSize = 30;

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
    texture->Fill(platform::Color(0, 0, 0, 0));
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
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
    platform::Entity* object = platform::Entity::Create(name, parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

// Large light words on the dark panel, so they read from across the room.
ui::Text* TextAt(const char* name, platform::Entity* parent, glm::vec2 position,
                 const std::string& text = "") {
    auto* label = Element(name, parent, position, {120, 40})->AddComponent<ui::Text>();
    label->SetText(text);
    label->SetFontSize(kFontSize);
    label->SetColor(kTextColor);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

ui::Button* ButtonAt(const char* name, platform::Entity* parent, glm::vec2 position,
                     const std::string& text) {
    platform::Entity* object = Element(name, parent, position, {100, 54});
    object->AddComponent<ui::Image>()->SetColor(kButtonColor);
    TextAt("Label", object, {0, 0}, text);
    return object->AddComponent<ui::Button>();
}

// The volume: a track with a fill that reaches the volume set.
ui::Slider* VolumeSlider(platform::Entity* parent) {
    platform::Entity* object = Element("Volume", parent, {215, -60}, {150, 16});
    object->AddComponent<ui::Image>()->SetColor(kTrackColor);
    platform::Entity* fill = platform::Entity::Create("Fill", object);
    auto* fillRect = fill->AddComponent<ui::RectTransform>();
    fillRect->Stretch();
    auto* fillImage = fill->AddComponent<ui::Image>();
    fillImage->SetColor(kFillColor);
    fillImage->SetRaycastTarget(false);
    auto* slider = object->AddComponent<ui::Slider>();
    slider->SetFillRect(fillRect);
    return slider;
}

// The time slider with a quad collider over its rectangle: the hit's texture x is the fraction.
ui::Slider* TimeSlider(platform::Entity* parent) {
    platform::Entity* object = Element("TimeSlider", parent, {0, 20}, kSliderSize);
    object->AddComponent<ui::Image>()->SetColor(kTrackColor);
    auto* slider = object->AddComponent<ui::Slider>();
    platform::Entity* collider = platform::Entity::Create("SeekCollider", object);
    collider->SetLocalScale({kSliderSize.x, kSliderSize.y, 1});
    collider->SetLayer(platform::LayerMask::NamedLayer(kMediaSliderLayer));
    collider->AddComponent<platform::MeshCollider>(platform::Mesh::CreateQuad());
    return slider;
}

}  // namespace

MediaPlayerControls* AddMediaControlsPanel(platform::Entity* parent, platform::media::VideoPlayer* player) {
    // The panel wakes once its fields are set (it measures its time slider then).
    platform::Device* device = platform::Device::Current();
    device->SuspendWake();
    platform::Entity* root = platform::Entity::Create("MediaPlayerControls", parent);
    root->SetLocalScale(glm::vec3(0.001f));
    root->AddComponent<ui::RectTransform>()->SetSizeDelta(kPanelSize);
    root->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    root->AddComponent<ui::Image>()->SetColor(kBackdropColor);
    root->AddComponent<platform::pointerkit::KitGraphicRaycaster>();

    ui::Slider* timeSlider = TimeSlider(root);
    platform::Entity* buffered = Element("Buffered", timeSlider->entity(), {0, 0}, {0, 5});
    buffered->AddComponent<ui::Image>();
    platform::Entity* bubble = Element("SeekBubble", root, {0, 50}, {100, 30});
    ui::Text* seekText = TextAt("SeekTime", bubble, {0, 0});
    bubble->SetActive(false);
    ui::Text* timeText = TextAt("CurrentTime", root, {-230, -12}, "00:00");
    ui::Text* durationText = TextAt("Duration", root, {230, -12}, "00:00");
    ui::Button* playPause = ButtonAt("PlayPause", root, {0, -60}, "");
    // The button is its icon: white on the panel.
    playPause->GetComponent<ui::Image>()->SetColor(platform::Color::White());
    ui::Button* back = ButtonAt("Back", root, {-120, -60}, "Back");
    ui::Button* exitButton = ButtonAt("Exit", root, {-240, -60}, "Exit");
    ui::Slider* volume = VolumeSlider(root);
    auto* volumeIcon = Element("VolumeIcon", root, {110, -60}, {32, 32})->AddComponent<ui::Image>();

    auto* controls = root->AddComponent<MediaPlayerControls>();
    controls->mediaPlayer = platform::Ref<platform::media::VideoPlayer>(player);
    controls->currentTimeSlider = platform::Ref<ui::Slider>(timeSlider);
    controls->currentTimeText = platform::Ref<ui::Text>(timeText);
    controls->durationText = platform::Ref<ui::Text>(durationText);
    controls->seekTimeText = platform::Ref<ui::Text>(seekText);
    controls->mSeekTimeContainer = platform::Ref<platform::Entity>(bubble);
    controls->mSliderLayer = platform::LayerMask::GetMask({kMediaSliderLayer});
    controls->bufferedImageRect =
        platform::Ref<ui::RectTransform>(buffered->GetComponent<ui::RectTransform>());
    controls->mPlayPauseImage = platform::Ref<ui::Image>(playPause->GetComponent<ui::Image>());
    controls->mPlayPauseBtn = platform::Ref<ui::Button>(playPause);
    controls->mPlaySprite = GlyphIcon("Play", Glyph::Play, platform::Color::White());
    controls->mPlayHoverSprite = GlyphIcon("PlayHover", Glyph::Play, {0.8f, 0.8f, 1, 1});
    controls->mPauseSprite = GlyphIcon("Pause", Glyph::Pause, platform::Color::White());
    controls->mPauseHoverSprite = GlyphIcon("PauseHover", Glyph::Pause, {0.8f, 0.8f, 1, 1});
    controls->localSlider = platform::Ref<ui::Slider>(volume);
    controls->volumeIcon = platform::Ref<ui::Image>(volumeIcon);
    controls->volumeMax = Icon("VolumeMax", platform::Color::White());
    controls->volumeMin = Icon("VolumeMin", {0.7f, 0.7f, 0.7f, 1});
    controls->volumeOff = Icon("VolumeOff", {0.4f, 0.4f, 0.4f, 1});

    playPause->onClick.Add([controls] { controls->ClickPlayPauseBtn(); }, controls);
    back->onClick.Add([controls] { controls->ClickBackButton(); }, controls);
    exitButton->onClick.Add([controls] { controls->ClickExitButton(); }, controls);
    volume->onValueChanged.Add([controls](float value) { controls->OnVolumeChange(value); }, controls);
    controls->SetPauseIcon();
    device->ResumeWake();
    root->SetActive(false);
    return controls;
}

}  // namespace tessel

#include "content/browser/ContentBrowserSection.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "app/ui/ReadingDistance.h"
#include "content/SectionElements.h"
#include "content/browser/ContentBrowserController.h"
#include "content/browser/ContentIndicator.h"
#include "content/browser/ContentIndicatorPhotoUi.h"
#include "content/browser/ContentIndicatorUi.h"
#include "content/browser/ContentPanelBehaviour.h"
#include "content/images/ButtonImage.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Color;
using platform::Entity;
namespace ui = platform::ui;

// The carousel's canvas units are millimetres: 1.4 m wide, panels 0.3 m across.
constexpr float kCanvasScale = 0.001f;
constexpr glm::vec2 kCarouselSize{1400, 560};
constexpr glm::vec2 kPanelSize{300, 400};
constexpr float kPanelSpacing = 40;
// The carousel opens 1.2 m in front of the user.
constexpr kit::Reading kReading{kCanvasScale, 1.2f};
// A panel's title and button words, and its smaller lines: the kit's label and smallest sizes there.
const int32_t kTitleSize = kit::FontSize(kit::TextRole::Label, kReading);
const int32_t kSmallSize = kit::FontSize(kit::TextRole::Small, kReading);

using section::Element;
using section::Label;
using section::Panel;
using section::Picture;

// A small square icon of one colour.
ui::SpritePtr Icon(const std::string& name, Color color) {
    auto texture = std::make_shared<platform::Texture>(16, 16);
    texture->Fill(color);
    return platform::Sprite::FromTexture(texture, name);
}

// The download button's marks, drawn in white on a clear ground so that the state's tint colours the
// mark only: an arrow down to download, a tick once downloaded, a cross to stop a download.
enum class DownloadMark { Arrow, Tick, Cross };

bool InMark(DownloadMark mark, float u, float v) {
    const auto nearLine = [u, v](float x0, float y0, float x1, float y1) {
        const float dx = x1 - x0;
        const float dy = y1 - y0;
        const float t = std::clamp(((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(u - x0 - t * dx, v - y0 - t * dy) <= 0.08f;
    };
    switch (mark) {
        case DownloadMark::Arrow:
            return nearLine(0.5f, 0.85f, 0.5f, 0.2f) || nearLine(0.5f, 0.2f, 0.25f, 0.45f) ||
                   nearLine(0.5f, 0.2f, 0.75f, 0.45f);
        case DownloadMark::Tick:
            return nearLine(0.2f, 0.5f, 0.42f, 0.25f) || nearLine(0.42f, 0.25f, 0.82f, 0.78f);
        case DownloadMark::Cross:
            break;
    }
    return nearLine(0.25f, 0.25f, 0.75f, 0.75f) || nearLine(0.25f, 0.75f, 0.75f, 0.25f);
}

ui::SpritePtr MarkIcon(const std::string& name, DownloadMark mark) {
    constexpr int32_t kSize = 32;
    auto texture = std::make_shared<platform::Texture>(kSize, kSize);
    texture->Fill(Color::Clear());
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            if (InMark(mark, u, v)) {
                texture->SetPixel(x, y, Color::White());
            }
        }
    }
    return platform::Sprite::FromTexture(texture, name);
}

// The icons every panel shows, made once: panels only ever show them, and a carousel fill makes
// hundreds of panels.
struct PanelIconSet {
    std::vector<ui::SpritePtr> players;
    std::vector<ui::SpritePtr> times;
    ui::SpritePtr download;
    ui::SpritePtr downloaded;
    ui::SpritePtr removeDownload;
};

const PanelIconSet& PanelIcons() {
    static const PanelIconSet icons = [] {
        PanelIconSet set;
        for (const char* n : {"1", "2", "3-4"}) {
            set.players.push_back(Icon(std::string("Players") + n, kit::Style::Button));
        }
        for (const char* n : {"NoLength", "Short", "Medium"}) {
            set.times.push_back(Icon(std::string("Time") + n, kit::Style::Accent));
        }
        set.download = MarkIcon("Download", DownloadMark::Arrow);
        set.downloaded = MarkIcon("Downloaded", DownloadMark::Tick);
        set.removeDownload = MarkIcon("RemoveDownload", DownloadMark::Cross);
        return set;
    }();
    return icons;
}

// `fill` tints the picture the surface shows.
ui::RectangleShape* Thumbnail(const char* name, Entity* parent, glm::vec2 size, glm::vec2 position,
                              Color fill) {
    auto* shape = Element(name, parent, size, position)->AddComponent<ui::RectangleShape>();
    shape->cornerRadius = 12;
    shape->SetFillColor(fill);
    shape->SetRaycastTarget(false);
    return shape;
}

// The media layout: thumbnail, texts, the VR-video row (download button and progress) and the one
// action button.
void BuildMediaLayout(ContentPanelBehaviour& panel, Entity* root) {
    Entity* media = Panel("MediaPanel", root, kPanelSize, {0, 0})->entity();
    panel.m_MediaPanel = media;
    // Its picture shows as it is.
    panel.m_ContentRectangle = Thumbnail("Thumbnail", media, {280, 200}, {0, 90}, Color::White());
    panel.m_MediaTitleText = Label("Title", media, {280, 44}, {0, -30}, kTitleSize);
    panel.m_MediaDescriptionText = Label("Description", media, {280, 80}, {0, -90}, kSmallSize);

    Entity* row = Element("VrVideoButtons", media, {280, 50}, {0, -165});
    panel.m_VrVideoButtons = row;
    // The download icon takes dark and coloured tints, so it sits on a light tile, not on the panel.
    Panel("DownloadTile", row, {60, 60}, {-110, 0}, kit::Tone::Surface)->SetRaycastTarget(false);
    auto* download = Picture("DownloadButton", row, {50, 50}, {-110, 0});
    panel.m_DownloadImage = download;
    panel.m_DownloadButton = download->entity()->AddComponent<ui::Button>();
    Entity* bar = Element("DownloadProgress", row, {180, 12}, {30, 0});
    Panel("Track", bar, {180, 12}, {0, 0}, kit::Style::Track)->SetRaycastTarget(false);
    auto* fill = Panel("Fill", bar, {180, 12}, {0, 0}, kit::Style::Fill);
    fill->SetRaycastTarget(false);
    fill->SetType(ui::Image::Type::Filled);
    auto* progress = bar->AddComponent<ui::ProgressBar>();
    progress->SetFill(fill);
    panel.m_ProgressBar = progress;

    auto* action = Panel("GenericActionButton", media, {200, 50}, {0, -165}, kit::Tone::Button);
    action->SetRaycastTarget(false);
    panel.m_GenericActionButton = action->entity();
    panel.m_GenericActionButtonText =
        Label("Label", action->entity(), {200, 50}, {0, 0}, kTitleSize, "", kit::Tone::Button);
}

// The experience layout: thumbnail, texts, player count and usual length with their icons.
void BuildExperienceLayout(ContentPanelBehaviour& panel, Entity* root) {
    Entity* generic = Panel("GenericPanel", root, kPanelSize, {0, 0})->entity();
    panel.m_GenericPanel = generic;
    panel.m_ImageRectangle = Thumbnail("Thumbnail", generic, {280, 180}, {0, 100}, kit::Style::Surface);
    panel.m_InteractiveTitleText = Label("Title", generic, {280, 44}, {0, -10}, kTitleSize);
    panel.m_InteractiveDescriptionText = Label("Description", generic, {280, 70}, {0, -65}, kSmallSize);
    panel.m_playerDisplay = Picture("PlayerIcon", generic, {30, 30}, {-120, -140});
    panel.m_PlayerCountText = Label("PlayerCount", generic, {100, 36}, {-50, -140}, kSmallSize);
    panel.m_timeDisplay = Picture("TimeIcon", generic, {30, 30}, {30, -140});
    panel.m_AverageGameTime = Label("AverageTime", generic, {100, 36}, {100, -140}, kSmallSize);
    panel.m_playerIcons = PanelIcons().players;
    panel.m_timeIcons = PanelIcons().times;
    generic->SetActive(false);
}

Entity* BuildContentPanel() {
    Entity* root = Element("ContentPanel", nullptr, kPanelSize);
    // The thumbnail goes into the texture the panel's surface is painted with.
    root->AddComponent<ButtonImage>()->SetTexProp("_MainTex", false);
    auto* panel = root->AddComponent<ContentPanelBehaviour>();
    auto material = std::make_shared<platform::Material>("UI/Parallax");
    material->SetFloat(ContentPanelBehaviour::kParallaxProperty, 0.0f);
    // Content without a picture of its own, or whose picture cannot be had, shows the fallback.
    material->SetMainTexture(Seam<ContentBrowserView>::Get().DefaultThumbnail());
    panel->m_ParallaxMaterial = material;
    BuildMediaLayout(*panel, root);
    BuildExperienceLayout(*panel, root);
    panel->m_DownloadSprite = PanelIcons().download;
    panel->m_DownloadedSprite = PanelIcons().downloaded;
    panel->m_RemoveDownloadSprite = PanelIcons().removeDownload;
    return root;
}

// The label canvas of an indicator: who, what, and a button to join them.
template <typename Canvas>
Canvas* BuildIndicatorCanvas(Entity* parent, glm::vec3 localPosition) {
    Entity* canvasObject = Element("IndicatorCanvas", parent, {360, 110});
    canvasObject->SetLocalPosition(localPosition);
    canvasObject->SetLocalScale(glm::vec3(kCanvasScale));
    canvasObject->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    auto* raycaster = canvasObject->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    auto* background = Panel("Background", canvasObject, {360, 110}, {0, 0});
    auto* indicator = canvasObject->AddComponent<Canvas>();
    indicator->m_GraphicRaycaster = raycaster;
    indicator->m_PlayerName = Label("PlayerName", canvasObject, {340, 45}, {0, 25}, 24);
    indicator->m_ContentName = Label("ContentName", canvasObject, {340, 40}, {0, -25}, 20);
    background->entity()->AddComponent<ui::Button>()->onClick.Add([indicator] { indicator->OnClick(); },
                                                                  indicator);
    return indicator;
}

Entity* BuildVrVideoIndicator() {
    Entity* root = Entity::Create("VrVideoContentIndicator");
    root->AddComponent<platform::relay::NetworkView>();
    Entity* marker = Entity::Create("Thumbnail", root);
    marker->SetLocalScale({0.3f, 0.3f, 0.02f});
    marker->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateQuad());
    marker->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(std::make_shared<platform::Material>());
    marker->AddComponent<platform::BoxCollider>(glm::vec3(1.0f, 1.0f, 1.0f));
    marker->AddComponent<ContentIndicator>();
    BuildIndicatorCanvas<ContentIndicatorUi>(root, {0, -0.25f, 0});
    return root;
}

Entity* BuildPhotoIndicator() {
    Entity* root = Entity::Create("PhotoContentIndicator");
    root->AddComponent<platform::relay::NetworkView>();
    BuildIndicatorCanvas<ContentIndicatorPhotoUi>(root, {0, 0, 0});
    return root;
}

}  // namespace

void RegisterContentBrowserTemplates() {
    platform::TemplateRegistry::Register(kContentPanelTemplate, BuildContentPanel);
    // Each person shows one content indicator at a time.
    platform::TemplateRegistry::Register(kVrVideoIndicatorTemplate, BuildVrVideoIndicator, 1);
    platform::TemplateRegistry::Register(kPhotoIndicatorTemplate, BuildPhotoIndicator, 1);
}

ContentBrowserController* AddContentBrowserSection(platform::Entity* parent) {
    RegisterContentBrowserTemplates();
    Entity* root = Element("ContentBrowser", parent, kCarouselSize);
    root->SetPosition({0, 1.3f, 1.2f});
    root->SetLocalScale(glm::vec3(kCanvasScale));
    kit::MarkReadingDistance(*root, kReading.distanceMetres);
    root->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    root->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    auto* group = root->AddComponent<ui::CanvasGroup>();
    // The carousel's own area: the pointer is over the carousel while it is on it.
    Panel("Backdrop", root, kCarouselSize, {0, 0}, kit::Tone::Backdrop);
    auto* title = Label("Title", root, {1200, 60}, {0, 240}, kit::FontSize(kit::TextRole::Body, kReading));

    // Panels scrolled past the backdrop's ends are cut at its edges, not left hanging in the room.
    Entity* viewport = Element("Viewport", root, {kCarouselSize.x, kPanelSize.y}, {0, -10});
    viewport->AddComponent<ui::RectClip>();
    auto* snapping = viewport->AddComponent<ui::SnapScrollList>();
    Entity* content = Element("Content", viewport, {kPanelSize.x, kPanelSize.y});
    auto* contentRect = content->GetComponent<ui::RectTransform>();
    contentRect->SetPivot({0.0f, 0.5f});
    auto* row = content->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = kPanelSpacing;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    snapping->SetContent(contentRect);

    Entity* index = Element("PageIndicator", root, {1000, 36}, {0, -245});
    Label("Hint", index, {1000, 36}, {0, 0}, kSmallSize, "Point at a picture to bring it to the middle");
    index->SetActive(false);

    auto* carousel = root->AddComponent<ContentBrowserController>();
    carousel->m_CanvasGroup = group;
    carousel->m_TitleText = title;
    carousel->m_ContentTransform = content;
    carousel->m_ContentPanelPrefab = kContentPanelTemplate;
    carousel->m_MagneticScrollRect = snapping;
    carousel->m_IndexObj = index;
    return carousel;
}

}  // namespace tessel

#include "content/tv/TvSection.h"

#include "app/ui/Builder.h"
#include "content/SectionElements.h"
#include "content/images/ButtonImage.h"
#include "content/images/VideoButtonBase.h"
#include "content/media/MPController.h"
#include "content/media/MediaControlsPanel.h"
#include "content/media/MediaPlayerControls.h"
#include "content/media/VRPluginMediaPlayer.h"
#include "content/tv/CategoryListItem.h"
#include "content/tv/EntertainmentCenterController.h"
#include "content/tv/TvPanel.h"
#include "content/tv/TvPanelController.h"
#include "platform/core/Entity.h"
#include "platform/media/VideoPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/VideoScreens.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Color;
using platform::Entity;
using section::Element;
using section::Panel;
namespace ui = platform::ui;

// The side panels are read from the seat: they stand beside the TV, three and a half metres from the
// user's eyes, so their words are large. Each is as tall as the screen, behind which it waits.
const kit::Builder kSideKit({0.002f, 3.5f});
constexpr glm::vec2 kSidePanelSize{560, 450};
constexpr float kTopPadding = 16;
constexpr float kRowSpacing = 6;
constexpr float kRowWidth = kSidePanelSize.x - 2 * kit::Style::Margin;
constexpr glm::vec2 kRowSize{kRowWidth, 56};
// A list button: a 16:9 thumbnail beside a title of up to two lines.
constexpr glm::vec2 kVideoRowSize{kRowWidth, 88};
constexpr glm::vec2 kThumbnailSize{128, 72};
// How far each panel slides out: clear of the screen's edge with a hand's breadth between.
constexpr float kSidePanelOut = 1.5f;

// The TV screen at the entertainment corner, ahead of the user.
constexpr glm::vec3 kTvPosition{0.0f, 1.5f, 3.0f};
constexpr glm::vec3 kTvSize{1.6f, 0.9f, 0.02f};
// The porch TV at the health corner, ahead of the user there.
constexpr glm::vec3 kPorchTvPosition{0.0f, 1.5f, -8.5f};
// Each screen's control panel, three quarters of the screen's width, is read from the seat three metres
// away (the porch's is nearer); it sits just below its screen, a little towards the viewer.
constexpr kit::Reading kControlsReading{0.002f, 3.0f};
constexpr glm::vec3 kControlsUnderTv{0.0f, -0.68f, -0.03f};
constexpr glm::vec3 kControlsUnderPorchTv{0.0f, -0.71f, -0.03f};

// A screen shows the TV player's picture unlit, as a lit panel would; while nothing plays it is the
// dark glass of a switched-off set.
Entity* Screen(const char* name, Entity* parent, glm::vec3 size) {
    Entity* screen = Entity::Create(name, parent);
    screen->SetLocalScale(size);
    screen->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateQuad());
    auto glass = std::make_shared<platform::Texture>(1, 1);
    glass->name = "SwitchedOff";
    glass->Fill(Color(0.02f, 0.02f, 0.03f, 1));
    auto material = std::make_shared<platform::Material>("Unlit/Texture");
    material->SetMainTexture(std::move(glass));
    screen->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    screen->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    return screen;
}

// Words of a side panel, wrapped inside their box.
ui::Text* Words(const char* name, Entity* parent, const std::string& text, glm::vec2 size, kit::TextRole role,
                kit::Tone tone = kit::Tone::Panel) {
    ui::Text* words = kSideKit.Label(name, parent, text, size, {0, 0}, role, tone);
    words->SetWrapLines(true);
    return words;
}

// One list button: its thumbnail, its title beside it and a "download first" badge in its corner.
Entity* BuildVideoButton() {
    Entity* root = Element("TvVideoButton", nullptr, kVideoRowSize);
    root->AddComponent<ui::Image>()->SetColor(kit::Style::Row);
    auto* click = root->AddComponent<ui::Button>();
    auto* button = root->AddComponent<VideoButtonBase>();
    button->m_Button = click;
    const float thumbnailX = (kThumbnailSize.x - kVideoRowSize.x) / 2 + kit::Style::SpacingSmall;
    Entity* thumbnail = Element("Thumbnail", root, kThumbnailSize, {thumbnailX, 0});
    auto* picture = thumbnail->AddComponent<ui::RawImage>();
    picture->SetRaycastTarget(false);
    auto* image = thumbnail->AddComponent<ButtonImage>();
    image->m_RawImage = picture;
    button->m_Thumbnail = image;
    const float titleWidth = kVideoRowSize.x - kThumbnailSize.x - 3 * kit::Style::SpacingSmall;
    ui::Text* title = Words("Title", root, "", {titleWidth, kVideoRowSize.y}, kit::TextRole::Small);
    title->SetAlignment(ui::TextAnchor::MiddleLeft);
    title->GetRectTransform()->SetAnchoredPosition(
        {(kVideoRowSize.x - titleWidth) / 2 - kit::Style::SpacingSmall, 0});
    button->m_TitleText = title;
    constexpr float kBadge = 36;
    Entity* badge = Panel("DownloadPanel", root, {kBadge, kBadge},
                          {thumbnailX + (kThumbnailSize.x - kBadge) / 2, (kThumbnailSize.y - kBadge) / 2},
                          kit::Style::Fill)
                        ->entity();
    badge->SetActive(false);
    button->m_DownloadPanel = badge;
    return root;
}

Entity* BuildCategoryEntry() {
    Entity* root = Element("TvCategoryEntry", nullptr, kRowSize);
    root->AddComponent<ui::Image>()->SetColor(kit::Style::Row);
    auto* entry = root->AddComponent<CategoryListItem>();
    entry->m_Template = kTvCategoryEntryTemplate;
    entry->m_Label = Words("Label", root, "", kRowSize, kit::TextRole::Label, kit::Tone::Row);
    root->AddComponent<ui::Button>()->onClick.Add([entry] { entry->OnClick(); }, entry);
    return root;
}

ui::VerticalLayoutGroup* Column(Entity* element, float top = kTopPadding) {
    auto* column = element->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = kRowSpacing;
    column->padding.top = top;
    column->childAlignment = ui::TextAnchor::UpperCenter;
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    return column;
}

// A side panel of the TV: a world canvas that waits hidden behind the screen (inside its width, just
// behind its back) and slides out sideways past its edge, then turns towards the user.
Entity* SidePanel(const char* name, Entity* tv, float side) {
    const float hiddenX = (kTvSize.x - kSidePanelSize.x * kSideKit.GetReading().unitMetres) / 2.0f - 0.02f;
    Entity* root = kSideKit.WorldCanvas(name, tv, kSidePanelSize, {side * hiddenX, 0.0f, kTvSize.z + 0.02f});
    // The pointer rests on the backdrop too, so the panels stay out while it is anywhere on them.
    kSideKit.Panel("Backdrop", root, kSidePanelSize)->SetRaycastTarget(true);
    auto* panel = root->AddComponent<TvPanel>();
    panel->m_MoveDistance = side * kSidePanelOut;
    panel->m_Angle = side * 20.0f;
    return root;
}

Entity* CategoryEntry(Entity* parent, EntertainmentCenterController* tv, const std::string& category) {
    Entity* entry = platform::Instantiate(kTvCategoryEntryTemplate, parent, false);
    entry->SetName(category);
    auto* item = entry->GetComponent<CategoryListItem>();
    item->m_AssociatedCategory = category;
    item->m_EntertainmentCenterController = tv;
    item->m_Label->SetText(category);
    return entry;
}

// The list under its header: a long list scrolls inside its viewport, and rows scrolled past its
// ends are cut at its edges. Returns the list's content.
Entity* ScrolledList(Entity* listPanel, float height) {
    Entity* viewport = Element("ListViewport", listPanel, {kSidePanelSize.x, height});
    viewport->AddComponent<ui::RectClip>();
    auto* scroll = viewport->AddComponent<ui::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovement(ui::ScrollRect::MovementType::Clamped);
    Entity* content = Element("Content", viewport, {kSidePanelSize.x, height});
    auto* contentRect = content->GetComponent<ui::RectTransform>();
    contentRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    contentRect->SetPivot({0.5f, 1.0f});
    contentRect->SetAnchoredPosition({0, 0});
    Column(content, 0);
    content->AddComponent<ui::ContentSizeFitter>()->verticalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetContent(contentRect);
    return content;
}

// The left panel: the category entries, the list of the chosen category (under a copy of its entry)
// and the panel shown before a category is chosen.
void BuildListSide(EntertainmentCenterController& tv, Entity* side,
                   const std::vector<std::string>& categories) {
    Entity* categoriesPanel = Element("CategoriesPanel", side, kSidePanelSize);
    Column(categoriesPanel);
    Words("Heading", categoriesPanel, "Categories", kRowSize, kit::TextRole::Body);
    for (const std::string& category : categories) {
        CategoryEntry(categoriesPanel, &tv, category);
    }
    tv.m_MyVideosCategoryButton =
        CategoryEntry(categoriesPanel, &tv, EntertainmentCenterController::kMyVideos);
    tv.m_MyVrVideosCategoryButton =
        CategoryEntry(categoriesPanel, &tv, EntertainmentCenterController::kMyVrVideos);
    tv.m_My360PhotosCategoryButton =
        CategoryEntry(categoriesPanel, &tv, EntertainmentCenterController::kMyVrPhotos);
    tv.m_AddMyVideosInstructionsPanel =
        Words("AddMyVideos", categoriesPanel,
              "Upload videos and photos on the family portal to see them here", {kRowWidth, 130},
              kit::TextRole::Small, kit::Tone::Caption)
            ->entity();
    tv.m_CategoriesPanel = categoriesPanel;

    Entity* listPanel = Element("VideoListPanel", side, kSidePanelSize);
    Column(listPanel);
    tv.m_VideoListHeaderContainer = Element("ListHeader", listPanel, kRowSize);
    const float listHeight = kSidePanelSize.y - kRowSize.y - kRowSpacing - 2 * kTopPadding;
    Entity* content = ScrolledList(listPanel, listHeight);
    // The fixed first child: the list's buttons follow it. Its words keep clear of the header above.
    Words("ListTop", content, "Point at a video to play it", {kRowWidth, 104}, kit::TextRole::Small,
          kit::Tone::Caption)
        ->SetAlignment(ui::TextAnchor::LowerCenter);
    tv.m_ContentTransform = content;
    tv.m_ButtonPrefab = kTvVideoButtonTemplate;
    tv.m_VideoListPanel = listPanel;
    listPanel->SetActive(false);

    Entity* initial = Element("InitialPanel", side, kSidePanelSize);
    Words("Hint", initial, "Choose a category to see its videos", {kRowWidth, 300}, kit::TextRole::Body);
    tv.m_InitialPanel = initial;
    initial->SetActive(false);
}

// The right panel: what is on now, its picture, title and description.
void BuildNowWatchingSide(EntertainmentCenterController& tv, Entity* side) {
    Entity* container = Element("NowWatching", side, kSidePanelSize);
    Column(container);
    Words("Heading", container, "Now watching", kRowSize, kit::TextRole::Label, kit::Tone::Caption);
    Entity* picture = Element("Picture", container, {240, 135});
    auto* raw = picture->AddComponent<ui::RawImage>();
    raw->SetRaycastTarget(false);
    tv.m_CurrentlyWatchingRawImage = raw;
    tv.m_CurrentlyWatchingHeader = Words("Title", container, "", {kRowWidth, 130}, kit::TextRole::Body);
    tv.m_CurrentlyWatchingDescription =
        Words("Description", container, "", {kRowWidth, 90}, kit::TextRole::Small);
    tv.m_CurrentlyWatchingContainer = container;
}

// The control panels of both screens, open for as long as their screen is shown, drive the one
// player through its wrapper and show its time. The wrapper is made before the TV's controller so
// that it hears a video's end first: it rewinds and pauses the finished video, then the TV starts
// the next one.
void AddControlPanels(EntertainmentCenterController& controller, VRPluginMediaPlayer& wrapper,
                      const std::vector<Entity*>& screens) {
    auto* glue = wrapper.entity()->AddComponent<MPController>();
    glue->SetMediaPlayer(&wrapper);
    for (size_t i = 0; i < screens.size(); ++i) {
        MediaPlayerControls* controls =
            AddMediaControlsPanel(screens[i], controller.m_MediaPlayer.Get(), kControlsReading);
        controls->entity()->SetLocalPosition(i == 0 ? kControlsUnderTv : kControlsUnderPorchTv);
        controls->ShowInterface();
        controller.m_MediaPlayerControls.push_back(controls->View());
        glue->m_MediaPlayerControls.push_back(platform::Ref<MediaPlayerControls>(controls));
        wrapper.m_MediaPlayer.push_back(platform::Ref<MediaPlayerIconPanel>(controls));
    }
}

}  // namespace

void RegisterTvTemplates() {
    platform::TemplateRegistry::Register(kTvVideoButtonTemplate, BuildVideoButton);
    platform::TemplateRegistry::Register(kTvCategoryEntryTemplate, BuildCategoryEntry);
}

EntertainmentCenterController* AddTvSection(const std::vector<std::string>& categories,
                                            platform::Entity* parent) {
    RegisterTvTemplates();
    Entity* root = Entity::Create("EntertainmentCenter", parent);
    // The screen, its side panels and its controls hang under one object that opens the panels while
    // the pointer is anywhere on the TV, so moving from the screen onto a panel keeps them out. The
    // panels are not the screen's children, so they keep their own size whatever the screen's.
    Entity* tv = Entity::Create("TvPanels", root);
    tv->SetPosition(kTvPosition);
    Entity* tvScreen = Screen("Tv", tv, kTvSize);
    auto* player = tvScreen->AddComponent<platform::media::VideoPlayer>();
    auto* screens = tvScreen->AddComponent<platform::VideoScreens>();
    screens->AddScreen(tvScreen->GetComponent<platform::MeshRenderer>());
    auto* wrapper = tvScreen->AddComponent<VRPluginMediaPlayer>();
    auto* panels = tv->AddComponent<TvPanelController>();

    auto* controller = root->AddComponent<EntertainmentCenterController>();
    controller->m_MediaPlayer = player;
    Entity* left = SidePanel("LeftPanel", tv, -1.0f);
    Entity* right = SidePanel("RightPanel", tv, 1.0f);
    panels->m_LeftPanel = left->GetComponent<TvPanel>();
    panels->m_RightPanel = right->GetComponent<TvPanel>();
    BuildListSide(*controller, left, categories);
    BuildNowWatchingSide(*controller, right);

    // The porch TV grows from nothing to a scale of 1, so the screen's 16:9 size sits on a child.
    Entity* porch = Entity::Create("PorchTv", root);
    porch->SetPosition(kPorchTvPosition);
    porch->SetRotation(glm::quat(glm::vec3(0.0f, glm::radians(180.0f), 0.0f)));
    // Both screens play through the one player.
    screens->AddScreen(Screen("Screen", porch, kTvSize)->GetComponent<platform::MeshRenderer>());
    controller->m_PorchTv = porch;
    AddControlPanels(*controller, *wrapper, {tv, porch});
    return controller;
}

}  // namespace tessel

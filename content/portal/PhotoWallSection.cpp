/*
 * Builds the photo wall of the family corner in code: the controller, the photo viewer, the
 * portal's panels and six wall frames. AddPhotoWallSection registers the e-mail row template,
 * creates the controller and passes it to BuildViewer and BuildPortalPanels, which create their
 * entities and store references to them in the controller's members. BuildFrames then adds the
 * frames under the same entity; they share one picture sheet and one plain quad, and each has its
 * own cell quad. Cell numbering has to agree between PictureSheet and AtlasQuad, and the glow's
 * name with PhotoHover.
 */
#include "content/portal/PhotoWallSection.h"

#include <string>

#include "app/fades/FadingUiPanel.h"
#include "content/SectionElements.h"
#include "content/browser/ContentBrowserController.h"
#include "content/portal/ConfirmEmailPanel.h"
#include "content/portal/FamilyPhotosController.h"
#include "content/portal/HideOnClick.h"
#include "content/portal/PhotoHover.h"
#include "content/portal/VerifyEmailRow.h"
#include "content/portal/WallPhoto.h"
#include "content/portal/WallPhotoFrame.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Color;
using platform::Entity;
namespace ui = platform::ui;

// Canvas units are millimetres.
constexpr float kCanvasScale = 0.001f;
// The family corner faces -x (its position looks at yaw 270); its panels stand 1.2 m in front of it.
constexpr glm::vec3 kViewerPosition{-5.2f, 1.5f, 2.0f};
constexpr glm::vec3 kPortalPanelPosition{-5.2f, 1.5f, 3.2f};
constexpr float kFacingYaw = 270.0f;
// Six frames in two rows on the wall behind the family corner, 0.5 x 0.4 m each.
constexpr int32_t kFrameCount = 6;
constexpr float kWallX = -5.95f;
constexpr glm::vec3 kFrameSize{0.5f, 0.4f, 1.0f};
// Pixels of one cell of the scene's picture sheet.
constexpr int32_t kSheetCell = 64;

using section::Element;

constexpr int32_t kFontSize = 28;

// The cream of the frames' borders, on the wall and around the photo in the viewer.
constexpr Color kFrameBorderColor{0.95f, 0.93f, 0.88f, 1.0f};

ui::Text* Label(const char* name, Entity* parent, glm::vec2 size, glm::vec2 position, const std::string& text,
                kit::Tone tone = kit::Tone::Panel) {
    return section::Label(name, parent, size, position, kFontSize, text, tone);
}

ui::Button* TextButton(const char* name, Entity* parent, glm::vec2 size, glm::vec2 position,
                       const std::string& text) {
    return section::TextButton(name, parent, size, position, kFontSize, text);
}

// A world-space canvas of its own, facing the user at the wall.
Entity* WallCanvas(const char* name, Entity* parent, glm::vec3 position, glm::vec2 size) {
    Entity* object = Entity::Create(name, parent);
    object->SetPosition(position);
    object->SetLocalEulerAngles({0.0f, kFacingYaw, 0.0f});
    // At 0.001 a canvas of 1000 x 900 units is 1 m wide and 0.9 m high.
    object->SetLocalScale(glm::vec3(kCanvasScale));
    object->AddComponent<ui::RectTransform>()->SetSizeDelta(size);
    object->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    object->AddComponent<ui::CanvasGroup>();
    return object;
}

Entity* BuildEmailRow() {
    // The function is registered as a template, so it makes the row without a parent and keeps
    // nothing outside it.
    Entity* row = Element("VerifyEmailRow", nullptr, {560, 70});
    row->AddComponent<ui::Image>()->SetColor(kit::Style::Surface);
    auto* component = row->AddComponent<VerifyEmailRow>();
    component->m_EmailText =
        platform::Ref<ui::Text>(Label("Address", row, {540, 60}, {0, 0}, "", kit::Tone::Surface));
    component->m_RowButton = platform::Ref<ui::Button>(row->AddComponent<ui::Button>());
    return row;
}

// The large view of a frame's photo: the picture (or an empty frame's 3D copy), its caption, the
// rotate buttons for the room's owner, the select-photo button and the two selection messages.
void BuildViewer(FamilyPhotosController& wall, Entity* parent) {
    // Unlike the portal panel, the viewer is not set inactive here; that is left to its fader
    // through the two flags below.
    Entity* viewer = WallCanvas("PhotoViewer", parent, kViewerPosition, {1000, 900});
    auto* fader = viewer->AddComponent<FadingUiPanel>();
    fader->m_DisableOnStart = true;
    fader->m_DisableOnHide = true;
    wall.m_PhotoFader = platform::Ref<UiEffect>(fader);
    wall.m_UiPhotoSize = 600.0f;
    Entity* container = Element("PhotoContainer", viewer, {800, 600}, {0, 60});
    wall.m_PhotoContainer = platform::Ref<ui::RectTransform>(container->GetComponent<ui::RectTransform>());
    // 20 units larger than the picture both ways, which leaves a rim of 10 units on each side.
    Entity* border = Element("PhotoBorder", container, {820, 620});
    border->AddComponent<ui::Image>()->SetColor(kFrameBorderColor);
    wall.m_PhotoUiImageBorder = platform::Ref<Entity>(border);
    auto* image = Element("PhotoImage", container, {800, 600})->AddComponent<ui::RawImage>();
    // A new material for this picture alone, so changing it touches no other picture.
    image->SetMaterial(std::make_shared<platform::Material>("UI/PhotoViewer"));
    wall.m_PhotoUiImage = platform::Ref<ui::RawImage>(image);
    wall.m_PhotoLabel = platform::Ref<ui::Text>(Label("PhotoLabel", viewer, {900, 60}, {0, -300}, ""));

    Entity* rotate = Element("RotatePhotoButtons", viewer, {400, 80}, {0, -380});
    // The click handlers run long after this function has returned, so they hold a Ref and test it
    // before use; a click does nothing once the controller is gone.
    platform::Ref<FamilyPhotosController> self(&wall);
    TextButton("RotateLeft", rotate, {180, 70}, {-100, 0}, "Turn left")->onClick.Add([self] {
        if (self) {
            self->RotateLeft();
        }
    });
    TextButton("RotateRight", rotate, {180, 70}, {100, 0}, "Turn right")->onClick.Add([self] {
        if (self) {
            self->RotateRight();
        }
    });
    wall.m_RotatePhotoButtons = platform::Ref<Entity>(rotate);

    ui::Button* select = TextButton("SelectPhotoButton", viewer, {260, 70}, {0, 0}, "Choose a photo");
    select->onClick.Add([self] {
        if (self) {
            self->ShowPhotoSelectionForCurrentFrame();
        }
    });
    select->entity()->SetActive(false);
    wall.m_SelectPhotoButton = platform::Ref<Entity>(select->entity());
    // Where the select button sits on an empty frame's copy, from its lower left corner.
    wall.m_PhotoSelectButtonSpacing = {0.5f, 0.15f};

    Entity* noPhotos = Label("NoPhotosMessage", viewer, {900, 80}, {0, -220},
                             "No photos yet: share some through the family portal.")
                           ->entity();
    noPhotos->SetActive(false);
    wall.m_NoPhotosMessageForPhotoSelection = platform::Ref<Entity>(noPhotos);
    Entity* otherOwner = Label("OtherPlayerOwnsRoomMessage", viewer, {900, 80}, {0, -220},
                               "Only the owner of this room can choose its photos.")
                             ->entity();
    otherOwner->SetActive(false);
    wall.m_OtherPlayerOwnsRoomMessage = platform::Ref<Entity>(otherOwner);

    // This button gets no onClick handler here: HideOnClick finds the wall through its instance,
    // so no Ref is needed.
    TextButton("ClosePhoto", viewer, {70, 70}, {460, 410}, "X")->entity()->AddComponent<HideOnClick>();
}

// The family portal's panels: sign-up, the list of addresses waiting for confirmation, and the
// confirmation of one address.
void BuildPortalPanels(FamilyPhotosController& wall, Entity* parent) {
    Entity* portal = WallCanvas("FamilyPortalPanel", parent, kPortalPanelPosition, {640, 520});
    portal->AddComponent<ui::Image>()->SetColor(kit::Style::PanelBackground);
    // The portal and its three panels each start inactive, so showing a panel takes two steps: the
    // portal and the panel itself.
    portal->SetActive(false);
    wall.m_FamilyPortalPanel = platform::Ref<Entity>(portal);

    Entity* signUp = Element("SignUpPanel", portal, {600, 480});
    Label("Message", signUp, {580, 300}, {0, 40},
          "Sign up on the family portal with your headset account to see your family's photos here.");
    signUp->SetActive(false);
    wall.m_SignUpPanel = platform::Ref<Entity>(signUp);

    Entity* list = Element("VerifyMultipleEmailsPanel", portal, {600, 480});
    Label("Title", list, {580, 60}, {0, 200}, "Which address is yours?");
    Entity* rows = Element("Rows", list, {580, 380}, {0, -30});
    auto* layout = rows->AddComponent<ui::VerticalLayoutGroup>();
    // With rows 70 high and a spacing of 10, four rows take 310 of the 380 units, and five would
    // need 390.
    layout->spacing = 10;
    list->SetActive(false);
    wall.m_VerifyMultipleEmailsPanel = platform::Ref<Entity>(list);
    wall.m_VerifyEmailListContent = platform::Ref<Entity>(rows);
    // The template's key, not an entity; AddPhotoWallSection registers the function behind it
    // before this runs.
    wall.m_EmailRowPrefab = kEmailRowTemplate;

    Entity* confirm = Element("ConfirmEmailPanel", portal, {600, 480});
    Label("Title", confirm, {580, 60}, {0, 180}, "Is this your address?");
    auto* panel = confirm->AddComponent<ConfirmEmailPanel>();
    panel->m_Text = platform::Ref<ui::Text>(Label("Address", confirm, {580, 80}, {0, 60}, ""));
    panel->m_ConfirmButton =
        platform::Ref<ui::Button>(TextButton("ConfirmButton", confirm, {240, 70}, {0, -120}, "Confirm"));
    confirm->SetActive(false);
    wall.m_ConfirmEmailPanel = platform::Ref<ConfirmEmailPanel>(panel);
}

// The scene's own picture sheet: a 3 x 2 grid of soft colours, one cell per frame.
std::shared_ptr<platform::Texture> PictureSheet() {
    static const Color cells[kFrameCount] = {{0.80f, 0.62f, 0.45f, 1.0f}, {0.55f, 0.70f, 0.80f, 1.0f},
                                             {0.72f, 0.80f, 0.55f, 1.0f}, {0.85f, 0.75f, 0.50f, 1.0f},
                                             {0.70f, 0.58f, 0.78f, 1.0f}, {0.60f, 0.78f, 0.70f, 1.0f}};
    auto sheet = std::make_shared<platform::Texture>(kSheetCell * 3, kSheetCell * 2);
    sheet->name = "FamilyWallSheet";
    for (int32_t cell = 0; cell < kFrameCount; ++cell) {
        // Cells run along a row of three, then on to the next row: cell 4 starts at pixel (64, 64)
        // of the 192 x 128 sheet. AtlasQuad must use the same order.
        int32_t left = (cell % 3) * kSheetCell;
        int32_t bottom = (cell / 3) * kSheetCell;
        for (int32_t y = 0; y < kSheetCell; ++y) {
            for (int32_t x = 0; x < kSheetCell; ++x) {
                // A lighter inner square reads as a picture inside its mat.
                bool inner = x > 6 && x < kSheetCell - 7 && y > 6 && y < kSheetCell - 7;
                // The inner square runs from pixel 7 to pixel 56, 50 of the cell's 64, which
                // leaves a mat of 7 pixels on each side.
                Color c = cells[cell];
                // The brightest channel in the table is 0.85, which becomes 0.935, so the lighter
                // square stays below 1.
                sheet->SetPixel(left + x, bottom + y,
                                inner ? Color(c.r * 1.1f, c.g * 1.1f, c.b * 1.1f, 1.0f) : c);
            }
        }
    }
    return sheet;
}

// A unit quad whose texture coordinates address one cell of the picture sheet.
std::shared_ptr<platform::Mesh> AtlasQuad(int32_t cell) {
    std::shared_ptr<platform::Mesh> quad = platform::Mesh::CreateQuad();
    // For cell 4, u0 is 1/3 and v0 is 1/2, so a quad corner at (1, 1) lands on (2/3, 1), the
    // cell's far corner.
    float u0 = static_cast<float>(cell % 3) / 3.0f;
    // The cell is divided by 3 as an integer before the cast, so that it gives the whole row
    // number, 0 or 1.
    float v0 = static_cast<float>(cell / 3) / 2.0f;
    std::vector<glm::vec2> uv = quad->Uv();
    for (glm::vec2& point : uv) {
        point = {u0 + point.x / 3.0f, v0 + point.y / 2.0f};
    }
    quad->SetUv(std::move(uv));
    quad->name = "AtlasQuad" + std::to_string(cell);
    return quad;
}

platform::MeshRenderer* QuadObject(const char* name, Entity* parent, std::shared_ptr<platform::Mesh> mesh,
                                   std::shared_ptr<platform::Material> material) {
    // Mesh and material come in as shared pointers, so several quads may use the same ones, as a
    // frame's photo and its large copy do. The renderer is returned because callers reach the
    // entity through it.
    Entity* object = Entity::Create(name, parent);
    object->AddComponent<platform::MeshFilter>(std::move(mesh));
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// One frame: its picture quad (clickable), the glow behind it and the larger 3D copy the viewer
// shows for an empty frame, with its border.
void BuildFrame(int32_t index, Entity* parent, const std::shared_ptr<platform::Texture>& sheet,
                const std::shared_ptr<platform::Mesh>& photoQuad) {
    Entity* object = Entity::Create("WallPhoto" + std::to_string(index), parent);
    int32_t column = index % 3;
    int32_t row = index / 3;
    // Index 4 is column 1 of row 1, so its centre is at y 1.30 and z 2.0. Steps of 0.7 and 0.55 m
    // leave gaps of 0.2 m between columns and 0.15 m between rows.
    object->SetPosition(
        {kWallX, 1.85f - 0.55f * static_cast<float>(row), 1.3f + 0.7f * static_cast<float>(column)});
    object->SetLocalEulerAngles({0.0f, kFacingYaw, 0.0f});
    auto sheetMaterial = std::make_shared<platform::Material>("Tessel/WallPhoto");
    sheetMaterial->SetMainTexture(sheet);
    std::shared_ptr<platform::Mesh> atlas = AtlasQuad(index);

    platform::MeshRenderer* photo = QuadObject("Photo", object, atlas, sheetMaterial);
    photo->entity()->SetLocalScale(kFrameSize);
    // Given in the unscaled quad's units: with the frame's scale it covers the whole picture, 0.5
    // x 0.4 m.
    photo->entity()->AddComponent<platform::BoxCollider>(glm::vec3(1.0f, 1.0f, 0.02f));

    auto glowMaterial = std::make_shared<platform::Material>("Tessel/Glow");
    glowMaterial->SetColor("_Color", Color(1.0f, 0.93f, 0.7f, 1.0f));
    // PhotoHover gets no glow reference below and looks for a child named "Glow" instead, so the
    // name and the parent must stay.
    Entity* glow = QuadObject("Glow", object, platform::Mesh::CreateQuad(), glowMaterial)->entity();
    // 12 per cent larger than the frame, 0.56 x 0.448 m, so the glow reaches 3 cm past the picture
    // on the left and right.
    glow->SetLocalScale({kFrameSize.x * 1.12f, kFrameSize.y * 1.12f, 1.0f});
    glow->SetLocalPosition({0.0f, 0.0f, 0.01f});

    // Uses the same cell quad and material as the wall picture, so both show the same part of the
    // sheet. Its scale keeps the frame's shape: 0.8 x 0.4 / 0.5 gives a height of 0.64 m.
    platform::MeshRenderer* copy = QuadObject("PhotoDynamic", object, atlas, sheetMaterial);
    // As large as the viewer's picture: 0.8 m wide.
    copy->entity()->SetLocalScale({0.8f, 0.8f * kFrameSize.y / kFrameSize.x, 1.0f});
    auto borderMaterial = std::make_shared<platform::Material>("Tessel/PhotoBorder");
    borderMaterial->SetColor("_Color", kFrameBorderColor);
    Entity* border =
        QuadObject("Border", copy->entity(), platform::Mesh::CreateQuad(), borderMaterial)->entity();
    // The border is a child of the copy, so 1.05 counts against the copy's size and gives 0.84 x
    // 0.672 m.
    border->SetLocalScale(glm::vec3(1.05f));
    border->SetLocalPosition({0.0f, 0.0f, -0.005f});
    copy->entity()->SetActive(false);

    auto* frame = object->AddComponent<WallPhoto>();
    // The ids run from FamilyWall0 to FamilyWall5 and follow the index, so reordering the frames
    // would give a place on the wall another id.
    frame->m_FrameId = "FamilyWall" + std::to_string(index);
    // The quad is stretched to the frame's shape by its scale, so its own mesh is square.
    frame->m_MeshAspectRatio = 1.0f;
    frame->m_PhotoDynamic = platform::Ref<Entity>(copy->entity());
    // The frame gets two meshes: the plain quad spans a whole texture, the atlas quad only this
    // frame's cell of the sheet.
    frame->m_OriginalMesh = photoQuad;
    frame->m_MeshForAtlas = atlas;
    frame->m_OriginalTexture = sheet;
    frame->m_PhotoBorderMaterial = borderMaterial;
    object->AddComponent<PhotoHover>();
}

// The frames on the family corner's wall, in the order they wake.
void BuildFrames(Entity* parent) {
    // Made once and shared: every frame gets the same sheet and the same plain quad, so changing
    // either in place would change all six.
    std::shared_ptr<platform::Texture> sheet = PictureSheet();
    std::shared_ptr<platform::Mesh> photoQuad = platform::Mesh::CreateQuad();
    for (int32_t index = 0; index < kFrameCount; ++index) {
        BuildFrame(index, parent, sheet, photoQuad);
    }
}

}  // namespace

FamilyPhotosController* AddPhotoWallSection(ContentBrowserController* carousel, Entity* parent) {
    // Building the section a second time finds the template there and does not register it again.
    if (!platform::TemplateRegistry::Has(kEmailRowTemplate)) {
        platform::TemplateRegistry::Register(kEmailRowTemplate, &BuildEmailRow);
    }
    Entity* object = Entity::Create("FamilyPhotos", parent);
    object->SetTag(WallPhotoFrame::kScriptsContainerTag);
    auto* wall = object->AddComponent<FamilyPhotosController>();
    wall->m_ContentBrowserController = platform::Ref<ContentBrowserController>(carousel);
    // The controller has to exist by now, as this function and the next write into its members.
    BuildViewer(*wall, object);
    BuildPortalPanels(*wall, object);
    BuildFrames(object);
    return wall;
}

}  // namespace tessel

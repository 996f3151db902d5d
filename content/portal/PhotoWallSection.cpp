#include "content/portal/PhotoWallSection.h"

#include <string>

#include "app/fades/FadingUiPanel.h"
#include "content/SectionElements.h"
#include "content/browser/ContentBrowserController.h"
#include "content/portal/ConfirmEmailPanel.h"
#include "content/portal/FamilyPhotosController.h"
#include "content/portal/VerifyEmailRow.h"
#include "content/portal/WallPhotoFrame.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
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

using section::Element;

constexpr int32_t kFontSize = 28;

ui::Text* Label(const char* name, Entity* parent, glm::vec2 size, glm::vec2 position,
                const std::string& text) {
    return section::Label(name, parent, size, position, kFontSize, text);
}

ui::Button* TextButton(const char* name, Entity* parent, glm::vec2 size, glm::vec2 position,
                       const std::string& text) {
    Entity* object = Element(name, parent, size, position);
    object->AddComponent<ui::Image>()->SetColor(Color(0.25f, 0.35f, 0.55f, 1.0f));
    Label("Label", object, size, {0, 0}, text);
    return object->AddComponent<ui::Button>();
}

// A world-space canvas of its own, facing the user at the wall.
Entity* WallCanvas(const char* name, Entity* parent, glm::vec3 position, glm::vec2 size) {
    Entity* object = Entity::Create(name, parent);
    object->SetPosition(position);
    object->SetLocalEulerAngles({0.0f, kFacingYaw, 0.0f});
    object->SetLocalScale(glm::vec3(kCanvasScale));
    object->AddComponent<ui::RectTransform>()->SetSizeDelta(size);
    object->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    object->AddComponent<ui::CanvasGroup>();
    return object;
}

Entity* BuildEmailRow() {
    Entity* row = Element("VerifyEmailRow", nullptr, {560, 70});
    row->AddComponent<ui::Image>()->SetColor(Color(0.92f, 0.92f, 0.95f, 1.0f));
    auto* component = row->AddComponent<VerifyEmailRow>();
    component->m_EmailText = platform::Ref<ui::Text>(Label("Address", row, {540, 60}, {0, 0}, ""));
    component->m_RowButton = platform::Ref<ui::Button>(row->AddComponent<ui::Button>());
    return row;
}

// The large view of a frame's photo: the picture (or an empty frame's 3D copy), its caption, the
// rotate buttons for the room's owner, the select-photo button and the two selection messages.
void BuildViewer(FamilyPhotosController& wall, Entity* parent) {
    Entity* viewer = WallCanvas("PhotoViewer", parent, kViewerPosition, {1000, 900});
    auto* fader = viewer->AddComponent<FadingUiPanel>();
    fader->m_DisableOnStart = true;
    fader->m_DisableOnHide = true;
    wall.m_PhotoFader = platform::Ref<UiEffect>(fader);
    wall.m_UiPhotoSize = 600.0f;
    Entity* container = Element("PhotoContainer", viewer, {800, 600}, {0, 60});
    wall.m_PhotoContainer = platform::Ref<ui::RectTransform>(container->GetComponent<ui::RectTransform>());
    Entity* border = Element("PhotoBorder", container, {820, 620});
    border->AddComponent<ui::Image>()->SetColor(Color(0.95f, 0.93f, 0.88f, 1.0f));
    wall.m_PhotoUiImageBorder = platform::Ref<Entity>(border);
    auto* image = Element("PhotoImage", container, {800, 600})->AddComponent<ui::RawImage>();
    image->SetMaterial(std::make_shared<platform::Material>("UI/PhotoViewer"));
    wall.m_PhotoUiImage = platform::Ref<ui::RawImage>(image);
    wall.m_PhotoLabel = platform::Ref<ui::Text>(Label("PhotoLabel", viewer, {900, 60}, {0, -300}, ""));

    Entity* rotate = Element("RotatePhotoButtons", viewer, {400, 80}, {0, -380});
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

    TextButton("ClosePhoto", viewer, {70, 70}, {460, 410}, "X")->onClick.Add([self] {
        if (self) {
            self->HidePhoto(true);
        }
    });
}

// The family portal's panels: sign-up, the list of addresses waiting for confirmation, and the
// confirmation of one address.
void BuildPortalPanels(FamilyPhotosController& wall, Entity* parent) {
    Entity* portal = WallCanvas("FamilyPortalPanel", parent, kPortalPanelPosition, {640, 520});
    portal->AddComponent<ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.95f));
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
    layout->spacing = 10;
    list->SetActive(false);
    wall.m_VerifyMultipleEmailsPanel = platform::Ref<Entity>(list);
    wall.m_VerifyEmailListContent = platform::Ref<Entity>(rows);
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

}  // namespace

FamilyPhotosController* AddPhotoWallSection(ContentBrowserController* carousel, Entity* parent) {
    if (!platform::TemplateRegistry::Has(kEmailRowTemplate)) {
        platform::TemplateRegistry::Register(kEmailRowTemplate, &BuildEmailRow);
    }
    Entity* object = Entity::Create("FamilyPhotos", parent);
    object->SetTag(WallPhotoFrame::kScriptsContainerTag);
    auto* wall = object->AddComponent<FamilyPhotosController>();
    wall->m_ContentBrowserController = platform::Ref<ContentBrowserController>(carousel);
    BuildViewer(*wall, object);
    BuildPortalPanels(*wall, object);
    return wall;
}

}  // namespace tessel

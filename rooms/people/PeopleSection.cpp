#include "rooms/people/PeopleSection.h"

#include <memory>
#include <string>

#include "app/ui/Builder.h"
#include "app/ui/ReadingDistance.h"
#include "app/ui/Style.h"
#include "home/ui/QuickMenuBehaviour.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"
#include "rooms/people/ActivePlayerUIPanel.h"
#include "rooms/people/ConnectedPlayerButton.h"
#include "rooms/people/FollowModeController.h"
#include "rooms/people/InvitationListEntry.h"
#include "rooms/people/SecondaryQuickMenuBehaviour.h"
#include "rooms/people/TesselInvitationsController.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {

namespace {

using platform::Color;
using platform::Entity;
using platform::Ref;
using platform::ui::TextAnchor;

// The panel is laid out in its own units: 100 wide, 23 high when small and 72 when large. One unit
// is 8 mm in the world, and the panel stands over the open quick menu's rings, its far corners
// 1.25 m from the user's eyes: every word of it is at least the kit's smallest size there.
constexpr float kPanelUnitMetres = 0.008f;
constexpr float kPanelWidth = 100.0f;
constexpr float kPanelReadingMetres = 1.25f;
// Where the panel's bottom edge stands in the quick menu's millimetres: just over the rings' backing.
constexpr float kAboveTheRings = 70.0f;
// The kit's opaque panel, so that the room (the TV behind the menu) never shows through its words.
constexpr Color kPanelColor = kit::Style::PanelBackground;
constexpr Color kButtonColor = kit::Style::Button;

const kit::Builder kPanelKit({kPanelUnitMetres, kPanelReadingMetres});

Entity* Element(const std::string& name, Entity* parent, glm::vec2 size, glm::vec2 at = {0, 0}) {
    return kPanelKit.Element(name, parent, size, at);
}

Ref<platform::ui::Text> Label(const std::string& name, Entity* parent, glm::vec2 size, glm::vec2 at,
                              const std::string& text = "", kit::TextRole role = kit::TextRole::Small,
                              TextAnchor alignment = TextAnchor::MiddleCenter) {
    platform::ui::Text* label = kPanelKit.Label(name, parent, text, size, at, role);
    label->SetAlignment(alignment);
    return Ref<platform::ui::Text>(label);
}

// A button face the pointer hits, with its words; `onClick` is bound by the caller.
platform::ui::Button* FaceButton(const std::string& name, Entity* parent, glm::vec2 size, glm::vec2 at,
                                 const std::string& text) {
    return kPanelKit.TextButton(name, parent, text, size, at, kit::TextRole::Small);
}

// A button with its label; clicks run `onClick` on `owner`.
template <typename T>
Entity* ClickButton(const std::string& name, Entity* parent, glm::vec2 size, glm::vec2 at,
                    const std::string& text, T* owner, void (T::*onClick)()) {
    platform::ui::Button* button = FaceButton(name, parent, size, at, text);
    button->onClick.Add(owner, onClick);
    return button->entity();
}

// The small panel's rows from the top: the title, the players' pictures, their names, and the line
// that names whose room this is. The buttons stand in a column at its right.
constexpr float kTitleY = 8.25f;
constexpr float kPictureY = 2.25f;
constexpr float kNameY = -2.75f;
constexpr float kRoomTextY = -8.25f;
constexpr float kLeftWidth = 68.0f;
constexpr float kLeftX = (kLeftWidth - kPanelWidth) / 2 + 2;
constexpr glm::vec2 kPanelButtonSize{26, 6.5f};
constexpr float kPanelButtonX = kPanelWidth / 2 - 2 - kPanelButtonSize.x / 2;

// The buttons stand one pitch apart from right to left, and a player who arrives takes the last free
// one: a single other player's button is on the left, which the panel moves to the middle.
constexpr float kPlayerButtonPitch = 19.5f;

// A player's options open above their picture on a panel of their own, so that they read on any
// backdrop: whom the player follows, and the follow and lead actions.
Entity* AddPlayerOptions(ConnectedPlayerButton* button, Entity* object) {
    constexpr glm::vec2 kSize{40, 30};
    // Just over the panel's top edge, clear of its title.
    const float overTheTop = SecondaryQuickMenuBehaviour::kSmallHeight / 2 - kPictureY + 0.5f;
    Entity* options = Element("Options", object, kSize, {0, overTheTop + kSize.y / 2});
    options->AddComponent<platform::ui::Image>()->SetColor(kPanelColor);
    auto* group = options->AddComponent<platform::ui::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    button->playerOptionsPanel = Ref<platform::ui::CanvasGroup>(group);
    button->followingInfoText = Label("FollowingInfo", options, {36, 9}, {0, 9});
    button->followingInfoText->SetWrapLines(true);
    ClickButton("Follow", options, {34, 6.5f}, {0, 0}, "Follow", button,
                &ConnectedPlayerButton::OnFollowPlayer);
    Entity* lead = ClickButton("Lead", options, {34, 6.5f}, {0, -9}, ConnectedPlayerButton::kLeadText, button,
                               &ConnectedPlayerButton::OnClickLeadButton);
    button->leadButton = Ref<Entity>(lead);
    button->leadButtonText =
        Ref<platform::ui::Text>(kit::Builder::LabelOf(*lead->GetComponent<platform::ui::Button>()));
    return options;
}

ConnectedPlayerButton* AddPlayerButton(ActivePlayerUIPanel* panel, Entity* list, int index) {
    Entity* object = Element(ConnectedPlayerButton::kFreeName, list, {7, 7},
                             {kPlayerButtonPitch * static_cast<float>(1 - index), kPictureY});
    auto* button = object->AddComponent<ConnectedPlayerButton>();
    // The picture's round frame is what the pointer hits to open the player's options.
    auto* frame = object->AddComponent<platform::ui::EllipseShape>();
    frame->SetColor(kButtonColor);
    object->AddComponent<platform::ui::Button>()->onClick.Add(
        [panel = Ref<ActivePlayerUIPanel>(panel), self = Ref<ConnectedPlayerButton>(button)] {
            if (panel && self) {
                panel->OnPlayerIconClicked(self.Get());
            }
        },
        button);
    auto* picture = Element("Picture", object, {6, 6})->AddComponent<platform::ui::RectangleShape>();
    picture->cornerRadius = 3;
    picture->SetRaycastTarget(false);
    picture->SetMaterial(std::make_shared<platform::Material>("UI/RoundedPicture"));
    button->playerProfileImage = Ref<platform::ui::RectangleShape>(picture);
    // The picture of a player without one of their own, shared by every button.
    static const auto defaultPicture = std::make_shared<platform::Texture>(1, 1);
    button->defaultAvatarImage = defaultPicture;
    // A long name breaks onto a second line rather than run into the next player's.
    button->playerNameText = Label("Name", object, {kPlayerButtonPitch - 1, 4}, {0, kNameY - kPictureY});
    button->playerNameText->SetWrapLines(true);
    // The mark on the picture's edge says that the player follows somebody; whom, their options say.
    button->followingIndicator = Ref<Entity>(Element("FollowingIndicator", object, {2.5f, 2.5f}, {3, 3}));
    button->followingIndicator->AddComponent<platform::ui::EllipseShape>()->SetRaycastTarget(false);
    AddPlayerOptions(button, object);
    button->ResetButton();
    object->SetActive(false);
    return button;
}

// The room controller's invite flow, for the invite button.
void LaunchInviteFlow() {
    if (MultiplayerPhotonOculusController* rooms = MultiplayerPhotonOculusController::Instance()) {
        rooms->LaunchInviteFlow();
    }
}

// The invitation list: its heading (the panel's title), the rows' content and the line that says
// nobody can be invited.
Entity* AddInvitationList(Entity* panel, SecondaryQuickMenuBehaviour* menu,
                          TesselInvitationsController* invitations) {
    Entity* list = Element("InviteList", panel, {kPanelWidth, 72});
    auto* group = list->AddComponent<platform::ui::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    menu->multiplayerInviteList = Ref<platform::ui::CanvasGroup>(group);
    Ref<platform::ui::Text> title =
        Label("PanelTitle", list, {kLeftWidth, 5.5f}, {kLeftX, 36 - 11.5f + kTitleY},
              SecondaryQuickMenuBehaviour::InviteFriendsTitle, kit::TextRole::Label, TextAnchor::MiddleLeft);
    title->entity()->AddComponent<platform::ui::CanvasGroup>();
    menu->panelTitle = title;
    Ref<platform::ui::Text> description = Label("PanelDescription", list, {90, 5}, {0, 26});
    description->entity()->AddComponent<platform::ui::CanvasGroup>()->SetAlpha(0.0f);
    menu->panelDescription = description;
    // Three rows fit; the line that says nobody can be invited shows only while there are none.
    Entity* content = Element("InvitableUsers", list, {94, 55}, {0, -4});
    auto* rows = content->AddComponent<platform::ui::VerticalLayoutGroup>();
    rows->childAlignment = TextAnchor::UpperCenter;
    rows->spacing = 2;
    rows->childForceExpandHeight = false;
    rows->childControlHeight = false;
    if (invitations) {
        invitations->m_InvitableUsersContentTransform = Ref<Entity>(content);
    }
    menu->multiplayerPanelInfo = Label("MultiplayerPanelInfo", list, {90, 9}, {0, -30},
                                       "None of your friends can be invited right now.");
    menu->multiplayerPanelInfo->SetWrapLines(true);
    return list;
}

}  // namespace

Entity* BuildInvitableUserEntry() {
    Entity* row = Element("InvitableUserEntry", nullptr, {kInvitationRowWidth, kInvitationRowHeight});
    auto* entry = row->AddComponent<InvitationListEntry>();
    auto words = [row](const char* name, glm::vec2 size, glm::vec2 at, kit::TextRole role) {
        platform::ui::Text* text = kPanelKit.Label(name, row, "", size, at, role);
        text->SetAlignment(TextAnchor::MiddleLeft);
        return Ref<platform::ui::Text>(text);
    };
    entry->playerName = words("Name", {48, 9}, {-9, 4}, kit::TextRole::Label);
    entry->playerActivityStatus = words("Presence", {48, 8}, {-9, -4.5f}, kit::TextRole::Small);
    auto* picture = Element("Picture", row, {12, 12}, {-40, 0})->AddComponent<platform::ui::RectangleShape>();
    picture->cornerRadius = 6;
    picture->SetRaycastTarget(false);
    picture->SetMaterial(std::make_shared<platform::Material>("UI/RoundedPicture"));
    entry->playerProfileImage = Ref<platform::ui::RectangleShape>(picture);
    // The picture of a friend without one of their own, shared by every row.
    static const auto defaultPicture = std::make_shared<platform::Texture>(1, 1);
    entry->defaultAvatarImage = defaultPicture;
    // The button's longer words ("Invite to Tessel", "Sent Invite!") take two lines.
    platform::ui::Button* invite =
        kPanelKit.TextButton("InviteButton", row, InvitationListEntry::PlayerReadyForInvite, {30, 15},
                             {32, 0}, kit::TextRole::Small);
    kit::Builder::LabelOf(*invite)->SetWrapLines(true);
    entry->invitePlayerButton = Ref<platform::ui::Button>(invite);
    return row;
}

FollowModeController* AddFollowMode(Entity* parent, int standardLayerMask) {
    auto* follow = Entity::Create("FollowMode", parent)->AddComponent<FollowModeController>();
    follow->m_StandardLayerMask = standardLayerMask;
    return follow;
}

ActivePlayerUIPanel* AddPlayersPanel(Entity* parent, int playerButtons) {
    Entity* root = Element("PlayersPanel", parent, {kPanelWidth, SecondaryQuickMenuBehaviour::kSmallHeight});
    auto* panel = root->AddComponent<ActivePlayerUIPanel>();
    // Made before the players' buttons, so that a player's options open over it.
    panel->inviteFriendsTitle =
        Label("InviteFriendsTitle", root, {kLeftWidth, 5.5f}, {kLeftX, kTitleY},
              ActivePlayerUIPanel::kInviteFriends, kit::TextRole::Label, TextAnchor::MiddleLeft);
    panel->connectedRoomText = Label("ConnectedRoomText", root, {kLeftWidth, 7}, {kLeftX, kRoomTextY}, "",
                                     kit::TextRole::Small, TextAnchor::MiddleLeft);
    // The list's place under the title: its horizontal position (0, or one pitch to the right to
    // bring a single player to the middle) counts from the middle of the panel's left part.
    Entity* list = Element("PlayerList", root, {3 * kPlayerButtonPitch, 16});
    auto* listRect = list->GetComponent<platform::ui::RectTransform>();
    const float listAnchor = (kLeftX + kPanelWidth / 2) / kPanelWidth;
    listRect->SetAnchors({listAnchor, 0.5f}, {listAnchor, 0.5f});
    listRect->SetAnchoredPosition({0, 0});
    panel->playerListTransform = Ref<platform::ui::RectTransform>(listRect);
    const float buttonPitch = kPanelButtonSize.y + 1;
    platform::ui::Button* open =
        FaceButton("MultiplayerButton", root, kPanelButtonSize, {kPanelButtonX, buttonPitch}, "Friends");
    panel->multiplayerButton = Ref<Entity>(open->entity());
    platform::ui::Button* invite =
        FaceButton("InviteButton", root, kPanelButtonSize, {kPanelButtonX, 0}, "Invite");
    invite->onClick.Add(&LaunchInviteFlow);
    panel->inviteBtn = Ref<Entity>(invite->entity());
    panel->disconnectButton =
        Ref<Entity>(ClickButton("DisconnectButton", root, kPanelButtonSize, {kPanelButtonX, -buttonPitch},
                                "Disconnect", panel, &ActivePlayerUIPanel::OnDisconnectClicked));
    for (int i = 0; i < playerButtons; ++i) {
        panel->allPlayerButtons.emplace_back(AddPlayerButton(panel, list, i));
    }
    panel->OnRoomUpdate();
    return panel;
}

SecondaryQuickMenuBehaviour* AddMultiplayerPanel(Entity* quickMenu,
                                                 TesselInvitationsController* invitations) {
    Entity* root =
        Element("MultiplayerPanel", quickMenu, {kPanelWidth, SecondaryQuickMenuBehaviour::kLargeHeight});
    // Over the quick menu's rings, facing the user as they do: its bottom edge stays just above
    // theirs, and the open list grows upwards, towards the eyes. The menu's units are millimetres.
    root->SetLocalPosition({0.0f, kAboveTheRings, 0.0f});
    root->SetLocalScale(glm::vec3(kPanelUnitMetres * 1000.0f));
    kit::MarkReadingDistance(*root, kPanelReadingMetres);
    root->GetComponent<platform::ui::RectTransform>()->SetPivot({0.5f, 0.0f});
    root->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    root->AddComponent<platform::pointerkit::KitGraphicRaycaster>();
    auto* container = root->AddComponent<platform::ui::CanvasGroup>();
    auto* menu = root->AddComponent<SecondaryQuickMenuBehaviour>();
    menu->multiplayerContainer = Ref<platform::ui::CanvasGroup>(container);

    // The backdrop grows up from the bottom edge between the two states.
    Entity* backdrop = Element("SecondaryPanel", root, {0, SecondaryQuickMenuBehaviour::kSmallHeight});
    auto* backdropRect = backdrop->GetComponent<platform::ui::RectTransform>();
    backdropRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    backdropRect->SetPivot({0.5f, 0.0f});
    backdropRect->SetAnchoredPosition({0, 0});
    backdrop->AddComponent<platform::ui::Image>()->SetColor(kPanelColor);
    menu->secondaryPanel = Ref<platform::ui::RectTransform>(backdropRect);

    ActivePlayerUIPanel* players = AddPlayersPanel(root);
    auto* playersRect = players->entity()->GetComponent<platform::ui::RectTransform>();
    playersRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    playersRect->SetAnchoredPosition({0, SecondaryQuickMenuBehaviour::kSmallHeight / 2});
    menu->playerConnectedPanel =
        Ref<platform::ui::CanvasGroup>(players->entity()->AddComponent<platform::ui::CanvasGroup>());
    Entity* open = players->multiplayerButton.Get();
    menu->multiplayerButton = Ref<platform::ui::CanvasGroup>(open->AddComponent<platform::ui::CanvasGroup>());
    open->GetComponent<platform::ui::Button>()->onClick.Add(
        menu, &SecondaryQuickMenuBehaviour::OpenMultiplayerMenu);

    Entity* list = AddInvitationList(root, menu, invitations);
    auto* listRect = list->GetComponent<platform::ui::RectTransform>();
    listRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    listRect->SetAnchoredPosition({0, SecondaryQuickMenuBehaviour::kLargeHeight / 2});
    return menu;
}

}  // namespace tessel

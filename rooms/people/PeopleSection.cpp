#include "rooms/people/PeopleSection.h"

#include <memory>
#include <string>

#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"
#include "rooms/people/ActivePlayerUIPanel.h"
#include "rooms/people/ConnectedPlayerButton.h"
#include "rooms/people/FollowModeController.h"

namespace tessel {

namespace {

using platform::Entity;
using platform::Ref;

Entity* Element(const std::string& name, Entity* parent, glm::vec2 size, glm::vec2 at = {0, 0}) {
    Entity* object = Entity::Create(name, parent);
    auto* rect = object->AddComponent<platform::ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return object;
}

Ref<platform::ui::Text> Label(const std::string& name, Entity* parent, glm::vec2 size, glm::vec2 at,
                              const std::string& text = "") {
    auto* label = Element(name, parent, size, at)->AddComponent<platform::ui::Text>();
    label->SetText(text);
    return Ref<platform::ui::Text>(label);
}

// A button with its label; clicks run `onClick` on `owner`.
template <typename T>
Entity* ClickButton(const std::string& name, Entity* parent, glm::vec2 at, const std::string& text, T* owner,
                    void (T::*onClick)()) {
    Entity* object = Element(name, parent, {60, 12}, at);
    object->AddComponent<platform::ui::Button>()->onClick.Add(owner, onClick);
    Label("Label", object, {60, 12}, {0, 0}, text);
    return object;
}

ConnectedPlayerButton* AddPlayerButton(ActivePlayerUIPanel* panel, Entity* list, int index) {
    Entity* object = Element(ConnectedPlayerButton::kFreeName, list, {18, 18}, {-20.0f + 20.0f * index, 0});
    auto* button = object->AddComponent<ConnectedPlayerButton>();
    object->AddComponent<platform::ui::Button>()->onClick.Add(
        [panel = Ref<ActivePlayerUIPanel>(panel), self = Ref<ConnectedPlayerButton>(button)] {
            if (panel && self) {
                panel->OnPlayerIconClicked(self.Get());
            }
        },
        button);
    auto* picture = Element("Picture", object, {16, 16})->AddComponent<platform::ui::RectangleShape>();
    picture->cornerRadius = 8;
    picture->SetMaterial(std::make_shared<platform::Material>("UI/RoundedPicture"));
    button->playerProfileImage = Ref<platform::ui::RectangleShape>(picture);
    // The picture of a player without one of their own, shared by every button.
    static const auto defaultPicture = std::make_shared<platform::Texture>(1, 1);
    button->defaultAvatarImage = defaultPicture;
    button->playerNameText = Label("Name", object, {40, 5}, {0, -11});
    button->followingIndicator = Ref<Entity>(Element("FollowingIndicator", object, {6, 6}, {8, 8}));
    button->followingInfoText = Label("FollowingInfo", object, {40, 8}, {0, 14});
    Entity* options = Element("Options", object, {40, 30}, {0, 26});
    auto* group = options->AddComponent<platform::ui::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    button->playerOptionsPanel = Ref<platform::ui::CanvasGroup>(group);
    ClickButton("Follow", options, {0, 7}, "Follow", button, &ConnectedPlayerButton::OnFollowPlayer);
    Entity* lead = ClickButton("Lead", options, {0, -7}, ConnectedPlayerButton::kLeadText, button,
                               &ConnectedPlayerButton::OnClickLeadButton);
    button->leadButton = Ref<Entity>(lead);
    button->leadButtonText = Ref<platform::ui::Text>(lead->GetComponentInChildren<platform::ui::Text>());
    button->ResetButton();
    object->SetActive(false);
    return button;
}

}  // namespace

FollowModeController* AddFollowMode(Entity* parent, int standardLayerMask) {
    auto* follow = Entity::Create("FollowMode", parent)->AddComponent<FollowModeController>();
    follow->m_StandardLayerMask = standardLayerMask;
    return follow;
}

ActivePlayerUIPanel* AddPlayersPanel(Entity* parent, int playerButtons) {
    Entity* root = Element("PlayersPanel", parent, {80, 23});
    auto* panel = root->AddComponent<ActivePlayerUIPanel>();
    Entity* list = Element("PlayerList", root, {60, 18});
    panel->playerListTransform =
        Ref<platform::ui::RectTransform>(list->GetComponent<platform::ui::RectTransform>());
    panel->inviteFriendsTitle =
        Label("InviteFriendsTitle", root, {60, 5}, {0, 10}, ActivePlayerUIPanel::kInviteFriends);
    panel->connectedRoomText = Label("ConnectedRoomText", root, {60, 6}, {0, -14});
    panel->multiplayerButton = Ref<Entity>(Element("MultiplayerButton", root, {12, 12}, {34, 0}));
    panel->inviteBtn = Ref<Entity>(Element("InviteButton", root, {12, 12}, {34, 10}));
    panel->disconnectButton = Ref<Entity>(ClickButton("DisconnectButton", root, {34, -10}, "Disconnect",
                                                      panel, &ActivePlayerUIPanel::OnDisconnectClicked));
    for (int i = 0; i < playerButtons; ++i) {
        panel->allPlayerButtons.emplace_back(AddPlayerButton(panel, list, i));
    }
    panel->OnRoomUpdate();
    return panel;
}

}  // namespace tessel

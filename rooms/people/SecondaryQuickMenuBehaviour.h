#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/text/EnumNames.h"

namespace platform::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace tessel {

struct SecondaryQuickMenuView;

// The quick menu's multiplayer panel, titled "Invite Friends": small with the players panel and the
// button that opens the invitation list, or large with the list open. While the quick menu is open a
// routine refreshes the list every 3 seconds, as long as it is open and the internet is reachable.
class SecondaryQuickMenuBehaviour : public SceneSingleton<SecondaryQuickMenuBehaviour> {
public:
    enum class MenuState : int32_t { MultiPlayerReady = 0, MultiPlayerBrowsing = 1 };

    static constexpr const char* InviteFriendsTitle = "Invite Friends";
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kSmallHeight = 23.0f;
    static constexpr float kLargeHeight = 72.0f;
    static constexpr double kPollSeconds = 3.0;
    static constexpr const char* kStatusRoutine = "MenuStatusLoop";

    MenuState currentState = MenuState::MultiPlayerReady;
    // Scene-set.
    platform::Ref<platform::ui::CanvasGroup> multiplayerContainer;
    platform::Ref<platform::ui::CanvasGroup> multiplayerButton;
    platform::Ref<platform::ui::CanvasGroup> multiplayerInviteList;
    platform::Ref<platform::ui::CanvasGroup> playerConnectedPanel;
    platform::Ref<platform::ui::RectTransform> secondaryPanel;
    platform::Ref<platform::ui::Text> panelTitle;
    platform::Ref<platform::ui::Text> panelDescription;
    // The line under the invitation list that says nobody can be invited: shown while the list is
    // empty, hidden while it has rows.
    platform::Ref<platform::ui::Text> multiplayerPanelInfo;

    platform::Ref<platform::ui::CanvasGroup> _panelTitleCanvasGroup;
    platform::Ref<platform::ui::CanvasGroup> _panelDescriptionCanvasGroup;
    bool _lastConnectionStatus = false;  // not used
    // The 3 s wait between two passes of the status routine, one for all passes.
    platform::WaitForSeconds pollingDelay{kPollSeconds};
    // True from opening the invitation list until the panel is small again.
    bool IsBrowsingPlayerList = false;

    // The open button of the invitation list.
    void OpenMultiplayerMenu();
    // A value outside the enumeration is logged and changes nothing.
    void ChangeMenuState(MenuState value);
    void StartMenuStatusLoop();
    void StopMenuStatusLoop();
    void ConfigureNormalPanel(const std::string& title, const std::string& description);
    void ConfigureLargePanel(const std::string& title, const std::string& description);
    void ConfigurePanelText(const std::string& title, const std::string& description, bool descriptionShown,
                            bool titleShown);
    void ConfigureMultiplayerPanel(bool open);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine MenuStatus();
    void RefreshInvitableUsers();

    std::shared_ptr<SecondaryQuickMenuView> m_View;
    SeamInstall<SecondaryQuickMenuView> m_Install{*this};
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::SecondaryQuickMenuBehaviour::MenuState> {
    using E = tessel::SecondaryQuickMenuBehaviour::MenuState;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::MultiPlayerReady, "MultiPlayerReady"},
        {E::MultiPlayerBrowsing, "MultiPlayerBrowsing"},
    };
};

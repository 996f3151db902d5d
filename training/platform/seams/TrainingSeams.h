#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/seams/AppSeams.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/PerDevice.h"
#include "platform/math/Color.h"
#include "platform/text/EnumNames.h"
#include "training/platform/rig/DeviceFamily.h"

namespace platform {
class AnimatorController;
class Entity;
}  // namespace platform

namespace Mindloft::UI {
class InteractiveTextField;
struct ZhChar;
}  // namespace Mindloft::UI

namespace tessel {

// Loads the programme's scenes beside the current one and announces each finished load with
// (loader, name of the scene now active, name of the scene active before).
class ISceneLoader {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("SceneLoader");

    virtual ~ISceneLoader() = default;
    virtual void Load(const std::string& sceneName, bool unloadCurrentScene) = 0;
    virtual platform::Event<ISceneLoader*, std::string, std::string>& LoadEnd() = 0;
};

// The controller buttons the session controllers listen to; each event carries its sender.
class IInputEvents {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("InputSystem");

    virtual ~IInputEvents() = default;
    virtual platform::Event<platform::Object*>& MenuPressed() = 0;
    virtual platform::Event<platform::Object*>& SystemPressed() = 0;
};

// The programme's stored backend tokens ("accessToken", "refreshToken", "clientToken").
class ITokenStore {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("UserSessionManager");

    static constexpr const char* kAccessToken = "accessToken";
    static constexpr const char* kRefreshToken = "refreshToken";
    static constexpr const char* kClientToken = "clientToken";

    virtual ~ITokenStore() = default;
    // The stored value, or none.
    virtual std::optional<std::string> GetToken(const std::string& key) const = 0;
    virtual void SetToken(const std::string& key, const std::string& value) = 0;
    virtual void DeleteToken(const std::string& key) = 0;
    virtual void DeleteAllTokens() = 0;
};

// The programme's message dialog, as the user session needs it: the default error text, one
// positive button "BUTTON_RETRY" that calls back, then shown. The two builder calls return the dialog
// so that they chain.
class IRetryDialog {
public:
    virtual ~IRetryDialog() = default;
    virtual IRetryDialog& WithDefaultError() = 0;
    virtual IRetryDialog& WithRetryButton(std::function<void()> onRetry) = 0;
    virtual void Show() = 0;
};

// The signed-in user's session: ending it deletes the stored user data and tells the flow.
class IUserSession {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("UserSessionManager");

    virtual ~IUserSession() = default;
    virtual void EndSession() = 0;
};

class IPlatformInfo {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("PlatformManager");

    virtual ~IPlatformInfo() = default;
    virtual DeviceFamily Family() const = 0;
};

// The programme's player rig.
class IPlayerRig {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("Player");

    virtual ~IPlayerRig() = default;
    virtual void Enable(bool enable) = 0;
    virtual platform::Entity* MainCamera() const = 0;
};

class IPointerSwitch {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("ControllerManager");

    virtual ~IPointerSwitch() = default;
    virtual void EnablePointer(bool enable) = 0;
};

class IMusicPlayer {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("AudioManager");

    virtual ~IMusicPlayer() = default;
    // Plays the music that belongs to a scene name.
    virtual void PlayMusic(const std::string& sceneName) = 0;
};

// The programme's themes: switching them, and the colours of the current one.
class IThemeSwitcher {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("ThemeManager");

    virtual ~IThemeSwitcher() = default;
    virtual void SetDefaultTheme() = 0;
    virtual void SetTheme(const std::string& themeName) = 0;
    // The current theme's primary colour; none when no theme can be loaded.
    virtual std::optional<platform::Color> PrimaryColor() = 0;
};

// The guide robot of the training rooms.
class IGuideRobot {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("Robot");

    // Called once when the robot arrives, with the robot and the reached position.
    using OnPositionReached = std::function<void(IGuideRobot* robot, glm::vec3 position)>;

    virtual ~IGuideRobot() = default;
    // Loading animation on, then to the loading point. A later move replaces a callback not yet called.
    virtual void MoveToLoadingPoint(OnPositionReached callback) = 0;
    // Loading animation off, then back to the idle point.
    virtual void MoveToIdlePoint(OnPositionReached callback) = 0;
    // Switches the loading animation; while a game's animation controller is installed, off does nothing.
    virtual void Loading(bool loading) = 0;
    // Installs an animation controller on the robot's animator (a game's own, while the game runs).
    virtual void SetAnimatorController(std::shared_ptr<const platform::AnimatorController> controller) = 0;
};

// The registration form's date of birth: three text fields in the order the user reads them, and
// which of them holds the day, the month and the year. The fields' editing events reach the
// registration screen's date handlers while the input is enabled.
class IDateInput {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("InputDate");

    virtual ~IDateInput() = default;
    // Sets the fields up for the current locale (true) or takes their handlers away (false).
    virtual void Enable(bool enable) {
        (void)enable;
        AnsweredAsAbsent(this, __func__);
    }
    virtual Mindloft::UI::InteractiveTextField* InputDay() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    virtual Mindloft::UI::InteractiveTextField* InputMonth() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    virtual Mindloft::UI::InteractiveTextField* InputYear() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    // The leftmost field.
    virtual Mindloft::UI::InteractiveTextField* FirstField() const {
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
    // The field right of `field`; none for the last one.
    virtual Mindloft::UI::InteractiveTextField* GetNextField(
        const Mindloft::UI::InteractiveTextField* field) const {
        (void)field;
        AnsweredAsAbsent(this, __func__);
        return nullptr;
    }
};

// The Chinese candidate strip beside the keyboard: it collects the pinyin letters typed into a field
// and offers the characters for them; choosing one raises CharSelected, and the keyboard replaces the
// typed letters with the character.
class IKeyboardExtension {
public:
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("ChineseKeyboardExtension");

    virtual ~IKeyboardExtension() = default;
    virtual void Show() { AnsweredAsAbsent(this, __func__); }
    virtual void Hide() { AnsweredAsAbsent(this, __func__); }
    virtual bool IsShown() const {
        AnsweredAsAbsent(this, __func__);
        return false;
    }
    // A key's label typed into the field.
    virtual void SetText(const std::string& label) {
        (void)label;
        AnsweredAsAbsent(this, __func__);
    }
    // Drops the last pinyin letter.
    virtual void RemoveChar() { AnsweredAsAbsent(this, __func__); }
    virtual platform::Event<const Mindloft::UI::ZhChar&>& CharSelected() {
        AnsweredAsAbsent(this, __func__);
        return m_NoCharSelected;
    }

private:
    platform::Event<const Mindloft::UI::ZhChar&> m_NoCharSelected;
};

// A text widget that shows one text.
class ILabelText {
public:
    virtual ~ILabelText() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual const std::string& Text() const = 0;
};

// A themed graphic that takes one of the theme's colour styles by name ("Pressed", "Hover", ...).
class IStyledGraphic {
public:
    virtual ~IStyledGraphic() = default;
    virtual void ApplyColorStyle(const std::string& styleName) = 0;
};

// A service another part of the programme provides: its view as installed on the current device
// (through SeamInstall, see app/seams/AppSeams.h), or null when it is not there.
template <typename T>
struct TrainingService {
    T* Get() const { return Seam<T>::Find(); }
};

// Where the training code finds the services that other parts of the programme provide, per device.
// A provider installs itself when it wakes and its view goes with it; an empty entry means the
// service is not there (the caller then does without it).
struct TrainingSeams {
    static inline TrainingService<ISceneLoader> SceneLoader;
    static inline TrainingService<IInputEvents> Input;
    static inline TrainingService<ITokenStore> TokenStore;
    static inline TrainingService<IPlatformInfo> Platform;
    static inline TrainingService<IPlayerRig> Player;
    static inline TrainingService<IPointerSwitch> Pointer;
    static inline TrainingService<IMusicPlayer> Music;
    static inline TrainingService<IThemeSwitcher> Themes;
    static inline TrainingService<IGuideRobot> Robot;
    static inline TrainingService<IUserSession> UserSession;

    // The registered token store, or one over the device's protected store.
    static ITokenStore& Tokens();
    // The registered platform's family; Unknown without one.
    static DeviceFamily Family();
    // The current theme's primary colour; white without a theme service or a theme.
    static platform::Color ThemePrimaryColor();
};

}  // namespace tessel

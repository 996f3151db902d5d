#pragma once

#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/Language.h"
#include "training/platform/localization/LocaleConfig.h"
#include "training/platform/screens/Tab.h"
#include "training/platform/ui/GenericButton.h"

namespace tessel {

// The music and sound-effect volumes, the language (stepped through the locales the backend offers and
// sent to the backend before it changes), signing out, and a quit button for builds that allow it.
class SettingsTab : public Tab {
public:
    // Set in the scene.
    platform::Ref<platform::ui::Slider> _musicVolumeSlider;
    platform::Ref<platform::ui::Slider> _SFXVolumeSlider;
    platform::Ref<platform::ui::Text> _labelLanguage;
    platform::Ref<Mindloft::UI::GenericButton> _buttonQuit;

    void Enable(bool enable) override;
    void EnableQuit(bool enable);

    // Bound to the tab's controls.
    void UI_MusicButtonMinus_Click() { StepMusic(-1); }
    void UI_MusicButtonPlus_Click() { StepMusic(1); }
    void UI_UpdateMusicVolume();
    void UI_SFXButtonMinus_Click() { StepSfx(-1); }
    void UI_SFXButtonPlus_Click() { StepSfx(1); }
    void UI_UpdateSFXVolume();
    void UI_LanguageButtonBack_Click() { StepLanguage(-1); }
    void UI_LanguageButtonNext_Click() { StepLanguage(1); }
    void UI_ButtonLogout_Click();
    void UI_ButtonQuit_Click();

    bool HasLanguages() const { return _languages.has_value(); }
    // The locales the language buttons step through; none until the languages are loaded.
    const std::optional<std::vector<Mindloft::Localization::LocaleConfig*>>& ActiveLocales() const {
        return _activeLocales;
    }

    // A stored level from 0 to 1 as a slider's value.
    static float SliderValueOf(const platform::ui::Slider& slider, float level);
    // A slider's value as a level from 0 to 1.
    static float LevelOf(const platform::ui::Slider& slider);

private:
    void StepMusic(int direction);
    void StepSfx(int direction);
    static void Step(platform::ui::Slider* slider, int direction);
    void ShowStoredVolumes();
    void StepLanguage(int direction);
    void LoadLanguages();
    void OnLanguages(const Mindloft::REST::RestService::RequestPtr& request,
                     const std::optional<std::vector<Mindloft::REST::Data::Language>>& languages);
    void ChangeLanguage(Mindloft::Localization::LocaleConfig* locale);
    void OnLanguageChanged(const Mindloft::REST::RestService::RequestPtr& request,
                           Mindloft::Localization::LocaleConfig* locale);
    void ShowLanguageName();
    int CurrentLocalePosition() const;

    std::optional<std::vector<Mindloft::REST::Data::Language>> _languages;
    std::optional<std::vector<Mindloft::Localization::LocaleConfig*>> _activeLocales;
};

}  // namespace tessel

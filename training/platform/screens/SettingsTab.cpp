/*
 * Drives a settings screen with two volume sliders, a language switch, logout and quit. A volume
 * change goes straight to the audio manager, if there is one, and to the settings store. Languages
 * go through the REST service: showing the tab requests the list until one has arrived, and only
 * then can the user step through the active locales. A step sends the chosen locale to the server
 * first, and the local locale follows only after a successful response.
 */
#include "training/platform/screens/SettingsTab.h"

#include "platform/core/Entity.h"
#include "platform/services/DeviceServices.h"
#include "platform/storage/SettingsStore.h"
#include "training/platform/audio/AudioManager.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocaleSettings.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

using Mindloft::Audio::AudioManager;
using Mindloft::Localization::LocaleConfig;
using Mindloft::Localization::LocaleManager;
using Mindloft::Localization::LocaleSettings;
using Mindloft::REST::RestService;
namespace Data = Mindloft::REST::Data;
namespace Keys = Mindloft::LocalizationKeys;

void SettingsTab::Enable(bool enable) {
    Tab::Enable(enable);
    if (enable) {
        ShowStoredVolumes();
    }
    // On a showing without a list the name is left alone here; OnLanguages writes it when the list
    // arrives.
    if (!enable || _languages) {
        ShowLanguageName();
    }
    // A failed list is asked for again at the next showing.
    if (enable && !_languages) {
        LoadLanguages();
    }
}

void SettingsTab::EnableQuit(bool enable) {
    if (_buttonQuit) {
        _buttonQuit->Enable(enable);
    }
}

// Maps a level from 0 to 1 onto the slider's own range: on a slider from 0 to 10, level 0.7 stands
// at 7. LevelOf is the reverse.
float SettingsTab::SliderValueOf(const platform::ui::Slider& slider, float level) {
    return slider.MinValue() + level * (slider.MaxValue() - slider.MinValue());
}

float SettingsTab::LevelOf(const platform::ui::Slider& slider) {
    const float range = slider.MaxValue() - slider.MinValue();
    // A slider with no range would divide by zero, so it counts as full level.
    return range > 0 ? (slider.Value() - slider.MinValue()) / range : 1.0f;
}

// The audio manager applies the stored levels when it starts; the sliders show the same levels, so
// the first press moves on from what the user hears.
void SettingsTab::ShowStoredVolumes() {
    const platform::SettingsStore& settings = platform::SettingsStore::Current();
    const std::pair<platform::ui::Slider*, const char*> sliders[] = {
        {_musicVolumeSlider.Get(), AudioManager::kMusicVolumeKey},
        {_SFXVolumeSlider.Get(), AudioManager::kSfxVolumeKey},
    };
    for (const auto& [slider, key] : sliders) {
        if (slider) {
            // Set without notifying, so that showing the tab does not pass for a change made by
            // the user. A level that was never stored shows as full.
            slider->SetValueWithoutNotify(SliderValueOf(*slider, settings.GetFloat(key, 1.0f)));
        }
    }
}

// Moves by one slider unit, not by a fixed share of the volume: on a range of 0 to 10 a press
// changes the level by 0.1.
void SettingsTab::Step(platform::ui::Slider* slider, int direction) {
    if (slider) {
        slider->SetValue(slider->Value() + static_cast<float>(direction));
    }
}

void SettingsTab::StepMusic(int direction) {
    Step(_musicVolumeSlider.Get(), direction);
    // Applies and stores the level directly, so a step does not rely on the slider having a
    // listener.
    UI_UpdateMusicVolume();
}

void SettingsTab::StepSfx(int direction) {
    Step(_SFXVolumeSlider.Get(), direction);
    UI_UpdateSFXVolume();
}

void SettingsTab::UI_UpdateMusicVolume() {
    if (!_musicVolumeSlider) {
        return;
    }
    const float level = LevelOf(*_musicVolumeSlider);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMusicVolume(level);
    }
    // Stored even when there is no audio manager, which reads the level from here when it starts.
    platform::SettingsStore::Current().SetFloat(AudioManager::kMusicVolumeKey, level);
}

void SettingsTab::UI_UpdateSFXVolume() {
    if (!_SFXVolumeSlider) {
        return;
    }
    const float level = LevelOf(*_SFXVolumeSlider);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetSfxVolume(level);
    }
    platform::SettingsStore::Current().SetFloat(AudioManager::kSfxVolumeKey, level);
}

void SettingsTab::LoadLanguages() {
    RestService* service = Service();
    if (!service) {
        ShowError();
        return;
    }
    ShowLoading();
    // The reply can arrive after the tab is gone, so the callback tests this reference before
    // using it.
    platform::Ref<SettingsTab> self(this);
    service->GetLanguages([self](const RestService::RequestPtr& request,
                                 const std::optional<std::vector<Data::Language>>& languages) {
        if (self) {
            self->OnLanguages(request, languages);
        }
    });
}

void SettingsTab::OnLanguages(const RestService::RequestPtr&,
                              const std::optional<std::vector<Data::Language>>& languages) {
    HideLoading();
    if (!languages) {
        // A failure that arrives after the user has left the tab is not shown.
        if (IsEnabled()) {
            ShowError();
        }
        return;
    }
    _languages = *languages;
    // Fetched once and kept for later steps. The choices come from these locales; the presence of
    // the language list marks the load as done.
    if (!_activeLocales) {
        _activeLocales = LocaleSettings::GetActiveLocales();
    }
    ShowLanguageName();
}

// Needs the active locales to be set. Gives -1 when none of them matches the current locale.
int SettingsTab::CurrentLocalePosition() const {
    const LocaleConfig& current = LocaleManager::Current();
    for (size_t i = 0; i < _activeLocales->size(); ++i) {
        const LocaleConfig* locale = (*_activeLocales)[i];
        if (locale && locale->ReferenceType == current.ReferenceType) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SettingsTab::StepLanguage(int direction) {
    if (!_activeLocales || _activeLocales->empty()) {
        return;
    }
    const int count = static_cast<int>(_activeLocales->size());
    int position = CurrentLocalePosition() + direction;
    // Wraps at both ends: with three locales, 2 + 1 goes to 0 and 0 - 1 goes to 2. With no match
    // the position starts at -1, so a step forward lands on the first locale and a step back on
    // the last.
    if (position < 0) {
        position = count - 1;
    } else if (position >= count) {
        position = 0;
    }
    ChangeLanguage((*_activeLocales)[static_cast<size_t>(position)]);
}

void SettingsTab::ChangeLanguage(LocaleConfig* locale) {
    RestService* service = Service();
    if (!locale || !service) {
        return;
    }
    ShowLoading();
    platform::Ref<SettingsTab> self(this);
    service->UpdateUser(
        *locale, [self, locale](const RestService::RequestPtr& request, const std::optional<Data::User>&) {
            if (self) {
                self->OnLanguageChanged(request, locale);
            }
        });
}

void SettingsTab::OnLanguageChanged(const RestService::RequestPtr& request, LocaleConfig* locale) {
    HideLoading();
    // Success is judged by the response alone; the user object in the reply is ignored. On failure
    // the current locale and the name shown stay as they were.
    if (!request || !request->Response || !request->Response->Success()) {
        ShowError();
        return;
    }
    LocaleManager::UpdateLocale(locale);
    ShowLanguageName();
}

void SettingsTab::ShowLanguageName() {
    if (_labelLanguage) {
        _labelLanguage->SetText(LocaleManager::Current().Language.Name);
    }
}

// The session ends only from the confirm handler. That handler captures nothing, so it does not
// depend on this tab still existing.
void SettingsTab::UI_ButtonLogout_Click() {
    if (!_dialog) {
        return;
    }
    _dialog->Clear()
        .WithMessage(LocaleManager::Localize(Keys::DIALOG_MESSAGE_LOGOUT))
        .WithConfirmButton([](Dialog*) {
            if (IUserSession* session = TrainingSeams::UserSession.Get()) {
                session->EndSession();
            }
        })
        .WithCancelButton(nullptr)
        .Enable(true);
}

void SettingsTab::UI_ButtonQuit_Click() {
    platform::services::SystemActions::Current().Quit();
}

}  // namespace tessel

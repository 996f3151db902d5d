#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "training/platform/localization/LocaleConfig.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::UI {

// Keeps the text widget on its object showing the text of one key in the current locale. A label that
// was hidden while the locale changed catches up when it is shown again.
class LocalizedLabel : public platform::Behaviour {
public:
    bool _useCaps = false;
    std::string _localizationKey;

    // (label, the text now shown), after every UpdateLabel.
    platform::Event<LocalizedLabel*, std::string> TextUpdated;

    void UpdateLabel();
    void ClearLabel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocaleChanged(const Localization::LocaleConfig& locale, int32_t updateNumber);

    tessel::ILabelText* _label = nullptr;
    platform::Ref<platform::Component> m_LabelComponent;
    int32_t _updateNumber = 0;
    platform::EventToken m_LocaleToken = 0;
};

}  // namespace Mindloft::UI

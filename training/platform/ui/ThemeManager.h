#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/ui/Theme.h"

namespace Mindloft {

// The programme's current theme, per device. Every change, also to the same theme again, counts
// UpdateNumber up and announces the theme to the themed components.
class ThemeManager {
public:
    static constexpr const char* THEME_RESOURCES_PATH_FORMAT = "Themes/{0}";
    static constexpr const char* THEME_DEFAULT_NAME = "default";

    using ThemePtr = std::shared_ptr<const UI::Theme>;

    // (current theme, update number)
    static inline platform::PerDevice<platform::Event<ThemePtr, int32_t>> ThemeChanged;

    // The current theme; the default one is made current on the first read. None when no theme can be
    // loaded.
    static ThemePtr Current();
    static int32_t UpdateNumber() { return _updateNumber.Get(); }

    // Makes a theme current; none changes nothing.
    static void SetTheme(ThemePtr theme);
    // The theme of that name, else the default one; nothing changes when neither exists.
    static void SetTheme(const std::string& name);
    static void SetDefaultTheme();
    // The theme of that name from the resources ("Themes/<name>"), else the default one, else none.
    static ThemePtr GetTheme(const std::string& name);

    // Offers the theme manager to the rest of the programme (locale changes, chart colours) on the
    // current device.
    static void Register();

private:
    class Switcher : public tessel::IThemeSwitcher {
    public:
        void SetDefaultTheme() override { ThemeManager::SetDefaultTheme(); }
        void SetTheme(const std::string& themeName) override { ThemeManager::SetTheme(themeName); }
        std::optional<platform::Color> PrimaryColor() override;
    };

    static void UpdateTheme(ThemePtr theme);

    static inline platform::PerDevice<ThemePtr> _currentTheme;
    static inline platform::PerDevice<int32_t> _updateNumber;
    static inline platform::PerDevice<std::shared_ptr<Switcher>> _switcher;
};

}  // namespace Mindloft

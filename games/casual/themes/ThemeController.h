#pragma once

#include <memory>
#include <vector>

#include "games/casual/themes/ThemePreset.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace tessel {

// Holds the casual games' current theme and tells every coloured element when it changes. One per
// device, made on first use from the themes collection, not a scene object.
//
// The current theme is never null while the collection has a theme; with an empty collection it is
// null and every colouring leaves its element as it is.
//
// Main thread only; events are raised synchronously inside the call.
class ThemeController : public std::enable_shared_from_this<ThemeController> {
public:
    static ThemeController& Instance();
    // The same instance, for listeners that must not outlive it (see Subscription).
    static std::shared_ptr<ThemeController> Shared();

    const ThemePresetPtr& CurrentTheme() const { return currentTheme; }
    // Stores the theme and raises ThemeChanged with it.
    void SetCurrentTheme(ThemePresetPtr theme);
    // Makes the current theme the player's selection.
    void SaveCurrentTheme();
    std::vector<ThemePresetPtr> GetThemes() const { return themes; }
    bool IsThemePurchased(const ThemePreset& theme) const;
    // Records the unlock, then raises ThemePurchased.
    void OnThemePurchased(const ThemePresetPtr& theme);

    platform::Event<ThemePresetPtr> ThemeChanged;
    platform::Event<ThemePresetPtr> ThemePurchased;

    // Forgets this device's instance, so the next Instance reads the collection and the selection again.
    static void Reset();

private:
    ThemeController();

    static inline platform::PerDevice<std::shared_ptr<ThemeController>> instance;

    std::vector<ThemePresetPtr> themes;
    ThemePresetPtr currentTheme;
};

}  // namespace tessel

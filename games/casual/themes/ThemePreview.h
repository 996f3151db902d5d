#pragma once

#include <vector>

#include "games/casual/progress/Subscription.h"
#include "games/casual/themes/ThemeController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {

// One tile of the theme panel: a few bricks and the board in the theme's colours, what is left of
// its price while it is locked, the advert mark of a theme priced in adverts, and check marks while
// it is the current theme. A click raises Click with the tile.
class ThemePreview : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Button> button;
    std::vector<platform::Ref<platform::ui::Image>> bricks;
    std::vector<platform::Ref<platform::ui::Image>> background;
    platform::Ref<platform::ui::Text> price;
    platform::Ref<platform::ui::Image> ads;
    std::vector<platform::Ref<platform::Entity>> checkMarks;
    // Optional: the theme's name, drawn on the panel (its own colours, not the theme's).
    platform::Ref<platform::ui::Text> themeName;

    platform::Event<ThemePreview*> Click;

    const ThemePresetPtr& Theme() const { return theme; }
    void SetTheme(ThemePresetPtr value);
    void Refresh();
    // Unlocked: free (a price below 1) or bought.
    static bool IsUnlocked(const ThemePreset& theme);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClick();

    ThemePresetPtr theme;
    Subscription<ThemeController, ThemePresetPtr> m_Changed;
    Subscription<ThemeController, ThemePresetPtr> m_Purchased;
};

}  // namespace tessel

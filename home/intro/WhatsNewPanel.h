#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
namespace ui {
class RectTransform;
}
}  // namespace platform

namespace tessel {

class FadingUiPanel;

// The novelties of the app's version, one page each, with a dot per page and arrows to page through
// them. It shows until it is first closed on this version; a new version shows it again.
class WhatsNewPanel : public platform::Behaviour, public WhatsNewView {
public:
    // One page of the panel (scene data).
    struct WhatsNewEntry {
        platform::SpritePtr _icon;
        std::string _title;
        std::string _description;
    };

    // The settings key of the version at which the panel was last closed.
    static constexpr const char* kLastVersionKey = "LastWhatsNewVersionString";
    // The horizontal distance between pages in the row's units.
    static constexpr float ElementSpacing = 565.0f;
    static constexpr float kPageSeconds = 0.2f;

    // Set in the scene.
    platform::Ref<platform::ui::RectTransform> root;
    std::string entryPrefab;
    std::string uiDot;
    platform::Ref<platform::Entity> uiDotRoot;
    platform::Color dotColor = platform::Color::White();
    platform::Color dotHighlight = platform::Color::White();
    platform::Ref<platform::Entity> rightButton;
    platform::Ref<platform::Entity> leftButton;
    std::vector<WhatsNewEntry> entries;

    int32_t _selectedIndex = 0;

    void OpenPanel();
    // WhatsNewView.
    bool IsShown() const override;
    void ClosePanel() override;
    void MoveNext();
    void MovePrev();
    void UpdatePanel();

protected:
    void Awake() override;
    void Start() override;

private:
    void BuildPage(const WhatsNewEntry& entry, int32_t index);
    void PlaceDot(platform::Entity* dot, int32_t index) const;
    void MoveRowTo(int32_t index);
    static std::string AppVersion();

    platform::Ref<FadingUiPanel> m_Fading;
    platform::Tween m_RowTween;
    SeamInstall<WhatsNewView> m_Install{*this};
};

}  // namespace tessel

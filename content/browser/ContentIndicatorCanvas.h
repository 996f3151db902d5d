#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class Canvas;
class GraphicRaycaster;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

// The small canvas over someone in a shared room that says what they watch, with a button to join
// them. Followers cannot click it: its raycaster is off while the local user follows a leader.
class ContentIndicatorCanvas : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Text> m_ContentName;
    platform::Ref<platform::ui::Text> m_PlayerName;
    platform::Ref<platform::ui::GraphicRaycaster> m_GraphicRaycaster;

    // Bound to the indicator's button.
    void OnClick();
    bool HasRecord() const { return m_HasRecord; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Reads the record from the creation datum; false when there is none to show.
    virtual bool ReadRecord() = 0;
    // " is watching", " is in photo".
    virtual const char* Activity() const = 0;
    virtual std::string ContentTitle() const = 0;
    virtual void Join() = 0;
    virtual std::vector<platform::Entity*>& List() = 0;

private:
    void ShowNothing();

    bool m_HasRecord = false;
};

}  // namespace tessel

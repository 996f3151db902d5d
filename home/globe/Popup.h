#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class Animator;
class Entity;
namespace ui {
class Canvas;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class ContinentMarker;

// The label that names the continent the user points at on the globe. Its animator plays the
// opening and closing behind the triggers "Open" and "Close" and the flag "PopupClosed".
class Popup : public platform::Behaviour {
public:
    enum class POPUPSTATE : int32_t { CLOSED = 0, OPEN = 1 };

    static constexpr const char* kOpenTrigger = "Open";
    static constexpr const char* kCloseTrigger = "Close";
    static constexpr const char* kClosedFlag = "PopupClosed";
    // The animator's flag is never cleared, so a relocation waits for the closing at most this long.
    static constexpr float kMaxCloseWaitSeconds = 1.0f;

    platform::Ref<platform::ui::Text> PopupLabel;
    platform::Ref<platform::Animator> Animations;
    platform::Ref<platform::ui::Canvas> Canvas;

    POPUPSTATE PopupState() const { return m_popupState; }
    void SetPopupState(POPUPSTATE state);
    void ChangeState(POPUPSTATE state) { SetPopupState(state); }
    bool CanMove() const { return m_CanMove; }
    void SetCanMove(bool canMove) { m_CanMove = canMove; }

    void RelocatePopup(ContinentMarker* marker);
    void ChangeText(const std::string& text);

protected:
    void Start() override;

private:
    void Apply();
    platform::Routine Relocate(platform::Ref<ContinentMarker> marker);
    bool ClosingPlayed() const;

    POPUPSTATE m_popupState = POPUPSTATE::CLOSED;
    bool m_CanMove = false;
    platform::Ref<platform::Entity> m_currentLocation;
    platform::Ref<ContinentMarker> m_currentMarker;
    std::string m_cityName;
};

}  // namespace tessel

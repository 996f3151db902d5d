#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace tessel {

// Steps back out of what the user has open in the home room, one thing per press of the back button
// (or its stand-in on the current headset): notices first, then panels, then media, and the quick
// menu last. Everything it closes is reached through the views the owners install.
class BackButtonController : public platform::Behaviour {
public:
    static constexpr const char* kNoticeActiveMessage =
        "Back button has no function while the no internet notification is active";
    // The headset whose second face button and menu button also step back.
    static constexpr int32_t kQuestHeadset = 8;

    // How a press arrived: the back button (A), or the menu button of the Quest (B).
    enum class Press { None, A, B };

    // This frame's press, if any.
    static Press ReadPress();
    // Walks the chain for one press; the first open state it meets is closed.
    void HandlePress(Press press);

protected:
    void Update() override;
    // After the input flags of the frame are set.
    int ExecutionOrder() const override { return -900; }

private:
    // Each step closes its state and returns true, or returns false when the state is not open.
    bool CloseOfflineNotice() const;
    bool LeaveFollowMode() const;
    bool CloseWhatsNew() const;
    bool CloseCarousel() const;
    bool ClosePhoto() const;
    // False to go on to the last step.
    bool StopVrVideo(Press press) const;
    void CloseLast() const;
};

}  // namespace tessel

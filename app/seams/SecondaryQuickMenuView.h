#pragma once

#include <cstdint>

namespace tessel {

// The quick menu's multiplayer panel, as the quick menu drives it (installed by the rooms subsystem's
// panel while it exists). States: 0 small with the players panel, 1 large with the invitation list.
struct SecondaryQuickMenuView {
    virtual ~SecondaryQuickMenuView() = default;
    virtual void ChangeMenuState(int32_t state) { (void)state; }
    // The quick menu opening and closing: the invitation list refreshes only while it is open.
    virtual void StartMenuStatusLoop() {}
    virtual void StopMenuStatusLoop() {}
    virtual bool IsBrowsingPlayerList() const { return false; }
};

}  // namespace tessel

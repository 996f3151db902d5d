#pragma once

// A small tree that breaks every seam rule once (see cmake/CheckSeams.cmake).

namespace tessel {

struct UndeclaredView {
    virtual ~UndeclaredView() = default;
};

struct ForgottenView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("Forgetful");
};

struct LandedView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::StandIn("Lander");
};

struct GhostView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("Ghost");
};

struct StrangerView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::Lasting("Owner");
};

struct WaitingView {
    static constexpr SeamStatus kSeamStatus = SeamStatus::StandIn("Later");
};

// Lasting, installed by Keeper and read in Reader.cpp.
struct GoodView {
    static constexpr SeamStatus kSeamStatus =
        SeamStatus::Lasting("Keeper");
};

}  // namespace tessel

#pragma once

#include <glm/glm.hpp>

#include "app/seams/AppSeams.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace Brightwarp::Navigation {

// Seam: installed by `PlayerFacade` (pet/entry/); the default means no experience runs. What the
// navigation views need of the pet experience: whether its local player is ready, and the jumps the
// rabbit's path finder inserts into a path (the facade forwards them into OnNavPathModified).
struct NavMeshPlayerView {
    static constexpr tessel::SeamStatus kSeamStatus = tessel::SeamStatus::Lasting("PlayerFacade");
    using NavPathModifiedDelegate = platform::Event<glm::vec3 /*startPos*/, glm::vec3 /*endPos*/>;

    // Raised per device; it lasts while no facade is installed, so listeners may subscribe early.
    static inline platform::PerDevice<NavPathModifiedDelegate> OnNavPathModified;

    virtual ~NavMeshPlayerView() = default;
    // The facade has a local player and reports it ready.
    virtual bool LocalPlayerIsReady() const {
        tessel::AnsweredAsAbsent(this, __func__);
        return false;
    }
};

}  // namespace Brightwarp::Navigation

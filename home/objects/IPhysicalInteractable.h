#pragma once

namespace tessel {

// An object that reacts to being looked at (the gaze ray) or pointed at.
class IPhysicalInteractable {
public:
    virtual ~IPhysicalInteractable() = default;
    virtual void OnLook() = 0;
    virtual void OnLookAway() = 0;
    virtual void OnPoint() = 0;
    virtual void OnReturnToNormal() = 0;
};

}  // namespace tessel

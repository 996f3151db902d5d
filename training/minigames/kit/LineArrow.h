#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace Mindloft::MiniGames {

// A line arrow between two anchors: shown (and updating its end points every frame) only while both
// anchors are set.
class LineArrow : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> _root;
    platform::Ref<platform::Entity> _startPoint;
    platform::Ref<platform::Entity> _endPoint;

    platform::Ref<platform::Entity> Owner;

    void SetAnchors(platform::Entity* start, platform::Entity* end);
    void SetStartAnchor(platform::Entity* start);
    void SetEndAnchor(platform::Entity* end);
    // No owner, no anchors, hidden.
    void Reset();

    platform::Entity* StartAnchor() const { return m_StartAnchor.Get(); }
    platform::Entity* EndAnchor() const { return m_EndAnchor.Get(); }

protected:
    void Update() override;

private:
    void Refresh();
    void UpdatePoints();

    platform::Ref<platform::Entity> m_StartAnchor;
    platform::Ref<platform::Entity> m_EndAnchor;
};

}  // namespace Mindloft::MiniGames

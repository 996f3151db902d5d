/*
 * Keeps the two ends of an arrow on two anchor entities. Anchor changes go through Refresh, which
 * decides whether the arrow shows, and Update then follows the anchors while it does.
 */
#include "training/minigames/kit/LineArrow.h"

#include "platform/core/Entity.h"

namespace Mindloft::MiniGames {

void LineArrow::SetAnchors(platform::Entity* start, platform::Entity* end) {
    m_StartAnchor = start;
    m_EndAnchor = end;
    Refresh();
}

void LineArrow::SetStartAnchor(platform::Entity* start) {
    m_StartAnchor = start;
    Refresh();
}

void LineArrow::SetEndAnchor(platform::Entity* end) {
    m_EndAnchor = end;
    Refresh();
}

void LineArrow::Reset() {
    Owner = nullptr;
    SetAnchors(nullptr, nullptr);
}

void LineArrow::Refresh() {
    const bool visible = m_StartAnchor && m_EndAnchor;
    SetEnabled(visible);
    if (_root) {
        _root->SetActive(visible);
    }
    // Comes after SetEnabled, since UpdatePoints returns early while disabled. The ends are thus
    // in place at once, without waiting for the next Update.
    UpdatePoints();
}

void LineArrow::Update() {
    UpdatePoints();
}

void LineArrow::UpdatePoints() {
    if (!Enabled()) {
        return;
    }
    if (_startPoint && m_StartAnchor) {
        _startPoint->SetPosition(m_StartAnchor->Position());
    }
    if (_endPoint && m_EndAnchor) {
        _endPoint->SetPosition(m_EndAnchor->Position());
    }
}

}  // namespace Mindloft::MiniGames

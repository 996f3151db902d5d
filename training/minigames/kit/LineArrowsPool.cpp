/*
 * Lends arrows out by owner and keeps returned ones in a free list, which is used from the front
 * before a new arrow is made from the template. Releasing or clearing resets an arrow before it
 * goes back, so it waits there hidden and without anchors.
 */
#include "training/minigames/kit/LineArrowsPool.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "training/minigames/kit/LineArrow.h"

namespace Mindloft::MiniGames {

LineArrow* LineArrowsPool::GetInstance(platform::Entity* owner) {
    LineArrow* arrow = nullptr;
    // A free entry whose arrow no longer exists reads as null and is dropped, and the search goes
    // on to the next.
    while (!arrow && !m_Free.empty()) {
        arrow = m_Free.front().Get();
        m_Free.erase(m_Free.begin());
    }
    if (!arrow) {
        platform::Entity* object = platform::Resources::InstantiateTemplate(_arrowPrefab, entity());
        arrow = object ? object->GetComponent<LineArrow>() : nullptr;
        if (!arrow) {
            platform::Log::Warning("LineArrowsPool: no arrow could be made from '" + _arrowPrefab + "'");
            return nullptr;
        }
    }
    arrow->Owner = owner;
    m_ActiveInstances[owner] = arrow;
    return arrow;
}

void LineArrowsPool::ChangeInstanceOwner(LineArrow* arrow, platform::Entity* newOwner) {
    if (!arrow) {
        return;
    }
    // The map is keyed by owner, so the old entry has to go before Owner is overwritten.
    m_ActiveInstances.erase(arrow->Owner.Raw());
    arrow->Owner = newOwner;
    m_ActiveInstances[newOwner] = arrow;
}

void LineArrowsPool::ReleaseInstance(platform::Entity* owner) {
    auto held = m_ActiveInstances.find(owner);
    if (held == m_ActiveInstances.end()) {
        return;
    }
    // Copied first, because erasing the entry invalidates the iterator.
    platform::Ref<LineArrow> arrow = held->second;
    m_ActiveInstances.erase(held);
    if (arrow) {
        arrow->Reset();
        m_Free.push_back(arrow);
    }
}

bool LineArrowsPool::HasOwner(platform::Entity* owner) const {
    return m_ActiveInstances.contains(owner);
}

void LineArrowsPool::ChangeActiveEndTargets(platform::Entity* target) {
    for (const auto& [owner, arrow] : m_ActiveInstances) {
        if (arrow) {
            arrow->SetEndAnchor(target);
        }
    }
}

void LineArrowsPool::ClearActiveInstances() {
    for (const auto& [owner, arrow] : m_ActiveInstances) {
        if (arrow) {
            arrow->Reset();
            m_Free.push_back(arrow);
        }
    }
    // Cleared after the loop, as erasing inside it would break the iteration.
    m_ActiveInstances.clear();
}

}  // namespace Mindloft::MiniGames

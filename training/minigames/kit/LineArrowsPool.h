#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace Mindloft::MiniGames {

class LineArrow;

// Hands line arrows to owners, at most one per owner, and takes them back for reuse.
class LineArrowsPool : public platform::Behaviour {
public:
    // The registered template of one arrow.
    std::string _arrowPrefab;

    // The first free arrow, or a new one, now held by `owner`.
    LineArrow* GetInstance(platform::Entity* owner);
    void ChangeInstanceOwner(LineArrow* arrow, platform::Entity* newOwner);
    void ReleaseInstance(platform::Entity* owner);
    bool HasOwner(platform::Entity* owner) const;
    // Every arrow held takes `target` as its end anchor.
    void ChangeActiveEndTargets(platform::Entity* target);
    void ClearActiveInstances();

    const std::map<const platform::Entity*, platform::Ref<LineArrow>>& ActiveInstances() const {
        return m_ActiveInstances;
    }
    size_t FreeCount() const { return m_Free.size(); }

private:
    std::map<const platform::Entity*, platform::Ref<LineArrow>> m_ActiveInstances;
    std::vector<platform::Ref<LineArrow>> m_Free;
};

}  // namespace Mindloft::MiniGames

/*
 * Fills in the default group list on first read and checks each new end of a range against the
 * other end.
 */
#include "toolkit/tweaker/TweakableAttributes.h"

#include "platform/log/Log.h"

namespace Kettleforge::Tweaker {

const std::vector<std::string>& TweakablePageAttribute::GroupsInOrder() const {
    if (!m_GroupsInOrder) {
        m_GroupsInOrder = std::vector<std::string>{kDefaultGroup};
    }
    return *m_GroupsInOrder;
}

// Equal ends are accepted: with Max at 10, SetMin(10) succeeds and SetMin(20) returns false.
bool TweakableRangeAttribute::SetMin(float min) {
    if (min > m_Max) {
        platform::Log::Error("Min cannot be more than max");
        return false;
    }
    m_Min = min;
    return true;
}

bool TweakableRangeAttribute::SetMax(float max) {
    if (max < m_Min) {
        platform::Log::Error("Max cannot be less than min");
        return false;
    }
    m_Max = max;
    return true;
}

}  // namespace Kettleforge::Tweaker

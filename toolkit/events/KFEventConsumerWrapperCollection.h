#pragma once

#include <cstdint>
#include <map>

#include "toolkit/events/KFEventConsumerWrapper.h"

namespace Kettleforge::Events {

// Consumer wrappers in numbered groups, at most one per event code in a group, started and stopped
// a group at a time.
class KFEventConsumerWrapperCollection {
public:
    static constexpr int32_t DEFAULT_CONSUMER_GROUP = 0;
    using Group = std::map<int32_t, KFEventConsumerWrapper>;

    void RegisterListener(int32_t eventId, const KFEventListener& listener,
                          int32_t groupId = DEFAULT_CONSUMER_GROUP, bool listenImmediately = false);
    void StartListening(int32_t groupId = DEFAULT_CONSUMER_GROUP);
    void StopListening(int32_t groupId = DEFAULT_CONSUMER_GROUP);
    void StopAllListening();

    const std::map<int32_t, Group>& ConsumerGroups() const { return consumerGroups; }

private:
    Group& DictionaryForGroupId(int32_t groupId) { return consumerGroups[groupId]; }

    std::map<int32_t, Group> consumerGroups;
};

}  // namespace Kettleforge::Events

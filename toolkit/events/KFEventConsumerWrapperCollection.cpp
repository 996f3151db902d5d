/*
 * Sorts wrappers by group and event code and passes start and stop requests on to them. Each
 * wrapper remembers whether it is listening, so a group can be started or stopped repeatedly.
 */
#include "toolkit/events/KFEventConsumerWrapperCollection.h"

#include <string>

#include "platform/log/Log.h"

namespace Kettleforge::Events {

void KFEventConsumerWrapperCollection::RegisterListener(int32_t eventId, const KFEventListener& listener,
                                                        int32_t groupId, bool listenImmediately) {
    Group& group = DictionaryForGroupId(groupId);
    auto it = group.find(eventId);
    if (it != group.end()) {
        platform::Log::Warning(
            "You are replacing one event listener with another. You should avoid doing this! Event Id: " +
            std::to_string(eventId));
        // Must come before the assignment, which overwrites the old listener and its flag; after
        // that the collection could no longer unregister it.
        it->second.StopListening();
        it->second = KFEventConsumerWrapper(eventId, listener);
    } else {
        it = group.emplace(eventId, KFEventConsumerWrapper(eventId, listener)).first;
    }
    if (listenImmediately) {
        it->second.StartListening();
    }
}

void KFEventConsumerWrapperCollection::StartListening(int32_t groupId) {
    // Looking up an unknown group creates an empty one, so the loop has nothing to do but the
    // group remains.
    for (auto& [code, wrapper] : DictionaryForGroupId(groupId)) {
        wrapper.StartListening();
    }
}

void KFEventConsumerWrapperCollection::StopListening(int32_t groupId) {
    for (auto& [code, wrapper] : DictionaryForGroupId(groupId)) {
        wrapper.StopListening();
    }
}

void KFEventConsumerWrapperCollection::StopAllListening() {
    for (auto& [id, group] : consumerGroups) {
        for (auto& [code, wrapper] : group) {
            wrapper.StopListening();
        }
    }
}

}  // namespace Kettleforge::Events

/*
 * Answers which groups belong on a page and arranges them there. The sequence of groupKeys decides
 * the order of the groups, and each placed group then sorts its own widgets.
 */
#include "toolkit/tweaker/ui/TweakableUIPage.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "toolkit/tweaker/ui/TweakableFieldGroupContainer.h"

namespace Kettleforge::Tweaker::UI {

bool TweakableUIPage::HasContent() const {
    return ContentParent && ContentParent->ChildCount() > 0;
}

bool TweakableUIPage::ForGroup(const std::string& key) const {
    return std::find(groupKeys.begin(), groupKeys.end(), key) != groupKeys.end();
}

void TweakableUIPage::OrderChildren() {
    if (!ContentParent) {
        return;
    }
    // The index runs on across all keys: with two groups for the first key, the second key's group
    // lands at index 2. Groups whose key is not listed are not moved and end up behind.
    int index = 0;
    for (const std::string& key : groupKeys) {
        // Gathered before moving, so that a moved group is not met twice.
        std::vector<TweakableFieldGroupContainer*> matching;
        for (platform::Entity* child : ContentParent->Children()) {
            if (auto* group = child->GetComponent<TweakableFieldGroupContainer>();
                group && group->groupKey == key) {
                matching.push_back(group);
            }
        }
        for (TweakableFieldGroupContainer* group : matching) {
            group->entity()->SetSiblingIndex(index++);
            group->OrderChildren();
        }
    }
}

}  // namespace Kettleforge::Tweaker::UI

/*
 * Sets the tag anew on each update from an exact comparison: 38.5 already gives "Untagged".
 */
#include "braingames/frame/ui/TagsChanger.h"

#include "platform/core/Entity.h"

namespace tessel {

void TagsChanger::Update() {
    entity()->SetTag(entity()->LocalPosition().y == kRowHeight ? kLetterTag : kNoTag);
}

}  // namespace tessel

/*
 * Fills a new object through the inherited ReadMembers, so ExperienceData stays
 * default-constructed.
 */
#include "content/catalogue/InteractiveContent.h"

namespace tessel {

InteractiveContent InteractiveContent::FromJson(const platform::json::Json& json) {
    InteractiveContent content;
    content.ReadMembers(json);
    return content;
}

}  // namespace tessel

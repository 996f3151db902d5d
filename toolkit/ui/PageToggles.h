#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class Entity;
namespace ui {
class PageScrollView;
class Toggle;
}  // namespace ui
}  // namespace platform

namespace Kettleforge {

// The toggles of a paginator's children (children without one are skipped), in child order.
std::vector<platform::Ref<platform::ui::Toggle>> PageTogglesOf(const platform::Entity& paginator);
// A page toggle turned on moves the pages to its page; nothing while they move, for a toggle turned
// off, or when they are there already.
void FollowPageToggle(platform::ui::PageScrollView& pages,
                      const std::vector<platform::Ref<platform::ui::Toggle>>& toggles, bool turnedOn);

}  // namespace Kettleforge

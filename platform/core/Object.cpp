/*
 * Instance ids come from one atomic counter starting at 1, so objects on different devices never
 * share one.
 */
#include "platform/core/Object.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<int64_t> g_NextInstanceId{1};
}

Object::Object() : m_Life(std::make_shared<LifeBlock>()), m_InstanceId(g_NextInstanceId.fetch_add(1)) {}

Object::~Object() {
    m_Life->alive = false;
}

}  // namespace platform

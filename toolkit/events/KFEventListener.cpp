/*
 * Gives function listeners their identity and decides whether a listener may still be called.
 * Tokens start at 1 while a listener made from an object and member keeps token 0, so the two
 * kinds never compare equal.
 */
#include "toolkit/events/KFEventListener.h"

#include <atomic>

namespace Kettleforge::Events {

namespace {
int64_t NextToken() {
    static std::atomic<int64_t> next{1};
    return next++;
}
}  // namespace

size_t KFEventListener::IdentityHash::operator()(const Identity& id) const {
    size_t hash = std::hash<const void*>()(id.object);
    for (unsigned char byte : id.member) {
        hash = hash * 131 + byte;
    }
    return hash ^ (std::hash<int64_t>()(id.token) << 1);
}

KFEventListener::KFEventListener(KFEventAction action, const platform::Object* owner)
    : m_Action(std::move(action)) {
    m_Identity.token = NextToken();
    if (owner) {
        SetOwner(owner);
    }
}

void KFEventListener::SetOwner(const platform::Object* owner) {
    m_Owner = owner->Life();
    m_HasOwner = true;
}

bool KFEventListener::IsAlive() const {
    if (!m_HasOwner) {
        return true;
    }
    // An owner counts as removed both when its life block is gone and when the block remains but
    // is marked not alive.
    auto life = m_Owner.lock();
    return life && life->alive;
}

}  // namespace Kettleforge::Events

#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "toolkit/events/KFEventData.h"

namespace Kettleforge::Events {

using KFEventAction = std::function<void(const tessel::KFEventData&)>;

// A listener of the event bus: the operation to call plus its identity. A listener made from an
// object and a member function is identified by that pair, so adding the same pair twice is one
// listener; a listener made from a free function gets an identity of its own (keep the listener to
// remove it again). Identities are compared whole, never through a hash, so two different listeners
// can never be taken for one another.
//
// When the object is an entity or component, the listener is silent once that object was removed,
// and the bus drops it.
class KFEventListener {
public:
    struct Identity {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> member{};
        int64_t token = 0;

        bool operator==(const Identity&) const = default;
    };
    struct IdentityHash {
        size_t operator()(const Identity& id) const;
    };

    KFEventListener() = default;

    // A free-function listener; an owner (entity or component) makes it silent once the owner is gone.
    explicit KFEventListener(KFEventAction action, const platform::Object* owner = nullptr);

    template <typename C>
    KFEventListener(C* object, void (C::*member)(const tessel::KFEventData&))
        : m_Action([object, member](const tessel::KFEventData& data) { (object->*member)(data); }) {
        static_assert(sizeof(member) <= sizeof(Identity::member));
        m_Identity.object = object;
        std::memcpy(m_Identity.member.data(), &member, sizeof(member));
        if constexpr (std::is_base_of_v<platform::Object, C>) {
            SetOwner(object);
        }
    }

    const Identity& Id() const { return m_Identity; }
    bool IsEmpty() const { return !m_Action; }
    // False once the owning entity or component was removed.
    bool IsAlive() const;
    void Invoke(const tessel::KFEventData& data) const { m_Action(data); }

    bool operator==(const KFEventListener& other) const { return m_Identity == other.m_Identity; }

private:
    void SetOwner(const platform::Object* owner);

    KFEventAction m_Action;
    Identity m_Identity;
    std::weak_ptr<platform::LifeBlock> m_Owner;
    bool m_HasOwner = false;
};

}  // namespace Kettleforge::Events

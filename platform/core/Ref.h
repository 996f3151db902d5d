#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

// A weak handle to an entity or component. It reads as null once the object has been removed from
// its device (after the end-of-frame removal of a destroy, or at once for an immediate destroy), so
// callbacks that arrive later can test it before use.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object), m_Life(object ? object->Life() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (m_Life && m_Life->alive) ? m_Object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    // Identity of the referenced object, also after it was removed.
    T* Raw() const { return m_Object; }

    // Two handles are equal when they name the same object (also after its removal); comparing with
    // nullptr asks whether the object is gone, and with a pointer whether it is that live object.
    // Hidden friends taking the exact pointer type, so that neither the reversed forms nor the
    // built-in pointer comparison reached through `operator T*` compete with them.
    template <typename U>
    friend bool operator==(const Ref& ref, const Ref<U>& other) {
        return ref.m_Object == other.Raw();
    }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.Get() == nullptr; }
    friend bool operator==(const Ref& ref, T* other) { return ref.Get() == other; }

    void Reset() {
        m_Object = nullptr;
        m_Life.reset();
    }

private:
    T* m_Object = nullptr;
    std::shared_ptr<LifeBlock> m_Life;
};

template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace platform

template <typename T>
struct std::hash<platform::Ref<T>> {
    size_t operator()(const platform::Ref<T>& ref) const { return std::hash<T*>()(ref.Raw()); }
};

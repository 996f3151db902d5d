#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::relay {

class NetworkView;

using Bytes = std::vector<uint8_t>;
using StreamItem = std::variant<int32_t, float, bool, std::string, Bytes, glm::vec3, glm::quat>;

// The per-object data stream of one serialisation: the owner writes items, every other client reads
// the same items in the same order.
class RelayStream {
public:
    static RelayStream ForWriting() { return RelayStream(true, {}); }
    static RelayStream ForReading(std::vector<StreamItem> items) {
        return RelayStream(false, std::move(items));
    }

    bool IsWriting() const { return m_Writing; }
    bool IsReading() const { return !m_Writing; }

    void Send(int32_t value) { m_Items.emplace_back(value); }
    void Send(float value) { m_Items.emplace_back(value); }
    void Send(bool value) { m_Items.emplace_back(value); }
    void Send(std::string value) { m_Items.emplace_back(std::move(value)); }
    void Send(const char* value) { m_Items.emplace_back(std::string(value)); }
    void Send(Bytes value) { m_Items.emplace_back(std::move(value)); }
    void Send(const glm::vec3& value) { m_Items.emplace_back(value); }
    void Send(const glm::quat& value) { m_Items.emplace_back(value); }

    // Whether another item is waiting and holds a T (an int for the packet counts, for example).
    template <typename T>
    bool NextIs() const {
        return m_Next < m_Items.size() && std::holds_alternative<T>(m_Items[m_Next]);
    }
    bool NextIsInt() const { return NextIs<int32_t>(); }
    bool HasNext() const { return m_Next < m_Items.size(); }

    // The next item when it holds a T; nothing (and the item stays) otherwise.
    template <typename T>
    std::optional<T> Receive() {
        if (!NextIs<T>()) {
            return std::nullopt;
        }
        return std::get<T>(m_Items[m_Next++]);
    }

    // Writes `value` when writing; reads into it when reading (unchanged when the item is missing).
    template <typename T>
    void Serialize(T& value) {
        if (m_Writing) {
            Send(value);
        } else if (auto received = Receive<T>()) {
            value = *received;
        }
    }

    size_t Count() const { return m_Items.size(); }
    const std::vector<StreamItem>& Items() const { return m_Items; }
    std::vector<StreamItem> TakeItems() { return std::move(m_Items); }

private:
    RelayStream(bool writing, std::vector<StreamItem> items)
        : m_Writing(writing), m_Items(std::move(items)) {}

    bool m_Writing;
    std::vector<StreamItem> m_Items;
    size_t m_Next = 0;
};

// A component that takes part in its object's serialisation. Every observer on the object of a
// network view writes on the owner and reads on the other clients, in component order.
class StreamObserver {
public:
    virtual ~StreamObserver() = default;
    virtual void OnSerializeView(RelayStream& stream, NetworkView& view) = 0;
};

}  // namespace platform::relay

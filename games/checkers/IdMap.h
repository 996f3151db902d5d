#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Checkers {

// A small map from id to a shared object that keeps insertion order: the board's squares and pieces are
// walked in the order they were entered (the bot's choice and the view's tile order depend on it).
template <class T>
class IdMap {
public:
    using Entry = std::pair<int32_t, std::shared_ptr<T>>;

    // False (and nothing changes) when the id is already present.
    bool Insert(int32_t id, std::shared_ptr<T> value) {
        if (Contains(id)) {
            return false;
        }
        m_Entries.emplace_back(id, std::move(value));
        return true;
    }

    bool Erase(int32_t id) {
        auto it = FindEntry(id);
        if (it == m_Entries.end()) {
            return false;
        }
        m_Entries.erase(it);
        return true;
    }

    std::shared_ptr<T> Get(int32_t id) const {
        const Entry* entry = Find(id);
        return entry ? entry->second : nullptr;
    }
    bool Contains(int32_t id) const { return Find(id) != nullptr; }
    // For copies of a map whose ids are known to be distinct.
    void Append(int32_t id, std::shared_ptr<T> value) { m_Entries.emplace_back(id, std::move(value)); }
    void reserve(size_t count) { m_Entries.reserve(count); }

    std::vector<std::shared_ptr<T>> Values() const {
        std::vector<std::shared_ptr<T>> values;
        values.reserve(m_Entries.size());
        for (const auto& entry : m_Entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    void clear() { m_Entries.clear(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    const Entry* Find(int32_t id) const {
        for (const Entry& entry : m_Entries) {
            if (entry.first == id) {
                return &entry;
            }
        }
        return nullptr;
    }
    typename std::vector<Entry>::iterator FindEntry(int32_t id) {
        return std::find_if(m_Entries.begin(), m_Entries.end(),
                            [id](const Entry& entry) { return entry.first == id; });
    }

    std::vector<Entry> m_Entries;
};

}  // namespace Checkers

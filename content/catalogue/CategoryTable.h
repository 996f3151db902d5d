#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/text/CaseMapping.h"

namespace tessel {

// Categories by name, kept in the order they were added; look-ups ignore case (Unicode case folding,
// independent of the device's locale).
template <class T>
class CategoryTable {
public:
    using Entry = std::pair<std::string, T>;

    // False (and nothing added) when a category of that name, ignoring case, is already there.
    bool Add(std::string name, T value) {
        std::string key = platform::text::FoldCase(name);
        if (m_Index.count(key) > 0) {
            return false;
        }
        m_Index.emplace(std::move(key), m_Entries.size());
        m_Entries.emplace_back(std::move(name), std::move(value));
        return true;
    }

    const T* Find(std::string_view name) const {
        auto it = m_Index.find(platform::text::FoldCase(name));
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<std::string, size_t> m_Index;
};

}  // namespace tessel

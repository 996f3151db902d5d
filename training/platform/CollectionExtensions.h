#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/text/NumberFormat.h"
#include "training/platform/EnumUtils.h"
#include "training/platform/SharedRandom.h"

namespace tessel {

// Helpers over lists, arrays and maps. "None" is a null pointer (or an empty optional); lists and
// arrays are both vectors.
class CollectionExtensions {
public:
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::optional<std::vector<T>>& list) {
        return !list.has_value() || list->empty();
    }

    // A uniform index in [0, count) from the shared generator; 0 for an empty collection.
    template <class T>
    static int32_t RandomIndex(const std::vector<T>& list) {
        return SharedRandom::Range(0, static_cast<int32_t>(list.size()));
    }

    // None for none or an empty collection.
    template <class T>
    static std::optional<T> RandomElement(const std::vector<T>* list) {
        if (IsNullOrEmpty(list)) {
            return std::nullopt;
        }
        return (*list)[static_cast<size_t>(RandomIndex(*list))];
    }

    // A new list with the elements in order; empty for none.
    template <class T>
    static std::vector<T> ToList(const std::vector<T>* array) {
        return array ? *array : std::vector<T>{};
    }

    // None for none or an empty list (not an empty array); otherwise a copy in order.
    template <class T>
    static std::optional<std::vector<T>> ToArray(const std::vector<T>* list) {
        if (IsNullOrEmpty(list)) {
            return std::nullopt;
        }
        return *list;
    }

    // The elements ordered by one key per element, each the generator's next value in
    // [0, 2^31 - 1), with a stable sort: equal keys keep the input order. Every call draws new keys.
    template <class T, class Generator>
    static std::vector<T> Shuffle(const std::vector<T>& sequence, Generator& generator) {
        std::uniform_int_distribution<int32_t> next(0, std::numeric_limits<int32_t>::max() - 1);
        std::vector<std::pair<int32_t, size_t>> keyed;
        keyed.reserve(sequence.size());
        for (size_t i = 0; i < sequence.size(); ++i) {
            keyed.emplace_back(next(generator), i);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> ordered;
        ordered.reserve(sequence.size());
        for (const auto& [key, index] : keyed) {
            ordered.push_back(sequence[index]);
        }
        return ordered;
    }

    // "NULL" for none, "EMPTY" for no entries, else "index: element" entries joined by "\n" (pretty) or
    // ", ", with no separator after the last.
    template <class T>
    static std::string Print(const std::vector<T>* list, bool pretty) {
        if (list == nullptr) {
            return "NULL";
        }
        if (list->empty()) {
            return "EMPTY";
        }
        std::string out;
        for (size_t i = 0; i < list->size(); ++i) {
            AppendEntry(out, std::to_string(i), ToText((*list)[i]), i == 0, pretty);
        }
        return out;
    }

    // The same for a map, "key: value" in the map's own key order.
    template <class Map>
    requires requires { typename Map::mapped_type; }
    static std::string Print(const Map* map, bool pretty) {
        if (map == nullptr) {
            return "NULL";
        }
        if (map->empty()) {
            return "EMPTY";
        }
        std::string out;
        bool first = true;
        for (const auto& [key, value] : *map) {
            AppendEntry(out, ToText(key), ToText(value), first, pretty);
            first = false;
        }
        return out;
    }

    // The text an element prints as: texts as they are, "True"/"False", numbers in invariant form,
    // enumeration values by name, other types through their ToString().
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return platform::text::FormatNumber(value);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (platform::NamedEnum<T>) {
            return EnumUtils::ToString(value);
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
        } else {
            return value.ToString();
        }
    }

private:
    static void AppendEntry(std::string& out, const std::string& key, const std::string& value, bool first,
                            bool pretty) {
        if (!first) {
            out += pretty ? "\n" : ", ";
        }
        out += key;
        out += ": ";
        out += value;
    }
};

}  // namespace tessel

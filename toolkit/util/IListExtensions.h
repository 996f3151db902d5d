#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/PerDevice.h"
#include "platform/text/NumberFormat.h"

namespace Kettleforge::Extensions {

// The default hash code of a value, as 32 bits: integers of up to 32 bits are their own hash,
// booleans 1 and 0, wider integers fold their halves, types with GetHashCode() answer it, everything
// else takes the standard hash.
template <typename T>
int32_t DefaultHashCode(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        return static_cast<int32_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        auto bits = static_cast<uint64_t>(value);
        return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
    } else if constexpr (requires {
                             { value.GetHashCode() } -> std::convertible_to<int32_t>;
                         }) {
        return static_cast<int32_t>(value.GetHashCode());
    } else {
        return static_cast<int32_t>(static_cast<uint32_t>(std::hash<T>()(value)));
    }
}

// The text form of a value: texts as they are, numbers in the invariant default format, booleans as
// "True"/"False", types with ToString() answer it, everything else through its stream output.
template <typename T>
std::string DefaultText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return platform::text::FormatNumber(value);
    } else if constexpr (requires {
                             { value.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return value.ToString();
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

struct IListExtensions {
    // The elements' text forms joined by "," ("" for an empty list).
    template <typename T>
    static std::string ListToString(const std::vector<T>& list) {
        std::string text;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) {
                text += ",";
            }
            text += DefaultText(list[i]);
        }
        return text;
    }

    // The wrapping 32-bit sum of the elements' hash codes.
    template <typename T>
    static int32_t GetBasicHashCodeOfElements(const std::vector<T>& list) {
        uint32_t sum = 0;
        for (const T& element : list) {
            sum += static_cast<uint32_t>(DefaultHashCode(element));
        }
        return static_cast<int32_t>(sum);
    }

    // A hash that ignores the order of the elements but not how often each occurs: every occurrence
    // adds (c << k | c >> -k) * 37, c being the element's hash code and k the number of earlier
    // occurrences minus one (0 for the first two), in wrapping 32-bit arithmetic with sign-filling
    // right shifts.
    template <typename Sequence>
    static int32_t GetOrderIndependentHashCode(const Sequence& sequence) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        uint32_t hash = 0;
        std::unordered_map<T, int32_t> counts;
        for (const T& element : sequence) {
            int32_t code = DefaultHashCode(element);
            auto [it, added] = counts.try_emplace(element, 0);
            int32_t offset = 0;
            if (!added) {
                offset = it->second;
                ++it->second;
            }
            uint32_t left = static_cast<uint32_t>(code) << (static_cast<uint32_t>(offset) & 31u);
            uint32_t right = static_cast<uint32_t>(code >> (static_cast<uint32_t>(-offset) & 31u));
            hash += (left | right) * 37u;
        }
        return static_cast<int32_t>(hash);
    }

    // Reorders the list in place so that every order is equally likely (a full Fisher-Yates pass).
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937& generator = Rng();
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            std::uniform_int_distribution<size_t> pick(i, list.size() - 1);
            size_t j = pick(generator);
            std::swap(list[i], list[j]);
        }
    }

    // The shared generator, seeded from the clock when first used on a device.
    static std::mt19937& Rng() {
        std::optional<std::mt19937>& generator = rng.Get();
        if (!generator) {
            generator.emplace(
                static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        }
        return *generator;
    }

    static inline platform::PerDevice<std::optional<std::mt19937>> rng;
};

}  // namespace Kettleforge::Extensions

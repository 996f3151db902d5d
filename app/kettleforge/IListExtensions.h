#pragma once

#include <chrono>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "platform/core/PerDevice.h"

namespace Kettleforge::Extensions {

struct IListExtensions {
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

#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "platform/log/Log.h"

namespace Kettleforge {

template <typename T>
struct WeightedSetEntry {
    int32_t weight = 0;
    T entry{};
};

// Entries drawn at random in proportion to their weights. The sum and the draw are 64-bit, so large
// totals cannot overflow.
template <typename T>
class WeightedSet {
public:
    WeightedSet(const std::vector<int32_t>& weights, const std::vector<T>& entries) {
        if (weights.size() != entries.size()) {
            platform::Log::Error("Mismatch of weights and entries...you will have problems");
            return;
        }
        for (size_t i = 0; i < weights.size(); ++i) {
            Entries().push_back({weights[i], entries[i]});
            totalWeight += weights[i];
        }
    }

    std::vector<WeightedSetEntry<T>>& Entries() {
        if (!entries) {
            entries.emplace();
        }
        return *entries;
    }

    // One entry drawn by weight, or nothing when the total weight is below 1.
    std::optional<T> Pick() {
        if (totalWeight < 1) {
            return std::nullopt;
        }
        std::uniform_int_distribution<int64_t> draw(0, 5 * totalWeight - 1);
        int64_t r = draw(Generator()) % totalWeight;
        int64_t running = 0;
        for (const auto& e : Entries()) {
            running += e.weight;
            if (running > r) {
                return e.entry;
            }
        }
        return std::nullopt;
    }

    int64_t TotalWeight() const { return totalWeight; }

private:
    static std::mt19937_64& Generator() {
        thread_local std::mt19937_64 generator{std::random_device{}()};
        return generator;
    }

    std::optional<std::vector<WeightedSetEntry<T>>> entries;
    int64_t totalWeight = 0;
};

}  // namespace Kettleforge

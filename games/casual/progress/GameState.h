#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/json/Json.h"

namespace tessel {

// The saved state of one casual game: its score, its best score and its board. The board holds one
// number per cell, column by column (the cell at column x and row y sits at x * height + y); 0 is an
// empty cell. A board whose length is not width * height, and an empty one, mean no game in progress.
//
// Main thread only; StateUpdate is raised synchronously inside SetScore.
class GameState {
public:
    virtual ~GameState() = default;

    int32_t Score() const { return score; }
    // Stores the score, raises the best score to it when it is greater, then raises StateUpdate
    // (also when nothing changed).
    void SetScore(int32_t value);
    int32_t TopScore() const { return topScore; }

    std::vector<int32_t> GetField() const { return field; }
    void SetField(const std::vector<int32_t>& cells) { field = cells; }

    static size_t CellIndex(int32_t x, int32_t y, int32_t height) {
        return static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y);
    }
    // Whether the stored board fits a board of this size, which is what a game in progress means.
    bool HasGameInProgress(int32_t width, int32_t height) const;

    // "score", "topScore", "field" in this order; a derived state appends its own members.
    virtual platform::json::OrderedJson ToJson() const;
    // The state in text; a text that is not a JSON object gives the defaults (and a log line).
    static std::shared_ptr<GameState> Parse(std::string_view text);

    platform::Event<> StateUpdate;

protected:
    void ReadMembers(const platform::json::Json& json);
    static platform::json::Json ParseObject(std::string_view text);

    int32_t score = 0;
    int32_t topScore = 0;
    std::vector<int32_t> field;
};

}  // namespace tessel

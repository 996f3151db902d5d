/*
 * Defines the numbers by which programme games and categories are known, and the lookups that turn
 * a raw game id into its enum value or category. One constant map stands behind all three lookups,
 * so they agree with each other and need no set-up call. The two EnumNames specialisations after
 * the class give each enumerator its text form.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/text/EnumNames.h"

namespace tessel {

// The brain-training programme's tables: its six cognitive categories and the games that count for
// each of them.
class ThriveloData {
public:
    // The score layer casts these values to int32_t for its tracks and log lines, so a changed
    // number changes what both carry.
    enum class ThriveloCognitiveCategory : int32_t {
        Focus = 0,
        Speed = 1,
        Memory = 2,
        Visual = 3,
        Logic = 4,
        Language = 5,
    };

    // The ids have gaps, so they serve as map keys and not as array indexes. They are also written
    // as GameId into the stored score history: a renumbered game would no longer match its old
    // records. A new game needs an entry in the category map, the leaderboard key map and the name
    // table below.
    enum class ThriveloGameId : int32_t {
        MatchingPairs = 1,
        SpeedSort = 2,
        QuickBlocks = 3,
        RainRipples = 4,
        CoinSolving = 9,
        SecretSymbols = 10,
        BlinkingLights = 17,
        MathBubbles = 20,
        HighestBid = 23,
        CrystalObjects = 25,
        CircleCount = 26,
        MahjongMatch = 30,
        MemMachine = 31,
        WorldlyWords = 33,
        TapTargets = 35,
        Unblocked = 37,
        SomethingSimilar = 38,
        SwapPuzzles = 44,
        ShapeCatch = 45,
        VisualSudoku = 49,
        GearsAndGrooves = 53,
        GrowWords = 55,
        GravityBlocks = 56,
        PipeDream = 57,
        WordPiece = 58,
        TenByTen = 99,
    };

    // Every programme game and the category it counts for.
    static const std::map<ThriveloGameId, ThriveloCognitiveCategory> ThriveloCategorizationDict;

    // The game of a programme game id, none for an id outside the table.
    static std::optional<ThriveloGameId> FindGame(int32_t gameId);
    static std::optional<ThriveloCognitiveCategory> CategoryOf(int32_t gameId);
    // How many games of the table count for the category.
    static int32_t GamesIn(ThriveloCognitiveCategory category);
};

}  // namespace tessel

// Stands outside tessel because a specialisation of a platform template cannot be declared inside
// an unrelated namespace.
template <>
struct platform::EnumNames<tessel::ThriveloData::ThriveloCognitiveCategory> {
    using C = tessel::ThriveloData::ThriveloCognitiveCategory;
    static constexpr platform::EnumEntry<C> entries[] = {{C::Focus, "Focus"},   {C::Speed, "Speed"},
                                                         {C::Memory, "Memory"}, {C::Visual, "Visual"},
                                                         {C::Logic, "Logic"},   {C::Language, "Language"}};
};

// The names are a hand-kept list beside the enum; the compiler does not demand an entry for a new
// enumerator.
template <>
struct platform::EnumNames<tessel::ThriveloData::ThriveloGameId> {
    using G = tessel::ThriveloData::ThriveloGameId;
    static constexpr platform::EnumEntry<G> entries[] = {
        {G::MatchingPairs, "MatchingPairs"},
        {G::SpeedSort, "SpeedSort"},
        {G::QuickBlocks, "QuickBlocks"},
        {G::RainRipples, "RainRipples"},
        {G::CoinSolving, "CoinSolving"},
        {G::SecretSymbols, "SecretSymbols"},
        {G::BlinkingLights, "BlinkingLights"},
        {G::MathBubbles, "MathBubbles"},
        {G::HighestBid, "HighestBid"},
        {G::CrystalObjects, "CrystalObjects"},
        {G::CircleCount, "CircleCount"},
        {G::MahjongMatch, "MahjongMatch"},
        {G::MemMachine, "MemMachine"},
        {G::WorldlyWords, "WorldlyWords"},
        {G::TapTargets, "TapTargets"},
        {G::Unblocked, "Unblocked"},
        {G::SomethingSimilar, "SomethingSimilar"},
        {G::SwapPuzzles, "SwapPuzzles"},
        {G::ShapeCatch, "ShapeCatch"},
        {G::VisualSudoku, "VisualSudoku"},
        {G::GearsAndGrooves, "GearsAndGrooves"},
        {G::GrowWords, "GrowWords"},
        {G::GravityBlocks, "GravityBlocks"},
        {G::PipeDream, "PipeDream"},
        {G::WordPiece, "WordPiece"},
        {G::TenByTen, "TenByTen"},
    };
};

/*
 * Sorts each programme game into one cognitive category, and answers lookups by raw integer id and
 * counts per category from that one constant map.
 */
#include "braingames/frame/scores/ThriveloData.h"

namespace tessel {

using Category = ThriveloData::ThriveloCognitiveCategory;
using Game = ThriveloData::ThriveloGameId;

const std::map<Game, Category> ThriveloData::ThriveloCategorizationDict = {
    {Game::MatchingPairs, Category::Memory},   {Game::SpeedSort, Category::Speed},
    {Game::QuickBlocks, Category::Speed},      {Game::RainRipples, Category::Focus},
    {Game::CoinSolving, Category::Logic},      {Game::SecretSymbols, Category::Focus},
    {Game::BlinkingLights, Category::Focus},   {Game::MathBubbles, Category::Focus},
    {Game::HighestBid, Category::Speed},       {Game::CrystalObjects, Category::Focus},
    {Game::CircleCount, Category::Logic},      {Game::MahjongMatch, Category::Memory},
    {Game::MemMachine, Category::Memory},      {Game::WorldlyWords, Category::Language},
    {Game::TapTargets, Category::Speed},       {Game::Unblocked, Category::Memory},
    {Game::SomethingSimilar, Category::Logic}, {Game::SwapPuzzles, Category::Visual},
    {Game::ShapeCatch, Category::Speed},       {Game::VisualSudoku, Category::Logic},
    {Game::GearsAndGrooves, Category::Visual}, {Game::GrowWords, Category::Language},
    {Game::GravityBlocks, Category::Visual},   {Game::PipeDream, Category::Visual},
    {Game::WordPiece, Category::Language},     {Game::TenByTen, Category::Logic},
};

std::optional<Game> ThriveloData::FindGame(int32_t gameId) {
    // The enum has a fixed int32_t base, so casting an unknown number such as 5 is well defined;
    // it merely matches no key and ends in nullopt.
    auto found = ThriveloCategorizationDict.find(static_cast<Game>(gameId));
    if (found == ThriveloCategorizationDict.end()) {
        return std::nullopt;
    }
    return found->first;
}

std::optional<Category> ThriveloData::CategoryOf(int32_t gameId) {
    // Id 9 finds CoinSolving and gives Logic; id 8 is no key, so the caller gets nullopt and must
    // test before use.
    auto found = ThriveloCategorizationDict.find(static_cast<Game>(gameId));
    if (found == ThriveloCategorizationDict.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Scans the whole map, as it is keyed by game and not by category. Speed gives 5 and Language 3; a
// category without games would give 0.
int32_t ThriveloData::GamesIn(Category category) {
    int32_t count = 0;
    for (const auto& [game, gameCategory] : ThriveloCategorizationDict) {
        count += gameCategory == category ? 1 : 0;
    }
    return count;
}

}  // namespace tessel

#pragma once

#include <array>
#include <cstdint>

#include "braingames/frame/numbers/CS_GamePlayManager.h"
#include "braingames/frame/numbers/CirC_GamePlayManager.h"
#include "braingames/frame/numbers/HB_GamePlayManager.h"
#include "braingames/frame/numbers/MB_GamePlayManager.h"
#include "braingames/frame/results/ScoreSystem.h"
#include "braingames/frame/words/GW_GamePlayManager.h"
#include "braingames/frame/words/WP_GamePlayManager.h"
#include "braingames/frame/words/WW_GamePlayManager.h"
#include "braingames/memory/BL_GamePlayManager.h"
#include "braingames/memory/CRY_GamePlayManager.h"
#include "braingames/memory/SC_GamePlayManager.h"
#include "braingames/memory/SS_GamePlayManager.h"

namespace tessel::scoresystems {

using M = ScoreSystemMember;

// The score systems of the word, number, memory and attention games: game id, mode thresholds,
// point bands, result-curve maximum, end trigger and how the answers are counted.
// clang-format off
//                 prefix  id   T1    T2   fewest right answers for 1-4 points  curve    end trigger       answers counted             reaction time
inline constexpr M kCirC{"CirC",  26, 1500, 2500, M::kStandardBands,               2500.0f, M::End::Timer,    M::Answers::WholeClicks,    M::Reaction::PerClick};
inline constexpr M kCS  {"CS",     9, 1600, 2100, M::kStandardBands,               2100.0f, M::End::Timer,    M::Answers::WholeClicks,    M::Reaction::PerClick};
inline constexpr M kGW  {"GW",    55, 2900, 3900, M::kStandardBands,               3900.0f, M::End::NonTimer, M::Answers::FloatClicks,    M::Reaction::PerClick};
inline constexpr M kHB  {"HB",    23, 1500, 2500, M::kStandardBands,               2500.0f, M::End::Timer,    M::Answers::WholeClicks,    M::Reaction::PerClick};
inline constexpr M kMB  {"MB",    20, 2500, 3500, M::kStandardBands,               3500.0f, M::End::Timer,    M::Answers::WholeClicks,    M::Reaction::PerClick};
inline constexpr M kWP  {"WP",    58, 1200, 1800, M::kStandardBands,               1800.0f, M::End::Timer,    M::Answers::FloatClicks,    M::Reaction::PerClick};
inline constexpr M kWW  {"WW",    33, 2000, 3600, M::kStandardBands,               3600.0f, M::End::Timer,    M::Answers::WholeClicks,    M::Reaction::PerClick};
inline constexpr M kBL  {"BL",    17, 1600, 2270, std::array<int32_t, 4>{2, 3, 5, 7}, 2270.0f, M::End::NonTimer, M::Answers::TenRounds,   M::Reaction::PerClick};
inline constexpr M kCRY {"CRY",   25, 2000, 2800, M::kStandardBands,               2800.0f, M::End::NonTimer, M::Answers::RoundsAnswered, M::Reaction::MeanRoundTime};
// The curve of ShapeCatch reaches above its advanced threshold.
inline constexpr M kSC  {"SC",    45, 2600, 3800, M::kStandardBands,               4800.0f, M::End::Timer,    M::Answers::WholeClicks,    M::Reaction::PerClick};
// SpeedSort asks for the best scores whenever the scene holder exists and idles without it.
inline constexpr M kSS  {"SS",     2, 2500, 3200, M::kStandardBands,               3500.0f, M::End::Timer,    M::Answers::WholeClicks,    M::Reaction::PerClick, true};
// clang-format on

}  // namespace tessel::scoresystems

namespace tessel {

// The score system of CircleCount.
class CirC_ScoreSystem : public ScoreSystemOf<CirC_GamePlayManager> {
public:
    int32_t gameId = scoresystems::kCirC.gameId;

    CirC_ScoreSystem() : ScoreSystemOf(scoresystems::kCirC) {}
    int32_t GameId() const override { return gameId; }
};

// The score system of CoinSolving.
class CS_ScoreSystem : public ScoreSystemOf<CS_GamePlayManager> {
public:
    int32_t gameID = scoresystems::kCS.gameId;

    CS_ScoreSystem() : ScoreSystemOf(scoresystems::kCS) {}
    int32_t GameId() const override { return gameID; }
};

// The score system of GrowWords.
class GW_ScoreSystem : public ScoreSystemOf<GW_GamePlayManager> {
public:
    int32_t gameId = scoresystems::kGW.gameId;

    GW_ScoreSystem() : ScoreSystemOf(scoresystems::kGW) {}
    int32_t GameId() const override { return gameId; }
};

// The score system of HighestBid.
class HB_ScoreSystem : public ScoreSystemOf<HB_GamePlayManager> {
public:
    int32_t gameId = scoresystems::kHB.gameId;

    HB_ScoreSystem() : ScoreSystemOf(scoresystems::kHB) {}
    int32_t GameId() const override { return gameId; }
};

// The score system of MathBubbles.
class MB_ScoreSystem : public ScoreSystemOf<MB_GamePlayManager> {
public:
    int32_t gameId = scoresystems::kMB.gameId;

    MB_ScoreSystem() : ScoreSystemOf(scoresystems::kMB) {}
    int32_t GameId() const override { return gameId; }
};

// The score system of WordPiece.
class WP_ScoreSystem : public ScoreSystemOf<WP_GamePlayManager> {
public:
    int32_t gameId = scoresystems::kWP.gameId;

    WP_ScoreSystem() : ScoreSystemOf(scoresystems::kWP) {}
    int32_t GameId() const override { return gameId; }
};

// The score system of WorldlyWords.
class WW_ScoreSystem : public ScoreSystemOf<WW_GamePlayManager> {
public:
    int32_t gameId = scoresystems::kWW.gameId;

    WW_ScoreSystem() : ScoreSystemOf(scoresystems::kWW) {}
    int32_t GameId() const override { return gameId; }
};

// The score system of BlinkingLights.
class BL_ScoreSystem : public ScoreSystemOf<BL_GamePlayManager> {
public:
    int32_t gameId = scoresystems::kBL.gameId;

    BL_ScoreSystem() : ScoreSystemOf(scoresystems::kBL) {}
    int32_t GameId() const override { return gameId; }
};

// The score system of CrystalObjects.
class CRY_ScoreSystem : public ScoreSystemOf<CRY_GamePlayManager> {
public:
    int32_t gameId = scoresystems::kCRY.gameId;

    CRY_ScoreSystem() : ScoreSystemOf(scoresystems::kCRY) {}
    int32_t GameId() const override { return gameId; }
};

// The score system of ShapeCatch.
class SC_ScoreSystem : public ScoreSystemOf<SC_GamePlayManager> {
public:
    int32_t gameId = scoresystems::kSC.gameId;

    SC_ScoreSystem() : ScoreSystemOf(scoresystems::kSC) {}
    int32_t GameId() const override { return gameId; }
};

// The score system of SpeedSort.
class SS_ScoreSystem : public ScoreSystemOf<SS_GamePlayManager> {
public:
    int32_t gameID = scoresystems::kSS.gameId;

    SS_ScoreSystem() : ScoreSystemOf(scoresystems::kSS) {}
    int32_t GameId() const override { return gameID; }
};

}  // namespace tessel

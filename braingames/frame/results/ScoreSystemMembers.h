/*
 * Holds one constant row of settings per brain game and the concrete score system class that ties
 * each row to its manager type. A row goes into the class templates as a reference argument and on
 * to the ScoreSystem base, which keeps the reference, so rows need the static storage that inline
 * constexpr gives them. The steps constants come first because rows copy them. At run time
 * FindManager() looks up the manager, ReadCounters() takes its numbers, and the shared code in
 * ScoreSystem acts on them as the row says. GameId() answers from a field filled from the row, or
 * straight from the row where the class keeps no such field.
 */
#pragma once

#include <array>
#include <cstdint>

#include "braingames/frame/numbers/CS_GamePlayManager.h"
#include "braingames/frame/numbers/CirC_GamePlayManager.h"
#include "braingames/frame/numbers/HB_GamePlayManager.h"
#include "braingames/frame/numbers/MB_GamePlayManager.h"
#include "braingames/frame/results/ScoreSystem.h"
#include "braingames/frame/scores/ScoreSender.h"
#include "braingames/frame/words/GW_GamePlayManager.h"
#include "braingames/frame/words/WP_GamePlayManager.h"
#include "braingames/frame/words/WW_GamePlayManager.h"
#include "braingames/memory/BL_GamePlayManager.h"
#include "braingames/memory/CRY_GamePlayManager.h"
#include "braingames/memory/MJ_GamePlayManager.h"
#include "braingames/memory/MMac_GamePlayManager.h"
#include "braingames/memory/MP_GamePlayManager.h"
#include "braingames/memory/SC_GamePlayManager.h"
#include "braingames/memory/SS_GamePlayManager.h"
#include "braingames/memory/SecretSymbols_GM.h"
#include "braingames/memory/SomethingSimilar_GamePlayManager.h"
#include "braingames/memory/WAM_GamePlayManager.h"
#include "braingames/memory/go/SS_GamePlayManager.h"
#include "braingames/puzzles/GB_GamePlayManager.h"
#include "braingames/puzzles/GG_GamePlayManager.h"
#include "braingames/puzzles/PD_GamePlayManager.h"
#include "braingames/puzzles/QB_GamePlayManager.h"
#include "braingames/puzzles/RR_GamePlayManager.h"
#include "braingames/puzzles/SUDO_GamePlayManager.h"
#include "braingames/puzzles/SwapPuzzle_GamePlayManager.h"
#include "braingames/puzzles/UB_GamePlayManager.h"
#include "platform/core/Ref.h"

namespace tessel::scoresystems {

using M = ScoreSystemMember;

// For games with few answers to give: 1 right answer earns nothing, 2 earn one point, 4 still earn
// two and 7 or more earn four.
inline constexpr std::array<int32_t, 4> kFewAnswersBands{2, 3, 5, 7};
// Here 9 right answers give one point, 10 give two and 30 give four.
inline constexpr std::array<int32_t, 4> kQuickBlocksBands{5, 10, 20, 30};
// Here 9 right answers give two points, 10 give three and 15 give four.
inline constexpr std::array<int32_t, 4> kRainRipplesBands{3, 5, 10, 15};

// The steps in which some members depart from the plain score system.
inline constexpr M::Steps kTenRounds{.rounds = 10};
// The divisor for Answers::FixedRounds: 3 right answers read as 60% and 3/5 however many clicks
// were made. `rounds` is 0 by default, so a FixedRounds row must name a steps constant that sets
// it.
inline constexpr M::Steps kFivePuzzles{.rounds = 5};
// Switching the component off and on asks again, even while logged out. The other steps keep their
// defaults, so both badges are still managed and the curve still has its marker.
inline constexpr M::Steps kAsksOnEveryEnable{.request = M::Request::OnEveryEnable};
// Changes who starts the run, not whether there is one: RunsMarker() doesn't look at this flag.
inline constexpr M::Steps kStartsMarkerRun{.startsMarkerRun = true};
// Only stops the music and counts points, every frame of the end; asks for nothing and locks nothing.
inline constexpr M::Steps kPointsOnly{.request = M::Request::None,
                                      .locks = M::Locks::None,
                                      .scoring = M::Scoring::MusicAndPoints,
                                      .curveUpToTopScore = true};
// Differs from kPointsOnly in that the curve's maximum stays at the row's own value. No marker
// runs here either, since RunsMarker() needs Scoring::Full.
inline constexpr M::Steps kPointsOnlyFoundOnWake{.request = M::Request::None,
                                                 .locks = M::Locks::None,
                                                 .scoring = M::Scoring::MusicAndPoints,
                                                 .findsOnWake = true};
// Opens modes but never closes them, asks for nothing, and its curve has no marker.
inline constexpr M::Steps kUnlocksOnly{
    .request = M::Request::None, .locks = M::Locks::UnlockOnly, .curveUpToTopScore = true};

// The score systems of the brain games: game id, mode thresholds, point bands, result-curve maximum,
// end trigger, how the answers are counted and timed, whether the best is asked for while logged out,
// and the steps in which a member departs. "1-4 points from" lists the fewest right answers that
// give 1, 2, 3 and 4 points.
// clang-format off
//                                   prefix              id  T1    T2    1-4 points from    curve    end trigger                 answers counted             reaction time                   any login, steps
inline constexpr M kCirC            {"CirC",             26, 1500, 2500, M::kStandardBands, 2500.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
// Its class takes the id through the template whose field is spelled `gameID`.
inline constexpr M kCS              {"CS",               9,  1600, 2100, M::kStandardBands, 2100.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
// An end raised by the manager means UsesTimer() is false. Float clicks make 2 right out of 3 read
// 66.67%, where an integer count gives 66%.
inline constexpr M kGW              {"GW",               55, 2900, 3900, M::kStandardBands, 3900.0f, M::End::NonTimer,           M::Answers::FloatClicks,    M::Reaction::PerClick};
inline constexpr M kHB              {"HB",               23, 1500, 2500, M::kStandardBands, 2500.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
inline constexpr M kMB              {"MB",               20, 2500, 3500, M::kStandardBands, 3500.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
// Float clicks as in kGW, but the timer ends the game: 5 of 7 reads 71.43%.
inline constexpr M kWP              {"WP",               58, 1200, 1800, M::kStandardBands, 1800.0f, M::End::Timer,              M::Answers::FloatClicks,    M::Reaction::PerClick};
inline constexpr M kWW              {"WW",               33, 2000, 3600, M::kStandardBands, 3600.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
// The two figures use different divisors: with 5 right and 4 clicks the accuracy is 5 of 10
// rounds, 50%, while the time per answer is 60 / 4 = 15s.
inline constexpr M kBL              {"BL",               17, 1600, 2270, kFewAnswersBands,  2270.0f, M::End::NonTimer,           M::Answers::FixedRounds,    M::Reaction::PerClick,          false, kTenRounds};
// The manager's click field holds a mean time here, so the accuracy has to come from `outOf`: 5
// right in 7 rounds reads 71%.
inline constexpr M kCRY             {"CRY",              25, 2000, 2800, M::kStandardBands, 2800.0f, M::End::NonTimer,           M::Answers::RoundsAnswered, M::Reaction::MeanRoundTime};
// The curve of ShapeCatch reaches above its advanced threshold.
inline constexpr M kSC              {"SC",               45, 2600, 3800, M::kStandardBands, 4800.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
// SpeedSort asks for the best scores whenever the scene holder exists and idles without it.
inline constexpr M kSS              {"SS",               2,  2500, 3200, M::kStandardBands, 3500.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick,          true};
// Memory and attention games.
inline constexpr M kSecretSymbols   {"SecretSymbols",    10, 2500, 3500, M::kStandardBands, 3500.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
inline constexpr M kSomethingSimilar{"SomethingSimilar", 38, 3000, 5500, M::kStandardBands, 5500.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
// The mean is over the recorded times, not the clicks: 1.5, 2.5 and 4.0 give 2.67s even with 4
// clicks. With none recorded the text reads 60s.
inline constexpr M kMMac            {"MMac",             31, 1500, 2500, M::kStandardBands, 2500.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::MeanOfAnswerTimes};
// The accuracy is either 0% with no pair found or 100%: 5 pairs read 5/5. The time comes from the
// manager's click field, as in kCRY.
inline constexpr M kMJ              {"MJ",               30, 1000, 1400, kFewAnswersBands,  1400.0f, M::End::Timer,              M::Answers::PairsFound,     M::Reaction::MeanRoundTime};
inline constexpr M kWAM             {"WAM",              35, 950,  1300, kFewAnswersBands,  1300.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
// The zero thresholds open nothing, because kPointsOnly has Locks::None. The curve maximum is a
// lower bound: with everyone's best at 4200 the curve ends at 4200.
inline constexpr M kMP              {"MP",               1,  0,    0,    M::kStandardBands, 3500.0f, M::End::TimerEveryFrame,    M::Answers::WholeClicks,    M::Reaction::PerClick,          false, kPointsOnly};
// Has the same id as kSS, so an id doesn't single out a row; the prefix does. Its advanced mode
// opens at 3500, that of kSS at 3200.
inline constexpr M kGoSS            {"go.SS",            2,  2500, 3500, M::kStandardBands, 3500.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick,          false, kStartsMarkerRun};
// Grid and puzzle games.
inline constexpr M kUB              {"UB",               37, 1100, 1500, M::kStandardBands, 1500.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick,          false, kAsksOnEveryEnable};
// The third row with float clicks, beside kGW and kWP.
inline constexpr M kGB              {"GB",               56, 2500, 2800, M::kStandardBands, 2800.0f, M::End::Timer,              M::Answers::FloatClicks,    M::Reaction::PerClick};
inline constexpr M kGG              {"GG",               53, 2800, 3000, M::kStandardBands, 3000.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
inline constexpr M kSUDO            {"SUDO",             49, 1500, 1800, M::kStandardBands, 1800.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
inline constexpr M kPD              {"PD",               57, 1200, 1800, M::kStandardBands, 1800.0f, M::End::Timer,              M::Answers::WholeClicks,    M::Reaction::PerClick};
// 3 right with 16 clicks reads 60% and 3/5, and 60 / 16 = 3.75s for the time.
inline constexpr M kSwapPuzzle      {"SwapPuzzle",       44, 1340, 1560, M::kStandardBands, 1560.0f, M::End::NonTimer,           M::Answers::FixedRounds,    M::Reaction::PerClick,          false, kFivePuzzles};
// QuickBlocks is scored when its game's end calls the scoring step.
inline constexpr M kQB              {"QB",               3,  2500, 3500, kQuickBlocksBands, 3500.0f, M::End::None,               M::Answers::WholeClicks,    M::Reaction::PerClick,          false, kUnlocksOnly};
// The thresholds have no effect, as Locks::None touches no badge. The trigger doesn't consume the
// flag, so the scoring step repeats until something else lowers it.
inline constexpr M kRR              {"RR",               4,  0,    0,    kRainRipplesBands, 2600.0f, M::End::NonTimerEveryFrame, M::Answers::WholeClicks,    M::Reaction::FinalTime,         false, kPointsOnlyFoundOnWake};
// clang-format on

}  // namespace tessel::scoresystems

namespace tessel {

// These classes are empty: the template brings the manager lookup, the counters and the id, and
// the class gives the pair a name of its own to add as a component. Nothing makes the compiler
// check that row and manager belong together.
class CirC_ScoreSystem : public ScoreSystemWithGameId<CirC_GamePlayManager, scoresystems::kCirC> {};
class GW_ScoreSystem : public ScoreSystemWithGameId<GW_GamePlayManager, scoresystems::kGW> {};
class HB_ScoreSystem : public ScoreSystemWithGameId<HB_GamePlayManager, scoresystems::kHB> {};
class MB_ScoreSystem : public ScoreSystemWithGameId<MB_GamePlayManager, scoresystems::kMB> {};
class WP_ScoreSystem : public ScoreSystemWithGameId<WP_GamePlayManager, scoresystems::kWP> {};
class WW_ScoreSystem : public ScoreSystemWithGameId<WW_GamePlayManager, scoresystems::kWW> {};
class BL_ScoreSystem : public ScoreSystemWithGameId<BL_GamePlayManager, scoresystems::kBL> {};
// The row counts by `outOf`. ReadCounters() leaves that at 0, without a compile error, for a
// manager type that has no such field.
class CRY_ScoreSystem : public ScoreSystemWithGameId<CRY_GamePlayManager, scoresystems::kCRY> {};
class SC_ScoreSystem : public ScoreSystemWithGameId<SC_GamePlayManager, scoresystems::kSC> {};
class SecretSymbols_SS : public ScoreSystemWithGameId<SecretSymbols_GM, scoresystems::kSecretSymbols> {};
class SomethingSimilar_ScoreSystem
    : public ScoreSystemWithGameId<SomethingSimilar_GamePlayManager, scoresystems::kSomethingSimilar> {};
// The manager type must have both `reactions` and `reaction`; otherwise MeanOfAnswerTimes()
// compiles to the branch that returns no value.
class MMac_ScoreSystem : public ScoreSystemWithGameId<MMac_GamePlayManager, scoresystems::kMMac> {};
class MJ_ScoreSystem : public ScoreSystemWithGameId<MJ_GamePlayManager, scoresystems::kMJ> {};
class WAM_ScoreSystem : public ScoreSystemWithGameId<WAM_GamePlayManager, scoresystems::kWAM> {};
class MP_ScoreSystem : public ScoreSystemWithGameId<MP_GamePlayManager, scoresystems::kMP> {};
class UB_ScoreSystem : public ScoreSystemWithGameId<UB_GamePlayManager, scoresystems::kUB> {};
class GB_ScoreSystem : public ScoreSystemWithGameId<GB_GamePlayManager, scoresystems::kGB> {};
class GG_ScoreSystem : public ScoreSystemWithGameId<GG_GamePlayManager, scoresystems::kGG> {};
class SUDO_ScoreSystem : public ScoreSystemWithGameId<SUDO_GamePlayManager, scoresystems::kSUDO> {};
class PD_ScoreSystem : public ScoreSystemWithGameId<PD_GamePlayManager, scoresystems::kPD> {};
class SwapPuzzle_ScoreSystem
    : public ScoreSystemWithGameId<SwapPuzzle_GamePlayManager, scoresystems::kSwapPuzzle> {};

// A member of the table whose game id sits in the field `gameID`.
template <typename Manager, const ScoreSystemMember& kMember>
class ScoreSystemWithGameID : public ScoreSystemOf<Manager> {
public:
    // Starts as the row's id but can be changed per object, and GameId() follows the field, not
    // the row.
    int32_t gameID = kMember.gameId;

    ScoreSystemWithGameID() : ScoreSystemOf<Manager>(kMember) {}
    int32_t GameId() const override { return gameID; }
};

// This class and the next differ from those above only in the spelling of the id field.
class CS_ScoreSystem : public ScoreSystemWithGameID<CS_GamePlayManager, scoresystems::kCS> {};
class SS_ScoreSystem : public ScoreSystemWithGameID<SS_GamePlayManager, scoresystems::kSS> {};

// QuickBlocks hands its score over under its own id; it keeps no id field.
class QB_ScoreSystem : public ScoreSystemOf<QB_GamePlayManager> {
public:
    // The inherited constructor is protected, so a score system is built through a derived class
    // that names its row.
    QB_ScoreSystem() : ScoreSystemOf(scoresystems::kQB) {}
    // Read from the row, so the id can't vary between objects.
    int32_t GameId() const override { return scoresystems::kQB.gameId; }
};

}  // namespace tessel

namespace varnesse::go {

// Inside this namespace the unqualified manager name means varnesse::go's own class, not the one
// of the same name in tessel; the template and the row therefore need their tessel prefix.
class SS_ScoreSystem : public tessel::ScoreSystemWithGameID<SS_GamePlayManager, tessel::scoresystems::kGoSS> {
};

}  // namespace varnesse::go

namespace Varnesse {

// The score manager of RainRipples: it stops the music and counts points while the game's end is
// raised, and keeps the scene's score sender it found on waking.
class RR_ScoreManager : public tessel::ScoreSystemOf<tessel::RR_GamePlayManager> {
public:
    // Filled once in Awake(); a sender created later isn't picked up.
    platform::Ref<tessel::ScoreSender> scoreSender;

    RR_ScoreManager() : ScoreSystemOf(tessel::scoresystems::kRR) {}
    int32_t GameId() const override { return tessel::scoresystems::kRR.gameId; }

protected:
    // Hides the base's Awake(), so it has to call it, or the base's own work on waking would be
    // skipped.
    void Awake() override {
        ScoreSystemOf::Awake();
        // Searches the scene rather than this entity, as the sender sits on another holder.
        scoreSender = platform::FindFirst<tessel::ScoreSender>();
    }
};

}  // namespace Varnesse

/*
 * Checks the dispatch with real manager components on a device stepped by hand. One test runs
 * through the whole table against a second, separately written list of ids; the others use
 * ShapeCatch, id 45, to follow the order of mode and start, ids without a row, and a game copy
 * that is replaced. Games are added switched off, because GameMode is expected to leave them so
 * and GameholderEnabled to switch them on. Each test gets its own device and holder from the
 * fixture.
 */
#include "braingames/frame/GameHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"

namespace tessel {
namespace {

// A ShapeCatch manager that notes the mode it starts with.
class StubShapeCatch : public SC_GamePlayManager {
public:
    // One entry per Start, so the size counts the starts and the values show which mode was set at
    // that moment.
    std::vector<int32_t> modesAtStart;

protected:
    // Does not call the base Start, so starting the stub only records the mode.
    void Start() override { modesAtStart.push_back(gameMode); }
};

class GameHolderTest : public ::testing::Test {
protected:
    // A game object as its template holds it: the manager switched off.
    template <typename Manager>
    Manager* AddGame(const std::string& name) {
        // Waking is held back until the manager is switched off. Otherwise the component could
        // wake while still enabled, which a game made from its template does not do.
        device.SuspendWake();
        platform::Entity* game = platform::Entity::Create(name);
        auto* manager = game->template AddComponent<Manager>();
        manager->SetEnabled(false);
        device.ResumeWake();
        return manager;
    }
    void Step() { device.StepFrames(1); }

    // The order of these three members matters: the scope needs the device, and creating the
    // holder's entity, which names no device, needs the scope. Destruction runs the other way
    // round.
    platform::Device device;
    platform::DeviceScope scope{&device};
    GameHolder* holder = platform::Entity::Create("GameHolder")->AddComponent<GameHolder>();
};

// The programme's id of each manager type, independently of the holder's own table.
struct Expected {
    int32_t id;
    // Type-erased readers, which let rows for 23 unrelated manager types sit in one vector.
    std::function<int32_t(platform::Behaviour*)> mode;
    std::function<platform::Behaviour*(GameHolder&)> field;
};

// Builds the readers from the template arguments, so the lambdas capture nothing. The static_cast
// is valid only if the component passed in really is a Manager, so each row below must name the
// same type here and in its Add call.
template <typename Manager, auto Field>
Expected Game(int32_t id) {
    return Expected{id, [](platform::Behaviour* b) { return static_cast<Manager*>(b)->gameMode; },
                    [](GameHolder& h) -> platform::Behaviour* { return (h.*Field).Get(); }};
}

class GameHolderTableTest : public GameHolderTest {
public:
    // Returns the base pointer, giving the add functions of all manager types one signature.
    template <typename Manager>
    platform::Behaviour* Add() {
        return AddGame<Manager>("Game");
    }
};

TEST_F(GameHolderTableTest, EveryRowWritesTheModeIntoItsOwnManagerAndSwitchesItOn) {
    using H = GameHolder;
    std::vector<std::pair<Expected, std::function<platform::Behaviour*()>>> rows;
    auto row = [&](Expected e, std::function<platform::Behaviour*()> add) { rows.emplace_back(e, add); };
    row(Game<MP_GamePlayManager, &H::_mp>(1), [&] { return Add<MP_GamePlayManager>(); });
    row(Game<SS_GamePlayManager, &H::_ss>(2), [&] { return Add<SS_GamePlayManager>(); });
    row(Game<CS_GamePlayManager, &H::_cs>(9), [&] { return Add<CS_GamePlayManager>(); });
    row(Game<SecretSymbols_GM, &H::_secretSymobls>(10), [&] { return Add<SecretSymbols_GM>(); });
    row(Game<BL_GamePlayManager, &H::_bl>(17), [&] { return Add<BL_GamePlayManager>(); });
    row(Game<MB_GamePlayManager, &H::_mb>(20), [&] { return Add<MB_GamePlayManager>(); });
    row(Game<HB_GamePlayManager, &H::_hb>(23), [&] { return Add<HB_GamePlayManager>(); });
    row(Game<CRY_GamePlayManager, &H::_cry>(25), [&] { return Add<CRY_GamePlayManager>(); });
    row(Game<CirC_GamePlayManager, &H::_cc>(26), [&] { return Add<CirC_GamePlayManager>(); });
    row(Game<MJ_GamePlayManager, &H::_mj>(30), [&] { return Add<MJ_GamePlayManager>(); });
    row(Game<MMac_GamePlayManager, &H::_mmac>(31), [&] { return Add<MMac_GamePlayManager>(); });
    row(Game<WW_GamePlayManager, &H::_ww>(33), [&] { return Add<WW_GamePlayManager>(); });
    row(Game<WAM_GamePlayManager, &H::_wam>(35), [&] { return Add<WAM_GamePlayManager>(); });
    row(Game<UB_GamePlayManager, &H::_ub>(37), [&] { return Add<UB_GamePlayManager>(); });
    row(Game<SomethingSimilar_GamePlayManager, &H::_smthS>(38),
        [&] { return Add<SomethingSimilar_GamePlayManager>(); });
    row(Game<SwapPuzzle_GamePlayManager, &H::_swap>(44), [&] { return Add<SwapPuzzle_GamePlayManager>(); });
    row(Game<SC_GamePlayManager, &H::_sc>(45), [&] { return Add<SC_GamePlayManager>(); });
    row(Game<SUDO_GamePlayManager, &H::_sudo>(49), [&] { return Add<SUDO_GamePlayManager>(); });
    row(Game<GG_GamePlayManager, &H::_gg>(53), [&] { return Add<GG_GamePlayManager>(); });
    row(Game<GW_GamePlayManager, &H::_gw>(55), [&] { return Add<GW_GamePlayManager>(); });
    row(Game<GB_GamePlayManager, &H::_gb>(56), [&] { return Add<GB_GamePlayManager>(); });
    row(Game<PD_GamePlayManager, &H::_pd>(57), [&] { return Add<PD_GamePlayManager>(); });
    row(Game<WP_GamePlayManager, &H::_wp>(58), [&] { return Add<WP_GamePlayManager>(); });
    // Fails when a row is added to the holder's table without an expectation here, and stops
    // before the loops run on an incomplete list.
    ASSERT_EQ(rows.size(), GameHolder::kRows.size());

    // All the managers are in the scene before the first dispatch, so a row that looks up the
    // wrong type finds a real object and is caught by the pointer comparison.
    std::vector<platform::Behaviour*> managers;
    for (auto& [expected, add] : rows) {
        managers.push_back(add());
    }
    std::set<int32_t> ids;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Expected& expected = rows[i].first;
        SCOPED_TRACE(expected.id);
        ids.insert(expected.id);
        // The mode 3 differs from the 0 that an untouched manager holds, so the check below cannot
        // pass by default.
        holder->GameMode(expected.id, 3);
        EXPECT_EQ(expected.field(*holder), managers[i]);
        EXPECT_EQ(expected.mode(managers[i]), 3);
        // Choosing a mode must not start the game yet.
        EXPECT_FALSE(managers[i]->Enabled());
        holder->GameholderEnabled(expected.id, true);
        EXPECT_TRUE(managers[i]->Enabled());
        // Looks only at later rows, because the managers of earlier rows were switched on in their
        // own rounds and stay on.
        for (size_t j = i + 1; j < rows.size(); ++j) {
            EXPECT_FALSE(managers[j]->Enabled()) << "no other manager is switched on";
        }
    }
    // The size check above would miss an id listed twice; the set would then hold fewer than 23.
    EXPECT_EQ(ids.size(), 23u);
}

TEST_F(GameHolderTest, ModeClicksAndTheStartFollowThePartsOrder) {
    StubShapeCatch* manager = AddGame<StubShapeCatch>("ShapeCatch (Clone)");
    // A frame passes while the manager is off, and so does another after the first mode; neither
    // may start it.
    Step();

    holder->GameMode(45, 2);
    Step();
    EXPECT_EQ(holder->_sc.Get(), manager);
    EXPECT_EQ(manager->gameMode, 2);
    EXPECT_FALSE(manager->HasStarted());

    holder->GameMode(45, 1);
    // Overwrites the 1 before the game starts, so Start must see 3 and nothing else.
    holder->GameMode(45, 3);
    holder->GameholderEnabled(45, true);
    Step();
    EXPECT_EQ(manager->modesAtStart, std::vector<int32_t>{3}) << "started once, after the last mode";
    EXPECT_TRUE(holder->isEnabled);
    Step();
    EXPECT_EQ(manager->modesAtStart.size(), 1u);

    holder->GameholderEnabled(45, false);
    EXPECT_FALSE(holder->isEnabled);
    EXPECT_TRUE(manager->Enabled()) << "false switches nothing off";
}

TEST_F(GameHolderTest, IdsWithoutARowChangeNothingButTheEnabledFlag) {
    SC_GamePlayManager* manager = AddGame<SC_GamePlayManager>("ShapeCatch (Clone)");
    // Ids 3 and 4 lie between or beside real ones, 99 is above them all, and 0 would match a
    // zero-filled row if the table were short.
    for (int32_t id : {3, 4, 99, 0, -1}) {
        SCOPED_TRACE(id);
        holder->GameMode(id, 2);
        EXPECT_EQ(manager->gameMode, 0);
        // A ShapeCatch manager is in the scene, so an empty reference shows that no look-up took
        // place.
        EXPECT_FALSE(holder->_sc);
        holder->GameholderEnabled(id, true);
        EXPECT_TRUE(holder->isEnabled);
        holder->GameholderEnabled(id, false);
        EXPECT_FALSE(holder->isEnabled);
        EXPECT_FALSE(manager->Enabled());
    }
    holder->ShapeCatchEnabled();  // nothing kept yet: nothing to switch on
    holder->ShapeCatchGameMode(2);
    EXPECT_FALSE(manager->Enabled());
    EXPECT_EQ(manager->gameMode, 0);
}

TEST_F(GameHolderTest, ANewCopyOfTheGameIsFoundAnewAndTheSettersUseTheKeptManager) {
    SC_GamePlayManager* first = AddGame<SC_GamePlayManager>("ShapeCatch (Clone)");
    holder->GameMode(45, 1);
    ASSERT_EQ(holder->_sc.Get(), first);
    platform::Destroy(first->entity());
    // The frame lets the destruction take effect before the reference is read.
    Step();
    EXPECT_FALSE(holder->_sc) << "the kept manager went with its copy";
    SC_GamePlayManager* second = AddGame<SC_GamePlayManager>("ShapeCatch (Clone)");
    // The reference is empty at this point, so the setter has nowhere to write, although the
    // second copy is already in the scene.
    holder->ShapeCatchGameMode(2);
    EXPECT_EQ(second->gameMode, 0) << "the setters do not look up";
    holder->GameMode(45, 2);
    EXPECT_EQ(holder->_sc.Get(), second);
    EXPECT_EQ(second->gameMode, 2);
    // The direct setters reach the second copy now, because the GameMode call above stored it.
    holder->ShapeCatchGameMode(3);
    holder->ShapeCatchEnabled();
    EXPECT_EQ(second->gameMode, 3);
    EXPECT_TRUE(second->Enabled());
}

}  // namespace
}  // namespace tessel

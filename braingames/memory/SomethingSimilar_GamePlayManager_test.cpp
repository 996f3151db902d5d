/*
 * Plays the game through its public members, without a scene file or pointer input. SetUp builds a
 * small board in code with the manager switched off, StartGame sets a mode and enables it, and
 * Pick clicks two cards through their own card managers and waits for the next deal. Tests that
 * need a second game destroy the first one's entity and call SetUp again by hand.
 */
#include "braingames/memory/SomethingSimilar_GamePlayManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "braingames/memory/SomethingSimilar_CardManager.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

std::shared_ptr<platform::Material> Surface(const std::string& name) {
    auto material = std::make_shared<platform::Material>();
    material->name = name;
    return material;
}

std::shared_ptr<platform::Mesh> Shape(const std::string& name) {
    auto mesh = platform::Mesh::CreateQuad();
    mesh->name = name;
    return mesh;
}

class SomethingSimilarTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 72;
    platform::Device device;
    SomethingSimilar_GamePlayManager* ss = nullptr;

    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run.
        platform::Random::InitState(38);
        // The registry may still hold the template from an earlier test.
        if (!platform::TemplateRegistry::Has("TestCard")) {
            platform::TemplateRegistry::Register("TestCard", [] {
                Entity* card = Entity::Create("TestCard");
                card->AddComponent<platform::MeshFilter>();
                card->AddComponent<platform::MeshRenderer>();
                card->AddComponent<SomethingSimilar_CardManager>();
                Entity::Create("Picked", card)->SetActive(false);
                return card;
            });
        }
        Entity* root = Entity::Create("SomethingSimilar");
        ss = root->AddComponent<SomethingSimilar_GamePlayManager>();
        // Kept off so that Start, which reads gameMode, doesn't run before StartGame has set it.
        ss->SetEnabled(false);
        Entity* board = Entity::Create("Board", root);
        board->SetActive(false);
        ss->game = board;
        for (int i = 0; i < 9; ++i) {
            Entity::Create(std::to_string(i + 1), board)
                ->SetLocalPosition({0.5f * (i % 3), 0.5f * (i / 3), 0});
        }
        Entity::Create("spawner", board);
        Entity::Create("UnselectedCards", board);
        Entity::Create("SelectedCards", board);
        for (int i = 0; i < 12; ++i) {
            ss->shapeMesh.push_back(Shape("Shape" + std::to_string(i)));
        }
        for (int colour = 0; colour < 6; ++colour) {
            ss->solidMaterail.push_back(Surface("Plain_Colour" + std::to_string(colour)));
        }
        // Filled row by row to keep index = row * 6 + column: index 8 is Pattern2_Colour1. So a
        // column shares the first part of the name and a row the second.
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                ss->patternMaterail.push_back(
                    Surface("Pattern" + std::to_string(column) + "_Colour" + std::to_string(row)));
            }
        }
        ss->prefabCard2 = "TestCard";
        ss->rightImg = Entity::Create("Right", board);
        ss->wrongImg = Entity::Create("Wrong", board);
        ss->_Score = Entity::Create("Score", board)->AddComponent<platform::ui::Text>();
    }

    void StartGame(int32_t mode) {
        ss->gameMode = mode;
        ss->SetEnabled(true);
        device.Step(kFrame);
        device.Step(kFrame);
    }

    void Click(const platform::Ref<Entity>& card) {
        ASSERT_TRUE(card);
        card->GetComponent<SomethingSimilar_CardManager>()->Clicked();
    }

    // Picks the built pair (right) or two cards given looks that share nothing (wrong), then waits for
    // the next deal.
    void Pick(bool right) {
        // Index 2 is there in every deal, as the smallest has three cards. Neither the shapes nor
        // the name parts are equal, so the pick is wrong at each level.
        if (!right) {
            Dress(ss->card[0], "Lonely", "North_East");
            Dress(ss->card[2], "Alone", "South_West");
        }
        Click(ss->card[0]);
        Click(ss->card[right ? 1 : 2]);
        // Outlasts the 0.4 s that WaitForRandomize waits before it deals.
        device.Advance(0.45);
        device.Step(kFrame);
    }

    void Dress(const platform::Ref<Entity>& card, const std::string& shape, const std::string& surface) {
        card->GetComponent<platform::MeshFilter>()->SetSharedMesh(Shape(shape));
        card->GetComponent<platform::MeshRenderer>()->SetSharedMaterial(Surface(surface));
    }

    std::vector<size_t> DealSizes(const std::vector<bool>& picks) {
        // Braces make a list of one, the deal before the first pick, so n picks give n + 1 sizes.
        // Parentheses would make that many zeros.
        std::vector<size_t> sizes{ss->card.size()};
        for (bool right : picks) {
            Pick(right);
            sizes.push_back(ss->card.size());
        }
        return sizes;
    }
};

TEST_F(SomethingSimilarTest, BeginnerDealsGrowAfterFourAndSixFurtherRightPicksInARow) {
    StartGame(1);
    const std::vector<bool> picks = {true, true, true, true,                      // stage 1
                                     true, true, true, false,                     // a restart of the count
                                     true, true, true, true,  true, true, true};  // six in a row, then more
    // The fourth pick brings four cards. The eighth, a wrong one, clears the count but keeps the
    // stage, so six more right picks are needed and the fourteenth brings five.
    const std::vector<size_t> sizes = DealSizes(picks);
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5}));
}

TEST_F(SomethingSimilarTest, IntermediateAndAdvancedDealSizes) {
    StartGame(2);
    // The single 5 is the one deal where the stage changes. Sevens start at the 14th pick: six
    // picks after the change end the next stage, and four more lift comboCounter above 3.
    EXPECT_EQ(DealSizes(std::vector<bool>(15, true)),
              (std::vector<size_t>{4, 4, 4, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7}));
    // The base class's TearDown does nothing; the old game goes with its entity, and the step
    // gives the destruction a frame before SetUp builds anew.
    TearDown();
    platform::Destroy(ss->entity());
    device.Step(kFrame);
    SetUp();
    StartGame(3);
    // A wrong pick leaves the size as it was: comboCounter stays at 4, then at 7.
    EXPECT_EQ(DealSizes({true, true, true, true, false, true, true, true, false}),
              (std::vector<size_t>{3, 4, 5, 5, 6, 6, 6, 6, 7, 7}));
}

TEST_F(SomethingSimilarTest, PointsGrowWithTheRightPicksInARowAndAWrongPickRestartsThem) {
    struct Case {
        int32_t mode;
        std::vector<int32_t> points;
    };
    // For a beginner 110 + 5 * n gives 115, 120 and 125 for n = 1 to 3; after the miss the run
    // starts again at 115.
    for (const Case& c : {Case{1, {115, 120, 125, 0, 115}}, Case{2, {135, 145, 155, 0, 135}},
                          Case{3, {160, 180, 200, 0, 160}}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        TearDown();
        platform::Destroy(ss->entity());
        device.Step(kFrame);
        SetUp();
        StartGame(c.mode);
        std::vector<int32_t> points;
        for (bool right : {true, true, true, false, true}) {
            const int32_t before = ss->score;
            Pick(right);
            points.push_back(ss->score - before);
        }
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(ss->_Score->GetText(), " " + std::to_string(ss->score));
        // Ten clicks were made, but the manager counts once for each pair it checks.
        EXPECT_EQ(ss->totalNumberClicked, 5);
        EXPECT_EQ(ss->correct, 4);
    }
}

// Surfaces that share only their first part (the pattern) are alike only at the advanced level.
TEST_F(SomethingSimilarTest, SharingOnlyThePatternCountsAtTheAdvancedLevelAlone) {
    for (int32_t mode : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        TearDown();
        platform::Destroy(ss->entity());
        device.Step(kFrame);
        SetUp();
        StartGame(mode);
        Dress(ss->card[0], "Round", "Stripes_Red");
        Dress(ss->card[1], "Square", "Stripes_Blue");
        Click(ss->card[0]);
        Click(ss->card[1]);
        // Checked without a wait, because the second click calls CheckAnswer itself before it
        // returns.
        EXPECT_EQ(ss->correct, mode == 3 ? 1 : 0);
        EXPECT_EQ(ss->totalNumberClicked, 1);
    }
}

TEST_F(SomethingSimilarTest, ADeselectedCardKeepsItsPlaceAndItsShine) {
    StartGame(1);
    const platform::Ref<Entity> card = ss->card[2];
    const glm::vec3 place = card->Position();
    Click(card);
    EXPECT_EQ(card->Parent(), ss->selectedCards.Get());
    auto* renderer = card->GetComponent<platform::MeshRenderer>();
    EXPECT_EQ(renderer->GetMaterial()->GetFloat("_Metallic"), 1.0f);
    EXPECT_TRUE(card->FindChild("Picked")->ActiveSelf());
    Click(card);
    EXPECT_EQ(card->Parent(), ss->unselectedCards.Get());
    EXPECT_EQ(renderer->GetMaterial()->GetFloat("_Metallic"), 0.0f);
    EXPECT_FALSE(card->FindChild("Picked")->ActiveSelf());
    EXPECT_EQ(card->Position(), place);
    // There was never a second selected card, so no pair was checked.
    EXPECT_EQ(ss->totalNumberClicked, 0);
}

TEST_F(SomethingSimilarTest,
       OnlyTheHigherLevelsSwapCardsAndTheFirstSwapStartsFourAndAHalfSecondsAfterTheDeal) {
    StartGame(1);
    // Long enough for two swaps to begin, at 4.5 and 8.5 s, if this level had them.
    device.Advance(10);
    EXPECT_FALSE(ss->animate);
    TearDown();
    platform::Destroy(ss->entity());
    device.Step(kFrame);
    SetUp();
    // StartGame's first frame makes the deal, hence one frame later than now.
    const double dealt = platform::Time::Now() + kFrame;
    StartGame(2);
    std::vector<glm::vec3> places;
    for (const auto& card : ss->card) {
        places.push_back(card->Position());
    }
    while (!ss->animate) {
        ASSERT_LT(platform::Time::Now(), dealt + 6);
        device.Step(kFrame);
    }
    EXPECT_NEAR(platform::Time::Now() - dealt, 4.5, 2 * kFrame);
    // At 0.35 units a second the card has gone about 0.175 units, less than the 0.5 between slots,
    // so the swap is still running and its indexes still name the moving pair.
    device.Advance(0.5);
    const size_t one = static_cast<size_t>(ss->animCardOne);
    EXPECT_NE(ss->card[one]->Position(), places[one]) << "moving";
    EXPECT_EQ(ss->animCardTwo, ss->animCardOne + 1);
}

TEST(SomethingSimilarNames, AMaterialIsNamedAsAssignedWithoutItsInstanceSuffix) {
    platform::Material material;
    material.name = "Dots_Green (Instance) (Instance)";
    EXPECT_EQ(SomethingSimilar_GamePlayManager::AssignedName(material), "Dots_Green");
}

}  // namespace
}  // namespace tessel

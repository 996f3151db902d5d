/*
 * Checks SeededRandom, and the two RabbitAppearance factories that take a seed, against a CSV
 * table and against a few fixed numbers. Oracle reads the table from the source tree at run time
 * into one OracleRow per line; the first test replays each row's seed and compares raw values,
 * bounded draws, material and weights. The second test needs no file, so it still gives a result
 * when the table cannot be read.
 */
#include "pet/rabbit/SeededRandom.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pet/rabbit/RabbitAppearance.h"

namespace tessel {
namespace {

struct OracleRow {
    int32_t seed = 0;
    std::vector<int64_t> raws, draws, weights, temporaryWeights;
    int32_t skin = 0, temporarySkin = 0;
};

// Splits at commas, so "100,30,0" gives {100, 30, 0} and an empty field gives an empty vector. An
// item that is not a number makes std::stoll throw.
std::vector<int64_t> Numbers(const std::string& field) {
    std::vector<int64_t> numbers;
    std::stringstream in(field);
    for (std::string item; std::getline(in, item, ',');) {
        numbers.push_back(std::stoll(item));
    }
    return numbers;
}

// The reference table written by scripts/seeded_random_oracle.py, a separate transcription of the
// platform's algorithm.
std::vector<OracleRow> Oracle() {
    // A file that fails to open yields no lines and so no rows; the row count asserted in the test
    // turns that into a failure instead of a loop that checks nothing.
    std::ifstream file(std::string(TESSEL_SOURCE_DIR) + "/pet/rabbit/SeededRandom_oracle.csv");
    std::vector<OracleRow> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ';');) {
            fields.push_back(field);
        }
        // EXPECT_EQ records the failure but goes on, so the row is also skipped below, before
        // fields 0 to 6 are indexed. ASSERT_EQ would not compile here, as it returns without a
        // value.
        EXPECT_EQ(fields.size(), 7u) << line;
        if (fields.size() != 7u) {
            continue;
        }
        OracleRow row;
        row.seed = static_cast<int32_t>(std::stoll(fields[0]));
        row.raws = Numbers(fields[1]);
        row.draws = Numbers(fields[2]);
        row.skin = std::stoi(fields[3]);
        row.weights = Numbers(fields[4]);
        row.temporarySkin = std::stoi(fields[5]);
        row.temporaryWeights = Numbers(fields[6]);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Widens the weights to the element type of OracleRow, so that whole vectors compare and a
// difference in length fails too.
std::vector<int64_t> WeightsOf(const RabbitAppearance& look) {
    return std::vector<int64_t>(look.BlendShapeWeights.begin(), look.BlendShapeWeights.end());
}

TEST(SeededRandom, EverySeedOfTheReferenceTableGivesItsValuesAndLooks) {
    const std::vector<OracleRow> rows = Oracle();
    ASSERT_GE(rows.size(), 300u);
    for (const OracleRow& row : rows) {
        SCOPED_TRACE(row.seed);
        SeededRandom generator(row.seed);
        std::vector<int64_t> raws;
        // One generator gives all five values, so the state carried from one draw to the next is
        // checked too.
        for (int i = 0; i < 5; ++i) {
            raws.push_back(generator.NextRaw());
        }
        EXPECT_EQ(raws, row.raws);
        // Each bound gets a fresh generator, so all three draws start from the seed itself and
        // none depends on another.
        EXPECT_EQ((std::vector<int64_t>{SeededRandom(row.seed).Below(10), SeededRandom(row.seed).Below(12),
                                        SeededRandom(row.seed).Below(16)}),
                  row.draws);
        RabbitAppearance regular = RabbitAppearance::RandomAppearance(row.seed);
        EXPECT_EQ(regular.MaterialID, row.skin);
        EXPECT_EQ(WeightsOf(regular), row.weights);
        RabbitAppearance temporary = RabbitAppearance::TemporaryRandomAppearance(row.seed);
        EXPECT_EQ(temporary.MaterialID, row.temporarySkin);
        EXPECT_EQ(WeightsOf(temporary), row.temporaryWeights);
    }
}

// Values checked by hand, and the platform's widely quoted first values.
TEST(SeededRandom, HandAnchorsHoldIncludingASeedWhoseStateLeavesThe32BitRange) {
    EXPECT_EQ(SeededRandom(0).NextRaw(), 1559595546);
    EXPECT_EQ(SeededRandom(1).NextRaw(), 534011718);
    EXPECT_EQ(SeededRandom(42).NextRaw(), 1434747710);

    RabbitAppearance zero = RabbitAppearance::RandomAppearance(0);
    EXPECT_EQ(zero.MaterialID, 8);
    EXPECT_EQ(WeightsOf(zero), (std::vector<int64_t>{100, 80, 0, 0, 70, 50, 20, 50, 90, 40, 90, 20, 20}));

    // The first two values are dropped, as the third is the one compared.
    SeededRandom large(1634154402);
    large.NextRaw();
    large.NextRaw();
    EXPECT_EQ(large.NextRaw(), 756124936);
    RabbitAppearance wrapped = RabbitAppearance::RandomAppearance(1634154402);
    EXPECT_EQ(wrapped.MaterialID, 7);
    EXPECT_EQ(WeightsOf(wrapped), (std::vector<int64_t>{100, 30, 0, 0, 30, 10, 20, 20, 60, 70, 50, 70, 60}));
}

}  // namespace
}  // namespace tessel

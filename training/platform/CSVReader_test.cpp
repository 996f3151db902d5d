/*
 * Checks the CSV reader stage by stage, from whole texts down to single values, fields and lines,
 * and finally through real files. The inputs mix line break styles and quoting on purpose, so one
 * string often covers several rules.
 */
#include <gtest/gtest.h>

#include "platform/testing/TempDir.h"
#include "training/platform/CSVReader.h"

namespace tessel {
namespace {

using Value = CSVReader::Value;

TEST(CSVReader, QuotedCommasEmptyFieldsAndSkippedLines) {
    // This text splits into six lines: the header, the line for 1, a blank one, one with an empty
    // first field, the line for 2 and an empty last one. Only the lines for 1 and 2 become
    // records.
    auto records = CSVReader::Parse("id,name,note\r\n1,\"Ann, B\",\n\n,skipped,x\r2,x,\"\"\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("id"), Value(1));
    EXPECT_EQ(records[0].at("name"), Value(std::string("Ann, B")));
    EXPECT_EQ(records[0].at("note"), Value(std::string()));  // empty field kept as empty text
    EXPECT_EQ(records[1].at("id"), Value(2));
    EXPECT_EQ(records[1].at("note"), Value(std::string()));
}

TEST(CSVReader, HeaderOnlyOrNothingGivesNoRecords) {
    EXPECT_TRUE(CSVReader::Parse("").empty());
    EXPECT_TRUE(CSVReader::Parse("id,name").empty());
    EXPECT_TRUE(CSVReader::Parse("id,name\n").empty());
}

TEST(CSVReader, ValuesAreIntegersThenInvariantFloatsThenText) {
    struct Case {
        const char* field;
        Value value;
    };
    const Case cases[] = {
        {"007", Value(7)},
        {" -12 ", Value(-12)},
        {"3.5", Value(3.5f)},
        {"\"2.25\"", Value(2.25f)},
        {"1e3", Value(1000.0f)},
        {"\"1,234.5\"", Value(1234.5f)},  // invariant group separators, as a quoted field may hold
        {"abc", Value(std::string("abc"))},
        {"9999999999", Value(9999999999.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Comparing the index as well shows whether a failure is a wrong type or a wrong value.
        // 9999999999 does not fit 32 bits and so must arrive as a float.
        EXPECT_EQ(CSVReader::ParseValue(c.field).index(), c.value.index());
        EXPECT_EQ(CSVReader::ParseValue(c.field), c.value);
    }
}

// In the last case the commas have 3, 2, 1 and 0 quotes after them, so only the second and fourth
// split.
TEST(CSVReader, FieldRuleCountsQuotesToTheEndOfTheLine) {
    using Fields = std::vector<std::string_view>;
    EXPECT_EQ(CSVReader::SplitFields("a,\"b,c\",d"), (Fields{"a", "\"b,c\"", "d"}));
    EXPECT_EQ(CSVReader::SplitFields(",,"), (Fields{"", "", ""}));
    // With an odd number of quotes a comma splits exactly where an even number follows it.
    EXPECT_EQ(CSVReader::SplitFields("a,\"b,c\",d\"e,f"), (Fields{"a,\"b", "c\",d\"e", "f"}));
}

TEST(CSVReader, LineBreakPairsCountOnce) {
    // The breaks are CR LF, LF CR, CR, LF and then CR LF twice: six breaks, hence seven lines, one
    // of them empty.
    auto lines = CSVReader::SplitLines("a\r\nb\n\rc\rd\ne\r\n\r\nf");
    EXPECT_EQ(lines, (std::vector<std::string_view>{"a", "b", "c", "d", "e", "", "f"}));
}

TEST(CSVReader, ReadsFilesAndReportsMissingOnes) {
    platform::testing::TempDir dir;
    auto path = dir.WriteFile("table.csv", "id,score\n1,2.5\n");
    auto records = CSVReader::Read(path);
    // Must be fatal, because the next lines dereference the optional.
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->at(0).at("score"), Value(2.5f));

    std::string error;
    EXPECT_FALSE(CSVReader::Read(dir / "missing.csv", &error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tessel

/*
 * Checks word data rather than program code: three assets are read from the source tree and tested
 * for the shape and the least amounts asserted here. ReadAsset loads a whole file and Split cuts
 * text at a separator; the two JSON tests parse the text before looking into it. Sizes are
 * asserted before the elements are indexed, while the softer expectations let a run go on and
 * report further bad entries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tessel {
namespace {

// A file that cannot be opened gives an empty text, so the failure shows in the caller's checks.
// Binary mode keeps the line ends as they are stored.
std::string ReadAsset(const std::string& name) {
    std::ifstream file(std::string(TESSEL_SOURCE_DIR) + "/assets/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A separator at the very end adds no empty part, but two in a row do: "a|b|" gives a and b, while
// "a||b" gives a, an empty part and b. Empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

TEST(WordContentTest, TheWordPieceTableHasEnoughCategoriesWithWordsInTwoAndThreePieces) {
    const std::optional<platform::json::Json> table = platform::json::Parse(ReadAsset("Items.json"));
    ASSERT_TRUE(table && table->is_array());
    ASSERT_GE(table->size(), 82u);
    for (size_t c = 1; c < 82; ++c) {
        SCOPED_TRACE(c);
        const platform::json::Json& category = (*table)[c];
        ASSERT_TRUE(category.is_array());
        ASSERT_GE(category.size(), 40u);
        EXPECT_FALSE(category[0].get<std::string>().empty()) << "a caption";
        std::set<std::string> words;
        for (size_t entry = 1; entry <= 39; ++entry) {
            const std::vector<std::string> pieces = Split(category[entry].get<std::string>(), '|');
            // Entries 1 to 22 need at least two pieces, entries 23 to 39 at least three.
            EXPECT_GE(pieces.size(), entry >= 23 ? 3u : 2u) << category[entry];
            std::string word;
            for (const std::string& piece : pieces) {
                EXPECT_FALSE(piece.empty()) << category[entry];
                word += piece;
            }
            // Words are compared joined, so "ab|c" and "a|bc" count as the same word. The set is
            // new for each category, so two categories may share a word.
            EXPECT_TRUE(words.insert(word).second) << "twice: " << word;
        }
    }
}

TEST(WordContentTest, TheGrowWordsListHoldsUpperCaseWordsOfThreeToSevenLetters) {
    std::string text = ReadAsset("grow_words_en.txt");
    // A line end left here would become part of the last word and fail the letter check.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    std::map<size_t, int> byLength;
    for (const std::string& word : Split(text, ',')) {
        ASSERT_GE(word.size(), 3u) << word;
        ASSERT_LE(word.size(), 7u) << word;
        for (char letter : word) {
            ASSERT_TRUE(letter >= 'A' && letter <= 'Z') << word;
        }
        byLength[word.size()] += 1;
    }
    // A length without any word reads as 0 from the map and so fails too.
    for (size_t length = 3; length <= 7; ++length) {
        EXPECT_GE(byLength[length], 2) << length;
    }
}

TEST(WordContentTest, TheDictionaryHasThreeSectionsOfFiveLanguageTablesAlignedWithTheEnglishWords) {
    const std::optional<platform::json::OrderedJson> dictionary =
        platform::json::ParseOrdered(ReadAsset("ww_dictionary_en.json"));
    ASSERT_TRUE(dictionary && dictionary->is_array());
    ASSERT_EQ(dictionary->size(), 3u);
    EXPECT_EQ((*dictionary)[0][0]["house"], "maison") << "table 0 is French, keyed by the English words";
    EXPECT_EQ((*dictionary)[0][4]["house"], "casa") << "table 4 is Portuguese";
    // A word in one language that two English words share would let a wrong cube read right.
    for (size_t section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        const platform::json::OrderedJson& tables = (*dictionary)[section];
        ASSERT_EQ(tables.size(), 5u);
        std::vector<std::string> english;
        for (const auto& [word, translation] : tables[0].items()) {
            english.push_back(word);
        }
        EXPECT_GE(english.size(), 60u);
        for (size_t language = 0; language < 5; ++language) {
            // Equal sizes keep the index into the English words below within range.
            ASSERT_EQ(tables[language].size(), english.size()) << language;
            std::set<std::string> seen;
            size_t at = 0;
            for (const auto& [word, translation] : tables[language].items()) {
                // Keys are compared by position, so a table with the right words in another order
                // fails.
                EXPECT_EQ(word, english[at++]);
                const std::string shown = translation.template get<std::string>();
                EXPECT_FALSE(shown.empty());
                EXPECT_TRUE(seen.insert(shown).second) << "twice in language " << language << ": " << shown;
            }
        }
    }
}

}  // namespace
}  // namespace tessel

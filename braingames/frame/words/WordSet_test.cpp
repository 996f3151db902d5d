/*
 * Fills the set from small lists and large ones and checks both what it finds and what it must not
 * find. The list is passed again on each call, because the set holds places in it and not the
 * words.
 */
#include "braingames/frame/words/WordSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel {
namespace {

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        words.push_back("W" + std::to_string(i));
    }
    return words;
}

TEST(WordSetTest, AnswersForEveryWordAddedThroughGrowthAndForNoOther) {
    const std::vector<std::string> list = Numbered(5000);
    WordSet set;
    // Nothing is reserved, so the table starts at 64 slots and doubles up to 16384, moving the
    // stored words each time.
    for (uint32_t place = 0; place < list.size(); ++place) {
        set.Add(list, place);
    }
    EXPECT_EQ(set.Size(), list.size());
    for (const std::string& word : list) {
        ASSERT_TRUE(set.Contains(list, word)) << word;
    }
    // The near misses differ from stored words by case, a trailing space or the first number past
    // the end.
    for (const char* absent : {"", "W", "W5000", "w1", "W1 ", "X0"}) {
        EXPECT_FALSE(set.Contains(list, absent)) << absent;
    }
}

TEST(WordSetTest, KeepsARepeatedWordOnceAndEmptiesOnClear) {
    const std::vector<std::string> list = {"TOP", "POT", "TOP", "OPT"};
    WordSet set;
    set.Reserve(2);
    for (uint32_t place = 0; place < list.size(); ++place) {
        set.Add(list, place);
    }
    // The list ends at place 3.
    set.Add(list, 9);
    EXPECT_EQ(set.Size(), 3u) << "a repeat and a place past the list add nothing";
    set.Clear();
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_FALSE(set.Contains(list, "TOP"));
    set.Add(list, 3);
    EXPECT_TRUE(set.Contains(list, "OPT"));
    // POT is still in the list, but was not added again after the clear.
    EXPECT_FALSE(set.Contains(list, "POT"));
    EXPECT_FALSE(WordSet().Contains(list, "TOP"));
}

}  // namespace
}  // namespace tessel

/*
 * Checks the dictionary at three levels: lookups in the real resource through Current, the parser
 * on a small handwritten text, and the committed file against fresh output of the generator tool.
 * The last check is skipped on machines without the source data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/Device.h"
#include "platform/resources/ChineseDictionary.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

const std::string kAsset = std::string(TESSEL_SOURCE_DIR) + "/assets/Text/pinyin.txt";

// Binary mode keeps the bytes unchanged, so the comparison further down is exact.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ChineseDictionaryTest, TheReadingsOfNiComeByToneWithYouUnderTheThirdAndNoneForWhatIsNotPinyin) {
    Device device;
    // Current looks up the dictionary of the current device, so the checks run inside the device.
    device.Run([] {
        const ChineseDictionary& dictionary = ChineseDictionary::Current();
        EXPECT_GT(dictionary.SyllableCount(), 1000u);
        const std::vector<std::string>& third = dictionary.CharactersOf("ni3");
        ASSERT_FALSE(third.empty());
        EXPECT_EQ(third.front(), "\xE4\xBD\xA0");  // 你, the most frequent
        std::set<std::string> seen;
        for (const char* syllable : {"ni1", "ni2", "ni3", "ni4", "ni5"}) {
            for (const std::string& character : dictionary.CharactersOf(syllable)) {
                // The key joins syllable and character, so one character may appear under several
                // tones, but a repeat within one syllable fails.
                EXPECT_TRUE(seen.insert(syllable + character).second) << syllable << " " << character;
            }
        }
        EXPECT_GE(seen.size(), 20u);
        // Covers a missing tone, a tone above 5, a well-formed non-syllable, capitals, empty text
        // and a tone without letters.
        for (const char* notPinyin : {"ni", "ni6", "xq3", "NI3", "", "3"}) {
            EXPECT_TRUE(dictionary.CharactersOf(notPinyin).empty()) << "'" << notPinyin << "'";
        }
        EXPECT_EQ(dictionary.StrokesOf("\xE4\xBD\xA0"), 7);  // 你
        EXPECT_EQ(dictionary.StrokesOf("\xE5\xB0\xBC"), 5);  // 尼
        EXPECT_EQ(dictionary.StrokesOf("a"), 0);
        EXPECT_EQ(dictionary.StrokesOf("\xE4\xBD\xA0\xE5\xB0\xBC"), 0);  // two characters
    });
}

TEST(ChineseDictionaryTest, TheTextIsReadLineByLineAndSkipsWhatItDoesNotKnow) {
    // Mixes in the cases to skip: a comment, a line whose head has no tone digit, and a stroke
    // count that isn't a number. The final line has no newline and must still be read.
    auto dictionary = ChineseDictionary::Parse(
        "# a comment\nni3 \xE4\xBD\xA0\xE6\x8B\x9F\nbad line\n= 7 \xE4\xBD\xA0\n= x \xE6\x8B\x9F\nlv4 "
        "\xE7\xBB\xBF");
    EXPECT_EQ(dictionary->CharactersOf("ni3"), (std::vector<std::string>{"\xE4\xBD\xA0", "\xE6\x8B\x9F"}));
    EXPECT_EQ(dictionary->CharactersOf("lv4"), (std::vector<std::string>{"\xE7\xBB\xBF"}));
    EXPECT_EQ(dictionary->StrokesOf("\xE4\xBD\xA0"), 7);
    EXPECT_EQ(dictionary->StrokesOf("\xE6\x8B\x9F"), 0);
    EXPECT_EQ(dictionary->SyllableCount(), 2u);
}

// The committed dictionary is the tool's output from Debian's unicode-data.
TEST(ChineseDictionaryTest, TheCommittedDictionaryIsWhatTheToolMakesFromUnihan) {
    // Either the packed or the plain file will do; without both, the tool's input is absent and
    // the test says nothing about the dictionary.
    if (!std::filesystem::exists("/usr/share/unicode/Unihan_Readings.txt.bz2") &&
        !std::filesystem::exists("/usr/share/unicode/Unihan_Readings.txt")) {
        GTEST_SKIP() << "unicode-data is not installed";
    }
    testing::TempDir dir("pinyin-dictionary");
    const std::string out = (dir.Path() / "pinyin.txt").string();
    const std::string command = "python3 " + std::string(TESSEL_SOURCE_DIR) +
                                "/tools/pinyin/generate_pinyin_dictionary.py --out " + out + " 2>/dev/null";
    // Stops here if the tool fails, since there would be no output worth comparing.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole files, as EXPECT_EQ
    // would.
    EXPECT_TRUE(ReadFile(out) == ReadFile(kAsset)) << "regenerate assets/Text/pinyin.txt with the tool";
}

}  // namespace
}  // namespace platform

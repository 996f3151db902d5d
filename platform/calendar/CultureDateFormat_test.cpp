/*
 * Runs tables of cultures and formats through CultureDateSeparator and FormatDate and compares the
 * text they give.
 */
#include <gtest/gtest.h>

#include "platform/calendar/CultureDateFormat.h"

namespace platform {
namespace {

TEST(CultureDateFormat, SeparatorsComeFromEachCulturesShortDate) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "/"}, {"en-US", "/"}, {"zh_CN", "/"}, {"de_DE", "."}, {"nl_NL", "-"}, {"", "-"},
    };
    for (const auto& [culture, separator] : cases) {
        // A failed check would otherwise not say which culture it was for.
        SCOPED_TRACE(culture);
        EXPECT_EQ(CultureDateSeparator(culture), separator);
    }
}

TEST(CultureDateFormat, CustomFormatsWriteTheirPartsAndQuotedText) {
    const DateTime date = *DateTime::FromParts(2026, 3, 9, 7, 5, 4);
    struct Case {
        const char* format;
        const char* culture;
        const char* text;
    };
    // A slash stands for the culture's own separator, so "MM/dd" gives "03.09" in de_DE, while a
    // dash is copied as written even there. MM pads to "03" and M gives "3".
    const Case cases[] = {
        {"MM/dd", "en_US", "03/09"},
        {"MM/dd", "de_DE", "03.09"},
        {"M/d", "zh_CN", "3/9"},
        {"yyyy-MM-dd HH:mm:ss", "en_US", "2026-03-09 07:05:04"},
        {"'Day' d 'of' M", "en_US", "Day 9 of 3"},
        {"dd-MM-yyyy", "de_DE", "09-03-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDate(date, c.format, c.culture), c.text);
    }
}

}  // namespace
}  // namespace platform

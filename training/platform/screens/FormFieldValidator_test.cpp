/*
 * Checks the string rules for e-mail addresses and passwords with accepted and refused samples,
 * plus a null field for the password.
 */
#include <gtest/gtest.h>

#include <string>

#include "training/platform/screens/FormFieldValidator.h"

namespace tessel {
namespace {

TEST(FormFieldValidatorTest, EmailAddressesOfEveryCommonShapePassAndBrokenOnesDoNot) {
    for (const char* accepted : {"anna@example.com", "a.b-c@ex-ample.de", "zoë@exämple.com",
                                 "anna+tessel@example.com", "anna@mail.example.com", "anna@example.info"}) {
        EXPECT_TRUE(FormFieldValidator::IsValidEmail(std::string(accepted))) << accepted;
    }
    for (const char* refused : {"anna@example", "anna@@example.com", "anna example@x.com", "a@b.c", "",
                                "anna@.com", "@example.com", "anna@example.c0m."}) {
        EXPECT_FALSE(FormFieldValidator::IsValidEmail(std::string(refused))) << refused;
    }
}

TEST(FormFieldValidatorTest, APasswordNeedsEightCharactersAndNoClassOfThem) {
    EXPECT_FALSE(FormFieldValidator::IsValidPassword(std::string()));
    // Seven characters, one short of the minimum.
    EXPECT_FALSE(FormFieldValidator::IsValidPassword(std::string("seven77")));
    EXPECT_TRUE(FormFieldValidator::IsValidPassword(std::string("eightchr")));
    // Eight spaces pass, since only the length counts under the current settings.
    EXPECT_TRUE(FormFieldValidator::IsValidPassword(std::string("        ")));
    // Characters, not bytes: seven two-byte letters are still too short.
    EXPECT_FALSE(FormFieldValidator::IsValidPassword(std::string("äöüäöüä")));
    EXPECT_TRUE(FormFieldValidator::IsValidPassword(std::string("密码密码密码密码")));
    // The cast selects the field overload, which must refuse null before reading a text.
    EXPECT_FALSE(
        FormFieldValidator::IsValidPassword(static_cast<const Mindloft::UI::InteractiveTextField*>(nullptr)));
}

}  // namespace
}  // namespace tessel

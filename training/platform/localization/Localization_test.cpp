/*
 * Checks the path from a system language, tag or backend record to a locale, and from there to its
 * texts, theme, labels and language selector. Tests that touch per-device state create a
 * platform::Device first, so that the locale, update number and server ids start afresh. Some read
 * the shipped collections, while those built on DeviceWithCollections write one small collection
 * to a temporary folder, which lets them control missing files, duplicate keys and escapes. Fakes
 * stand in for the theme switcher and the text component and record what was applied.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/TempDir.h"
#include "training/platform/localization/LanguageSelector.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocaleSettings.h"
#include "training/platform/localization/LocalizationKeys.h"
#include "training/platform/localization/LocalizedLabel.h"
#include "training/platform/testing/FakeSeams.h"

namespace Mindloft::Localization {
namespace {

using tessel::testing::FakeText;
using tessel::testing::FakeThemes;
using ::testing::ElementsAre;

// A device whose packaged resources are a temporary folder holding the given collections.
struct DeviceWithCollections {
    // Passes `dir` to Options while `device` is being built, which works because `dir` is
    // declared, and so constructed, first.
    DeviceWithCollections(const std::string& path, const std::string& text)
        : device(Options(dir, path, text)) {}

    // Static, because it runs before the device member exists.
    static platform::Device::Options Options(const platform::testing::TempDir& dir, const std::string& path,
                                             const std::string& text) {
        dir.WriteFile(path, text);
        platform::Device::Options options;
        options.resourcesDir = dir.Path();
        return options;
    }

    // Keep this order: the folder must exist before the device and, as members are destroyed in
    // reverse, it also outlives it.
    platform::testing::TempDir dir;
    platform::Device device;
};

TEST(LocaleSettings, SystemLanguagesPickTheLocale) {
    platform::Device device;
    // The last two languages are in no entry's list and so end at the default.
    const std::pair<const char*, Locale> cases[] = {
        {"English", Locale::en_US},
        {"Chinese", Locale::zh_CN},
        {"Chinese (Simplified)", Locale::zh_CN},
        {"Chinese (Traditional)", Locale::zh_CN},
        {"French", Locale::en_US},
        {"", Locale::en_US},
    };
    for (const auto& [language, locale] : cases) {
        SCOPED_TRACE(language);
        EXPECT_EQ(LocaleSettings::GetLocale(std::string_view(language)).ReferenceType, locale);
    }
}

TEST(LocaleSettings, LanguageTagsMatchExactly) {
    // "zh-cn" fails on case, and "en" fails because a language alone is not a whole locale name.
    const std::pair<const char*, Locale> cases[] = {
        {"zh-CN", Locale::zh_CN}, {"en-US", Locale::en_US},   {"zh-cn", Locale::NotDefined},
        {"", Locale::NotDefined}, {"en", Locale::NotDefined},
    };
    for (const auto& [tag, locale] : cases) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(LocaleConfig::GetLocale(tag), locale);
    }
    EXPECT_EQ(LocaleConfig::GetIeftTag(Locale::zh_CN), "zh-CN");
}

TEST(LocaleSettings, ActiveLocalesNeedAServerIdAndOfflineLanguagesFollowTheTable) {
    platform::Device device;
    // In a fresh table every ServerId is -1.
    EXPECT_TRUE(LocaleSettings::GetActiveLocales().empty());
    // Find points into the device's table, so this write is what makes zh_CN active.
    LocaleSettings::Find(Locale::zh_CN)->ServerId = 7;
    auto active = LocaleSettings::GetActiveLocales();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->ReferenceType, Locale::zh_CN);

    auto languages = LocaleSettings::GetLanguages();
    ASSERT_EQ(languages.size(), 2u);
    // The id is the place in the table plus one, not the ServerId 7 set above.
    EXPECT_EQ(languages[1].id, 2);
    EXPECT_EQ(languages[1].name, "Chinese (Simplified) - China");
    EXPECT_EQ(languages[1].direction, "ltr");
    EXPECT_EQ(languages[1].locale, "zh-CN");
    EXPECT_EQ(languages[1].language_code, "zh");

    platform::Device other;  // ids are per device
    other.Run([] { EXPECT_TRUE(LocaleSettings::GetActiveLocales().empty()); });
}

TEST(LocaleManager, NothingIsLocalizedBeforeALocaleButReadingCurrentSetsTheDefault) {
    platform::Device device;
    // The lookup gives empty text and, as the number 0 on the next line shows, sets no locale.
    EXPECT_EQ(LocaleManager::Localize(Mindloft::LocalizationKeys::BUTTON_OK), "");
    EXPECT_EQ(LocaleManager::UpdateNumber(), 0);
    // This read sets the default locale, which takes the number from 0 to 1.
    EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::en_US);
    EXPECT_EQ(LocaleManager::UpdateNumber(), 1);
    EXPECT_EQ(LocaleManager::Localize(Mindloft::LocalizationKeys::BUTTON_OK), "OK");
}

TEST(LocaleManager, ShippedCollectionsHoldEveryKeyInBothLanguages) {
    platform::Device device;
    for (Locale locale : {Locale::en_US, Locale::zh_CN}) {
        // Loads the collection without making the locale current.
        auto collection = LocaleManager::GetCollection(*LocaleSettings::Find(locale));
        ASSERT_TRUE(collection);
        // Keys and values are two parallel lists, so a missing item in one would pair the texts
        // wrongly.
        EXPECT_EQ(collection->_keys.size(), collection->_values.size());
        for (const char* key : Mindloft::LocalizationKeys::All) {
            SCOPED_TRACE(key);
            // Asks the collection itself, so the text still has its stored escapes.
            auto text = collection->Localize(key);
            ASSERT_TRUE(text.has_value());
            EXPECT_FALSE(text->empty());
            EXPECT_EQ(text->find('\n'), std::string::npos);  // line breaks are stored escaped
            if (std::string_view(key).ends_with("_FORMAT")) {
                EXPECT_NE(text->find("{0}"), std::string::npos);
            }
            if (locale == Locale::zh_CN) {
                // Every Chinese text holds at least one CJK ideograph (three-byte UTF-8 from U+4E00).
                bool hasIdeograph = false;
                // Written as i + 2 < size, not i < size - 2, because size_t would wrap round for
                // texts shorter than two bytes.
                for (size_t i = 0; i + 2 < text->size(); ++i) {
                    // Where char is signed, byte 0xE4 would read as -28 and fail the range check
                    // without this cast.
                    auto lead = static_cast<unsigned char>((*text)[i]);
                    // U+4E00 is encoded as E4 B8 80 and U+9FFF as E9 BF BF, hence the lead bytes
                    // E4 to E9.
                    hasIdeograph |= lead >= 0xE4 && lead <= 0xE9;
                }
                EXPECT_TRUE(hasIdeograph) << *text;
            }
        }
    }
    LocaleManager::SetLocale(Locale::zh_CN);
    // The expected text has a real line break, since Localize undoes the stored escape.
    EXPECT_EQ(LocaleManager::Localize(Localization::LocalizationKeys::PANEL_GAME_ROUND_FORMAT),
              "\xE5\x9B\x9E\xE5\x90\x88\n{0}");
}

TEST(LocaleManager, MissingLocaleCollectionFallsBackToTheLanguageCode) {
    // The folder holds just the language-code file, so the lookup of "zh_CN" fails first. The key
    // "A" appears twice to show which value wins.
    DeviceWithCollections world("Locales/zh.json", R"({"_keys":["A","A"],"_values":["first","second"]})");
    FakeThemes themes;
    tessel::Seam<tessel::IThemeSwitcher>::Set(themes);
    std::vector<int32_t> numbers;
    LocaleManager::LocaleChanged().Add([&](const LocaleConfig&, int32_t n) { numbers.push_back(n); });

    LocaleManager::SetLocale(std::string_view("Chinese (Traditional)"));
    EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::zh_CN);
    EXPECT_EQ(LocaleManager::Localize("A"), "first");  // the first occurrence counts
    EXPECT_EQ(LocaleManager::Localize("B"), "");

    // No collection at all for English: texts are empty, but locale and theme still change.
    LocaleManager::SetLocale(Locale::en_US);
    EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::en_US);
    EXPECT_EQ(LocaleManager::Localize("A"), "");
    EXPECT_EQ(LocaleManager::LocalizeUpper("A"), "");
    EXPECT_THAT(themes.applied, ElementsAre("zh", "en"));
    // Both changes are counted and raised, also the second one, which found no collection.
    EXPECT_THAT(numbers, ElementsAre(1, 2));
    // `themes` is a local object, so the seam must be reset before the test ends.
    tessel::Seam<tessel::IThemeSwitcher>::Reset();
}

TEST(LocaleManager, BackendLanguagesAndUnknownLocales) {
    platform::Device device;
    REST::Data::Language chinese;
    chinese.locale = "zh-CN";
    LocaleManager::SetLocale(&chinese);
    EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::zh_CN);
    REST::Data::Language unknown;
    unknown.locale = "fr-FR";
    // The locale is zh_CN at this point, so en_US afterwards shows that an unknown tag actively
    // sets the default.
    LocaleManager::SetLocale(&unknown);
    EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::en_US);
    // Moves away from the default again; otherwise the null case below would pass without doing
    // anything.
    LocaleManager::SetLocale(Locale::zh_CN);
    // The cast spells out that the overload for a backend record is meant.
    LocaleManager::SetLocale(static_cast<const REST::Data::Language*>(nullptr));
    EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::en_US);

    int32_t before = LocaleManager::UpdateNumber();
    LocaleManager::SetLocale(Locale::NotDefined);  // refused
    EXPECT_EQ(LocaleManager::UpdateNumber(), before);
}

TEST(LocaleManager, StoredEscapesAndUpperCasing) {
    DeviceWithCollections world(
        "Locales/en_US.json",
        R"({"_keys":["K"],"_values":["stra\u00dfe one\\ntwo\\t\\\\ \\u4e2d\\ud83d\\ude00 \\q \\u12"]})");
    LocaleManager::SetDefaultLocale();
    EXPECT_EQ(LocaleManager::Localize("K"),
              "stra\xC3\x9F"
              "e one\ntwo\t\\ \xE4\xB8\xAD\xF0\x9F\x98\x80 \\q \\u12");
    // Upper-casing runs after unescaping, so the line break and tab are already real characters;
    // what was left as \q comes out as \Q.
    EXPECT_EQ(LocaleManager::LocalizeUpper("K"),
              "STRASSE ONE\nTWO\t\\ \xE4\xB8\xAD\xF0\x9F\x98\x80 \\Q \\U12");
}

TEST(Unescape, EscapeForms) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\\nb", "a\nb"},
        {"\\r\\t", "\r\t"},
        {"\\\\n", "\\n"},
        {"\\u0041", "A"},
        {"\\ud800x",
         "\xEF\xBF\xBD"
         "x"},
        {"end\\", "end\\"},
        {"\\x41", "\\x41"},
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(Unescape(stored), shown);
    }
}

TEST(LocaleManager, EachDeviceHasItsOwnLocale) {
    platform::Device one;
    platform::Device two;
    one.Run([] { LocaleManager::SetLocale(Locale::zh_CN); });
    two.Run([] {
        // Has to come before Current(), which would itself set a locale on this device.
        EXPECT_FALSE(LocaleManager::HasCurrent());
        EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::en_US);
    });
    one.Run([] { EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::zh_CN); });
}

// Builds an entity with a fake text and a localized label, and hands the fake back through `text`
// so that a test can read what is shown.
UI::LocalizedLabel* MakeLabel(const std::string& key, bool caps, FakeText** text) {
    platform::Entity* entity = platform::Entity::Create("Label");
    *text = entity->AddComponent<FakeText>();
    auto* label = entity->AddComponent<UI::LocalizedLabel>();
    label->_localizationKey = key;
    label->_useCaps = caps;
    return label;
}

TEST(LocalizedLabel, FollowsTheLocaleAndCatchesUpWhenShownAgain) {
    platform::Device device;
    FakeText* text = nullptr;
    UI::LocalizedLabel* label = MakeLabel(Mindloft::LocalizationKeys::BUTTON_RETRY, true, &text);
    std::vector<std::string> updates;
    label->TextUpdated.Add([&](UI::LocalizedLabel*, std::string shown) { updates.push_back(shown); });
    EXPECT_EQ(text->Text(), "as authored");  // enabled before any locale was set

    LocaleManager::SetLocale(Locale::en_US);
    EXPECT_EQ(text->Text(), "RETRY");

    // An inactive label does not follow the change to zh_CN; it still shows "RETRY" until it is
    // activated again.
    label->entity()->SetActive(false);
    LocaleManager::SetLocale(Locale::zh_CN);
    EXPECT_EQ(text->Text(), "RETRY");
    label->entity()->SetActive(true);
    EXPECT_EQ(text->Text(), "\xE9\x87\x8D\xE8\xAF\x95");
    // Two updates for three shown states: the locale change while hidden raised none, and showing
    // the label raised one.
    EXPECT_THAT(updates, ElementsAre("RETRY", "\xE9\x87\x8D\xE8\xAF\x95"));

    // The new key is applied by the explicit UpdateLabel call; a key without a text empties the
    // label.
    label->_localizationKey = "NO_SUCH_KEY";
    label->UpdateLabel();
    EXPECT_EQ(text->Text(), "");
}

TEST(LanguageSelector, BuildsItemsOnceAndSelectsTheCurrentLocale) {
    platform::Device device;
    // The template starts inactive and at scale 2, so the later checks for an active item at scale
    // 1 show that the selector set both.
    platform::TemplateRegistry::Register("Test/LanguageItem", [] {
        platform::Entity* root = platform::Entity::Create("LanguageItem");
        root->SetLocalScale(glm::vec3(2));
        auto* label = root->AddComponent<FakeText>();
        auto* item = root->AddComponent<UI::LanguageSelectorItem>();
        item->_label = label;
        root->SetActive(false);
        return root;
    });
    platform::Entity* layout = platform::Entity::Create("Layout");
    auto* selector = layout->AddComponent<UI::LanguageSelector>();
    selector->_layout = layout;
    selector->_prefab = "Test/LanguageItem";

    std::vector<REST::Data::Language> languages(3);
    languages[0].locale = "en-US";
    languages[1].locale = "zh-CN";
    // Names no locale, so three languages give two items.
    languages[2].locale = "xx-XX";
    // Set before the list is handed over, so that the selector has to pick index 1 from the
    // current locale and not merely the first item.
    LocaleManager::SetLocale(Locale::zh_CN);
    selector->SetLocales(languages);

    ASSERT_EQ(selector->Items().size(), 2u);
    UI::LanguageSelectorItem* english = selector->Items()[0];
    UI::LanguageSelectorItem* chinese = selector->Items()[1];
    EXPECT_EQ(english->Label(), "English");
    EXPECT_EQ(chinese->Label(), "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_TRUE(english->entity()->ActiveSelf());
    EXPECT_EQ(english->entity()->LocalScale(), glm::vec3(1));
    EXPECT_EQ(english->entity()->Parent(), layout);
    EXPECT_EQ(selector->SelectedIndex(), 1);
    EXPECT_TRUE(chinese->IsSelected());

    auto* englishText = english->GetComponent<FakeText>();
    // The style of an item that is neither selected nor under the pointer; leaving the item brings
    // it back.
    EXPECT_EQ(englishText->style, "GreyDark");
    english->OnPointerEnter();
    EXPECT_EQ(englishText->style, "Hover");
    english->OnPointerExit();
    EXPECT_EQ(englishText->style, "GreyDark");

    // One click changes the locale and moves the selection, so the Chinese item has to lose its
    // mark as well.
    english->UI_Button_Click();
    EXPECT_EQ(LocaleManager::Current().ReferenceType, Locale::en_US);
    EXPECT_TRUE(english->IsSelected());
    EXPECT_FALSE(chinese->IsSelected());
    EXPECT_EQ(englishText->style, "Pressed");

    selector->SetLocales({languages[1]});  // a second list changes nothing
    EXPECT_EQ(selector->Items().size(), 2u);
    EXPECT_EQ(layout->ChildCount(), 2);
}

}  // namespace
}  // namespace Mindloft::Localization

/*
 * Checks theme loading, the count of changes and the restyling of components on a test device.
 * Theme code runs inside device.Run, because the current theme, the number and the event are kept
 * per device. The fixture records each announced change as text and counts the restyles of the
 * labels it makes, so the tests can tell one restyle from two. The themes default, en and zh come
 * from the resources, apart from one test that points the device at an empty directory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/ui/ThemeManager.h"
#include "training/platform/ui/ThemedKinds.h"

namespace Mindloft::UI {
namespace {

using Enums::ColorStyleType;
using Enums::TextStyleType;

class ThemesTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.Run([this] {
            // Each entry is the theme name and its number, such as "default 1".
            ThemeManager::ThemeChanged->Add([this](ThemeManager::ThemePtr theme, int32_t number) {
                changes.push_back(theme->ToString() + " " + std::to_string(number));
            });
        });
    }

    ThemedLabel* AddLabel(TextStyleType text, ColorStyleType color) {
        ThemedLabel* label = nullptr;
        device.Run([&] {
            platform::Entity* object = platform::Entity::Create("Label");
            // Inactive while it is put together, so OnEnable runs only when the styles and the
            // counter are in place; otherwise a restyle could pass uncounted.
            object->SetActive(false);
            object->AddComponent<platform::ui::Text>();
            label = object->AddComponent<ThemedLabel>();
            label->_textStyle = text;
            label->_colorStyle = color;
            label->Changed.Add([this](ThemedComponent*) { ++restyles; });
            object->SetActive(true);
        });
        return label;
    }

    platform::Device device;
    std::vector<std::string> changes;
    int restyles = 0;
};

// The first read loads and counts 1, the unknown name falls back and counts 2, the repeated theme
// counts 3.
TEST_F(ThemesTest, FirstReadLoadsTheDefaultThemeOnceAndUnknownNamesFallBackToIt) {
    device.Run([&] {
        EXPECT_EQ(ThemeManager::UpdateNumber(), 0);
        ASSERT_NE(ThemeManager::Current(), nullptr);
        EXPECT_EQ(ThemeManager::Current()->ToString(), "default");
        EXPECT_EQ(ThemeManager::UpdateNumber(), 1);
        ThemeManager::SetTheme("no-such-theme");
        ThemeManager::SetTheme(ThemeManager::Current());  // the same theme again still counts
    });
    EXPECT_EQ(changes, (std::vector<std::string>{"default 1", "default 2", "default 3"}));
}

TEST(ThemeManager, WithoutADefaultThemeNothingChanges) {
    platform::testing::TempDir empty("no-themes");
    platform::Device::Options options;
    // No theme file exists here, so "en" fails, its fallback fails too, and UpdateTheme returns
    // before it counts.
    options.resourcesDir = empty.Path();
    platform::Device device(options);
    device.Run([] {
        EXPECT_EQ(ThemeManager::Current(), nullptr);
        ThemeManager::SetTheme("en");
        EXPECT_EQ(ThemeManager::UpdateNumber(), 0);
    });
}

TEST_F(ThemesTest, ThemeRecordsSelectTheirStylesByTheTable) {
    device.Run([] {
        ThemeManager::ThemePtr zh = ThemeManager::GetTheme("zh");
        ASSERT_NE(zh, nullptr);
        // Compares addresses, so a copy with equal contents would not pass.
        EXPECT_EQ(zh->GetColor(ColorStyleType::PrimaryAlpha), &zh->ColorPrimaryAlpha());
        EXPECT_EQ(zh->GetColor(ColorStyleType::Primary), &zh->ColorPrimary());
        EXPECT_EQ(zh->GetColor(ColorStyleType::NotDefined), nullptr);
        // One past PrimaryAlpha, the highest number.
        EXPECT_EQ(zh->GetColor(static_cast<ColorStyleType>(12)), nullptr);
        EXPECT_EQ(zh->GetText(TextStyleType::NotDefined), nullptr);
        EXPECT_EQ(zh->GetText(TextStyleType::GraphNumbers)->name, "Graph Numbers");
        EXPECT_EQ(zh->ColorPrimaryAlpha().name, "Primary Alpha");
        EXPECT_EQ(zh->TextHeader1().ToString(), "Noto Sans CJK SC;48;");
        EXPECT_EQ(TextStyle("Empty").ToString(), "No Font;0;");
        EXPECT_FLOAT_EQ(zh->ColorPrimaryAlpha().Color().a, 128.0f / 255.0f);
    });
}

TEST_F(ThemesTest, ALabelEnabledAfterTwoChangesAppliesOnceUntilTheNextChange) {
    ThemedLabel* early = AddLabel(TextStyleType::Body, ColorStyleType::Primary);
    EXPECT_EQ(restyles, 0);  // no theme yet: the label keeps its own look
    EXPECT_EQ(early->GetLabel()->FontSize(), 14);
    // Switched off before the two changes, so it still stands at number 0 when it is enabled
    // again.
    device.Run([&] { early->entity()->SetActive(false); });
    device.Run([] {
        ThemeManager::SetTheme("en");
        ThemeManager::SetTheme("zh");
    });
    // Starts at 0 while the manager stands at 2: one restyle, with the later theme, not one for
    // each change.
    ThemedLabel* late = AddLabel(TextStyleType::Body, ColorStyleType::Primary);
    EXPECT_EQ(restyles, 1);
    EXPECT_EQ(late->GetLabel()->FontName(), "Noto Sans CJK SC");
    EXPECT_EQ(late->GetLabel()->FontSize(), 24);
    device.Run([&] {
        late->SetEnabled(false);
        late->SetEnabled(true);  // nothing new to apply
    });
    EXPECT_EQ(restyles, 1);
    device.Run([&] { early->entity()->SetActive(true); });  // catches up with the changes it missed
    EXPECT_EQ(restyles, 2);
    device.Run([] { ThemeManager::SetTheme("en"); });
    // Both labels are enabled now, so the third change adds two restyles to the two so far.
    EXPECT_EQ(restyles, 4);
    EXPECT_EQ(late->GetLabel()->FontName(), "DejaVu Sans");
    EXPECT_EQ(late->AppliedUpdateNumber(), 3);
}

// Only the hover colour has a style, so the other states must still match the block saved in own.
TEST_F(ThemesTest, ColourBlocksChangeOnlyTheirDefinedColours) {
    device.Run([] {
        platform::Entity* object = platform::Entity::Create("Button");
        object->SetActive(false);
        auto* button = object->AddComponent<platform::ui::Button>();
        platform::ui::ColorBlock own = button->Colors();
        // Values unlike the ones ApplyColors sets, so that the checks below show they were
        // overwritten.
        own.colorMultiplier = 2.0f;
        own.fadeDuration = 0.5f;
        button->SetColors(own);
        button->SetTransition(platform::ui::Transition::None);
        auto* themed = object->AddComponent<ThemedButton>();
        themed->_colorBlock._colorHover = ColorStyleType::Hover;
        object->SetActive(true);
        ThemeManager::SetTheme("en");

        const platform::ui::ColorBlock& colors = button->Colors();
        EXPECT_EQ(colors.highlightedColor, ThemeManager::Current()->ColorHover().Color());
        EXPECT_EQ(colors.normalColor, own.normalColor);
        EXPECT_EQ(colors.pressedColor, own.pressedColor);
        EXPECT_EQ(colors.disabledColor, own.disabledColor);
        EXPECT_FLOAT_EQ(colors.colorMultiplier, 1.0f);
        EXPECT_FLOAT_EQ(colors.fadeDuration, 0.1f);
        EXPECT_EQ(button->GetTransition(), platform::ui::Transition::ColorTint);
    });
}

TEST_F(ThemesTest, ALocaleChangeSwitchesTheThemeAndRestylesEnabledComponents) {
    ThemedLabel* label = AddLabel(TextStyleType::Header1, ColorStyleType::Primary);
    ThemedImage* image = nullptr;
    device.Run([&] {
        platform::Entity* object = platform::Entity::Create("Image");
        object->AddComponent<platform::ui::Image>();
        image = object->AddComponent<ThemedImage>();
        // No theme is current yet, so a style set after the component was added is still in time
        // for the first restyle.
        image->_colorStyle = ColorStyleType::Primary;
        // Before the locale change, which reaches the theme manager through the seam filled here.
        ThemeManager::Register();
        Localization::LocaleManager::SetLocale(Localization::Locale::zh_CN);
    });
    device.Run([&] {
        EXPECT_EQ(ThemeManager::Current()->ToString(), "zh");
        EXPECT_EQ(label->GetLabel()->FontName(), "Noto Sans CJK SC");
        EXPECT_EQ(image->GetImage()->GetColor(), ThemeManager::Current()->ColorPrimary().Color());
        EXPECT_EQ(tessel::TrainingSeams::ThemePrimaryColor(),
                  ThemeManager::Current()->ColorPrimary().Color());
        // Takes effect without another theme change.
        image->SetColorStyle(ColorStyleType::Error);
        EXPECT_EQ(image->GetImage()->GetColor(), ThemeManager::Current()->ColorError().Color());
    });
}

}  // namespace
}  // namespace Mindloft::UI

/*
 * Checks the themes from the shipped collection up to the panel, with controller, progress record
 * and components working together on a device of the test's own. BuildPanel wires a panel in code,
 * ClickTheme presses a tile's button, and the tests then read the buttons, the stored progress and
 * the events raised. Several expectations index the tiles as free, coin, advert, so they depend on
 * the collection's order. Coins or progress have to be set before the click that is meant to
 * notice them.
 */
#include <gtest/gtest.h>

#include "games/casual/progress/UserProgress.h"
#include "games/casual/themes/MonetizeButton.h"
#include "games/casual/themes/PriceLabel.h"
#include "games/casual/themes/SetThemeColor.h"
#include "games/casual/themes/ThemeController.h"
#include "games/casual/themes/ThemePanel.h"
#include "games/casual/themes/ThemePreview.h"
#include "games/casual/themes/ThemesCollection.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// The name under which SetUp registers the tile template and BuildPanel asks for it.
constexpr const char* kPreview = "ThemesTestPreview";
constexpr double kFrame = 1.0 / 72;

// The shipped collection: a free theme first, one for 10 coins and one for 3 adverts.
constexpr const char* kFree = "Classic";
constexpr const char* kCoins = "Ocean";
constexpr const char* kAds = "Sunset";

struct PanelParts {
    ThemePanel* panel = nullptr;
    platform::ui::Toggle* toggle = nullptr;
    Entity* play = nullptr;
    MonetizeButton* monetize = nullptr;
};

class ThemesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be registered before a panel wakes, since CreatePreviews stops at the first
        // template it cannot use.
        platform::TemplateRegistry::Register(kPreview, [] {
            Entity* tile = Entity::Create("Preview");
            // The tile's bricks, background and themeName stay unset, which Refresh tolerates, so
            // these tests do not look at a tile's theme colours.
            auto* preview = tile->AddComponent<ThemePreview>();
            preview->button = platform::Ref<platform::ui::Button>(tile->AddComponent<platform::ui::Button>());
            preview->price = Entity::Create("Price", tile)->AddComponent<platform::ui::Text>();
            preview->ads = Entity::Create("Ads", tile)->AddComponent<platform::ui::Image>();
            preview->checkMarks.emplace_back(Entity::Create("Check", tile));
            return tile;
        });
    }

    PanelParts BuildPanel() {
        Entity* root = Entity::Create("Themes");
        // Kept inactive while it is put together: Awake binds the toggle and creates the tiles
        // from fields that are filled in below.
        root->SetActive(false);
        PanelParts parts;
        parts.toggle = Entity::Create("Open", root)->AddComponent<platform::ui::Toggle>();
        parts.play = Entity::Create("Play", root);
        Entity* monetize = Entity::Create("Unlock", root);
        parts.monetize = monetize->AddComponent<MonetizeButton>();
        parts.monetize->buy = Entity::Create("Buy", monetize)->AddComponent<platform::ui::Button>();
        parts.monetize->loading = Entity::Create("Loading", monetize);
        parts.panel = root->AddComponent<ThemePanel>();
        parts.panel->showToggle = parts.toggle;
        parts.panel->content = Entity::Create("Content", root);
        parts.panel->themePreviewPrefab = kPreview;
        parts.panel->themePreviewParent = parts.panel->content;
        parts.panel->playButton = parts.play;
        parts.panel->monetizeButton = parts.monetize;
        root->SetActive(true);
        // Runs the Start of the tiles, where they begin to listen for theme changes.
        device.Step(kFrame);
        return parts;
    }

    // Invokes the click event of the tile's own button, so the click takes the whole way through
    // ThemePreview::Click to the panel.
    void ClickTheme(const PanelParts& parts, const std::string& name) {
        for (const auto& preview : parts.panel->Previews()) {
            if (preview && preview->Theme()->name == name) {
                preview->button->onClick.Invoke();
                return;
            }
        }
        // FAIL returns from this helper only; the calling test goes on.
        FAIL() << "no preview of " << name;
    }

    static bool Shown(const Entity* entity) { return entity && entity->ActiveSelf(); }
    static std::string Current() { return ThemeController::Instance().CurrentTheme()->name; }

    // Declared before `scope`, which takes its address: members are built in this order and
    // destroyed in reverse, so the scope ends first.
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(ThemesTest, TheShippedCollectionHasAFreeACoinAndAnAdvertThemeWithEveryListFilled) {
    const auto themes = ThemeController::Instance().GetThemes();
    // Stops the test on a wrong size, because the entries are indexed next.
    ASSERT_EQ(themes.size(), 3u);
    EXPECT_EQ(themes[0]->name, kFree);
    EXPECT_EQ(themes[0]->price.value, 0);
    EXPECT_EQ(themes[1]->price.type, PriceType::Coins);
    EXPECT_EQ(themes[2]->price.type, PriceType::Ads);
    for (const auto& theme : themes) {
        EXPECT_GE(theme->labelColors.size(), 8u) << theme->name;
        // Equal lengths make an index clamp to the same position in both lists.
        EXPECT_EQ(theme->labelColors.size(), theme->spriteColors.size()) << theme->name;
    }
    EXPECT_FALSE(themes[0]->spriteNoLabelColors.empty());
}

TEST_F(ThemesTest, NoStoredThemeOrAnUnknownNameSelectsTheFirst) {
    // A name that differs only in case counts as unknown; the last case alone matches a theme
    // exactly.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", kFree}, {"Nowhere", kFree}, {"ocean", kFree}, {kAds, kAds}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        UserProgress::Current().SetCurrentThemeId(stored);
        // The selection is read in the controller's constructor, so each case needs a newly made
        // controller.
        ThemeController::Reset();
        EXPECT_EQ(Current(), expected);
    }
}

TEST_F(ThemesTest, LookingAtALockedThemeAndClosingThePanelRestoresAndStoresTheLastUsableOne) {
    PanelParts parts = BuildPanel();
    ASSERT_EQ(parts.panel->Previews().size(), 3u);
    // Switching the toggle on reaches Show through Panel::OnToggle.
    parts.toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(parts.panel->content.Get()));
    EXPECT_TRUE(Shown(parts.play));

    std::vector<std::string> changes;
    // Added after the panel is built and opened, so the list starts with the first click.
    ThemeController::Instance().ThemeChanged.Add(
        [&](const ThemePresetPtr& theme) { changes.push_back(theme->name); });
    ClickTheme(parts, kCoins);
    EXPECT_EQ(Current(), kCoins);
    EXPECT_FALSE(Shown(parts.play));
    EXPECT_TRUE(Shown(parts.monetize->entity()));
    // The balance does not cover the 10 coins, so the loading mark stands in place of the buy
    // button.
    EXPECT_TRUE(Shown(parts.monetize->loading.Get()));
    EXPECT_FALSE(Shown(parts.monetize->buy->entity()));
    device.Step(kFrame);
    const auto& ocean = parts.panel->Previews()[1];
    // Nothing is paid yet: 10 less a progress of 0.
    EXPECT_EQ(ocean->price->GetText(), "10");
    EXPECT_TRUE(ocean->checkMarks[0]->ActiveSelf());
    EXPECT_FALSE(parts.panel->Previews()[0]->checkMarks[0]->ActiveSelf());

    // Closing runs Hide, which makes the free theme current again before storing it.
    parts.toggle->SetIsOn(false);
    EXPECT_EQ(Current(), kFree);
    EXPECT_EQ(UserProgress::Current().CurrentThemeId(), kFree);
    // One change comes from the click and one from closing, so elements coloured by the event
    // return to the free theme too.
    EXPECT_EQ(changes, (std::vector<std::string>{kCoins, kFree}));
    EXPECT_FALSE(Shown(parts.panel->content.Get()));
}

TEST_F(ThemesTest, CoinsEqualToThePriceShowBuyAndBuyingLeavesNoneAndUnlocks) {
    // Exactly the price, the lowest balance that covers it.
    UserProgress::Current().SetCoins(10);
    PanelParts parts = BuildPanel();
    parts.toggle->SetIsOn(true);
    ClickTheme(parts, kCoins);
    EXPECT_TRUE(Shown(parts.monetize->buy->entity()));
    EXPECT_FALSE(Shown(parts.monetize->loading.Get()));

    // PurchaseComplete is raised inside this call, so the unlock and the buttons can be checked
    // without a frame in between.
    parts.monetize->Buy();
    EXPECT_EQ(UserProgress::Current().Coins(), 0);
    EXPECT_TRUE(UserProgress::Current().IsItemPurchased(kCoins));
    EXPECT_TRUE(Shown(parts.play));
    EXPECT_FALSE(Shown(parts.monetize->entity()));
    device.Step(kFrame);
    // An unlocked tile has an empty price text rather than a number.
    EXPECT_EQ(parts.panel->Previews()[1]->price->GetText(), "");

    parts.toggle->SetIsOn(false);
    // The purchase made this theme lastAvailableTheme, so closing keeps it.
    EXPECT_EQ(UserProgress::Current().CurrentThemeId(), kCoins);
}

TEST_F(ThemesTest, AStaleBuyClickNeitherDrivesTheBalanceBelowZeroNorUnlocks) {
    UserProgress::Current().SetCoins(10);
    PanelParts parts = BuildPanel();
    // The toggle is left off: tiles answer clicks and the buttons update without it.
    ClickTheme(parts, kCoins);
    ASSERT_TRUE(Shown(parts.monetize->buy->entity()));
    UserProgress::Current().SetCoins(4);  // spent elsewhere while the button still showed

    // 4 coins do not cover a price of 10, so balance and unlock stay as they were, while the
    // buttons are brought up to date.
    parts.monetize->Buy();
    EXPECT_EQ(UserProgress::Current().Coins(), 4);
    EXPECT_FALSE(UserProgress::Current().IsItemPurchased(kCoins));
    EXPECT_FALSE(Shown(parts.monetize->buy->entity()));
    EXPECT_FALSE(Shown(parts.play));

    // A second click after a purchase buys nothing twice.
    UserProgress::Current().SetCoins(25);
    // 25 less 10 leaves 15, which would cover the price again, so it is the recorded unlock that
    // stops the second call.
    parts.monetize->Buy();
    parts.monetize->Buy();
    EXPECT_EQ(UserProgress::Current().Coins(), 15);
    EXPECT_EQ(UserProgress::Current().PurchasedItems(), (std::vector<std::string>{kCoins}));
}

TEST_F(ThemesTest, AnAdvertThemeNeverOffersBuyingAndUnlocksOnlyThroughStoredProgress) {
    // Far more than the advert price of 3, so a comparison of the numbers alone would show the buy
    // button.
    UserProgress::Current().SetCoins(100);
    PanelParts parts = BuildPanel();
    ClickTheme(parts, kAds);
    EXPECT_TRUE(Shown(parts.monetize->loading.Get()));
    EXPECT_FALSE(Shown(parts.monetize->buy->entity()));
    device.Step(kFrame);
    // Tiles 1 and 2 are both locked here; their price type is what sets the advert mark apart.
    EXPECT_TRUE(parts.panel->Previews()[2]->ads->entity()->ActiveSelf());
    EXPECT_FALSE(parts.panel->Previews()[1]->ads->entity()->ActiveSelf());

    // The click after this sets the price again, and a stored progress of 3 against a price of 3
    // completes the purchase inside that call.
    UserProgress::Current().SetItemPurchaseProgress(kAds, 3);
    ClickTheme(parts, kAds);
    EXPECT_TRUE(UserProgress::Current().IsItemPurchased(kAds));
    EXPECT_EQ(parts.panel->lastAvailableTheme->name, kAds);
    EXPECT_TRUE(Shown(parts.play));
    EXPECT_FALSE(Shown(parts.monetize->entity()));
    // The unlock came from progress, so no coins were taken.
    EXPECT_EQ(UserProgress::Current().Coins(), 100);
}

TEST_F(ThemesTest, PriceLabelShowsWhatIsLeftWithTheMarkOfItsPriceType) {
    Entity* root = Entity::Create("Label");
    root->SetActive(false);
    auto* label = root->AddComponent<PriceLabel>();
    label->priceText = Entity::Create("Text", root)->AddComponent<platform::ui::Text>();
    label->coinIcon = Entity::Create("Coin", root);
    label->adsIcon = Entity::Create("Ads", root);
    root->SetActive(true);
    // No progress is stored for the item yet, so the full 3 is shown.
    label->SetPrice(kAds, PriceType::Ads, 3);
    EXPECT_EQ(label->priceText->GetText(), "3");
    EXPECT_FALSE(label->coinIcon->ActiveSelf());
    EXPECT_TRUE(label->adsIcon->ActiveSelf());
    // No Refresh is called here: the label redraws from ProgressUpdate, and 3 less 1 leaves 2.
    UserProgress::Current().SetItemPurchaseProgress(kAds, 1);
    EXPECT_EQ(label->priceText->GetText(), "2");
}

TEST_F(ThemesTest, SetThemeColorPicksByTypeAndHoldsIndicesToTheListEnds) {
    ThemePreset theme;
    // Lists of different length show whether an index is held to the end of the right one.
    theme.spriteColors = {platform::Color::Red(), platform::Color::Green(), platform::Color::Blue(),
                          platform::Color::Cyan()};
    theme.labelColors = {platform::Color::White(), platform::Color::Black()};
    theme.text = platform::Color::Magenta();
    theme.background = platform::Color::Grey();
    theme.fieldColor = platform::Color::Yellow();
    theme.emptyColor = platform::Color::Clear();
    using T = SetThemeColor::ColorType;
    // Sprite index 7 is held to entry 3 and -2 to entry 0; label index 9 is held to entry 1.
    const std::vector<std::tuple<T, int32_t, platform::Color>> cases = {
        {T::Sprite, 7, platform::Color::Cyan()},  {T::Sprite, -2, platform::Color::Red()},
        {T::Label, 1, platform::Color::Black()},  {T::Label, 9, platform::Color::Black()},
        {T::Text, 0, platform::Color::Magenta()}, {T::Background, 0, platform::Color::Grey()},
        {T::Field, 0, platform::Color::Yellow()}, {T::Empty, 0, platform::Color::Clear()},
    };
    for (const auto& [type, index, expected] : cases) {
        // Names a failing case by one number: sprite 7 gives 4 * 100 + 7 = 407, sprite -2 gives
        // 398.
        SCOPED_TRACE(static_cast<int>(type) * 100 + index);
        EXPECT_EQ(SetThemeColor::ColorOf(theme, type, index), expected);
    }

    Entity* tile = Entity::Create("Tile");
    auto* image = tile->AddComponent<platform::ui::Image>();
    auto* colour = tile->AddComponent<SetThemeColor>();
    colour->colorType = T::Field;
    // The first colouring happens in Start, which needs a frame, so the colour type is set before
    // it.
    device.Step(kFrame);
    EXPECT_EQ(image->GetColor(), ThemeController::Instance().CurrentTheme()->fieldColor);
    // A later change is applied inside the call, so no step follows.
    ThemeController::Instance().SetCurrentTheme(ThemeController::Instance().GetThemes()[1]);
    EXPECT_EQ(image->GetColor(), ThemeController::Instance().GetThemes()[1]->fieldColor);
}

TEST_F(ThemesTest, ACollectionTextLeavesOutThemesThatCannotColourABrick) {
    // Of the three entries the second has a name but no colours and the third has colours but no
    // name, so only the first stays.
    ThemesCollection collection = ThemesCollection::FromJsonText(
        R"({"themes":[{"name":"A","labelColors":["#000000"],"spriteColors":["#FFFFFF"]},)"
        R"({"name":"NoColours"},{"labelColors":["#000000"],"spriteColors":["#FFFFFF"]}]})");
    ASSERT_EQ(collection.themes.size(), 1u);
    EXPECT_EQ(collection.themes[0]->name, "A");
    // Text that is not JSON gives an empty collection rather than an exception.
    EXPECT_TRUE(ThemesCollection::FromJsonText("no").themes.empty());
}

}  // namespace
}  // namespace tessel

/*
 * Runs the panel on a real device object with hand-built templates, and checks its pages, arrows,
 * sliding and remembered version. The fixture's Start builds the device, the scene and the panel,
 * and can be called again within a test to act as a restart of the app. The data folder belongs to
 * the fixture and outlives each device, which is how a stored version reaches the next start.
 * Tests then call the panel and advance the device's time to let tweens and fades finish.
 */
#include "home/intro/WhatsNewPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/fades/FadingUiPanel.h"
#include "home/ui/TesselUiController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;
namespace ui = platform::ui;

constexpr const char* kPage = "TestWhatsNewPage";
constexpr const char* kDot = "TestWhatsNewDot";
const platform::Color kDim{0.2f, 0.2f, 0.2f, 1};
const platform::Color kLit{0.9f, 0.8f, 0.1f, 1};

// The size of 20 matters for the dots, since the panel derives their spacing from the width.
Entity* Rect(const std::string& name, Entity* parent) {
    Entity* object = Entity::Create(name, parent);
    object->AddComponent<ui::RectTransform>()->SetSizeDelta({20, 20});
    return object;
}

// A page as the scene's template makes it: a ground shape, a picture shape, a title and a text.
Entity* BuildPage() {
    // The order of creation counts: the panel takes the second shape as the picture, and the first
    // and second texts as title and description.
    Entity* page = Rect(kPage, nullptr);
    page->AddComponent<ui::RectangleShape>();
    Rect("Picture", page)->AddComponent<ui::RectangleShape>();
    Rect("Title", page)->AddComponent<ui::Text>();
    Rect("Description", page)->AddComponent<ui::Text>();
    return page;
}

Entity* BuildDot() {
    Entity* dot = Rect(kDot, nullptr);
    // An ellipse, unlike the pages' rectangles; the panel paints it through the common Shape type.
    dot->AddComponent<ui::EllipseShape>();
    return dot;
}

WhatsNewPanel::WhatsNewEntry Entry(const std::string& title) {
    // Each entry gets a texture of its own, so a test can tell whether a page shows the right
    // picture.
    auto texture = std::make_shared<platform::Texture>(4, 4);
    return {platform::Sprite::FromTexture(texture, title), title, title + " described"};
}

// The panel with its row, dots and arrows on a device whose data folder a test can start again.
class WhatsNewTest : public ::testing::Test {
protected:
    void Start(size_t entries, const std::string& version = "1.4.2") {
        platform::Device::Options options;
        options.dataDir = m_Data.Path();
        options.application.version = version;
        // The scope refers to the device, so it goes first; both are gone before a new device
        // opens the same data folder.
        m_Scope.reset();
        device.reset();
        device = std::make_unique<platform::Device>(options);
        m_Scope = std::make_unique<platform::DeviceScope>(device.get());
        // The panel instantiates both templates by name in its Awake, so they must be registered
        // before waking resumes.
        platform::TemplateRegistry::Register(kPage, BuildPage);
        platform::TemplateRegistry::Register(kDot, BuildDot);
        // Waking is held back until the fields below are filled in. Otherwise the panel's Awake
        // would run as soon as it is added and find no entries, templates or dot root.
        device->SuspendWake();
        Entity* object = Rect("WhatsNewPanel", nullptr);
        object->AddComponent<ui::CanvasGroup>();
        // The tests read the entity's active state, so hiding has to end with the entity disabled
        // and not merely faded out.
        object->AddComponent<FadingUiPanel>()->m_DisableOnHide = true;
        row = Rect("Pages", object);
        dots = Rect("Dots", object);
        left = Rect("Left", object);
        right = Rect("Right", object);
        panel = object->AddComponent<WhatsNewPanel>();
        panel->root = platform::Ref<ui::RectTransform>(row->GetComponent<ui::RectTransform>());
        panel->entryPrefab = kPage;
        panel->uiDot = kDot;
        panel->uiDotRoot = platform::Ref<Entity>(dots);
        panel->dotColor = kDim;
        panel->dotHighlight = kLit;
        panel->leftButton = platform::Ref<Entity>(left);
        panel->rightButton = platform::Ref<Entity>(right);
        for (size_t i = 0; i < entries; ++i) {
            panel->entries.push_back(Entry("Entry " + std::to_string(i + 1)));
        }
        device->ResumeWake();
        device->StepFrames(2);
    }
    void TearDown() override {
        // The same order as in Start: the scope before the device it points to.
        m_Scope.reset();
        device.reset();
    }

    float RowX() const { return row->GetComponent<ui::RectTransform>()->AnchoredPosition().x; }
    platform::Color DotColor(int index) const {
        return dots->GetChild(index)->GetComponent<ui::EllipseShape>()->FillColor();
    }
    // Reads the entity's own flag, whereas the panel's IsShown also depends on its parents.
    bool Shown() const { return panel->entity()->ActiveSelf(); }

    platform::testing::TempDir m_Data{"whats-new"};
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<platform::DeviceScope> m_Scope;
    Entity* row = nullptr;
    Entity* dots = nullptr;
    Entity* left = nullptr;
    Entity* right = nullptr;
    WhatsNewPanel* panel = nullptr;
};

TEST_F(WhatsNewTest, EachEntryBecomesAPageWithItsPictureTitleAndTextAndADot) {
    Start(2);
    ASSERT_EQ(row->ChildCount(), 2);
    ASSERT_EQ(dots->ChildCount(), 2);
    // The second page is checked because a mix-up of entries or indices would not show on the
    // first.
    Entity* second = row->GetChild(1);
    std::vector<ui::Text*> texts = second->GetComponentsInChildren<ui::Text>(true);
    EXPECT_EQ(texts[0]->GetText(), "Entry 2");
    EXPECT_EQ(texts[1]->GetText(), "Entry 2 described");
    std::vector<ui::RectangleShape*> shapes = second->GetComponentsInChildren<ui::RectangleShape>(true);
    ASSERT_TRUE(shapes[1]->GetMaterial());
    EXPECT_EQ(shapes[1]->GetMaterial()->MainTexture(), panel->entries[1]._icon->texture);
    EXPECT_FALSE(shapes[0]->GetMaterial()) << "the ground is not the picture";
    EXPECT_EQ(DotColor(0), kLit);
    EXPECT_EQ(DotColor(1), kDim);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(panel->IsShown());
    // Closes through the seam and not through the panel pointer, which proves that Awake installed
    // this panel as the view.
    Seam<WhatsNewView>::Get().ClosePanel();
    // A full second leaves time for the fade to end before the state is read.
    device->Advance(1.0);
    EXPECT_FALSE(Seam<WhatsNewView>::Get().IsShown()) << "the view is the panel";
}

TEST_F(WhatsNewTest, TheArrowsShowOnlyWhereThereIsAPageToGoTo) {
    struct Case {
        size_t entries;
        int moves;
        bool left;
        bool right;
    };
    // Each row gives the entries, the moves to the right, and whether the left and right arrows
    // then show. Three entries with one move is the case of a middle page, the only one with both
    // arrows.
    const Case cases[] = {
        {1, 0, false, false}, {2, 0, false, true}, {2, 1, true, false},
        {3, 1, true, true},   {3, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entries << " entries, " << c.moves << " moves");
        Start(c.entries);
        for (int i = 0; i < c.moves; ++i) {
            // No time has to pass afterwards, since the arrows are updated within the call and
            // don't wait for the slide.
            panel->MoveNext();
        }
        EXPECT_EQ(left->ActiveSelf(), c.left);
        EXPECT_EQ(right->ActiveSelf(), c.right);
    }
}

TEST_F(WhatsNewTest, MovingSlidesTheRowOnePageAndStopsAtEitherEnd) {
    Start(2);
    // Already on the first page, so neither the index nor the row may change.
    panel->MovePrev();
    device->Advance(0.3);
    EXPECT_EQ(panel->_selectedIndex, 0);
    EXPECT_FLOAT_EQ(RowX(), 0.0f);

    panel->MoveNext();
    // Half of the 0.2 second slide: with the OutQuad ease the row has covered about three quarters
    // of the way, near -424, so it lies strictly between the two pages.
    device->Advance(0.1);
    EXPECT_LT(RowX(), 0.0f);
    EXPECT_GT(RowX(), -565.0f) << "the row glides";
    // Brings the total to 0.22 seconds, just past the end of the slide.
    device->Advance(0.12);
    EXPECT_FLOAT_EQ(RowX(), -565.0f);
    EXPECT_EQ(DotColor(0), kDim);
    EXPECT_EQ(DotColor(1), kLit);

    // With two entries index 1 is the last, so this move has to be refused.
    panel->MoveNext();
    device->Advance(0.3);
    EXPECT_EQ(panel->_selectedIndex, 1);
    EXPECT_FLOAT_EQ(RowX(), -565.0f) << "the last page does not move on";

    panel->MovePrev();
    device->Advance(0.25);
    EXPECT_FLOAT_EQ(RowX(), 0.0f);
}

TEST_F(WhatsNewTest, ClosingStoresTheVersionAtOnceAndOnlyANewVersionShowsItAgain) {
    Start(2);
    panel->ClosePanel();
    {
        // Another reader of the same file sees the version without the device saving again.
        platform::SettingsStore onDisk(device->DataDir());
        EXPECT_EQ(onDisk.GetString(WhatsNewPanel::kLastVersionKey, "0"), "1.4.2");
    }
    device->Advance(1.0);
    EXPECT_FALSE(Shown());

    // A restart on the same folder: the stored "1.4.2" equals the running version, and the panel
    // switches itself off at wake.
    Start(2);
    EXPECT_FALSE(Shown()) << "the same version keeps it hidden";
    // Only the version differs from the start before, so the panel's return can be put down to
    // that alone.
    Start(2, "1.5.0");
    EXPECT_TRUE(Shown()) << "a new version shows it";
}

TEST_F(WhatsNewTest, HidingAllTheInterfaceClosesItAndMarksTheVersionSeen) {
    Start(1);
    device->SuspendWake();
    Entity::Create("TesselUiController")->AddComponent<TesselUiController>();
    device->ResumeWake();
    device->StepFrames(1);
    TesselUiController::Instance()->HideAllUi();
    device->Advance(1.0);
    EXPECT_FALSE(Shown());
    // The panel writes this key only when it is closed, so the value shows that it was really
    // closed and not just made invisible.
    EXPECT_EQ(platform::SettingsStore::Current().GetString(WhatsNewPanel::kLastVersionKey, "0"), "1.4.2");
}

}  // namespace
}  // namespace tessel

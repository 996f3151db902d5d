/*
 * Tests the cairn and the paged guide beside it against recording fakes placed in the app's seams.
 * CairnTest builds a cairn with a hidden guide and a narration source, and GuidePanelTest adds a
 * sign with pages, buttons and a glow on top of it. The tests call the pointer handlers and state
 * methods directly, then check which entities are active, whether the narration plays and what the
 * fakes recorded. Fades run on the device's clock, so a test moves time itself with Advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/seams/AppSeams.h"
#include "content/breathing/CairnController.h"
#include "content/breathing/MirtGuideController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace tessel {
namespace {

// Keeps the event names in the order written and drops the two optional arguments, which these
// tests do not check.
struct BreathingAnalytics : AnalyticsView {
    std::vector<std::string> events;
    void WriteEvent(const std::string& eventName, const std::optional<std::string>&,
                    const std::optional<std::string>&) override {
        events.push_back(eventName);
    }
};

// Storing each argument lets a test check both the value passed and how often the call was made.
struct BreathingPorchTv : EntertainmentCenterView {
    std::vector<bool> porchCalls;
    void ManagePorchTv(bool shouldUsePorchTv) override { porchCalls.push_back(shouldUsePorchTv); }
};

// One fake stands behind both tutorial seams. A tutorial index of -1 means none is playing, and
// IsTutorialPlaying is worked out from the index, so the two cannot disagree.
struct BreathingTutorials : TutorialView, TutorialStageView {
    int32_t tutorial = -1;
    int32_t stage = -1;
    int flashes = 0;
    bool IsTutorialPlaying() const override { return tutorial >= 0; }
    int32_t ActiveTutorialIndex() const override { return tutorial; }
    int32_t ActiveStageIndex() const override { return stage; }
    void DisplayCannotInteractMessage() override { ++flashes; }
};

using BreathingEvents = std::vector<std::string>;

class CairnTest : public ::testing::Test {
protected:
    CairnTest() : scope(&device) {
        Seam<AnalyticsView>::Set(analytics);
        Seam<EntertainmentCenterView>::Set(tv);
        // The aliasing constructor shares ownership with the tutorials member while pointing at
        // one of its bases. Both seams therefore see the same object, and a test steers them by
        // writing its fields.
        Seam<TutorialView>::Set(std::shared_ptr<TutorialView>(tutorials, tutorials.get()));
        Seam<TutorialStageView>::Set(std::shared_ptr<TutorialStageView>(tutorials, tutorials.get()));
        guide = platform::Entity::Create("Navi");
        // The cairn reads its on or off state from this entity, so hiding it makes each test begin
        // with breathing off.
        guide->SetActive(false);
        platform::Entity* object = platform::Entity::Create("Cairn");
        narration = object->AddComponent<platform::AudioSource>();
        narration->clip = std::make_shared<platform::AudioClip>("Narration", 60.0f);
        cairn = object->AddComponent<CairnController>();
        cairn->m_Navi = platform::Ref<platform::Entity>(guide);
        cairn->m_AudioSource = platform::Ref<platform::AudioSource>(narration);
        // Records the raised values in order, which lets a test tell a silent state change from
        // one passed on to listeners.
        cairn->m_NaviStateChange.Add([this](bool on) { raised.push_back(on); });
    }

    void Click() {
        platform::events::PointerEventData data;
        data.button = platform::events::InputButton::Left;
        cairn->OnPointerClick(data);
    }

    // Declared ahead of the scope, which takes its address: members are built in this order and
    // destroyed in reverse.
    platform::Device device;
    platform::DeviceScope scope;
    std::shared_ptr<BreathingAnalytics> analytics = std::make_shared<BreathingAnalytics>();
    std::shared_ptr<BreathingPorchTv> tv = std::make_shared<BreathingPorchTv>();
    std::shared_ptr<BreathingTutorials> tutorials = std::make_shared<BreathingTutorials>();
    platform::Entity* guide = nullptr;
    platform::AudioSource* narration = nullptr;
    CairnController* cairn = nullptr;
    std::vector<bool> raised;
};

TEST_F(CairnTest, TheCairnIsTheGuidedBreathingViewFromItsWake) {
    // CairnView is one of several bases, so the comparison is made on the address of that base
    // within the cairn.
    EXPECT_EQ(&Seam<CairnView>::Get(), static_cast<CairnView*>(cairn));
    EXPECT_FALSE(Seam<CairnView>::Get().NaviState());
}

// A user's click writes each event twice: once for the toggle, once for the state it turns to.
TEST_F(CairnTest, AClickTurnsBreathingOnClosingThePorchTvAndASecondTurnsItOff) {
    Click();
    EXPECT_TRUE(guide->ActiveSelf());
    EXPECT_TRUE(cairn->NaviState());
    EXPECT_TRUE(narration->IsPlaying());
    // A single entry shows that one click reaches TurnNaviOn once.
    EXPECT_EQ(tv->porchCalls, std::vector<bool>{false});
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(analytics->events, (BreathingEvents{"StartGuidedBreathing", "StartGuidedBreathing"}));

    analytics->events.clear();
    Click();
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_FALSE(narration->IsPlaying());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    // ToggleNavi writes the first and leaves the guide shown; TurnNaviOff then still finds
    // breathing on and writes the second.
    EXPECT_EQ(analytics->events, (BreathingEvents{"StopGuidedBreathing", "StopGuidedBreathing"}));
}

TEST_F(CairnTest, TheRoomsStateShowsTheGuideAndPlaysTheNarrationWithoutRaisingTheEvent) {
    Seam<CairnView>::Get().SetNaviState(true, false);
    EXPECT_TRUE(guide->ActiveSelf());
    EXPECT_TRUE(narration->IsPlaying());
    EXPECT_TRUE(raised.empty());
    // One event and not two, because this path enters at SetNaviState and passes ToggleNavi by.
    EXPECT_EQ(analytics->events, BreathingEvents{"StartGuidedBreathing"});
    Seam<CairnView>::Get().SetNaviState(false, false);
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_TRUE(raised.empty());
}

TEST_F(CairnTest, TurningOffWhileTheGuideIsHiddenWritesNothing) {
    cairn->TurnNaviOff();
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_FALSE(guide->ActiveSelf());
}

// Walks the branches of OnPointerClick. The tour is refused even at stage 16, so the tutorial
// index decides before the stage does, and a tutorial that is neither of the two known ones gives
// neither a toggle nor a message.
TEST_F(CairnTest, WhileTutorialsPlayTheClickTogglesOnlyAtTheCairnStages) {
    struct Case {
        const char* what;
        int32_t tutorial;
        int32_t stage;
        bool toggles;
        int flashes;
    };
    const Case cases[] = {
        {"the tour", 1, 16, false, 1},
        {"the controls tutorial before the cairn", 0, 15, false, 1},
        {"the controls tutorial at the cairn", 0, 16, true, 0},
        {"the controls tutorial's second cairn stage", 0, 17, true, 0},
        {"another tutorial", 2, 16, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts breathing back to off, since a click toggles. The case at stage 16 leaves it on,
        // and without this line the click at stage 17 would turn it off and fail.
        cairn->SetNaviState(false, false);
        raised.clear();
        tutorials->tutorial = c.tutorial;
        tutorials->stage = c.stage;
        tutorials->flashes = 0;
        Click();
        EXPECT_EQ(guide->ActiveSelf(), c.toggles);
        EXPECT_EQ(tutorials->flashes, c.flashes);
        EXPECT_EQ(raised.size(), c.toggles ? 1u : 0u);
        // Holds for the toggling cases too: ToggleNavi starts the source, but TurnNaviOn stops it
        // and returns before playing it again.
        EXPECT_FALSE(narration->IsPlaying()) << "the narration stays silent while a tutorial plays";
    }
}

// The paged guide beside the cairn: three pages, the glow child, the page buttons.
class GuidePanelTest : public CairnTest {
protected:
    GuidePanelTest() {
        platform::Entity* sign = platform::Entity::Create("GuideSign");
        // Kept inactive until the glow, pages and references are in place, because the panel's
        // Start looks for the glow child.
        sign->SetActive(false);
        glow = platform::Entity::Create(MirtGuideController::kGlowName, sign);
        glowMaterial = std::make_shared<platform::Material>();
        // The fade's starting point: transparent here, it runs to an alpha of 1 and comes back to
        // 0.
        glowMaterial->SetColor({1, 1, 1, 0});
        glow->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(glowMaterial);
        glow->SetActive(false);
        panel = sign->AddComponent<MirtGuideController>();
        for (int i = 0; i < 3; ++i) {
            platform::Entity* page = platform::Entity::Create("Page", sign);
            // Page 0 alone is shown, in step with the panel's starting index, and the Previous
            // button below is hidden to match. The panel's Start sets neither.
            page->SetActive(i == 0);
            panel->m_Pages.emplace_back(page);
        }
        canvas = platform::Entity::Create("GuideCanvas", sign);
        canvas->SetActive(false);
        panel->m_GuideCanvasObj = platform::Ref<platform::Entity>(canvas);
        panel->m_NextPageObj = platform::Ref<platform::Entity>(platform::Entity::Create("Next", sign));
        panel->m_PrevPageObj = platform::Ref<platform::Entity>(platform::Entity::Create("Previous", sign));
        panel->m_PrevPageObj->SetActive(false);
        panel->m_Cairn = platform::Ref<CairnController>(cairn);
        sign->SetActive(true);
        // One frame lets Start run, which creates the glow's tween before a test points at the
        // panel.
        device.StepFrames(1);
    }

    std::vector<bool> PagesShown() const {
        std::vector<bool> shown;
        for (const auto& page : panel->m_Pages) {
            shown.push_back(page->ActiveSelf());
        }
        return shown;
    }
    float GlowAlpha() const {
        // Read through GetMaterial, as Start does when it picks the material to fade, and not from
        // glowMaterial, which was set as the shared one.
        return glow->GetComponent<platform::MeshRenderer>()->GetMaterial()->MainColor().a;
    }

    platform::Entity* glow = nullptr;
    platform::Entity* canvas = nullptr;
    std::shared_ptr<platform::Material> glowMaterial;
    MirtGuideController* panel = nullptr;
};

TEST_F(GuidePanelTest, ThePagesStepWithinTheBookAndTheButtonsShowWhereAStepIsPossible) {
    // A step back from page 0 hides the pages and shows page 0 again, so nothing moves.
    panel->SetPrevious();
    EXPECT_EQ(panel->m_CurrentIndex, 0);
    EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(panel->m_PrevPageObj->ActiveSelf());
    panel->SetNext();
    panel->SetNext();
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(panel->m_NextPageObj->ActiveSelf());
    EXPECT_TRUE(panel->m_PrevPageObj->ActiveSelf());
    // Two steps led from 0 to 2, the last of three pages, so this third one returns early.
    panel->SetNext();
    EXPECT_EQ(panel->m_CurrentIndex, 2) << "past the last page is ignored";
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true}));
    panel->SetPrevious();
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(panel->m_NextPageObj->ActiveSelf());
    // The C++ remainder of -1 by 3 is -1, and adding 3 gives 2.
    EXPECT_EQ(MirtGuideController::mod(-1, 3), 2);
}

TEST_F(GuidePanelTest, TheGlowFadesInWhilePointedAtAndHidesWhenRewound) {
    platform::events::PointerEventData data;
    panel->OnPointerEnter(data);
    EXPECT_TRUE(glow->ActiveSelf());
    device.Advance(0.6);
    EXPECT_NEAR(GlowAlpha(), 1.0f, 1e-4f);
    panel->OnPointerExit(data);
    device.Advance(0.6);
    EXPECT_NEAR(GlowAlpha(), 0.0f, 1e-4f);
    // The exit handler only starts the fade backwards; the hiding comes from the tween's rewind
    // callback once it is back at its start.
    EXPECT_FALSE(glow->ActiveSelf());
}

TEST_F(GuidePanelTest, AClickOpensOrClosesTheGuideAndEndsBreathing) {
    cairn->SetNaviState(true, false);
    raised.clear();
    platform::events::PointerEventData data;
    // Lights the glow first, so that closing the guide later has a fade to rewind.
    panel->OnPointerEnter(data);
    panel->OnPointerClick(data);
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_FALSE(cairn->NaviState());
    EXPECT_TRUE(raised.empty()) << "ending it here stays with this user";
    device.Advance(0.6);
    // No pointer exit came in between, so the fade back checked below can only come from this
    // closing click.
    panel->OnPointerClick(data);
    EXPECT_FALSE(canvas->ActiveSelf());
    device.Advance(0.6);
    EXPECT_FALSE(glow->ActiveSelf()) << "closing the guide rewinds its glow";
}

}  // namespace
}  // namespace tessel

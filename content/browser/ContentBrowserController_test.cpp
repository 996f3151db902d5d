/*
 * Runs the real carousel on a simulated device, with recording fakes in place of the services
 * around it, and checks what a fill shows, what a click starts, and what opens or closes the
 * carousel. Tests fill it through GenerateContentButtons with a list, a content type, a key and an
 * alternate title, then read back the panels, the texts and the calls the fakes recorded. Time
 * moves on through Frame and device.Advance, so a result that needs a new frame or a finished
 * slide must be waited for before it is checked. The fakes' call lists keep growing, so loops that
 * compare a whole list clear it first.
 */
#include "content/browser/ContentBrowserController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/input/UserInputController.h"
#include "app/testing/TestRig.h"
#include "content/browser/ContentBrowserSection.h"
#include "content/browser/ContentPanelBehaviour.h"
#include "content/catalogue/AppContent.h"
#include "content/catalogue/ContentCategory.h"
#include "content/catalogue/InteractiveContent.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/testing/CarouselFakes.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/render/Material.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::ControllerButton;
using platform::ControllerKind;
using platform::Entity;

// The default path must stay free of the partner's name, because the partner test uses it for its
// ordinary video.
ApiVideoPtr Video(const std::string& name, const std::string& path = "https://videos.example/v.mp4",
                  const std::string& category = "") {
    auto video = std::make_shared<ApiVideo>();
    video->SetName(name);
    video->SetVideoPath(path);
    video->SetCategory(category);
    return video;
}

std::shared_ptr<AppContent> App(const std::string& name) {
    auto app = std::make_shared<AppContent>();
    app->SetName(name);
    return app;
}

// Replaces the whole table instead of adding to it, so a case with no labels also drops the labels
// of the case before it.
void SetMappings(std::map<std::string, std::string> labels) {
    CategoryMappingTable table;
    for (auto& [name, label] : labels) {
        CategoryMapping mapping;
        mapping.Label = label;
        table[name] = mapping;
    }
    PlatformContentController::CategoryMappings =
        std::make_shared<const CategoryMappingTable>(std::move(table));
}

// Holds one device with one carousel, built but neither filled nor shown. Tests that need it open
// call Show themselves or use the pointer fixture further down.
class CarouselTest : public ::testing::Test {
protected:
    // The fakes go in first so that they are in place when the rig and the carousel are built. The
    // closing frame lets the new section start before a test touches it.
    CarouselTest() : scope(&device) {
        fakes.Install();
        rig.Build(device);
        carousel = AddContentBrowserSection();
        Frame();
    }

    void Frame(int frames = 1) { device.StepFrames(frames); }
    platform::HeadsetRuntime& Runtime() { return platform::HeadsetRuntime::Of(device); }

    // The panels that stay after this frame, in order.
    std::vector<ContentPanelBehaviour*> Panels() const {
        // A refill leaves its old panels among the children until their destruction goes through,
        // so they are filtered out here. That lets a test count panels right after a fill, without
        // stepping a frame.
        std::vector<ContentPanelBehaviour*> panels;
        for (Entity* child : carousel->m_ContentTransform->Children()) {
            if (!child->IsDestroyPending()) {
                panels.push_back(child->GetComponent<ContentPanelBehaviour>());
            }
        }
        return panels;
    }
    static std::string TitleOf(ContentPanelBehaviour* panel) { return panel->ActiveTitle()->GetText(); }
    static void ClickOnce(ContentPanelBehaviour* panel) {
        platform::events::PointerEventData data;
        panel->OnPointerClick(data);
    }
    // A click that runs the panel's action: the first click on a panel off the centre only centres it.
    void Click(ContentPanelBehaviour* panel) {
        // The first panel of a fill is off for a frame, so the list's current item can only be
        // relied on after a step.
        Frame();
        if (carousel->m_MagneticScrollRect->CurrentItem() != panel->entity()) {
            ClickOnce(panel);
            // Gives the scroll time to bring the panel to the centre; until it is the current
            // item, a second click would not run its action.
            device.Advance(0.4);
        }
        ClickOnce(panel);
    }
    bool IndexShown() const { return carousel->m_IndexObj->ActiveSelf(); }

    // The order of these members matters. The scope takes the device's address, so the device is
    // declared first; destruction runs in reverse, so the rig and the fakes go while the scope
    // still stands, and the device goes last.
    platform::Device device;
    platform::DeviceScope scope;
    testing::CarouselFakes fakes;
    testing::TestRig rig;
    // Not owned here: it is a component of the entity that AddContentBrowserSection makes, so it
    // must not be deleted.
    ContentBrowserController* carousel = nullptr;
};

// The page hint needs at least two items: with 0 or 1 there is nothing to scroll to. An empty fill
// is still a full one, since it sets the title and writes its event.
TEST_F(CarouselTest, Fill_CountsPanelsTitlesAndWritesTheEvent) {
    struct Case {
        size_t items;
        bool indexShown;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        fakes.analytics->calls.clear();
        std::vector<ApiVideoPtr> videos;
        for (size_t i = 0; i < c.items; ++i) {
            videos.push_back(Video("Video " + std::to_string(i)));
        }
        carousel->GenerateContentButtons(videos, ContentType::VrVideo, "Nature", "");
        EXPECT_EQ(Panels().size(), c.items);
        EXPECT_EQ(IndexShown(), c.indexShown);
        EXPECT_EQ(carousel->m_TitleText->GetText(), "Nature");
        EXPECT_EQ(fakes.analytics->calls, std::vector<std::string>{"ShowContentCarousel(Nature,-)"});
        Frame();
    }
}

// The last non-blank source wins: key, then alternate title, then mapping label. Text made only of
// spaces counts as blank, so for "Nature" with the alternate "Outdoors" and the label " " the
// title is "Outdoors". The key "mirt" is replaced by the last video's name, here "Second", but an
// alternate title still beats that.
TEST_F(CarouselTest, Title_KeyThenFirmVideoNameThenAlternateThenMappingLabel) {
    struct Case {
        const char* key;
        const char* alternate;
        std::map<std::string, std::string> mappings;
        const char* title;
    } cases[] = {
        {"Nature", "", {}, "Nature"},
        {"mirt", "", {}, "Second"},  // the last video's name
        {"mirt", "Our films", {}, "Our films"},
        {"Nature", "  ", {}, "Nature"},
        {"Nature", "Outdoors", {{"Nature", "Into the wild"}}, "Into the wild"},
        {"Nature", "Outdoors", {{"Nature", " "}}, "Outdoors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "/" + c.alternate);
        SetMappings(c.mappings);
        carousel->GenerateContentButtons(std::vector<ApiVideoPtr>{Video("First"), Video("Second")},
                                         ContentType::VrVideo, c.key, c.alternate);
        EXPECT_EQ(carousel->m_TitleText->GetText(), c.title);
    }
}

// The three paths carry the name in the host, in a folder and in the file name, each in a
// different case, so the match has to cover the whole path and ignore case. A match swaps the
// download row for the single action button.
TEST_F(CarouselTest, VrVideoOfThePartner_GetsThePlayButtonInAnyCase) {
    for (const char* path : {"https://Orvello.example/a.mp4", "https://cdn.example/ORVELLO/a.mp4",
                             "https://cdn.example/orvello-a.mp4"}) {
        SCOPED_TRACE(path);
        carousel->GenerateContentButtons(std::vector<ApiVideoPtr>{Video("A", path)}, ContentType::VrVideo,
                                         "K", "");
        ContentPanelBehaviour* panel = Panels().at(0);
        EXPECT_EQ(panel->Type(), PanelType::MediaContentNoDownload);
        EXPECT_TRUE(panel->m_GenericActionButton->ActiveSelf());
        EXPECT_EQ(panel->m_GenericActionButtonText->GetText(), "Play");
        EXPECT_FALSE(panel->m_VrVideoButtons->ActiveSelf());
        Frame();
    }
    // The counterpart: a path without the name keeps the download row.
    carousel->GenerateContentButtons(std::vector<ApiVideoPtr>{Video("B")}, ContentType::VrVideo, "K", "");
    EXPECT_EQ(Panels().at(0)->Type(), PanelType::MediaContent);
    EXPECT_TRUE(Panels().at(0)->m_VrVideoButtons->ActiveSelf());
}

// The list holds a video, an app, a null and a video. The two in the middle lose their panels, and
// the second video gets index 1 although it stands at position 3, so indices count the panels kept
// and not the places in the list.
TEST_F(CarouselTest, ItemOfTheWrongKind_IsLoggedAndRemovedWhileTheOthersKeepContiguousIndices) {
    platform::testing::LogCapture log;
    auto first = Video("First");
    auto second = Video("Second");
    std::vector<std::shared_ptr<IPlatformContent>> items{first, App("Not a video"), nullptr, second};
    carousel->GenerateContentButtons(items, ContentType::VrVideo, "K", "");
    Frame(2);
    // An assert and not an expect, because the lines below index into the list and would run past
    // its end if a panel were missing.
    ASSERT_EQ(Panels().size(), 2u);
    EXPECT_EQ(TitleOf(Panels()[0]), "First");
    EXPECT_EQ(TitleOf(Panels()[1]), "Second");
    EXPECT_EQ(first->VideoIndex(), 0);
    EXPECT_EQ(second->VideoIndex(), 1);
    EXPECT_TRUE(log.Contains("Could not set up a content panel: the item is not a video"));
    // The shared list of panels must drop the rejected ones too, or code that walks it would meet
    // panels that are gone.
    EXPECT_EQ(ContentBrowserController::ContentPanelBehaviours->get()->size(), 2u);
}

// Two fills run with no frame between them. The second meets both the settled "Old" panels and the
// "Mid" panel, which has not lived through a frame yet, and none of them may remain.
TEST_F(CarouselTest, RefillInTheDestroysFrame_LeavesExactlyTheNewPanels) {
    carousel->GenerateContentButtons(std::vector<ApiVideoPtr>{Video("Old 1"), Video("Old 2")},
                                     ContentType::VrVideo, "K", "");
    Frame(2);
    carousel->GenerateContentButtons(std::vector<ApiVideoPtr>{Video("Mid")}, ContentType::VrVideo, "K", "");
    carousel->GenerateContentButtons(std::vector<ApiVideoPtr>{Video("New 1"), Video("New 2"), Video("New 3")},
                                     ContentType::VrVideo, "K", "");
    // Three panels exist at this point, but the scroll list counts 2, as it leaves out the one
    // that is switched off.
    EXPECT_EQ(carousel->m_MagneticScrollRect->ItemCount(), 2) << "the first new panel is off for a frame";
    Frame(2);
    // Reads the child count directly and not through Panels(), whose filter would hide an old
    // panel that was still waiting to be destroyed.
    ASSERT_EQ(carousel->m_ContentTransform->ChildCount(), 3);
    EXPECT_EQ(TitleOf(Panels()[0]), "New 1");
    EXPECT_EQ(carousel->m_MagneticScrollRect->ItemCount(), 3);
    EXPECT_EQ(carousel->m_MagneticScrollRect->CurrentItem(), Panels()[0]->entity());
    EXPECT_EQ(ContentBrowserController::ContentPanelBehaviours->get()->size(), 3u);
}

// Covers both ways of having no photos: the field left as it was created, and a list that is
// present but empty. The full gallery stands between them, so skipping the first must not end the
// loop.
TEST_F(CarouselTest, GalleriesWithoutPhotos_GetNoPanel) {
    FamilyPortalApiGallery empty;
    empty.Title = "Empty";
    FamilyPortalApiGallery none;
    none.Title = "None";
    none.Photos = std::vector<FamilyPortalPhoto>{};
    FamilyPortalApiGallery full;
    full.Title = "Summer";
    FamilyPortalPhoto photo;
    photo.PhotoUrl = "http://127.0.0.1:9/p.jpg";
    full.Photos = std::vector<FamilyPortalPhoto>{photo};
    carousel->GenerateContentButtons(std::vector<FamilyPortalApiGallery>{empty, full, none},
                                     ContentType::Gallery, "Galleries", "");
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(TitleOf(Panels()[0]), "Summer");
    // A gallery panel has neither the download row nor the action button; a click on the panel
    // itself opens it.
    EXPECT_FALSE(Panels()[0]->m_VrVideoButtons->ActiveSelf());
    EXPECT_FALSE(Panels()[0]->m_GenericActionButton->ActiveSelf());
}

// An error while making panels is caught and logged inside the fill, and the later steps still
// run. The hint is shown because it goes by the two items passed in, not by the panels made. The
// event carries the key "K" while the title shows "Alternate".
TEST_F(CarouselTest, FailureOutsideTheItems_IsLoggedAndTheRestStillRuns) {
    platform::testing::LogCapture log;
    // From here on Panels() must not be called in this test, since it reads the children through
    // this pointer.
    carousel->m_ContentTransform = nullptr;
    carousel->GenerateContentButtons(std::vector<ApiVideoPtr>{Video("A"), Video("B")}, ContentType::VrVideo,
                                     "K", "Alternate");
    EXPECT_TRUE(log.Contains("Exception generating content buttons the carousel has no content transform"));
    EXPECT_EQ(fakes.analytics->calls, std::vector<std::string>{"ShowContentCarousel(K,-)"});
    EXPECT_TRUE(IndexShown());
    EXPECT_EQ(carousel->m_TitleText->GetText(), "Alternate");
}

// Clicks.

TEST_F(CarouselTest, Apps_EachLaunchTheirOwn) {
    carousel->GenerateContentButtons(std::vector<std::shared_ptr<AppContent>>{App("Chess"), App("Cards")},
                                     ContentType::App, "Games", "");
    ASSERT_EQ(Panels().size(), 2u);
    EXPECT_EQ(Panels()[1]->m_GenericActionButtonText->GetText(), "Launch App");
    Frame();
    ClickOnce(Panels()[1]);
    EXPECT_EQ(fakes.interstitial->app, nullptr) << "the first click only centres the panel";
    device.Advance(0.4);
    EXPECT_EQ(carousel->m_MagneticScrollRect->CurrentItem(), Panels()[1]->entity());
    ClickOnce(Panels()[1]);
    EXPECT_EQ(fakes.interstitial->app->Name(), "Cards");
    EXPECT_TRUE(fakes.interstitial->active);
    // The second panel is in the centre now, so this takes the two-click path back to the first.
    Click(Panels()[0]);
    EXPECT_EQ(fakes.interstitial->app->Name(), "Chess");
}

// Clicking a category tile fills the same carousel again with the videos stored under that
// category. The trigger release that belongs to the click falls outside the old panels' lifetime,
// so PreventHide holds the carousel open for a moment.
TEST_F(CarouselTest, CategoryTile_RefillsWithItsVideosAndStaysOpen) {
    auto table = std::make_shared<VideoTable>();
    table->Add("Beaches", {Video("Sand"), Video("Waves")});
    PlatformContentController::VrVideos = table;
    auto tile = std::make_shared<ContentCategory>();
    tile->SetName("Beaches");
    tile->SetCategory("Beaches");
    carousel->GenerateContentButtons(std::vector<std::shared_ptr<ContentCategory>>{tile},
                                     ContentType::ContentCategory, "Travel", "");
    carousel->Show();
    // Lets the opening settle, so that the PreventHide seen after the click comes from the click
    // and not from before it.
    Frame(20);
    ASSERT_FALSE(carousel->PreventHide());
    Click(Panels().at(0));
    EXPECT_TRUE(carousel->PreventHide());
    ASSERT_EQ(Panels().size(), 2u);
    EXPECT_EQ(TitleOf(Panels()[1]), "Waves");
    EXPECT_EQ(carousel->m_TitleText->GetText(), "Beaches");
    // A release in the same frame as the click does not close it.
    Runtime().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 1);
    Frame(2);
    EXPECT_TRUE(carousel->IsActive());
    // The hold is short: 0.2 s later it has ended, and a release elsewhere can close the carousel
    // again.
    device.Advance(0.2);
    EXPECT_FALSE(carousel->PreventHide());
}

// Follows two levels in one carousel: the gallery's panel refills it with photos, then a photo's
// panel sends that photo to the wall and closes it.
TEST_F(CarouselTest, Gallery_OpensItsPhotos_AndAPhotoGoesToTheWallAndCloses) {
    FamilyPortalApiGallery gallery;
    gallery.Title = "Summer";
    FamilyPortalPhoto photo;
    photo.Title = "Beach";
    photo.PhotoUrl = "http://127.0.0.1:9/beach.jpg";
    // The same photo twice gives two panels, so equal entries are not merged.
    gallery.Photos = std::vector<FamilyPortalPhoto>{photo, photo};
    carousel->GenerateContentButtons(std::vector<FamilyPortalApiGallery>{gallery}, ContentType::Gallery,
                                     "Galleries", "");
    carousel->Show();
    Frame(40);
    Click(Panels().at(0));
    ASSERT_EQ(Panels().size(), 2u);
    EXPECT_EQ(carousel->m_TitleText->GetText(), "Summer");
    EXPECT_EQ(Panels()[0]->m_GenericActionButtonText->GetText(), "Set Photo");
    Click(Panels()[0]);
    EXPECT_EQ(fakes.wall->calls, std::vector<std::string>{"SetNewPhotoForCurrentlySelected"});
    // The photo reaches the wall as JSON text, so the test looks for its address inside that text.
    EXPECT_NE(fakes.wall->lastJson.find("http://127.0.0.1:9/beach.jpg"), std::string::npos);
    EXPECT_FALSE(carousel->IsActive());
}

// A category containing "workout" in any case, or "wellness", plays on the porch, and "Comedy" on
// the main screen. So "Morning WORKOUT" matches on part of the text, not on the whole.
TEST_F(CarouselTest, FlatVideos_PlayOnThePorchByCategoryAndNeverMoveTheUser) {
    struct Case {
        const char* category;
        const char* call;
    } cases[] = {
        {"Morning WORKOUT", "PlayVideo(true,true,porch,0)"},
        {"wellness", "PlayVideo(true,true,porch,0)"},
        {"Comedy", "PlayVideo(true,true,main,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        fakes.tv->calls.clear();
        carousel->GenerateContentButtons(
            std::vector<ApiVideoPtr>{Video("Flat", "https://v.example/f.mp4", c.category)},
            ContentType::FlatVideo, "Videos", "");
        EXPECT_EQ(Panels().at(0)->m_GenericActionButtonText->GetText(), "Play");
        Click(Panels().at(0));
        EXPECT_EQ(fakes.tv->calls, std::vector<std::string>{c.call});
        EXPECT_FALSE(carousel->IsActive());
        Frame();
    }
    // This list is not cleared inside the loop, so one check covers all three cases.
    EXPECT_TRUE(fakes.position->calls.empty());
    // The contrast to a panel click: called directly with false, the same start does move the
    // user.
    carousel->StartFlatVideo(*Video("Elsewhere"), false);
    EXPECT_EQ(fakes.position->calls, std::vector<std::string>{"SetUserPosition(Entertainment)"});
}

// The key is gone as soon as the click returns, with no time advanced, unlike after a plain Hide,
// where it lives on briefly.
TEST_F(CarouselTest, VrVideo_EntersThePlayerWithTheKeyCleared) {
    ContentBrowserController::CurrentKey = "Nature";
    carousel->GenerateContentButtons(std::vector<ApiVideoPtr>{Video("Reef")}, ContentType::VrVideo, "Nature",
                                     "");
    Click(Panels().at(0));
    EXPECT_EQ(fakes.position->calls, std::vector<std::string>{"StartVrVideo(false)"});
    EXPECT_NE(fakes.position->lastJson.find("Reef"), std::string::npos);
    EXPECT_FALSE(ContentBrowserController::CurrentKey->has_value());
}

// Both kinds start with their own record and end by hiding the select button. They differ in the
// carousel: the tabletop one closes it, the deep link leaves it open.
TEST_F(CarouselTest, Experience_StartsWithItsRecordAndClosesUnlessItIsADeepLink) {
    for (auto type : {ThirdPartyExperienceType::Tabletop, ThirdPartyExperienceType::DeepLink}) {
        SCOPED_TRACE(platform::EnumToString(type));
        fakes.host->calls.clear();
        auto experience = std::make_shared<InteractiveContent>();
        experience->ExperienceData.ExperienceName = "Checkers";
        experience->ExperienceData.ExperienceType = type;
        experience->ExperienceData.AppId = "123";
        carousel->GenerateContentButtons(std::vector<std::shared_ptr<InteractiveContent>>{experience},
                                         ContentType::Interactive, "Interactives", "");
        carousel->Show();
        Frame(40);
        // Drops whatever the fill and the opening recorded, so the last call checked below can
        // only come from the click.
        fakes.host->calls.clear();
        Click(Panels().at(0));
        ASSERT_EQ(fakes.host->started.size(), 1u);
        EXPECT_EQ(fakes.host->started[0].AppId, "123");
        EXPECT_EQ(fakes.host->calls.back(), "HideSelectButton");
        EXPECT_EQ(carousel->IsActive(), type == ThirdPartyExperienceType::DeepLink);
        // Without this the second round would find two started records, and its size check would
        // fail.
        fakes.host->started.clear();
        Frame();
    }
}

// Opening and closing through the headset and the pointer.

class CarouselPointerTest : public CarouselTest {
protected:
    // The base constructor has already built the carousel. The 0.6 s lets the opening slide
    // finish, so these tests begin with it fully open.
    CarouselPointerTest() {
        carousel->GenerateContentButtons(std::vector<ApiVideoPtr>{Video("A"), Video("B")},
                                         ContentType::VrVideo, "Nature", "");
        carousel->Show();
        device.Advance(0.6);
    }
    // A trigger press and release with the controller pointing at `target`.
    void ReleaseAt(glm::vec3 target) {
        Runtime().Aim(ControllerKind::RightTouch, target);
        // The new aim needs a frame to update what the pointer is over before the trigger is
        // pressed; otherwise the release would be judged by the old hover.
        Frame();
        Runtime().Press(ControllerKind::RightTouch, ControllerButton::IndexTrigger, 1);
        // Enough frames for the press, the release and the carousel's answer to it.
        Frame(3);
    }
    // The carousel is 1400 units wide at 0.001 m each, so its edge is 0.7 m from the centre and a
    // point 3 m along lies far outside.
    glm::vec3 Beside() const { return carousel->entity()->Position() + glm::vec3(3.0f, 0.0f, 0.0f); }
};

TEST_F(CarouselPointerTest, ReleaseOutside_ClosesIt) {
    ASSERT_TRUE(carousel->IsActive());
    ReleaseAt(Beside());
    EXPECT_FALSE(carousel->IsActive());
    EXPECT_EQ(fakes.analytics->calls.back(), "HideContentCarousel(-,-)");
}

TEST_F(CarouselPointerTest, ReleaseOverIt_OrWithTheInterstitialOrATutorial_KeepsItOpen) {
    // 0.24 m up is still on the backdrop, whose top edge is at 560 × 0.001 / 2 = 0.28 m, but above
    // the panels, which end at 0.19 m. So the backdrop alone has to keep the carousel open.
    ReleaseAt(carousel->entity()->Position() + glm::vec3(0.0f, 0.24f, 0.0f));
    EXPECT_TRUE(ContentBrowserController::CarouselHovered);
    EXPECT_TRUE(carousel->IsActive()) << "over the carousel";
    fakes.interstitial->active = true;
    ReleaseAt(Beside());
    EXPECT_FALSE(*ContentBrowserController::CarouselHovered);
    EXPECT_TRUE(carousel->IsActive()) << "interstitial shown";
    // Each flag is reset before the next is set, so every release below is held back by one reason
    // alone.
    fakes.interstitial->active = false;
    fakes.interstitial->hovered = true;
    ReleaseAt(Beside());
    EXPECT_TRUE(carousel->IsActive()) << "interstitial hovered";
    fakes.interstitial->hovered = false;
    fakes.tutorial->playing = true;
    ReleaseAt(Beside());
    EXPECT_TRUE(carousel->IsActive()) << "tutorial";
}

// Checked on both sides of the limit: at 0.05 s the key is still there, and at 0.05 + 0.1 = 0.15 s
// it is cleared.
TEST_F(CarouselPointerTest, CurrentKey_LivesATenthOfASecondAfterHide) {
    ContentBrowserController::CurrentKey = "Nature";
    carousel->Hide();
    device.Advance(0.05);
    EXPECT_EQ(ContentBrowserController::CurrentKey->value_or(""), "Nature");
    device.Advance(0.1);
    EXPECT_FALSE(ContentBrowserController::CurrentKey->has_value());
}

// Each trigger release elsewhere hides the carousel again; a hidden carousel stays where it was
// and opens at once, however many releases came before.
TEST_F(CarouselPointerTest, HidingAHiddenCarousel_QueuesNothingAndTheNextOpeningPlaysAtOnce) {
    carousel->Hide();
    device.Advance(0.6);
    // Taken after the closing slide has ended, so any later movement must come from the repeated
    // calls.
    const glm::vec3 hiddenAt = carousel->entity()->Position();
    for (int release = 0; release < 5; ++release) {
        carousel->Hide();
        device.Advance(0.1);
    }
    EXPECT_EQ(fakes.analytics->calls.back(), "HideContentCarousel(-,-)");
    device.Advance(0.6);
    EXPECT_NEAR(glm::distance(carousel->entity()->Position(), hiddenAt), 0.0f, 1e-4f);
    carousel->Show();
    // Time for exactly one slide and a small margin. If the five extra hides had queued slides of
    // their own, the opening would not be finished by now.
    device.Advance(ContentBrowserController::kAnimationSeconds + 0.05);
    EXPECT_TRUE(*ContentBrowserController::FullyVisible);
    EXPECT_FLOAT_EQ(carousel->m_CanvasGroup->Alpha(), 1.0f);
}

TEST_F(CarouselPointerTest, OpeningWithoutATarget_LandsInFrontAndClosesTheQuickMenuAndHelp) {
    // The pointer fixture starts with the carousel open, so it has to be closed first for Show to
    // count as an opening.
    carousel->Hide();
    device.Advance(0.6);
    fakes.quickMenu->open = true;
    fakes.help->active = true;
    // Must be set before Show, which uses it to place the carousel.
    carousel->m_DistanceFromUser = 1.5f;
    carousel->Show();
    device.Advance(0.6);
    Entity* eye = CameraController::MainCameraObj();
    glm::vec3 offset = carousel->entity()->Position() - eye->Position();
    EXPECT_NEAR(glm::length(offset), 1.5f, 1e-3f);
    // Both vectors have length 1, so the dot product is the cosine of the angle between them; a
    // tolerance of 0.001 allows about 2.6 degrees off the line of sight.
    EXPECT_NEAR(glm::dot(glm::normalize(offset), eye->Forward()), 1.0f, 1e-3f);
    // The carousel's forward runs the same way as the line from the eye to it, that is, away from
    // the user: its readable side is the one behind its forward direction.
    EXPECT_NEAR(glm::dot(carousel->entity()->Forward(), glm::normalize(offset)), 1.0f, 1e-3f)
        << "faces the user";
    EXPECT_EQ(fakes.quickMenu->calls, std::vector<std::string>{"ForceClose"});
    EXPECT_EQ(fakes.help->calls, std::vector<std::string>{"ClickClose"});
    EXPECT_FLOAT_EQ(carousel->m_CanvasGroup->Alpha(), 1.0f);
}

TEST_F(CarouselPointerTest, Panels_DoNotShimmerBeforeTheOpeningSlideEnds) {
    carousel->Hide();
    device.Advance(0.6);
    carousel->Show();
    // Three frames into the slide, so the pointer enters while the carousel is still moving.
    Frame(3);
    ASSERT_FALSE(*ContentBrowserController::FullyVisible);
    ContentPanelBehaviour* panel = Panels().at(0);
    platform::events::PointerEventData data;
    panel->OnPointerEnter(data);
    EXPECT_FALSE(panel->ParallaxSet());
    device.Advance(0.5);
    ASSERT_TRUE(*ContentBrowserController::FullyVisible);
    // The earlier enter was ignored, not kept for later, so the pointer has to enter again once
    // the slide is over.
    panel->OnPointerEnter(data);
    EXPECT_TRUE(panel->ParallaxSet());
    // The effect is eased in, so the material holds its final 0.6 only after this wait.
    device.Advance(0.6);
    auto material = panel->m_ContentRectangle->MaterialForRendering();
    EXPECT_FLOAT_EQ(material->GetFloat(ContentPanelBehaviour::kParallaxProperty), 0.6f);
    EXPECT_FLOAT_EQ(Panels().at(1)->m_ContentRectangle->MaterialForRendering()->GetFloat(
                        ContentPanelBehaviour::kParallaxProperty),
                    0.0f)
        << "each panel draws on its own copy";
}

}  // namespace
}  // namespace tessel

/*
 * Runs two simulated devices in one relay room and checks what B sees and can click when A creates
 * an indicator. Each test instantiates a template on A with a JSON datum, steps the simulation so
 * that it reaches B, then inspects B's copy. Calls to the app's controllers end in per-device
 * fakes, whose recorded calls and last JSON are compared.
 */
#include "content/browser/ContentIndicator.h"

#include <gtest/gtest.h>

#include "content/browser/ContentBrowserSection.h"
#include "content/browser/ContentIndicatorPhotoUi.h"
#include "content/browser/ContentIndicatorUi.h"
#include "content/testing/CarouselFakes.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/relay/RelayClient.h"
#include "platform/render/Renderer.h"
#include "platform/testing/HookProbe.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RelayPeers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::relay::RelayClient;
using platform::relay::Value;

// Two people in one relay room, each with the fakes of the controllers the indicators call.
class IndicatorRoomTest : public ::testing::Test {
protected:
    IndicatorRoomTest()
        : a(simulation.AddDevice(platform::testing::Named("A"))),
          b(simulation.AddDevice(platform::testing::Named("B"))) {
        RegisterContentBrowserTemplates();
        a.Run([&] { fakesA.Install(); });
        b.Run([&] { fakesB.Install(); });
    }
    // The joins are here and not in the constructor because ASSERT macros return from the
    // function, which a constructor does not allow.
    void SetUp() override {
        ASSERT_TRUE(platform::testing::JoinRoom(simulation, a, "living-room", {}, "Grandma"));
        ASSERT_TRUE(platform::testing::JoinRoom(simulation, b, "living-room", {}, "Tom"));
    }
    // Returns A's own copy, which tests later pass to Destroy on A; B's copy has to be fetched
    // with OnB. The steps give the relay time to deliver the object and let Start run on both
    // sides.
    platform::Entity* CreateOnA(const std::string& templateName, const Value& data) {
        platform::Entity* created = nullptr;
        a.Run([&] {
            created = RelayClient::Current().Instantiate(templateName, {0, 1.8f, 0}, {1, 0, 0, 0}, 0, data);
        });
        Steps(3);
        return created;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            simulation.Step(1.0 / 72.0);
        }
    }
    template <typename T>
    T* OnB() {
        T* found = nullptr;
        // FindFirst has to run inside b.Run so that it searches B's world. It returns one match,
        // so tests keep a single indicator alive at a time.
        b.Run([&] { found = platform::FindFirst<T>(); });
        return found;
    }
    static std::string VideoJson() {
        ApiVideo video;
        video.SetName("Coral Reef");
        video.setId(12);
        return video.ToJsonText();
    }

    // Must stay declared before a and b, which the constructor binds to devices made by this
    // simulation; members are initialised in declaration order.
    platform::Simulation simulation;
    platform::Device& a;
    platform::Device& b;
    testing::CarouselFakes fakesA;
    testing::CarouselFakes fakesB;
};

TEST_F(IndicatorRoomTest, VideoIndicator_ShowsWhoWatchesWhatAndJoinsThem) {
    platform::Entity* created = CreateOnA(kVrVideoIndicatorTemplate, Value::array({VideoJson()}));
    ASSERT_NE(created, nullptr);
    auto* label = OnB<ContentIndicatorUi>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_PlayerName->GetText(), "Grandma is watching");
    EXPECT_EQ(label->m_ContentName->GetText(), "Coral Reef");
    int actorA = 0;
    // The join must name the person watching, so the expected number is A's, although the click
    // happens on B.
    a.Run([&] { actorA = RelayClient::Current().LocalActorNumber(); });
    b.Run([&] { label->OnClick(); });
    EXPECT_EQ(fakesB.sync->calls,
              std::vector<std::string>{"JoinUserInVideo(" + std::to_string(actorA) + ")"});
    EXPECT_NE(fakesB.sync->lastJson.find("Coral Reef"), std::string::npos);
    b.Run([&] {
        // The one template carries both a 3D marker and a label, each with its own list: one
        // marker here, and two entries in the combined view.
        EXPECT_EQ(ContentIndicator::Indicators->size(), 1u);
        EXPECT_EQ(Seam<ContentIndicatorView>::Get().VrContentIndicators().size(), 2u) << "marker and label";
    });

    fakesB.follow->leader = actorA;
    // One frame is enough, because the label compares the follow state with its raycaster in every
    // Update.
    Steps(1);
    EXPECT_FALSE(label->m_GraphicRaycaster->Enabled()) << "a follower cannot click";
    fakesB.follow->leader = -1;
    Steps(1);
    EXPECT_TRUE(label->m_GraphicRaycaster->Enabled());

    // Destroying on A must empty the lists on both devices, since each device keeps its own and
    // clears it in OnDestroy.
    a.Run([&] { RelayClient::Current().Destroy(created); });
    Steps(3);
    for (platform::Device* device : {&a, &b}) {
        device->Run([] {
            EXPECT_TRUE(ContentIndicator::Indicators->empty());
            EXPECT_TRUE(ContentIndicatorUi::Indicators->empty());
            EXPECT_EQ(platform::FindFirst<ContentIndicatorUi>(), nullptr);
        });
    }
}

TEST_F(IndicatorRoomTest, PhotoIndicator_SaysWhoIsInWhichPhotoAndOpensIt) {
    FamilyPhotoData photo;
    photo.PhotoUrl = "https://portal.example/sphere.jpg";
    photo.Title = "Lake at dawn";
    CreateOnA(kPhotoIndicatorTemplate, Value::array({photo.ToJson().dump()}));
    auto* label = OnB<ContentIndicatorPhotoUi>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_PlayerName->GetText(), "Grandma is in photo");
    EXPECT_EQ(label->m_ContentName->GetText(), "Lake at dawn");
    b.Run([&] { label->OnClick(); });
    EXPECT_EQ(fakesB.position->calls, std::vector<std::string>{"Start360Photo"});
    // The fake logs only the method name, so the photo's identity is checked through the JSON it
    // received.
    EXPECT_NE(fakesB.position->lastJson.find("sphere.jpg"), std::string::npos);
}

TEST_F(IndicatorRoomTest, MissingNumericOrGarbageDatum_ShowsNothingAndTakesNoClick) {
    platform::testing::LogCapture log;
    // Four ways to have no usable video: no element at all, a number where text is expected, text
    // that does not parse, and valid JSON that is an array and not an object.
    const Value data[] = {Value::array(), Value::array({42}), Value::array({"{not json"}),
                          Value::array({"[1,2]"})};
    for (const Value& datum : data) {
        SCOPED_TRACE(datum.dump());
        platform::Entity* created = CreateOnA(kVrVideoIndicatorTemplate, datum);
        auto* label = OnB<ContentIndicatorUi>();
        auto* marker = OnB<ContentIndicator>();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(marker, nullptr);
        b.Run([&] {
            // Both click paths are called directly, past the disabled raycaster and renderer, to
            // show that the handlers themselves refuse without a record.
            label->OnClick();
            platform::events::PointerEventData click;
            marker->OnPointerClick(click);
            EXPECT_FALSE(label->HasRecord());
            EXPECT_FALSE(label->entity()->GetComponent<platform::ui::Canvas>()->Enabled());
            EXPECT_FALSE(marker->m_Renderer->Enabled());
            EXPECT_TRUE(ContentIndicatorUi::Indicators->empty());
        });
        EXPECT_TRUE(fakesB.sync->calls.empty());
        // Removed before the next datum, or OnB could find this round's indicator again.
        a.Run([&] { RelayClient::Current().Destroy(created); });
        Steps(3);
    }
    EXPECT_TRUE(log.ContainsPrefix("Content indicator shows nothing: "));
}

}  // namespace
}  // namespace tessel

/*
 * Tests the row's profile picture against a local HTTP server and a simulated device: which
 * texture ends up on the row's material for good and bad addresses, and what becomes of a download
 * whose row is destroyed. SetUp registers the canned answers, MakeRow builds a row in code, and
 * Setup gives it a user and steps the simulation until the request is done, so that Shown can read
 * the result. Code that touches the row's entities runs inside device.Run, while the waiting uses
 * real sleeps outside it, because the server answers in real time.
 */
#include "rooms/people/InvitationListEntry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/core/World.h"
#include "platform/http/HttpClient.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/testing/BigPictures.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"
#include "platform/ui/Shape.h"

namespace tessel {
namespace {

using platform::testing::CannedAnswer;

std::string PngBytes() {
    platform::media::Image image(4, 4);
    std::vector<uint8_t> png = platform::media::ImageCodec::EncodePng(image);
    // Built from the iterator range because PNG data contains zero bytes, at which a C string
    // would end.
    return std::string(png.begin(), png.end());
}

class ProfilePictures : public ::testing::Test {
protected:
    void SetUp() override {
        server.Route("GET", "/grandma.png", CannedAnswer{.body = PngBytes(), .contentType = "image/png"});
        // The content type claims a PNG, so it is the decoding of the body that has to fail, not a
        // check of the type.
        server.Route("GET", "/junk.png", CannedAnswer{.body = "not a picture", .contentType = "image/png"});
        // 12000 by 12000 is 144 million pixels, or 576 million bytes at four bytes a pixel,
        // although a picture of nothing but zeros compresses to a far smaller file.
        const std::vector<uint8_t> huge = platform::testing::ZeroGreyPng(12000, 12000);
        server.Route("GET", "/huge.png",
                     CannedAnswer{.body = std::string(huge.begin(), huge.end()), .contentType = "image/png"});
        // The half second of delay leaves time to destroy the row while its request is still open.
        server.Route("GET", "/slow.png",
                     CannedAnswer{.body = PngBytes(), .contentType = "image/png", .delaySeconds = 0.5});
    }

    // The row gets a picture shape and a default texture but no texts and no button, so these
    // tests also rely on the row's checks for empty references.
    InvitationListEntry* MakeRow() {
        InvitationListEntry* entry = nullptr;
        device.Run([&] {
            platform::Entity* row = platform::Entity::Create("Row");
            auto* picture =
                platform::Entity::Create("Picture", row)->AddComponent<platform::ui::RectangleShape>();
            picture->SetMaterial(std::make_shared<platform::Material>("UI/RoundedPicture"));
            entry = row->AddComponent<InvitationListEntry>();
            entry->playerProfileImage = platform::Ref<platform::ui::RectangleShape>(picture);
            entry->defaultAvatarImage = defaultPicture;
        });
        return entry;
    }

    // Sets the row up for a user with this picture address and waits for its download, if any.
    void Setup(InvitationListEntry* row, const std::string& url) {
        platform::headsetplatform::PlatformUser user;
        user.userName = "grandma";
        user.imageUrl = url;
        device.Run([&] { row->SetupForUser(user); });
        // Gives up after 300 rounds of 5 ms, about 1.5 seconds of sleeping, so a download that
        // never ends makes the checks fail instead of hanging the test. Each round also advances
        // the simulation by one frame of 1/72 second. Without a request the loop ends at once.
        for (int i = 0; i < 300 && row->_picture.Request() && !row->_picture.Request()->IsDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            simulation.Step(1.0 / 72.0);
        }
    }

    static std::shared_ptr<platform::Texture> Shown(InvitationListEntry* row) {
        // The same property name as InvitationListEntry::kTextureProperty, so the two have to
        // change together.
        return row->playerProfileImage->GetMaterial()->GetTexture("_Texture");
    }

    // Members are destroyed in reverse order, so the server outlives the simulation and its
    // requests. The device reference has to follow the simulation it comes from.
    platform::testing::LoopbackServer server;
    platform::Simulation simulation;
    platform::Device& device = simulation.AddDevice();
    std::shared_ptr<platform::Texture> defaultPicture = std::make_shared<platform::Texture>(2, 2);
};

TEST_F(ProfilePictures, APictureLandsOnTheRowsOwnMaterialAndEverythingElseKeepsTheDefault) {
    platform::testing::LogCapture log;
    InvitationListEntry* first = MakeRow();
    InvitationListEntry* second = MakeRow();
    EXPECT_NE(first->playerProfileImage->GetMaterial(), second->playerProfileImage->GetMaterial());
    EXPECT_EQ(first->playerProfileImage->GetMaterial()->ShaderName(), "UI/RoundedPicture");

    Setup(first, server.Url("/grandma.png"));
    std::shared_ptr<platform::Texture> picture = Shown(first);
    ASSERT_TRUE(picture);
    EXPECT_NE(picture, defaultPicture);
    EXPECT_EQ(picture->Format(), platform::TextureFormat::RGB565);
    EXPECT_TRUE(picture->HasMipmaps());
    EXPECT_EQ(picture->GetFilterMode(), platform::FilterMode::Trilinear);
    EXPECT_EQ(Shown(second), nullptr) << "rows never share a picture";

    // A second picture releases the first; the default is never released.
    Setup(first, server.Url("/grandma.png"));
    // The test still holds a pointer to this texture, so the check sees an explicit release and
    // not just the last reference going away.
    EXPECT_TRUE(picture->IsDestroyed());
    struct Case {
        std::string url;
        std::string line;
    };
    // A blank address has no log line to check. The missing, junk and huge pictures share the
    // decoding message, while the file address is reported with a different one.
    const Case cases[] = {
        {"   ", ""},
        {server.Url("/missing.png"), "[Multiplayer] Failed to decode profile image"},
        {server.Url("/junk.png"), "[Multiplayer] Failed to decode profile image"},
        {server.Url("/huge.png"), "[Multiplayer] Failed to decode profile image"},
        {"file:///storage/emulated/0/MIRT/secret.png", "[Multiplayer] Error obtaining profile thumbnail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        log.Clear();
        // Each case starts from a freshly downloaded picture, so that its release can be observed.
        // The log is cleared first, so a line found afterwards belongs to this case.
        Setup(first, server.Url("/grandma.png"));
        std::shared_ptr<platform::Texture> downloaded = Shown(first);
        Setup(first, c.url);
        EXPECT_EQ(Shown(first), defaultPicture);
        EXPECT_FALSE(defaultPicture->IsDestroyed());
        EXPECT_TRUE(downloaded->IsDestroyed()) << "released before the default replaces it";
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Contains(c.line));
        }
    }
}

TEST_F(ProfilePictures, ARowDestroyedDuringItsDownloadAbortsItAndIgnoresTheLateAnswer) {
    InvitationListEntry* row = MakeRow();
    platform::headsetplatform::PlatformUser user;
    user.userName = "grandma";
    user.imageUrl = server.Url("/slow.png");
    device.Run([&] { row->SetupForUser(user); });
    // Holding the request here lets its state be read after the row that started it is gone.
    platform::HttpOperationPtr request = row->_picture.Request();
    ASSERT_TRUE(request);
    device.Run([&] { platform::Destroy(row->entity()); });
    simulation.Step(1.0 / 72.0);
    EXPECT_TRUE(request->IsAborted());
    // 700 ms is longer than the server's delay of 500 ms, so the late answer has had time to
    // arrive before the last step. The aborted request must still not count as done.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    simulation.Step(1.0 / 72.0);
    EXPECT_FALSE(request->IsDone());
}

}  // namespace
}  // namespace tessel

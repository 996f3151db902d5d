/*
 * Runs resource lookup against a temporary folder, then template instantiation and a typed loader,
 * all within one device.
 */
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace platform {
namespace {

// A minimal resource kind that remembers the path its loader received, so the test can see that
// the path arrives unchanged.
struct Clip {
    std::string path;
};

TEST(Resources, TextByPathWithOrWithoutExtensionTemplatesAndLoaders) {
    testing::TempDir assets("resources");
    assets.WriteFile("Localization/en.json", "{\"BUTTON_RETRY\":\"Retry\"}");
    Device::Options options;
    options.resourcesDir = assets.Path();
    Device device(options);

    EXPECT_EQ(Resources::LoadText("Localization/en.json"), "{\"BUTTON_RETRY\":\"Retry\"}");
    // No file has this bare name, so the lookup tries ".txt", misses, and finds ".json".
    EXPECT_EQ(Resources::LoadText("Localization/en"), "{\"BUTTON_RETRY\":\"Retry\"}");
    EXPECT_FALSE(Resources::LoadText("Localization/fr"));
    EXPECT_FALSE(Resources::LoadText("../outside"));
    {
        // A folder of the same name beside the text neither hides it nor is read.
        testing::LogCapture log;
        // Writing this file also creates the folder "Localization/en", so the bare name now
        // matches a directory; the empty log shows that passing over it reports nothing.
        assets.WriteFile("Localization/en/line.txt", "0.0\t1.0\tHello");
        EXPECT_EQ(Resources::LoadText("Localization/en"), "{\"BUTTON_RETRY\":\"Retry\"}");
        EXPECT_TRUE(log.Texts().empty());
    }

    TemplateRegistry::Register("Prefabs/Bunny", [] { return Entity::Create("Bunny"); });
    EXPECT_TRUE(Resources::HasTemplate("Prefabs/Bunny"));
    Entity* bunny = Resources::InstantiateTemplate("Prefabs/Bunny");
    ASSERT_TRUE(bunny);
    EXPECT_EQ(bunny->Name(), "Bunny (Clone)");

    // Must come before the registration below: the loader table is static, so once a Clip loader
    // is in it, this null case can't be seen.
    EXPECT_EQ(Resources::Load<Clip>("Sounds/click"), nullptr);
    Resources::RegisterLoader<Clip>(
        [](const std::string& path) { return std::make_shared<Clip>(Clip{path}); });
    ASSERT_TRUE(Resources::Load<Clip>("Sounds/click"));
    EXPECT_EQ(Resources::Load<Clip>("Sounds/click")->path, "Sounds/click");
}

}  // namespace
}  // namespace platform

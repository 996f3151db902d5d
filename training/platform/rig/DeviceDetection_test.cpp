/*
 * Checks how a device is classified, what a waking PlatformManager does to the display, and how
 * DeviceController changes the refresh rate and fades colour. Each test builds its own
 * platform::Device, sets the headset identity or display through HeadsetRuntime::Of, and then runs
 * code inside Device::Run, where the static Current() and PlatformManager calls refer to that
 * device. The identity has to be in place before the first query, because the device record is
 * made once and kept. The refresh-rate tests share a fixture that also captures the log, and they
 * step frames by hand to move the routines on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/testing/LogCapture.h"
#include "training/platform/rig/ControllerType.h"
#include "training/platform/rig/DeviceController.h"
#include "training/platform/rig/PlatformManager.h"

namespace tessel {
namespace {

using platform::DeviceKind;
using platform::FoveationLevel;
using Identity = platform::HeadsetRuntime::Identity;

// Sets only the four fields that the classification tests vary; headset presence, device model and
// unique identifier keep their defaults, and a test that needs them sets them afterwards.
Identity MakeIdentity(DeviceKind kind, std::string deviceName, std::string loadedName,
                      std::string headsetModel) {
    Identity identity;
    identity.deviceKind = kind;
    identity.deviceName = std::move(deviceName);
    identity.loadedDeviceName = std::move(loadedName);
    identity.headsetModel = std::move(headsetModel);
    return identity;
}

// Family is expected to follow the loaded runtime name alone, with anything but an exact "Oculus"
// or "MockHMD" giving XRSpace. The model then depends on the family, the device kind and a name:
// the handheld rows are told apart by device name, the desktop rows by headset model.
TEST(DeviceDetection, ClassifiesFamilyAndModelByExactCaseSensitiveRules) {
    struct Case {
        const char* what;
        Identity identity;
        DeviceFamily family;
        DeviceModel model;
    };
    // Several rows are near misses that pin one rule each. "oculus" in lower case falls to
    // XRSpace, "Oculus Go Quest" matches two names and must give Quest, "Oculus Rift S" must not
    // stop at Rift, and one trailing blank is enough to lose the mock headset. The "Pico" row
    // carries the headset model "Rift S" to show that a handheld is not matched by it.
    const Case cases[] = {
        {"empty runtime name, handheld", MakeIdentity(DeviceKind::Handheld, "Quest", "", ""),
         DeviceFamily::XRSpace, DeviceModel::XRSpace_Oasis},
        {"other runtime name, desktop", MakeIdentity(DeviceKind::Desktop, "PC", "OpenXR", "Rift"),
         DeviceFamily::XRSpace, DeviceModel::Unknown},
        {"family names compare exactly", MakeIdentity(DeviceKind::Handheld, "Quest", "oculus", ""),
         DeviceFamily::XRSpace, DeviceModel::XRSpace_Oasis},
        {"Quest wins over Oculus Go", MakeIdentity(DeviceKind::Handheld, "Oculus Go Quest", "Oculus", ""),
         DeviceFamily::Oculus, DeviceModel::Oculus_Quest},
        {"Oculus Go", MakeIdentity(DeviceKind::Handheld, "Oculus Go", "Oculus", ""), DeviceFamily::Oculus,
         DeviceModel::Oculus_Go},
        {"other standalone", MakeIdentity(DeviceKind::Handheld, "Pico", "Oculus", "Rift S"),
         DeviceFamily::Oculus, DeviceModel::Unknown},
        {"Rift S", MakeIdentity(DeviceKind::Desktop, "PC", "Oculus", "Oculus Rift S"), DeviceFamily::Oculus,
         DeviceModel::Oculus_RiftS},
        {"Rift", MakeIdentity(DeviceKind::Desktop, "PC", "Oculus", "Oculus Rift CV1"), DeviceFamily::Oculus,
         DeviceModel::Oculus_Rift},
        {"lower-case rift", MakeIdentity(DeviceKind::Desktop, "PC", "Oculus", "oculus rift s"),
         DeviceFamily::Oculus, DeviceModel::Unknown},
        {"mock headset", MakeIdentity(DeviceKind::Desktop, "PC", "MockHMD", "VR Test Mock"),
         DeviceFamily::HTC, DeviceModel::HTC_ViveFocus},
        {"mock headset with a trailing blank",
         MakeIdentity(DeviceKind::Desktop, "PC", "MockHMD", "VR Test Mock "), DeviceFamily::HTC,
         DeviceModel::Unknown},
        {"Vive Focus", MakeIdentity(DeviceKind::Handheld, "HTC Vive Focus Plus", "MockHMD", ""),
         DeviceFamily::HTC, DeviceModel::HTC_ViveFocus},
        {"console", MakeIdentity(DeviceKind::Console, "Box", "XRSpace", "Oasis"), DeviceFamily::XRSpace,
         DeviceModel::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh device for each row keeps the record made for one identity from answering for
        // the next.
        platform::Device device;
        platform::HeadsetRuntime::Of(device).MutableIdentity() = c.identity;
        device.Run([&] {
            EXPECT_EQ(PlatformManager::Family(), c.family);
            EXPECT_EQ(PlatformManager::Model(), c.model);
        });
    }
}

// The identity set here is a desktop with an empty runtime name, which outside the editor would
// give XRSpace and an unknown model. Getting Oculus and Quest therefore shows that the editor flag
// decides, and the last check shows that neither query made a record on the way.
TEST(DeviceDetection, EditorIsAlwaysAQuestAndMakesNoRecord) {
    platform::Device device;
    device.Application().isEditor = true;
    platform::HeadsetRuntime::Of(device).MutableIdentity() = MakeIdentity(DeviceKind::Desktop, "PC", "", "");
    device.Run([] {
        EXPECT_EQ(PlatformManager::Family(), DeviceFamily::Oculus);
        EXPECT_EQ(PlatformManager::Model(), DeviceModel::Oculus_Quest);
        EXPECT_FALSE(PlatformManager::HasDeviceData());
    });
}

// Uses a different text for the device name, device model and headset model, so that a mix-up
// between those fields would change the expected output.
TEST(DeviceDetection, RecordIsMadeOnceAndWritesEveryField) {
    platform::Device device;
    Identity identity = MakeIdentity(DeviceKind::Handheld, "Oculus Quest", "Oculus", "Quest");
    identity.deviceModel = "Oculus Quest 2";
    identity.uniqueIdentifier = "abc123";
    platform::HeadsetRuntime::Of(device).MutableIdentity() = identity;
    device.Run([&] {
        const DeviceData& data = PlatformManager::GetDeviceData();
        EXPECT_TRUE(data.IsMobile());
        EXPECT_EQ(data.ToString(),
                  "DeviceName : Oculus Quest\n"
                  "Identifier : abc123\n"
                  "Device Type : Handheld\n"
                  "Device Model : Oculus Quest 2\n"
                  "Family : Oculus\n"
                  "Model : Oculus_Quest\n"
                  "XR Family : Oculus\n"
                  "XR Model : Quest\n");
        // Later changes of the device are not seen.
        platform::HeadsetRuntime::Current().MutableIdentity().loadedDeviceName = "MockHMD";
        // A second classification would read "MockHMD" and give HTC, so Oculus shows that the
        // stored record answered.
        EXPECT_EQ(PlatformManager::Family(), DeviceFamily::Oculus);
        // Compares addresses, not contents: the same object must come back.
        EXPECT_EQ(&PlatformManager::GetDeviceData(), &data);
    });
}

// The HTC family goes by the runtime name "MockHMD", in both directions. Unknown does not survive
// a round trip: it has no name, and a missing name is read as XRSpace.
TEST(DeviceDetection, NameHelpersAndOppositeSide) {
    EXPECT_EQ(DeviceFamilyHelper::GetName(DeviceFamily::Oculus), "Oculus");
    EXPECT_EQ(DeviceFamilyHelper::GetName(DeviceFamily::HTC), "MockHMD");
    EXPECT_EQ(DeviceFamilyHelper::GetName(DeviceFamily::XRSpace), "XRSpace");
    EXPECT_EQ(DeviceFamilyHelper::GetName(DeviceFamily::Unknown), std::nullopt);
    EXPECT_EQ(DeviceFamilyHelper::GetFamily(std::nullopt), DeviceFamily::XRSpace);
    EXPECT_EQ(DeviceFamilyHelper::GetFamily(std::string("MockHMD")), DeviceFamily::HTC);
    EXPECT_EQ(ControllerTypeHelper::GetOpposite(ControllerType::Left), ControllerType::Right);
    EXPECT_EQ(ControllerTypeHelper::GetOpposite(ControllerType::Right), ControllerType::Left);
}

// Waking the manager is expected to change the display only for a recognised Oculus model.
// Handheld models get a 0.9 eye texture scale and desktop ones stay at 1.0, while both get HighTop
// foveation.
TEST(DeviceDetection, WakingManagerAppliesOculusRenderingSettingsAndOffersTheFamily) {
    struct Case {
        const char* what;
        Identity identity;
        float scale;
        FoveationLevel foveation;
    };
    // The last two rows separate the conditions: "Pico" has the right family but no known model,
    // and "Oasis" has another family. Both must end at scale 1.0 with foveation off.
    const Case cases[] = {
        {"Go", MakeIdentity(DeviceKind::Handheld, "Oculus Go", "Oculus", ""), 0.9f, FoveationLevel::HighTop},
        {"Quest", MakeIdentity(DeviceKind::Handheld, "Oculus Quest", "Oculus", ""), 0.9f,
         FoveationLevel::HighTop},
        {"Rift", MakeIdentity(DeviceKind::Desktop, "PC", "Oculus", "Rift"), 1.0f, FoveationLevel::HighTop},
        {"Rift S", MakeIdentity(DeviceKind::Desktop, "PC", "Oculus", "Rift S"), 1.0f,
         FoveationLevel::HighTop},
        {"Unknown model", MakeIdentity(DeviceKind::Handheld, "Pico", "Oculus", ""), 1.0f,
         FoveationLevel::Off},
        {"other family", MakeIdentity(DeviceKind::Handheld, "Oasis", "XRSpace", ""), 1.0f,
         FoveationLevel::Off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Device device;
        platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Of(device);
        headset.MutableIdentity() = c.identity;
        device.Run([&] {
            platform::Entity* object = platform::Entity::Create("Platform");
            // The settings are checked straight after this call with no frame stepped, so they
            // must be applied while the component is being added.
            object->AddComponent<PlatformManager>();
            EXPECT_FLOAT_EQ(headset.GetDisplay().eyeTextureScale, c.scale);
            EXPECT_EQ(headset.GetDisplay().foveation, c.foveation);
            EXPECT_EQ(TrainingSeams::Family(), PlatformManager::Family());
            // Destruction has to be immediate, since the next line expects the manager to have
            // withdrawn itself from the seam within the same run.
            platform::DestroyImmediate(object);
            EXPECT_EQ(TrainingSeams::Platform.Get(), nullptr);
        });
    }
}

// Members are built in the order declared: the log capture comes before the device, so it is there
// for everything the device logs, and the device comes before the headset reference taken from it.
class RefreshRateTest : public ::testing::Test {
protected:
    // Runs a device controller on a display and returns what the display and the application end at.
    void RunController(std::vector<float> offered, float current) {
        // The display is filled in before the controller exists, so its routine finds these values
        // on its first look.
        headset.GetDisplay().refreshRates = std::move(offered);
        headset.GetDisplay().refreshRate = current;
        device.Run([] { platform::Entity::Create("Device")->AddComponent<DeviceController>(); });
        // Gives Start and the routine frames to run in; with an empty list of rates the routine is
        // still waiting afterwards.
        device.StepFrames(3);
    }

    platform::testing::LogCapture log;
    platform::Device device;
    platform::HeadsetRuntime& headset = platform::HeadsetRuntime::Of(device);
};

// Compares the whole log, so a further message or a changed order fails too. The old rate must be
// logged as 72, read before the new one is set.
TEST_F(RefreshRateTest, RaisesTheRateToTheHighestOffered) {
    RunController({60.0f, 72.0f, 90.0f}, 72.0f);
    EXPECT_FLOAT_EQ(headset.GetDisplay().refreshRate, 90.0f);
    EXPECT_EQ(device.Application().targetFrameRate, 90);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"===========================> Old display frequency: 72",
                                        "===========================> Setting new display frequency: 90"}));
}

// The choice starts at 120 and neither 72 nor 90 exceeds it, so 120 is set again although it is
// not in the offered list.
TEST_F(RefreshRateTest, KeepsAHigherCurrentRateAndSetsItAgain) {
    RunController({72.0f, 90.0f}, 120.0f);
    EXPECT_FLOAT_EQ(headset.GetDisplay().refreshRate, 120.0f);
    EXPECT_EQ(device.Application().targetFrameRate, 120);
    EXPECT_TRUE(log.Contains("===========================> Setting new display frequency: 120"));
    EXPECT_FALSE(log.ContainsPrefix("Display refresh rate"));  // the display took it
}

// An empty log after the first frames shows the routine is held at its wait, since it logs as soon
// as it passes it. Once 72.5 is offered it beats the current 60; the log keeps the fraction, and
// the target, halfway between 72 and 73, goes to the even 72.
TEST_F(RefreshRateTest, WaitsForRatesAndRoundsTheTargetHalfToEven) {
    RunController({}, 60.0f);
    EXPECT_TRUE(log.Texts().empty());
    headset.GetDisplay().refreshRates = {72.5f};
    device.StepFrames(2);
    EXPECT_TRUE(log.Contains("===========================> Setting new display frequency: 72.5"));
    EXPECT_EQ(device.Application().targetFrameRate, 72);
}

// Presence is cleared before the controller is created, because Start reads it once. A rate of 90
// is on offer, so an unchanged 60 and a target still at -1 show that the routine never ran.
TEST_F(RefreshRateTest, DoesNothingWithoutAHeadset) {
    headset.MutableIdentity().headsetPresent = false;
    RunController({60.0f, 90.0f}, 60.0f);
    EXPECT_FLOAT_EQ(headset.GetDisplay().refreshRate, 60.0f);
    EXPECT_EQ(device.Application().targetFrameRate, -1);
}

TEST_F(RefreshRateTest, FadeMovesTheColourScaleAndEndsAtTheEndScale) {
    DeviceController* controller = nullptr;
    device.Run([&] { controller = platform::Entity::Create("Fade")->AddComponent<DeviceController>(); });
    // With no headset present, a Start that runs after this leaves the refresh rate alone.
    headset.MutableIdentity().headsetPresent = false;
    device.Run(
        [&] { controller->StartRoutine(controller->OVRFade(0.0, 1.0f, glm::vec4(0.0f), glm::vec4(1.0f))); });
    // Half of a one-second fade from 0 to 1 gives about 0.5; the wide bounds allow for where the
    // frames fall.
    device.Advance(0.5);
    const float midway = headset.GetDisplay().colorScale.x;
    EXPECT_GT(midway, 0.3f);
    EXPECT_LT(midway, 0.7f);
    // Brings the total to 1.1 seconds, past the end. Exact equality holds because the routine
    // finishes by assigning the end scale itself, not an interpolated value.
    device.Advance(0.6);
    EXPECT_EQ(headset.GetDisplay().colorScale, glm::vec4(1.0f));
    EXPECT_EQ(headset.GetDisplay().colorOffset, glm::vec4(0.0f));
}

}  // namespace
}  // namespace tessel

/*
 * Each frame moves its own object to the right hand's pointer pose, then logs that position to two
 * decimals.
 */
#include "home/devtools/DebugHandPose.h"

#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/text/NumberFormat.h"

namespace tessel {

void DebugHandPose::Update() {
    const platform::TrackedPose pose =
        platform::HeadsetRuntime::Current().PointerPose(platform::Handedness::Right);
    entity()->SetPositionAndRotation(pose.position, pose.rotation);
    const glm::vec3& p = pose.position;
    // Nothing compares the pose with the last one, so a hand at rest still adds a line each frame.
    platform::Log::Info("(" + platform::text::FormatNumber(p.x, "F2") + ", " +
                        platform::text::FormatNumber(p.y, "F2") + ", " +
                        platform::text::FormatNumber(p.z, "F2") + ")");
}

}  // namespace tessel

#include "platform/headsetplatform/PlatformAvatar.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace platform::headsetplatform {

void PlatformAvatar::SetVisemes(const float* values, int count) {
    m_Visemes.fill(0.0f);
    int n = std::clamp(count, 0, kVisemeCount);
    if (values) {
        std::copy(values, values + n, m_Visemes.begin());
    }
}

void PlatformAvatar::Update() {
    if (!m_AssetsLoaded && --m_FramesUntilLoaded <= 0) {
        m_AssetsLoaded = true;
        OnAssetsLoaded.Invoke();
    }
    if (m_Recording) {
        AvatarPacket packet(static_cast<float>(Time::Now()), entity()->LocalPosition(),
                            entity()->LocalRotation());
        OnPacketRecorded.Invoke(packet);
    }
}

void AvatarRemoteDriver::QueuePacket(int32_t sequence, AvatarPacket packet) {
    if (sequence > m_LastPlayed) {
        m_Queue[sequence] = std::move(packet);
    }
}

void AvatarRemoteDriver::Update() {
    if (m_Queue.empty()) {
        return;
    }
    auto latest = std::prev(m_Queue.end());
    entity()->SetLocalPosition(latest->second.Position());
    entity()->SetLocalRotation(latest->second.Rotation());
    m_LastPlayed = latest->first;
    m_Queue.clear();
}

}  // namespace platform::headsetplatform

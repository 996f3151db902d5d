/*
 * Passes the avatar's readiness on to the loader at most once, whether the assets were loaded
 * before Start or arrive later.
 */
#include "app/LoadingAvatar.h"

#include "app/ApplicationLoader.h"
#include "platform/headsetplatform/PlatformAvatar.h"

namespace tessel {

void LoadingAvatar::Start() {
    if (!m_Avatar) {
        return;
    }
    if (m_Avatar->AssetsLoaded()) {
        Signal();
    } else {
        m_Avatar->OnAssetsLoaded.Add([this] { Signal(); }, this);
    }
}

void LoadingAvatar::Signal() {
    // Without a loader the flag stays false, so a later signal can still get through.
    if (m_Signalled || !m_Loader) {
        return;
    }
    m_Signalled = true;
    m_Loader->SetAvatarLoaded();
}

}  // namespace tessel

#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::headsetplatform {
class PlatformAvatar;
}

namespace tessel {

class ApplicationLoader;

// The avatar shown in the loader scene: raises the loader's avatar-loaded signal once the platform
// avatar's assets are ready.
class LoadingAvatar : public platform::Behaviour {
public:
    platform::Ref<ApplicationLoader> m_Loader;
    platform::Ref<platform::headsetplatform::PlatformAvatar> m_Avatar;

protected:
    void Start() override;

private:
    void Signal();
    bool m_Signalled = false;
};

}  // namespace tessel

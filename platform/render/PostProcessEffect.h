#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/PostProcessProfile.h"

namespace platform {

// A full-screen post-processing effect on a camera, switched on and off, with a settings profile.
class PostProcessEffect : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    const std::shared_ptr<PostProcessProfile>& Profile() const { return m_Profile; }
    void SetProfile(std::shared_ptr<PostProcessProfile> profile) { m_Profile = std::move(profile); }

private:
    bool m_Enabled = true;
    std::shared_ptr<PostProcessProfile> m_Profile;
};

}  // namespace platform

#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Base of an interface panel that shows and hides with an effect (a fade, a slide, a scale). Hover
// widgets drive any such panel through this base alone.
class UiEffect : public platform::Behaviour {
public:
    // Kept by the derived class.
    bool _IsVisible = false;
    // Length of the show and hide effect, in seconds.
    float m_Duration = 0.5f;
    // The derived class deactivates the panel's object once it has hidden it.
    bool m_DisableOnHide = false;
    // The derived class hides the panel when it starts.
    bool m_DisableOnStart = false;

    virtual void ShowPanel() = 0;
    virtual void HidePanel() = 0;

    bool IsPanelVisible() const { return _IsVisible; }

protected:
    // When this panel is the photo wall's photo fader, writes the start or the end of viewing a photo.
    void WritePhotoViewing(bool started) const;
};

}  // namespace tessel

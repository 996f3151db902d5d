#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

// The button of one tweak page: a click reports the button, the panel then shows the page whose name
// is its key. It sits on an object with a button and an image, its words on it or below it.
class TweakerUIPageButton : public platform::Behaviour {
public:
    using PageSelected = std::function<void(TweakerUIPageButton& button)>;

    std::string Label() const;
    void SetLabel(const std::string& text);
    // Colours the image with the active or the inactive colour.
    void PageSelectionChanged(bool selected);

    PageSelected OnPageSelected;
    platform::Color ActivePageColor{0, 1, 0, 1};
    platform::Color DeactivePageColor{1, 1, 1, 1};
    std::string pageKey;
    bool registered = false;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnClicked();
};

#pragma once

#include "platform/math/Color.h"

namespace Kettleforge::UI {

// Something drawn with a tint colour: the sprites of world markers. Stands in for a sprite renderer,
// which the render layer does not offer yet.
class ITintable {
public:
    virtual ~ITintable() = default;
    virtual void SetColor(const platform::Color& color) = 0;
};

}  // namespace Kettleforge::UI

#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace varnesse {

// The result curve as a line on the results panel: the quintic curve through the six points of a
// route, the same curve the marker travels, drawn in the graphic's colour.
class ResultCurveLine : public platform::ui::Graphic {
public:
    static constexpr int kSegments = 48;

    platform::Ref<platform::Entity> route;
    // In the graphic's own local units.
    float width = 6.0f;

    void Paint(platform::ui::CanvasPainter& painter) const override;
};

}  // namespace varnesse

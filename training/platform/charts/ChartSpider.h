#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "training/platform/charts/ChartBase.h"
#include "training/platform/charts/ChartLinePoint.h"
#include "training/platform/charts/ShapeCreator.h"

namespace platform {
class Material;
}

namespace Mindloft::Charts::UI {

// A spider chart: per series a dot on the spoke of each slice, its distance from the centre growing
// with its value, and a polygon through the dots filled in the theme's primary colour. Only the last
// series keeps its polygon. Needs a DataSlices data area.
class ChartSpider : public ChartBase {
public:
    static constexpr float VALUE_OFFSET = 25;
    static constexpr float kDotSize = 16;

    std::string _pointTemplate;  // template whose root holds a ChartLinePoint (only its dot is used)
    std::shared_ptr<platform::Material> _shapeMaterial;

    void CreateChart(const ChartConfig& config) override;
    void Clear() override;

    // The fraction of the slice radius a value lies at: 100 at about 0.745, 0 at about 0.149.
    static float RadiusFraction(float value);

    const std::vector<platform::Ref<ChartLinePoint>>& DataPoints() const { return _dataPoints; }
    // The polygon of the last series drawn; none before a drawing and after Clear.
    const ShapeCreator* Shape() const { return _shapeCreator ? &*_shapeCreator : nullptr; }

private:
    void DrawPolygon(const std::vector<glm::vec2>& vertices);

    std::vector<platform::Ref<ChartLinePoint>> _dataPoints;
    std::optional<ShapeCreator> _shapeCreator;
};

}  // namespace Mindloft::Charts::UI

/*
 * Places one dot per value along the spoke of its slice, then fills the shape those dots enclose.
 * CreateChart checks the data area, runs the base drawing, and collects per series the dot
 * positions that DrawPolygon turns into a mesh. Dots pile up in _dataPoints across series and
 * drawings until Clear, while the one _shapeCreator is replaced for each series.
 */
#include "training/platform/charts/ChartSpider.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/ChartElement.h"
#include "training/platform/charts/DataSlices.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::Charts::UI {

// Linear and not clamped: 50 gives 0.7 * 75 / 117.5, about 0.447, while a value below -25 turns
// negative and puts the dot beyond the centre.
float ChartSpider::RadiusFraction(float value) {
    return 0.7f * (value + VALUE_OFFSET) / 117.5f;
}

void ChartSpider::CreateChart(const ChartConfig& config) {
    auto* slices = dynamic_cast<DataSlices*>(_dataContainer.Get());
    if (!CanDraw(config, slices != nullptr, "DataSlices")) {
        return;
    }
    ChartBase::CreateChart(config);
    // Slices are read only after the base drawing; a null list counts as zero, so no dots are
    // made.
    const glm::vec2 center = slices->Center();
    const size_t sliceCount = slices->Slices ? slices->Slices->size() : 0;
    for (size_t s = 0; s < config.DataSeries->size(); ++s) {
        const Charts::DataSeries& series = (*config.DataSeries)[s];
        const platform::Color color = config.GetSeriesColor(static_cast<int32_t>(s));
        std::vector<glm::vec2> vertices;
        for (size_t k = 0; k < series.DataPoints.size() && k < sliceCount; ++k) {
            const DataSlice* slice = (*slices->Slices)[k].Get();
            auto* point =
                slice ? Element::Instantiate<ChartLinePoint>(_pointTemplate, MarksParent()) : nullptr;
            if (!point) {
                continue;
            }
            // Slices stand in the area's own coordinates, so the dot is placed from the area's centre
            // along the slice's spoke and the chart looks the same wherever its canvas stands.
            const glm::vec2 spoke = glm::vec2(slice->entity()->LocalPosition()) - center;
            const glm::vec2 position = center + spoke * RadiusFraction(series.DataPoints[k].Value());
            // Passing the point's own position back changes only its size; the next line places it
            // and keeps its z.
            point->SetTransform(point->AnchoredPosition(), glm::vec2(kDotSize));
            point->entity()->SetLocalPosition({position, point->entity()->LocalPosition().z});
            point->SetDotColor(color);
            point->Enable(true);
            vertices.push_back(position);
            _dataPoints.emplace_back(point);
        }
        DrawPolygon(vertices);
    }
}

void ChartSpider::DrawPolygon(const std::vector<glm::vec2>& vertices) {
    if (_shapeCreator) {
        _shapeCreator->Clear();
    }
    // Cloned, because setting the colour on _shapeMaterial itself would recolour everything that
    // shares it.
    auto material = _shapeMaterial ? _shapeMaterial->Clone() : std::make_shared<platform::Material>();
    material->SetColor(tessel::TrainingSeams::ThemePrimaryColor());
    _shapeCreator.emplace(entity(), _dataContainer->entity()->Position(), std::move(material));
    _shapeCreator->AddPoints(vertices);
}

void ChartSpider::Clear() {
    ChartBase::Clear();
    ChartLinePoint::DestroyAll(_dataPoints);
    if (_shapeCreator) {
        _shapeCreator->Clear();
        _shapeCreator.reset();
    }
}

}  // namespace Mindloft::Charts::UI

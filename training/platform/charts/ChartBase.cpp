/*
 * Draws the parts charts have in common and gives the derived charts the geometry for their own
 * marks. A derived chart enters through DrawOverSections, which checks the config and the data
 * area, runs the shared drawing and hands back the sections. MarksOverSections then pairs data
 * points with those sections, and HeightOf scales the values against the quantity axis. The
 * legend, axes and data area may each be unset and are then skipped.
 */
#include "training/platform/charts/ChartBase.h"

#include "platform/log/Log.h"
#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/DataSections.h"

namespace Mindloft::Charts::UI {

void ChartBase::CreateChart(const ChartConfig& config) {
    if (!config.DataSeries || config.DataSeries->empty()) {
        return;
    }
    if (_containerLabels && _containerLabels->ShowLabels()) {
        for (size_t i = 0; i < config.DataSeries->size(); ++i) {
            _containerLabels->AddLabel((*config.DataSeries)[i].Name.value_or(""),
                                       config.GetSeriesColor(static_cast<int32_t>(i)));
        }
    }
    if (_quantityAxis) {
        _quantityAxis->SetAxisData(QuantityAxisOf(config), _dataContainer.Get());
    }
    // A config without a category axis still sets the view, with an empty axis.
    if (_categoryAxis) {
        _categoryAxis->SetAxisData(config.CategoryAxis.value_or(AxisCategory()));
    }
    if (_dataContainer) {
        _dataContainer->ShowData(config);
    }
}

void ChartBase::Clear() {
    if (_containerLabels) {
        _containerLabels->Clear();
    }
    if (_quantityAxis) {
        _quantityAxis->Clear();
    }
    if (_categoryAxis) {
        _categoryAxis->Clear();
    }
    if (_dataContainer) {
        _dataContainer->ClearData();
    }
}

bool ChartBase::CanDraw(const ChartConfig& config, bool areaFits, const char* areaKind) const {
    // A config without series is an ordinary empty chart and is not logged, unlike an area of the
    // wrong kind.
    if (!config.DataSeries || config.DataSeries->empty()) {
        return false;
    }
    if (!areaFits) {
        platform::Log::Error("Chart \"" + entity()->Name() + "\" draws nothing: its data area is not a " +
                             areaKind);
    }
    return areaFits;
}

DataSections* ChartBase::DrawOverSections(const ChartConfig& config) {
    // The cast also gives null when no data container is set, so that case is reported by CanDraw
    // as well.
    auto* sections = dynamic_cast<DataSections*>(_dataContainer.Get());
    if (!CanDraw(config, sections != nullptr, "DataSections")) {
        return nullptr;
    }
    // The qualified name matters: a virtual call would reach the derived CreateChart, which calls
    // this method again without end.
    ChartBase::CreateChart(config);
    return sections;
}

std::vector<ChartBase::SectionMark> ChartBase::MarksOverSections(const ChartConfig& config,
                                                                 const DataSections& sections) {
    std::vector<SectionMark> marks;
    const size_t sectionCount = sections.Sections ? sections.Sections->size() : 0;
    for (size_t s = 0; config.DataSeries && s < config.DataSeries->size(); ++s) {
        const std::vector<DataPoint>& points = (*config.DataSeries)[s].DataPoints;
        for (size_t i = 0; i < points.size() && i < sectionCount; ++i) {
            // An empty section reference is skipped but still uses up its index, so later points
            // stay over their own categories.
            if (const DataSection* section = (*sections.Sections)[i].Get()) {
                marks.push_back(
                    {static_cast<int32_t>(s), static_cast<int32_t>(i), points[i].Value(), section});
            }
        }
    }
    return marks;
}

// Scales from zero, not from the axis Min: value 25 with Max 50 in an area 200 high gives 100.
// Nothing is clamped, so a negative value gives a negative height.
float ChartBase::HeightOf(float value, const AxisQuantity& axis, float areaHeight) {
    // An axis without a range (Max 0) puts every mark on the bottom line instead of at infinity.
    return axis.Max != 0 ? value / axis.Max * areaHeight : 0.0f;
}

// The result refers into `config` or to a shared default whose Max is 0, so `config` must outlive
// it.
const AxisQuantity& ChartBase::QuantityAxisOf(const ChartConfig& config) {
    static const AxisQuantity none;
    return config.QuantityAxis ? *config.QuantityAxis : none;
}

// Without a data area the marks go under the chart's own entity.
platform::Entity* ChartBase::MarksParent() const {
    return _dataContainer ? _dataContainer->ElementParent() : entity();
}

}  // namespace Mindloft::Charts::UI

#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/charts/Axis.h"
#include "training/platform/charts/DataContainer.h"
#include "training/platform/charts/SeriesLabelContainer.h"

namespace Mindloft::Charts {
class AxisQuantity;
class ChartConfig;
}  // namespace Mindloft::Charts

namespace Mindloft::Charts::UI {

class DataSection;
class DataSections;

// What every chart view does: the legend, the two axis views and the data area's layout of the
// categories. Each kind of chart then places its marks over the categories.
//
// Drawing adds to what is there: callers Clear before they draw again.
class ChartBase : public platform::Behaviour {
public:
    platform::Ref<DataContainer> _dataContainer;
    platform::Ref<SeriesLabelContainer> _containerLabels;
    platform::Ref<Axis> _quantityAxis;  // optional
    platform::Ref<Axis> _categoryAxis;  // optional

    // Draws nothing for a config without series.
    virtual void CreateChart(const ChartConfig& config);
    virtual void Clear();

protected:
    // Whether this kind of chart can draw `config`: it has series, and the data area is of the kind
    // the marks are laid over (`areaFits`; a wrong kind is a fault of the scene and is logged).
    bool CanDraw(const ChartConfig& config, bool areaFits, const char* areaKind) const;
    // For marks that stand over sections: the base drawing, then the sections to place them over;
    // null (and nothing drawn) when CanDraw says no.
    DataSections* DrawOverSections(const ChartConfig& config);
    // One data point that has a section to stand over.
    struct SectionMark {
        int32_t series;
        int32_t index;
        float value;
        const DataSection* section;
    };
    // Every such point, series after series; a series longer than the row of sections is cut to it.
    static std::vector<SectionMark> MarksOverSections(const ChartConfig& config,
                                                      const DataSections& sections);
    // The height of `value` in an area `areaHeight` high whose top stands for the axis maximum.
    static float HeightOf(float value, const AxisQuantity& axis, float areaHeight);
    static const AxisQuantity& QuantityAxisOf(const ChartConfig& config);
    // The entity marks are made under: the data area's rectangle.
    platform::Entity* MarksParent() const;
};

}  // namespace Mindloft::Charts::UI

#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "training/platform/charts/ChartBase.h"
#include "training/platform/charts/ChartLinePoint.h"

namespace Mindloft::Charts::UI {

// A line chart: per series a dot over the centre of each section at the height of its value, joined to
// the dot before it, with the value written above. Values below the axis minimum (the placeholders of
// empty slots) are hidden. Needs a DataSections data area.
class ChartLines : public ChartBase {
public:
    std::string _pointTemplate;  // template whose root holds a ChartLinePoint anchored bottom-left
    float _dotSize = 12;
    bool _connectDots = true;

    void CreateChart(const ChartConfig& config) override;
    void Clear() override;

    // Every point of the last drawing, series after series.
    const std::vector<platform::Ref<ChartLinePoint>>& DataPoints() const { return _dataPoints; }

private:
    // At the end of the frame the value labels move out of their points, so they are later siblings
    // of every dot and line and draw on top of them.
    platform::Routine ReleaseLabelsAtEndOfFrame();

    std::vector<platform::Ref<ChartLinePoint>> _dataPoints;
};

}  // namespace Mindloft::Charts::UI

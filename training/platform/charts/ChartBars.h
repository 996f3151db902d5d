#pragma once

#include <string>

#include "training/platform/charts/ChartBase.h"

namespace Mindloft::Charts::UI {

// A bar chart: the bars of one category stand side by side, centred on its section, each as high as
// its value. Needs a DataSections data area.
//
// It has no clearing of its own: the bars stay under the data area until the caller removes them.
class ChartBars : public ChartBase {
public:
    std::string _barTemplate;  // template whose root holds a ChartBarPoint pivoted bottom-left
    float _barMaxSize = 30;

    void CreateChart(const ChartConfig& config) override;
};

}  // namespace Mindloft::Charts::UI

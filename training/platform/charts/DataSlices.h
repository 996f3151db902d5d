#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "training/platform/charts/DataContainer.h"
#include "training/platform/charts/DataSlice.h"

namespace Mindloft::Charts::UI {

// Slices around a circle, one per category: slice 0 points up and the others follow
// counter-clockwise, on a circle of radius 0.65 times the area's height.
class DataSlices : public DataContainer {
public:
    static constexpr float SCALE_FACTOR = 0.3f;

    std::string _sliceTemplate;  // template whose root holds a DataSlice

    std::optional<std::vector<platform::Ref<DataSlice>>> Slices;

    void ShowData(const ChartConfig& config) override;
    void ClearData() override;

    static float GetAngleInCircle(int32_t index, int32_t count);
    glm::vec3 GetPositionInCircle(float angle) const;
};

}  // namespace Mindloft::Charts::UI

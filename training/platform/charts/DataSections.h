#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "training/platform/charts/DataContainer.h"
#include "training/platform/charts/DataSection.h"

namespace Mindloft::Charts::UI {

// A row of equal vertical sections, one per category, counted from the area's bottom-left corner.
class DataSections : public DataContainer {
public:
    std::string _sectionTemplate;  // template whose root holds a DataSection

    std::optional<std::vector<platform::Ref<DataSection>>> Sections;
    glm::vec2 SectionSize{0};

    void ShowData(const ChartConfig& config) override;
    void ClearData() override;
};

}  // namespace Mindloft::Charts::UI

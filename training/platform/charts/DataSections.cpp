/*
 * Splits the data area into side-by-side sections, one per category, made from a template.
 * ShowData places and names them and keeps them in Sections. ClearData destroys them, so it has to
 * run before the data is shown again.
 */
#include "training/platform/charts/DataSections.h"

#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {

void DataSections::ShowData(const ChartConfig& config) {
    const int32_t count = config.GetCategoriesCount();
    const glm::vec2 size = Size();
    // A 400 by 200 area with four categories gives (100, 50); the sections use only that width and
    // keep the full height of 200.
    SectionSize = count > 0 ? size / static_cast<float>(count) : glm::vec2(0);
    Sections.emplace();
    for (int32_t i = 0; i < count; ++i) {
        auto* section = Element::Instantiate<DataSection>(_sectionTemplate, ElementParent());
        if (!section) {
            // A failed instance leaves a gap in the row, and later sections move up in the list,
            // so a list index need not match its category.
            continue;
        }
        section->SetTransform({SectionSize.x * static_cast<float>(i), 0}, {SectionSize.x, size.y});
        section->SetLabel(config.GetCategory(i).value_or(""));
        section->SetLabelEnabled(true);
        section->SetEnabled(true);
        Sections->emplace_back(section);
    }
}

void DataSections::ClearData() {
    if (Sections) {
        Element::DestroyAll(*Sections);
        Sections.reset();
    }
}

}  // namespace Mindloft::Charts::UI

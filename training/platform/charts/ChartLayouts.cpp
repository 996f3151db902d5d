/*
 * Builds whole chart objects in code and wires their components together, ready for CreateChart.
 * MakeChart makes the part common to the chart kinds: the chart, its data area and its legend.
 * SectionsChart adds two axes for the line and bar charts, while the spider chart adds its own
 * ring axis. The public methods then set the templates for the marks. Positions count from the
 * centre of the parent, so an area's edges lie at plus and minus half its size.
 */
#include "training/platform/charts/ChartLayouts.h"

#include "platform/core/Entity.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "training/platform/charts/ChartBars.h"
#include "training/platform/charts/ChartLines.h"
#include "training/platform/charts/ChartSpider.h"
#include "training/platform/charts/ChartTemplates.h"
#include "training/platform/charts/DataSections.h"
#include "training/platform/charts/DataSlices.h"

namespace Mindloft::Charts::UI {
namespace {

using platform::Entity;
using platform::ui::RectTransform;

const platform::Color kAxisGrey(0.45f, 0.5f, 0.56f, 1);

// Adds the RectTransform itself, so it is called once per object.
RectTransform* Centred(Entity* entity, glm::vec2 size, glm::vec2 position = {}) {
    auto* rect = entity->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Entity* Child(Entity* parent, const char* name) {
    return Entity::Create(name, parent);
}

platform::ui::Text* AxisLabel(Entity* axis, glm::vec2 position, platform::ui::TextAnchor alignment) {
    Entity* object = Child(axis, "Label");
    Centred(object, {200, 26}, position);
    auto* label = object->AddComponent<platform::ui::Text>();
    label->SetFontSize(16);
    label->SetAlignment(alignment);
    label->SetColor(kAxisGrey);
    return label;
}

platform::ui::Image* Border(Entity* axis, glm::vec2 size, glm::vec2 position) {
    Entity* object = Child(axis, "Border");
    Centred(object, size, position);
    auto* border = object->AddComponent<platform::ui::Image>();
    border->SetColor(kAxisGrey);
    return border;
}

// An axis view over the whole data area, so its dividers count from the area's bottom-left corner.
Axis* MakeAxis(Entity* chart, const char* name, glm::vec2 areaSize) {
    Entity* object = Child(chart, name);
    auto* axis = object->AddComponent<Axis>();
    axis->_rectTransform = Centred(object, areaSize);
    Entity* dividers = Child(object, "Dividers");
    axis->_dividersRoot = Centred(dividers, areaSize);
    axis->_dividersRoot->Stretch();
    axis->_dividerTemplate = ChartTemplates::kDivider;
    // The axis is left inactive, and callers go on to add its label and border beneath it in that
    // state.
    object->SetActive(false);
    return axis;
}

void AddLegend(ChartBase& chart, glm::vec2 areaSize) {
    Entity* object = Child(chart.entity(), "Legend");
    // For an area of 400 by 300 the legend's centre is at (-80, 220): its left edge at -200 meets
    // the area's, and its bottom at 190 leaves 40 free above the area.
    Centred(object, {240, 60}, {-areaSize.x / 2 + 120, areaSize.y / 2 + 70});
    auto* layout = object->AddComponent<platform::ui::VerticalLayoutGroup>();
    layout->childForceExpandHeight = false;
    auto* legend = object->AddComponent<SeriesLabelContainer>();
    // The legend's own object doubles as the layout that holds the labels.
    legend->_layout = object;
    legend->_labelTemplate = ChartTemplates::kSeriesLabel;
    chart._containerLabels = legend;
}

// `area` hands the data area back in its concrete type, because the chart keeps it as a plain
// DataContainer and the caller still has to set its section or slice template. Area is deduced
// from that argument, so callers name just the chart type. The axes stay unset here, which
// ChartBase allows.
template <typename Chart, typename Area>
Chart* MakeChart(Entity* parent, glm::vec2 areaSize, Area*& area) {
    Entity* object = Child(parent, "Chart");
    Centred(object, areaSize);
    auto* chart = object->AddComponent<Chart>();
    Entity* data = Child(object, "Data");
    area = data->AddComponent<Area>();
    area->_rectTransform = Centred(data, areaSize);
    chart->_dataContainer = area;
    AddLegend(*chart, areaSize);
    return chart;
}

template <typename Chart>
Chart* SectionsChart(Entity* parent, glm::vec2 areaSize) {
    // The type of this pointer makes the data area a DataSections, the kind DrawOverSections
    // insists on.
    DataSections* sections = nullptr;
    Chart* chart = MakeChart<Chart>(parent, areaSize, sections);
    sections->_sectionTemplate = ChartTemplates::kSection;

    Axis* quantity = MakeAxis(chart->entity(), "QuantityAxis", areaSize);
    // The label is 200 wide, so its left edge lies 40 to the left of the area, and its bottom is
    // 11 above the area's top.
    quantity->_label = AxisLabel(quantity->entity(), {-areaSize.x / 2 + 60, areaSize.y / 2 + 24},
                                 platform::ui::TextAnchor::MiddleLeft);
    // Two units wide and centred on the area's left edge, so one unit falls on either side of it.
    quantity->_border = Border(quantity->entity(), {2, areaSize.y}, {-areaSize.x / 2, 0});
    chart->_quantityAxis = quantity;

    Axis* category = MakeAxis(chart->entity(), "CategoryAxis", areaSize);
    // At 26 high the label's top lies 35 below the area, which keeps that strip free.
    category->_label =
        AxisLabel(category->entity(), {0, -areaSize.y / 2 - 48}, platform::ui::TextAnchor::MiddleCenter);
    category->_border = Border(category->entity(), {areaSize.x, 2}, {0, -areaSize.y / 2});
    chart->_categoryAxis = category;
    return chart;
}

}  // namespace

ChartLines* ChartLayouts::Lines(Entity* parent, glm::vec2 areaSize) {
    ChartLines* chart = SectionsChart<ChartLines>(parent, areaSize);
    chart->_pointTemplate = ChartTemplates::kLinePoint;
    return chart;
}

ChartBars* ChartLayouts::Bars(Entity* parent, glm::vec2 areaSize) {
    ChartBars* chart = SectionsChart<ChartBars>(parent, areaSize);
    chart->_barTemplate = ChartTemplates::kBarPoint;
    return chart;
}

ChartSpider* ChartLayouts::Spider(Entity* parent, glm::vec2 areaSize) {
    DataSlices* slices = nullptr;
    ChartSpider* chart = MakeChart<ChartSpider>(parent, areaSize, slices);
    slices->_sliceTemplate = ChartTemplates::kSlice;
    chart->_pointTemplate = ChartTemplates::kLinePoint;
    // Reuses the common axis and then replaces the divider template MakeAxis has set, so this
    // order matters. No label or border is made for it, and the label is switched off to match.
    Axis* rings = MakeAxis(chart->entity(), "QuantityAxis", areaSize);
    rings->_dividerTemplate = ChartTemplates::kRing;
    rings->_showLabel = false;
    chart->_quantityAxis = rings;
    return chart;
}

}  // namespace Mindloft::Charts::UI

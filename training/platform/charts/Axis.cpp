#include "training/platform/charts/Axis.h"

#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/ChartElement.h"
#include "training/platform/charts/DataSections.h"
#include "training/platform/charts/DataSlices.h"

namespace Mindloft::Charts::UI {

void Axis::SetAxisData(const AxisQuantity& axis, DataContainer* dataContainer) {
    ShowLabel(axis.Label);
    ShowBorder();
    if (_showDividers && axis.DividersCount > 0 && dataContainer) {
        if (dynamic_cast<DataSections*>(dataContainer)) {
            MakeSectionDividers(axis, *dataContainer);
        } else if (dynamic_cast<DataSlices*>(dataContainer)) {
            MakeRings(axis, *dataContainer);
        }
    }
    entity()->SetActive(true);
}

void Axis::SetAxisData(const AxisCategory& axis) {
    ShowLabel(axis.Label);
    ShowBorder();
    entity()->SetActive(true);
}

void Axis::Clear() {
    Element::SetText(_label.Get(), "");
    Element::Show(_label.Get(), false);
    Element::Show(_border.Get(), false);
    Element::DestroyAll(_dividers);
    entity()->SetActive(false);
}

void Axis::ShowLabel(const std::string& text) {
    if (!_label) {
        return;
    }
    const std::string shown = _showLabel ? text : std::string();
    _label->SetText(shown);
    Element::Show(_label.Get(), _showLabel && !shown.empty());
}

void Axis::ShowBorder() {
    Element::Show(_border.Get(), _showBorders);
}

// Divider i of n stands at i/n of the height and carries its own value, Max * i / n, so the top line
// reads Max even when Max / n is not whole.
void Axis::MakeSectionDividers(const AxisQuantity& axis, DataContainer& dataContainer) {
    const glm::vec2 size = dataContainer.Size();
    const int32_t count = axis.DividersCount;
    _dividers.clear();
    for (int32_t i = 1; i <= count; ++i) {
        const float fraction = static_cast<float>(i) / static_cast<float>(count);
        AxisDivider* divider = NewDivider(axis.Max * fraction);
        if (divider) {
            divider->SetTransform({0, size.y / static_cast<float>(count) * static_cast<float>(i)});
            divider->SetSize({size.x, 4});
        }
    }
}

// Ring i of n has the diameter H * (i + 1) / n and the value Max * (i + 1) / n: the outer ring is the
// full height and carries Max.
void Axis::MakeRings(const AxisQuantity& axis, DataContainer& dataContainer) {
    const float height = dataContainer.Size().y;
    const int32_t count = axis.DividersCount;
    _dividers.clear();
    for (int32_t i = 0; i < count; ++i) {
        const float fraction = static_cast<float>(i + 1) / static_cast<float>(count);
        if (AxisDivider* ring = NewDivider(axis.Max * fraction)) {
            ring->SetSize({height * fraction, height * fraction});
        }
    }
}

AxisDivider* Axis::NewDivider(float value) {
    platform::Entity* parent = _dividersRoot ? _dividersRoot->entity() : entity();
    auto* divider = Element::Instantiate<AxisDivider>(_dividerTemplate, parent);
    if (!divider) {
        return nullptr;
    }
    divider->SetLabel(platform::text::FormatNumber(value, "G"));
    divider->SetEnabled(true);
    _dividers.emplace_back(divider);
    return divider;
}

}  // namespace Mindloft::Charts::UI

/*
 * Sorts the candidates into groups of equal stroke count and hands each group to the inner layout
 * of its own row, passing that layout's selections on as this layout's.
 */
#include "training/platform/keyboard/InputLayoutRows.h"

#include <map>
#include <string>

#include "training/platform/keyboard/InputCharRow.h"
#include "training/platform/keyboard/InputLayoutChars.h"

namespace Mindloft::UI {

void InputLayoutRows::SetChars(const std::vector<ZhChar>& chars) {
    Reset();
    // The map's order puts fewer strokes first, and a group keeps the incoming order: counts 5, 3,
    // 5 give a row 3 with one candidate, then a row 5 with two.
    std::map<int32_t, std::vector<ZhChar>> byStrokes;
    for (const ZhChar& candidate : chars) {
        byStrokes[candidate.Stroke].push_back(candidate);
    }
    for (const auto& [strokes, group] : byStrokes) {
        auto* row = dynamic_cast<InputCharRow*>(GetInstance());
        if (!row || !row->Layout()) {
            return;
        }
        row->SetHeader(std::to_string(strokes));
        InputLayoutChars* inner = row->Layout();
        // The row's choices reach whoever listens to this layout.
        inner->CharSelected.Clear();
        inner->CharSelected.Add(
            [this](InputLayout*, std::string character) { CharSelected.Invoke(this, character); }, this);
        inner->SetChars(group);
    }
}

}  // namespace Mindloft::UI

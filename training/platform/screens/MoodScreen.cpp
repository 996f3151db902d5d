/*
 * Gives the buttons of both rows their position as id, so that OnValueChanged can read a button
 * turning on as an answer. Every change of an answer ends in UpdateSubmit, which keeps the submit
 * button in step with the two values.
 */
#include "training/platform/screens/MoodScreen.h"

#include <algorithm>

#include "platform/core/Entity.h"

namespace tessel {

void MoodScreen::Awake() {
    for (auto* row : {&_sleepButtons, &_moodButtons}) {
        for (size_t i = 0; i < row->size(); ++i) {
            if (SelectableItem* item = (*row)[i].Get()) {
                item->SetId(static_cast<int32_t>(i));
                item->ValueChanged.Add(this, &MoodScreen::OnValueChanged);
            }
        }
    }
    UpdateSubmit();
}

void MoodScreen::OnDestroy() {
    for (auto* row : {&_sleepButtons, &_moodButtons}) {
        for (auto& ref : *row) {
            if (SelectableItem* item = ref.Get()) {
                item->ValueChanged.Remove(this, &MoodScreen::OnValueChanged);
            }
        }
    }
}

void MoodScreen::Enable(bool enable) {
    entity()->SetActive(enable);
    if (!enable) {
        Reset();
    }
}

void MoodScreen::Submit() {
    if (MoodSubmited) {
        MoodSubmited(this, _selectedSleep, _selectedMood);
    }
}

void MoodScreen::SleepSelected(int32_t level) {
    // Hiding has just reset the answers; a late call would otherwise put one back into the hidden
    // screen.
    if (IsShown()) {
        _selectedSleep = level;
        UpdateSubmit();
    }
}

void MoodScreen::MoodSelected(int32_t level) {
    if (IsShown()) {
        _selectedMood = level;
        UpdateSubmit();
    }
}

void MoodScreen::OnValueChanged(SelectableItem* item, bool selected) {
    // Only a button turning on counts. When another one of the row is chosen, the old button also
    // reports that it went off, and that must not clear the new answer.
    if (selected) {
        if (Holds(_sleepButtons, item)) {
            _selectedSleep = item->Id();
        } else if (Holds(_moodButtons, item)) {
            _selectedMood = item->Id();
        }
    }
    UpdateSubmit();
}

void MoodScreen::UpdateSubmit() {
    if (platform::ui::Button* submit = _submitButton.Get()) {
        submit->SetInteractable(_selectedSleep != -1 && _selectedMood != -1);
    }
}

void MoodScreen::Reset() {
    for (auto* row : {&_sleepButtons, &_moodButtons}) {
        for (auto& ref : *row) {
            if (SelectableItem* item = ref.Get()) {
                item->Toggle(false);
            }
        }
    }
    // Turning the buttons off does not clear an answer, so both values are set here, after the
    // toggles.
    _selectedSleep = -1;
    _selectedMood = -1;
    UpdateSubmit();
}

bool MoodScreen::Holds(const std::vector<platform::Ref<SelectableItem>>& row, const SelectableItem* item) {
    return std::any_of(row.begin(), row.end(), [item](const auto& ref) { return ref.Get() == item; });
}

}  // namespace tessel

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "training/platform/ui/SelectableItem.h"

namespace tessel {

// The daily question: how long the user slept and how they feel, one row of choice buttons each. An
// answer is the chosen button's position in its row (from 0, -1 for none); submit is usable only once
// both are answered and hands the two answers to the flow. Hiding the screen resets it.
class MoodScreen : public platform::Behaviour {
public:
    using OnMoodSubmited = std::function<void(MoodScreen* screen, int32_t sleepLevel, int32_t moodLevel)>;

    // Set in the scene, in display order.
    std::vector<platform::Ref<SelectableItem>> _sleepButtons;
    std::vector<platform::Ref<SelectableItem>> _moodButtons;
    platform::Ref<platform::ui::Button> _submitButton;

    // Single handler: setting one replaces the previous one.
    OnMoodSubmited MoodSubmited;

    int32_t SelectedSleep() const { return _selectedSleep; }
    int32_t SelectedMood() const { return _selectedMood; }

    // Shows the screen, or hides and resets it.
    void Enable(bool enable);
    // Bound to the submit button.
    void Submit();
    // Set an answer directly; only while the screen is shown.
    void SleepSelected(int32_t level);
    void MoodSelected(int32_t level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(SelectableItem* item, bool selected);
    void UpdateSubmit();
    void Reset();
    bool IsShown() const { return entity()->ActiveInHierarchy(); }
    static bool Holds(const std::vector<platform::Ref<SelectableItem>>& row, const SelectableItem* item);

    int32_t _selectedSleep = -1;
    int32_t _selectedMood = -1;
};

}  // namespace tessel

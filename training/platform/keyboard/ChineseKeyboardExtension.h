#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "training/platform/keyboard/InputLayout.h"
#include "training/platform/keyboard/InputLayoutRows.h"
#include "training/platform/keyboard/InputTabBar.h"
#include "training/platform/keyboard/ZhChar.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::UI {

// The Chinese candidates beside the keyboard. The Latin letters typed into a field are also gathered
// as a pinyin syllable; the characters read so under any of the five tones are offered, by tone, each
// once, in a one-line strip or, expanded, in a grid of all of them and in rows by stroke count.
// Choosing one reports it, and the keyboard puts it in place of the typed letters.
class ChineseKeyboardExtension : public platform::Behaviour, public tessel::IKeyboardExtension {
public:
    // Set in the scene.
    platform::Ref<InputLayout> _layoutHorz;
    platform::Ref<InputLayout> _layoutVertAll;
    platform::Ref<InputLayoutRows> _layoutRows;
    platform::Ref<InputTabBar> _tabBar;
    platform::Ref<platform::ui::Button> _button;

    // Shows or hides the candidates, collapsed.
    void Enable(bool enable);
    void Expand(bool expand);
    void UI_ButtonExpand_Click();
    bool IsExpanded() const { return _expanded; }
    // The candidates of a syllable (none: an empty list).
    void UpdateChars(const std::string& syllable);
    void SetChars(std::vector<ZhChar> chars);
    const std::vector<ZhChar>& Chars() const { return _chars; }
    const std::string& Syllable() const { return _content; }

    void Show() override { Enable(true); }
    void Hide() override { Enable(false); }
    bool IsShown() const override;
    void SetText(const std::string& label) override;
    void RemoveChar() override;
    platform::Event<const ZhChar&>& CharSelected() override { return m_CharSelected; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void OnLayoutCharSelected(InputLayout* layout, std::string character);

    std::vector<ZhChar> _chars;
    bool _expanded = false;
    std::string _content;
    platform::Event<const ZhChar&> m_CharSelected;
    tessel::SeamInstall<tessel::IKeyboardExtension> m_Install{*this};
};

}  // namespace Mindloft::UI

/*
 * Keeps a list of options and a chosen index, shows the choice in an optional caption, and opens a
 * temporary list to pick from. Value changes go through Set, which clamps, refreshes the caption
 * and then notifies; clearing the options resets the index directly. Show builds the list and
 * blocker from the scene's builders and keeps references to both, and Hide drops those references
 * and destroys the objects. A click on an item runs OnSelectItem, which sets the value first and
 * closes the list afterwards.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Toggle.h"

namespace platform::ui {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_Options = std::move(options);
    // Brings the old index into the new range without an event: with index 4 and three new options
    // it becomes 2.
    Set(m_Value, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        m_Options.push_back({text, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // The empty case is split off because size - 1 would be -1, an upper bound below the lower
    // one, which std::clamp does not allow. With three options, 7 becomes 2 and -1 becomes 0.
    int clamped = m_Options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
    // An unchanged index raises no event, but the caption is still redrawn because the option
    // behind it may differ.
    if (clamped == m_Value) {
        RefreshShownValue();
        return;
    }
    m_Value = clamped;
    RefreshShownValue();
    if (notify) {
        onValueChanged.Invoke(m_Value);
    }
}

void Dropdown::SetCaptionText(Text* text) {
    m_CaptionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    m_CaptionImage = image;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = (m_Value >= 0 && m_Value < static_cast<int>(m_Options.size()))
                                  ? &m_Options[static_cast<size_t>(m_Value)]
                                  : nullptr;
    if (Text* caption = m_CaptionText.Get()) {
        caption->SetText(shown ? shown->text : "");
    }
    if (Image* image = m_CaptionImage.Get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        // Disabled when there is no sprite, so that the caption image does not draw an empty
        // picture.
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::AddRaycaster(Entity* canvasEntity) {
    canvasEntity->AddComponent<GraphicRaycaster>();
}

void Dropdown::DestroyDropdownList(Entity* list) {
    Destroy(list);
}

void Dropdown::DestroyBlocker(Entity* blocker) {
    Destroy(blocker);
}

Entity* Dropdown::CreateBlocker(Entity* rootCanvas) {
    Entity* blocker = Entity::Create("Blocker", rootCanvas);
    blocker->AddComponent<RectTransform>()->Stretch();
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(listSortingOrder - 1);
    AddRaycaster(blocker);
    // Fully transparent, but still a graphic that the raycaster can hit, which the button needs to
    // receive clicks.
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->AddComponent<Button>()->onClick.Add([this] { Hide(); }, this);
    return blocker;
}

void Dropdown::Show() {
    // An open list also stops here, so a second click or submit does not build another one.
    if (!IsActiveAndEnabled() || !IsInteractable() || m_List) {
        return;
    }
    Canvas* canvas = entity()->GetComponentInParent<Canvas>();
    if (!listBuilder || !itemBuilder || !canvas) {
        Log::Error(
            "Dropdown: the list template is not valid; a list builder, an item builder and a canvas are "
            "needed");
        return;
    }
    Entity* root = canvas->RootCanvas()->entity();
    Entity* list = listBuilder(root);
    if (!list) {
        Log::Error("Dropdown: the list template is not valid; the list builder made nothing");
        return;
    }
    Entity* content = list->FindChild("Content");
    if (!content) {
        content = list;
    }
    for (size_t i = 0; i < m_Options.size(); ++i) {
        Entity* item = itemBuilder(content);
        Toggle* toggle = item ? item->GetComponentInChildren<Toggle>(true) : nullptr;
        if (!toggle) {
            Log::Error("Dropdown: the list template is not valid; an item needs a Toggle");
            // Neither m_List nor the blocker is set yet, so after this the dropdown still counts
            // as closed and can be opened again.
            DestroyImmediate(list);
            return;
        }
        item->SetName("Item " + std::to_string(i) + ": " + m_Options[i].text);
        if (Text* label = item->GetComponentInChildren<Text>(true)) {
            label->SetText(m_Options[i].text);
        }
        if (Image* image = item->GetComponent<Image>(); image && m_Options[i].image) {
            image->SetSprite(m_Options[i].image);
        }
        // Marks the current option before the listener is added and without notifying, so building
        // the list never counts as a pick.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
        int index = static_cast<int>(i);
        // The toggle's new state is ignored: clicking the item that is already on switches it off,
        // yet still picks it and closes the list.
        toggle->onValueChanged.Add([this, index](bool) { OnSelectItem(index); }, this);
    }
    if (!list->GetComponent<Canvas>()) {
        list->AddComponent<Canvas>();
    }
    auto* listCanvas = list->GetComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(listSortingOrder);
    AddRaycaster(list);
    list->SetPosition(entity()->Position());
    list->SetRotation(entity()->Rotation());
    m_List = list;
    m_Blocker = CreateBlocker(root);
}

void Dropdown::Hide() {
    if (Entity* list = m_List.Get()) {
        // Cleared before the destroy call, so IsExpanded is false at once even though the entity
        // may live until the end of the frame.
        m_List = nullptr;
        DestroyDropdownList(list);
    }
    if (Entity* blocker = m_Blocker.Get()) {
        m_Blocker = nullptr;
        DestroyBlocker(blocker);
    }
    if (IsActiveAndEnabled()) {
        Select();
    }
}

void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(events::PointerEventData&) {
    Show();
}

void Dropdown::OnSubmit(events::BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(events::BaseEventData&) {
    Hide();
}

void Dropdown::OnDisable() {
    if (m_List || m_Blocker) {
        Hide();
    }
    Selectable::OnDisable();
}

}  // namespace platform::ui

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform::ui {

class Toggle;

// A button that opens a list of options. The list is built from two builders the scene provides
// (there is no generic copying of object trees): the list root, made under the root canvas, and one
// item per option, made under the list's child named "Content" (or the root), each carrying a
// Toggle with an optional Text label and Image. The list sits on its own canvas (sorting order
// listSortingOrder) above a full-canvas blocker (one order below) that closes it when clicked.
class Dropdown : public Selectable,
                 public events::PointerClickHandler,
                 public events::SubmitHandler,
                 public events::CancelHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };
    using ListBuilder = std::function<Entity*(Entity* parent)>;
    using ItemBuilder = std::function<Entity*(Entity* content)>;

    Event<int> onValueChanged;
    ListBuilder listBuilder;
    ItemBuilder itemBuilder;
    int listSortingOrder = 30000;

    const std::vector<OptionData>& Options() const { return m_Options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    int Value() const { return m_Value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Text* CaptionText() const { return m_CaptionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return m_CaptionImage.Get(); }
    void SetCaptionImage(Image* image);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_List); }
    Entity* ListEntity() const { return m_List.Get(); }
    Entity* BlockerEntity() const { return m_Blocker.Get(); }

    void OnPointerClick(events::PointerEventData& eventData) override;
    void OnSubmit(events::BaseEventData& eventData) override;
    void OnCancel(events::BaseEventData& eventData) override;

protected:
    void OnDisable() override;
    // Gives a list or blocker canvas its pointer raycaster (default: the plain graphic raycaster).
    virtual void AddRaycaster(Entity* canvasEntity);
    // Removes the closed list (default: at the end of the frame).
    virtual void DestroyDropdownList(Entity* list);
    virtual void DestroyBlocker(Entity* blocker);

private:
    void Set(int value, bool notify);
    void OnSelectItem(int index);
    Entity* CreateBlocker(Entity* rootCanvas);

    std::vector<OptionData> m_Options;
    int m_Value = 0;
    Ref<Text> m_CaptionText;
    Ref<Image> m_CaptionImage;
    Ref<Entity> m_List;
    Ref<Entity> m_Blocker;
};

}  // namespace platform::ui

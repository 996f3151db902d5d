#pragma once

#include <string>
#include <type_traits>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/reflection/ObjectRef.h"
#include "toolkit/tweaker/ui/TweakerUIPrefabCollection.h"

class TweakerUIPageButton;

namespace Kettleforge::Tweaker::UI {

// Shows the tweak panel of one object: pages of groups of field widgets, one button per page with
// content. Edits are written into the object whenever widgets are disabled: on a page switch, on Hide,
// on a new ShowFor (into the object shown before) and before a profile is reloaded. The object is held
// weakly: once its component is gone, edits are dropped rather than written.
class TweakerUI : public platform::Behaviour {
public:
    void ShowFor(const platform::reflection::ObjectRef& source, const std::string& key);
    template <class T>
    requires(!std::is_same_v<T, platform::reflection::ObjectRef>) void ShowFor(T& source,
                                                                               const std::string& key) {
        ShowFor(platform::reflection::ObjectRef::Of(source), key);
    }
    void Hide();
    void ResetToDefaults();
    void ResetToLatest();

    // Presses the button of the page of that name; false when no button has that key.
    bool SelectPage(const std::string& pageName);

    TweakerUIPrefabCollection TweakerComponents;
    platform::Ref<platform::Entity> PageParent;
    platform::Ref<platform::Entity> ButtonContainer;
    std::string ButtonPrefab;
    std::string currentObjectKey;
    platform::reflection::ObjectRef currentTarget;

private:
    void ClearAll();
    void MakeButtons();
    void SwitchTo(TweakerUIPageButton& selected);
    void Reload(bool useDefaults);
};

}  // namespace Kettleforge::Tweaker::UI

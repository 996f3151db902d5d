#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/LayoutGroup.h"

namespace Mindloft::UI {

// A layout that fills itself with copies of a template.
class GenericLayout : public platform::Behaviour {
public:
    platform::Ref<platform::ui::LayoutGroup> _layout;
    std::string _template;  // the registered template of one entry
    // The layout's first child is the template's own copy, which Clear keeps.
    bool _templateIsChildOfLayout = false;

    // Makes `count` copies of the template under the layout, each at the layout's origin at scale one
    // (a zero scale would hide them), and returns the T of every copy that has one, in order.
    template <class T>
    std::vector<T*> Populate(int count) {
        std::vector<T*> made;
        platform::Entity* parent = LayoutEntity();
        for (int i = 0; i < count && parent; ++i) {
            platform::Entity* copy = platform::Instantiate(_template, parent);
            if (!copy) {
                break;
            }
            copy->SetLocalPosition(glm::vec3(0.0f));
            copy->SetLocalScale(glm::vec3(1.0f));
            if (T* component = copy->GetComponent<T>()) {
                made.push_back(component);
            }
        }
        return made;
    }

    // Destroys the layout's children from the last down to the first after the template.
    void Clear();

private:
    platform::Entity* LayoutEntity() const { return _layout ? _layout->entity() : nullptr; }
};

}  // namespace Mindloft::UI

#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Kettleforge::Tweaker::UI {

// One page of a tweak panel: its name (the key its button switches to), the groups it claims in
// display order, and where its group containers go.
class TweakableUIPage : public platform::Behaviour {
public:
    bool HasContent() const;
    bool ForGroup(const std::string& key) const;
    // The claimed groups to the front in the listed order, each with its widgets ordered; other
    // groups keep their order behind them.
    void OrderChildren();

    platform::Ref<platform::Entity> ContentParent;
    std::string pageName;
    std::vector<std::string> groupKeys;
};

}  // namespace Kettleforge::Tweaker::UI

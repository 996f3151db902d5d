#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "training/platform/backend/GameCategory.h"

namespace platform {
class Entity;
}

namespace tessel {

// A game's primary cognitive skill and the list of its secondary ones. Filling the list adds labels;
// callers Clear the panel before they fill it again.
class CognitiveSkillsPanel : public platform::Behaviour {
public:
    // Set in the scene; the template's root holds the text.
    platform::Ref<platform::ui::Text> _labelPrimaryTitle;
    platform::Ref<platform::ui::Text> _labelPrimarySkill;
    platform::Ref<platform::ui::Text> _labelSecondaryTitle;
    platform::Ref<platform::Entity> _layout;
    std::string _labelPrefab;

    void Enable(bool enable);
    // Nothing for none; otherwise shows the primary skill and the panel.
    void SetCategory(const Mindloft::REST::Data::GameCategory* category);
    // Nothing for none or an empty list.
    void SetSubcategories(const std::vector<Mindloft::REST::Data::GameSubCategory>* subcategories);
    void Clear();

    // The labels of the secondary skills; none after Clear.
    const std::optional<std::vector<platform::Ref<platform::ui::Text>>>& SecondaryLabels() const {
        return _secondaryLabels;
    }

protected:
    void Awake() override;

private:
    platform::ui::Text* CreateLabel(const std::string& title);

    std::optional<std::vector<platform::Ref<platform::ui::Text>>> _secondaryLabels;
};

}  // namespace tessel

/*
 * Shows a game's skills on a panel that stays hidden until SetCategory receives a category.
 * SetSubcategories adds one label per secondary skill from a template and keeps references to
 * them, which Clear uses to destroy them before it hides the panel.
 */
#include "training/platform/screens/CognitiveSkillsPanel.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/localization/LocalizationKeys.h"

namespace tessel {

using Mindloft::Localization::LocaleManager;
namespace Keys = Mindloft::LocalizationKeys;

void CognitiveSkillsPanel::Awake() {
    Enable(false);
}

void CognitiveSkillsPanel::Enable(bool enable) {
    entity()->SetActive(enable);
}

void CognitiveSkillsPanel::SetCategory(const Mindloft::REST::Data::GameCategory* category) {
    if (!category) {
        return;
    }
    if (_labelPrimaryTitle) {
        _labelPrimaryTitle->SetText(LocaleManager::Localize(Keys::LABEL_COGNITIVE_SKILL_PRIMARY));
    }
    if (_labelPrimarySkill) {
        _labelPrimarySkill->SetText(category->title);
    }
    Enable(true);
}

// Does not show the panel itself: labels added here become visible once SetCategory has enabled
// it.
void CognitiveSkillsPanel::SetSubcategories(
    const std::vector<Mindloft::REST::Data::GameSubCategory>* subcategories) {
    if (!subcategories || subcategories->empty()) {
        return;
    }
    if (_labelSecondaryTitle) {
        _labelSecondaryTitle->SetText(LocaleManager::Localize(Keys::LABEL_COGNITIVE_SKILL_SECONDARY));
        _labelSecondaryTitle->entity()->SetActive(true);
    }
    // Starts a new list and forgets the old one without destroying its labels, which is why Clear
    // has to come first on a refill.
    _secondaryLabels.emplace();
    for (const auto& subcategory : *subcategories) {
        // A label that could not be made is left out, so the list can be shorter than the
        // subcategories.
        if (platform::ui::Text* label = CreateLabel(subcategory.title)) {
            _secondaryLabels->emplace_back(label);
        }
    }
}

platform::ui::Text* CognitiveSkillsPanel::CreateLabel(const std::string& title) {
    platform::Entity* object = platform::Instantiate(_labelPrefab, _layout.Get());
    if (!object) {
        platform::Log::Error("Cognitive skills: no template \"" + _labelPrefab + "\"");
        return nullptr;
    }
    object->SetLocalPosition(glm::vec3(0.0f));
    object->SetLocalScale(glm::vec3(1.0f));
    auto* label = object->GetComponent<platform::ui::Text>();
    if (!label) {
        platform::Log::Error("Cognitive skills: template \"" + _labelPrefab + "\" has no text");
        // The copy is already in the layout, so it is removed again and leaves no empty entry.
        platform::Destroy(object);
        return nullptr;
    }
    label->SetText(title);
    object->SetActive(true);
    return label;
}

void CognitiveSkillsPanel::Clear() {
    if (_labelSecondaryTitle) {
        _labelSecondaryTitle->SetText({});
        _labelSecondaryTitle->entity()->SetActive(false);
    }
    if (_secondaryLabels) {
        for (auto& label : *_secondaryLabels) {
            // A label may have been destroyed with its parent in the meantime.
            if (label) {
                platform::Destroy(label->entity());
            }
        }
    }
    _secondaryLabels.reset();
    Enable(false);
}

}  // namespace tessel

/*
 * Writes highlight floats on the controller materials, 1 for lit and 0 for dark. The Highlight
 * methods only raise values, so successive calls add up until ResetAllHighlights clears them,
 * which Awake also does once.
 */
#include "app/rig/ControllerHighlighter.h"

#include <initializer_list>

#include "platform/render/Material.h"

namespace tessel {

namespace {

// Writes one value to each named property. An empty material is skipped, so callers may pass
// materials that were not assigned.
void Set(const std::shared_ptr<platform::Material>& material, std::initializer_list<const char*> properties,
         float value) {
    if (!material) {
        return;
    }
    for (const char* property : properties) {
        material->SetFloat(property, value);
    }
}

}  // namespace

void ControllerHighlighter::Awake() {
    ResetAllHighlights();
}

void ControllerHighlighter::ResetAllHighlights() {
    for (const auto* material :
         {&questControllerMaterial, &quest2LeftControllerMaterial, &quest2RightControllerMaterial}) {
        Set(*material, {"_HighlightSticks", "_HighlightTriggers", "_HighlightB", "_HighlightSystemButton"},
            0);
    }
    // The go material has its own property set, with back and pad in place of sticks, B and system
    // button.
    Set(goControllerMaterial, {"_HighlightTriggers", "_HighlightBack", "_HighlightPad"}, 0);
}

void ControllerHighlighter::HighlightPads() {
    Set(goControllerMaterial, {"_HighlightPad"}, 1);
}

void ControllerHighlighter::HighlightSticks() {
    for (const auto* material :
         {&questControllerMaterial, &quest2LeftControllerMaterial, &quest2RightControllerMaterial}) {
        Set(*material, {"_HighlightSticks"}, 1);
    }
}

void ControllerHighlighter::HighlightTriggers() {
    for (const auto* material : {&questControllerMaterial, &goControllerMaterial,
                                 &quest2LeftControllerMaterial, &quest2RightControllerMaterial}) {
        Set(*material, {"_HighlightTriggers"}, 1);
    }
}

void ControllerHighlighter::HighlightQuickMenuButtons() {
    // One material carries both buttons here, while the quest2 pair is split by hand: system
    // button on the left, B on the right.
    Set(questControllerMaterial, {"_HighlightSystemButton", "_HighlightB"}, 1);
    Set(goControllerMaterial, {"_HighlightBack"}, 1);
    Set(quest2LeftControllerMaterial, {"_HighlightSystemButton"}, 1);
    Set(quest2RightControllerMaterial, {"_HighlightB"}, 1);
}

}  // namespace tessel

/*
 * Runs one hand controller by passing show, activate, pause and highlight requests on to its
 * model, pointer, attacher and buttons. References that are not set are skipped, so a partly
 * configured controller still works. The active and paused flags are stored separately, but
 * Activate and Pause both switch the same attacher, so the later call decides its state.
 */
#include "training/platform/rig/Controller.h"

#include <algorithm>

#include "platform/headset/HeadsetRuntime.h"
#include "training/platform/rig/ControllerAttacher.h"
#include "training/platform/rig/ControllerButton.h"
#include "training/platform/rig/ControllerPointer.h"

namespace Mindloft {

using tessel::ControllerButton;
using tessel::ControllerMappingType;
using tessel::InputType;

void Controller::Awake() {
    if (tessel::ControllerAttacher* attacher = _attacher.Get()) {
        // The attacher hands its controller type to each attachment in Attach, so it has to be
        // given the type before anything is attached.
        attacher->SetControllerType(_controllerType);
    }
}

platform::Entity* Controller::CurrentModel() const {
    // Headset codes other than the two named ones use the _mesh_Quest model.
    switch (platform::HeadsetRuntime::Of(*GetDevice()).HeadsetType()) {
        case kHeadsetQuest2:
            return _mesh_Quest2.Get();
        case kHeadsetGo:
            return _mesh_GO.Get();
        default:
            return _mesh_Quest.Get();
    }
}

void Controller::ShowController() {
    if (platform::Entity* model = CurrentModel()) {
        model->SetActive(true);
    }
}

void Controller::HideController() {
    if (platform::Entity* model = CurrentModel()) {
        model->SetActive(false);
    }
}

void Controller::Enable(bool enable) {
    entity()->SetActive(enable);
}

void Controller::Activate(bool activate) {
    m_IsActive = activate;
    // With the pointer set invisible, activation enables the attacher alone and leaves the pointer
    // as it was. Deactivation does not take this branch and disables both.
    if (activate && !m_PointerIsVisible) {
        EnableAttacher(true);
        return;
    }
    if (tessel::ControllerPointer* pointer = _pointer.Get()) {
        pointer->Enable(activate);
    }
    EnableAttacher(m_IsActive);
}

void Controller::Pause(bool pause) {
    m_IsPaused = pause;
    EnableAttacher(!pause);
}

void Controller::EnableAttacher(bool enable) {
    if (tessel::ControllerAttacher* attacher = _attacher.Get()) {
        attacher->Enable(enable);
    }
}

void Controller::HighlightButton(bool highlight, InputType input, ControllerMappingType mapping) {
    ControllerButton* button = GetButton(input, mapping);
    if (!button) {
        return;
    }
    button->Highlight(highlight);
    // Created by the first call that finds a button, even one that turns the highlight off.
    if (!m_HighlightedButtons) {
        m_HighlightedButtons.emplace();
    }
    if (highlight) {
        // Added without a duplicate check, and switching off removes one entry: after two
        // highlights and one removal the button is still listed, although its own highlight has
        // been switched off.
        m_HighlightedButtons->push_back(platform::Ref<ControllerButton>(button));
        return;
    }
    auto found = std::find(m_HighlightedButtons->begin(), m_HighlightedButtons->end(), button);
    if (found != m_HighlightedButtons->end()) {
        m_HighlightedButtons->erase(found);
    }
}

// Returns the first button whose chosen mapping equals the input, so the order of _buttons decides
// between equals. Mapping types other than Combined and Individual find nothing.
ControllerButton* Controller::GetButton(InputType input, ControllerMappingType mapping) const {
    if (mapping != ControllerMappingType::Combined && mapping != ControllerMappingType::Individual) {
        return nullptr;
    }
    for (const auto& button : _buttons) {
        if (!button) {
            continue;
        }
        const InputType mapped = mapping == ControllerMappingType::Combined ? button->CombinedMapping()
                                                                            : button->IndividualMapping();
        if (mapped == input) {
            return button.Get();
        }
    }
    return nullptr;
}

void Controller::ClearHighlightedButtons() {
    if (!m_HighlightedButtons || m_HighlightedButtons->empty()) {
        return;
    }
    for (const auto& button : *m_HighlightedButtons) {
        if (button) {
            button->Highlight(false);
        }
    }
    // The list is emptied but not reset, so HighlightedButtons() now returns an empty list instead
    // of none.
    m_HighlightedButtons->clear();
}

}  // namespace Mindloft

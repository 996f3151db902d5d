/*
 * Builds the alert panel in code, registers it as a template and shows copies of it with a
 * message. Registration has to come before the first alert, since a copy is made by the template's
 * name. A copy gets its words first, then its canvas, and last the scale, size and position that
 * fit it to that canvas.
 */
#include "games/checkers/room/AlertPopUpController.h"

#include "games/boardgames/TableCanvas.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Checkers {
namespace {

// The pop-up fills the canvas it is shown on (its size is then zero relative to its stretched
// anchors), with its words in the middle.
platform::Entity* BuildAlertPopUp() {
    platform::Entity* root = tessel::boardgames::UiObject("AlertPopUp", nullptr, {360, 80});
    root->GetComponent<platform::ui::RectTransform>()->Stretch();
    root->AddComponent<platform::ui::Image>()->SetColor(tessel::boardgames::kPanelColor);
    auto* controller = root->AddComponent<AlertPopUpController>();
    // The words start empty; InitAlertPopUp fills them in on each copy.
    controller->AlertPopUpMessage = platform::Ref<platform::ui::Text>(
        tessel::boardgames::Label("AlertPopUpMessage", root, "", {340, 70}));
    return root;
}

}  // namespace

void AlertPopUpController::Register() {
    // A repeated call leaves the registered template as it is.
    if (!platform::TemplateRegistry::Has(kTemplate)) {
        platform::TemplateRegistry::Register(kTemplate, BuildAlertPopUp);
    }
}

AlertPopUpController* AlertPopUpController::ShowAlertPopUp(const std::string& message) {
    if (!platform::TemplateRegistry::Has(kTemplate)) {
        platform::Log::Error(std::string("[Checkers] No template \"") + kTemplate + "\" for the alert");
        return nullptr;
    }
    platform::Entity* popUp = platform::Instantiate(kTemplate);
    auto* controller = popUp->GetComponent<AlertPopUpController>();
    if (controller) {
        controller->InitAlertPopUp(message);
    }
    // When the scene has no canvas, the pop-up is not attached to one but is still returned.
    if (auto* canvas = platform::FindFirst<platform::ui::Canvas>()) {
        popUp->SetParent(canvas->entity(), false);
    }
    // Scale, size and position are relative to the parent, so they are set after the parent is.
    popUp->SetLocalScale(glm::vec3(1.0f));
    if (auto* rect = popUp->GetComponent<platform::ui::RectTransform>()) {
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    popUp->SetLocalPosition(glm::vec3(0.0f));
    return controller;
}

void AlertPopUpController::InitAlertPopUp(const std::string& message) {
    if (AlertPopUpMessage) {
        AlertPopUpMessage->SetText(message);
    }
}

}  // namespace Checkers

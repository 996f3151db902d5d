/*
 * Blanks the label at start, then writes into it each name the material changer's event raises,
 * until OnDestroy removes the handler that Start added.
 */
#include "pet/tools/MaterialNameDebug.h"

#include "pet/rabbit/animal/MaterialChanger.h"
#include "platform/ui/Text.h"

namespace tessel {

void MaterialNameDebug::Start() {
    Show("");
    FerroweAnimations::MaterialChanger::OnMaterialNameChanged->Add(this, &MaterialNameDebug::Show);
}

void MaterialNameDebug::OnDestroy() {
    FerroweAnimations::MaterialChanger::OnMaterialNameChanged->Remove(this, &MaterialNameDebug::Show);
}

void MaterialNameDebug::Show(std::string name) {
    if (platform::ui::Text* text = Display.Get()) {
        text->SetText(name);
    }
}

}  // namespace tessel

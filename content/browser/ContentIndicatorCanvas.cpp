/*
 * Runs the shared life of the indicator labels, while subclasses supply the record, the wording,
 * the join action and the list. Start asks ReadRecord first and either fills the texts and
 * registers the label or switches it off. Update then keeps the raycaster in step with follow
 * mode, and OnDestroy takes the label off its list.
 */
#include "content/browser/ContentIndicatorCanvas.h"

#include "app/rig/CameraController.h"
#include "app/seams/AppSeams.h"
#include "content/browser/IndicatorDatum.h"
#include "platform/core/Entity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"

namespace tessel {

void ContentIndicatorCanvas::Start() {
    // Looked up before the record is read, because ShowNothing needs it to block clicks on an
    // empty label.
    if (!m_GraphicRaycaster) {
        m_GraphicRaycaster = entity()->GetComponentInChildren<platform::ui::GraphicRaycaster>(true);
    }
    m_HasRecord = ReadRecord();
    if (!m_HasRecord) {
        ShowNothing();
        return;
    }
    if (m_PlayerName) {
        m_PlayerName->SetText(IndicatorDatum::OwnerName(*entity()) + Activity());
    }
    if (m_ContentName) {
        m_ContentName->SetText(ContentTitle());
    }
    CameraController::TurnObjectToFaceCamera(entity(), true);
    List().push_back(entity());
    IndicatorDatum::InstallIndicatorLists();
}

void ContentIndicatorCanvas::ShowNothing() {
    if (auto* canvas = entity()->GetComponentInChildren<platform::ui::Canvas>(true)) {
        canvas->SetEnabled(false);
    }
    if (m_GraphicRaycaster) {
        m_GraphicRaycaster->SetEnabled(false);
    }
}

void ContentIndicatorCanvas::Update() {
    if (m_HasRecord && m_GraphicRaycaster) {
        bool clickable = !Seam<FollowModeView>::Get().IsFollower();
        if (m_GraphicRaycaster->Enabled() != clickable) {
            m_GraphicRaycaster->SetEnabled(clickable);
        }
    }
}

void ContentIndicatorCanvas::OnDestroy() {
    IndicatorDatum::Remove(List(), entity());
}

void ContentIndicatorCanvas::OnClick() {
    // Subclasses' Join dereferences its optional record unchecked, so this test must stay.
    if (m_HasRecord) {
        Join();
    }
}

}  // namespace tessel

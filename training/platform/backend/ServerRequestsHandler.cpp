#include "training/platform/backend/ServerRequestsHandler.h"

#include "platform/core/Entity.h"
#include "training/platform/seams/TrainingSeams.h"

namespace Mindloft::REST {

void ServerRequestsHandler::SetErrorMessage(const std::string& message) {
    if (auto* label = dynamic_cast<tessel::ILabelText*>(errorDescriptionTF.Get())) {
        label->SetText(message);
    }
}

void ServerRequestsHandler::CloseErrorDialog() {
    entity()->SetActive(false);
    if (tessel::IUserSession* session = tessel::TrainingSeams::UserSession.Get()) {
        session->EndSession();
    }
}

}  // namespace Mindloft::REST

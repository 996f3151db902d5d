#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/backend/RestService.h"
#include "training/platform/screens/Dialog.h"
#include "training/platform/screens/LoadingScreen.h"

namespace tessel {

// The base of the home screen's tab panels. A tab loads its content when it is shown; hiding it lets go
// of the loading screen it may hold and closes its dialog, so a tab the user left never keeps either up.
class Tab : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Ref<Onboarding::LoadingScreen> _loadingScreen;
    platform::Ref<Dialog> _dialog;

    virtual void Enable(bool enable);
    virtual void Reset() {}

    // Reads the hierarchy: a tab left open under a hidden home screen reads false.
    bool IsEnabled() const { return entity()->ActiveInHierarchy(); }

    // The programme's data service; none (and an error logged) when there is none.
    static Mindloft::REST::RestService* Service();
    static bool IsUnauthorized(const Mindloft::REST::RestService::RequestPtr& request);

protected:
    // The loading screen held by this tab, without a message or with one.
    void ShowLoading();
    void ShowLoading(const std::string& message);
    void HideLoading();
    // A failed backend answer: an unauthorized one ends the user's session; any other shows the default
    // error with Retry, which runs `retry`. The loading screen stays as it is.
    void ShowFailure(const Mindloft::REST::RestService::RequestPtr& request, std::function<void()> retry);
    // The default error with an OK button that only closes the dialog.
    void ShowError();
};

}  // namespace tessel

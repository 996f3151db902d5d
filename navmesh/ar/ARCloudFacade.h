#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "toolkit/brightwarp/Singleton.h"

namespace Brightwarp {

// The player's AR-cloud localisation, for the phone edition. In the headset it never localises:
// every call is accepted and has no effect, the state stays Unknown and no event is raised.
class ARCloudFacade : public Brightwarp::Singleton<ARCloudFacade> {
public:
    enum class LocalizationState : int32_t { Unknown = 0, Localized = 1, ReLocalizing = 2 };
    enum class LocalizationEvent : int32_t {
        Localized = 0,
        ConnectivityProblem = 1,
        ReLocalizationFailed = 2,
        RelocalizationUnavailable = 3,
        Uploaded = 4,
        UploadingFailed = 5
    };
    enum class LocalizerMode : int32_t { AutoLocalizing = 0, AutoSaving = 1 };

    static inline platform::PerDevice<platform::Event<LocalizationEvent>> OnLocalizationEvent;

    std::optional<std::string> LocationID;

    // Virtual so that a test can stand in for a phone's localiser.
    virtual double TimeInCurrentState() const { return timeInCurrentState; }
    void SetTimeInCurrentState(double seconds) { timeInCurrentState = seconds; }
    virtual LocalizationState LocalizeState() const { return LocalizationState::Unknown; }

    virtual void Reset() {}
    virtual void SetLocalizationMode(LocalizerMode /*autoLocalizing*/) {}
    virtual void TryToReLocalize() {}
    virtual void TryToUpdateARCloud() {}
    virtual void Cancel() {}

private:
    double timeInCurrentState = 0.0;
};

}  // namespace Brightwarp

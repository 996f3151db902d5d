#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/AsyncOperation.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace platform {

class BackgroundWorker;
class NavigationData;
class NavigationSystem;

// An asynchronous update of one piece of navigation data. When it completes the data holds the
// new mesh. Cancelling leaves the data as it was and completes the operation at once.
class NavBuildOperation : public AsyncOperation {
public:
    NavBuildOperation();
    ~NavBuildOperation() override;

    void Cancel();
    bool Cancelled() const { return m_Cancelled; }
    // Why the build failed ("" when it succeeded, was cancelled or is still running).
    const std::string& Error() const { return m_Error; }
    const std::shared_ptr<NavigationData>& Data() const { return m_Data; }

private:
    friend class NavigationSystem;
    void Finish();

    std::weak_ptr<NavigationSystem> m_System;
    std::shared_ptr<NavigationData> m_Data;
    std::unique_ptr<BackgroundWorker> m_Worker;
    std::optional<NavBuildOutcome> m_Held;  // a finished build waiting for release
    bool m_Cancelled = false;
    std::string m_Error;
};

}  // namespace platform

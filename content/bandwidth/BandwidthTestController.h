#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/http/HttpOperation.h"

namespace platform::services {
class BackgroundDownload;
}

namespace tessel {
class InternetSpeedNotification;
}

namespace Vintaro {

// Measures the download speed of the device's connection: it downloads a test file of known size
// on the background download service, times it on the device's own clock and reports Mbit/s. It is
// kept across scene loads and shows its last figure on the speed panel of each scene it meets.
class BandwidthTestController : public platform::Behaviour {
public:
    static inline platform::PerDevice<platform::Ref<BandwidthTestController>> gInstance;

    // Scene-set.
    std::string m_TestFileUrl;
    // The one completion handler, with the result in Mbit/s.
    std::function<void(double)> m_OnSpeedTestCompleted;
    // Whose handler m_OnSpeedTestCompleted is, so that only its owner takes it away.
    const void* m_OnSpeedTestCompletedOwner = nullptr;
    // The test download's progress, 0 to 1, each frame while it runs.
    platform::Event<float> m_OnProgress;
    bool m_RunOnStart = false;
    int64_t m_FileLength = 0;
    platform::Ref<tessel::InternetSpeedNotification> _InternetSpeedNotification;
    platform::HttpOperationPtr _HttpRequest;
    // The device clock's unscaled time when the test started.
    double _StartTime = 0.0;
    double _LastResult = -1.0;
    std::shared_ptr<platform::services::BackgroundDownload> _BandwidthTestOperation;

    static BandwidthTestController* Instance() { return gInstance->Get(); }
    // bytes × 8 / seconds / 1,000,000.
    static double MegabitsPerSecond(int64_t bytes, double seconds);

    void StartBandwidthTest();
    // Makes `handler` the one completion handler, replacing any earlier one.
    void SetCompletionHandler(const void* owner, std::function<void(double)> handler);
    // Removes the completion handler only while it is still the one `owner` set.
    void ClearCompletionHandler(const void* owner);
    // The streaming variant: the test file over the HTTP client, written to "fileName" in the
    // persistent data folder. Nothing in the app calls it.
    void DownloadFileStandard(const std::string& url, std::function<void()> onFinished,
                              std::function<void(int64_t received, int64_t total)> onProgress);
    void AbortCurrentFileRequest();
    // The streaming variant's data handler: appends a fragment of a successful answer to the file.
    bool OnData(std::string_view fragment);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FinishTest();
    void SceneLoaded(platform::Scene scene, platform::LoadSceneMode mode);

    std::ofstream m_StreamFile;
    bool m_IsInstance = false;
};

}  // namespace Vintaro

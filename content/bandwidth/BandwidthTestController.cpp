/*
 * Times a background download of a test file and turns the elapsed time into Mbit/s.
 * StartBandwidthTest notes the clock and starts the download, Update watches it each frame, and
 * FinishTest computes the figure, drops the operation and calls the one completion handler. One
 * instance per device survives scene loads and passes its last figure to the speed panel of a
 * newly loaded scene. The HTTP variant further down works on its own request and file stream and
 * does not touch the measured figure.
 */
#include "content/bandwidth/BandwidthTestController.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "content/bandwidth/InternetSpeedNotification.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/BackgroundDownloads.h"
#include "platform/storage/FileRoots.h"

namespace Vintaro {
namespace {

// Used both for writing and for removing the file after a failed answer, so the two must keep
// naming the same file.
constexpr const char* kStreamFileName = "fileName";

bool IsSpeedFileAnswer(int32_t status) {
    return status >= 200 && status < 300;
}

}  // namespace

// 25,000,000 bytes in 10 s give 200,000,000 bits / 10 / 1,000,000 = 20. The seconds must be above
// zero, which FinishTest ensures.
double BandwidthTestController::MegabitsPerSecond(int64_t bytes, double seconds) {
    return static_cast<double>(bytes) * 8.0 / seconds / 1000000.0;
}

void BandwidthTestController::Awake() {
    // A second controller removes itself and leaves m_IsInstance false, so its OnDestroy does not
    // unsubscribe or clear what belongs to the first.
    if (*gInstance && gInstance->Get() != this) {
        platform::Destroy(entity());
        return;
    }
    gInstance = platform::Ref<BandwidthTestController>(this);
    m_IsInstance = true;
    platform::SceneManager::Current().KeepAcrossLoads(entity());
    platform::SceneManager::Current().OnSceneLoaded.Add(this, &BandwidthTestController::SceneLoaded);
}

void BandwidthTestController::Start() {
    if (m_IsInstance && m_RunOnStart) {
        StartBandwidthTest();
    }
}

void BandwidthTestController::OnDestroy() {
    if (!m_IsInstance) {
        return;
    }
    platform::SceneManager::Current().OnSceneLoaded.Remove(this, &BandwidthTestController::SceneLoaded);
    AbortCurrentFileRequest();
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<BandwidthTestController>();
    }
}

// The background service continues a partial file of the same address and hands back a download
// still running: either would inflate the figure, so each test starts from nothing.
void BandwidthTestController::StartBandwidthTest() {
    platform::services::BackgroundDownloads& downloads = platform::services::BackgroundDownloads::Current();
    if (_BandwidthTestOperation) {
        downloads.Cancel(_BandwidthTestOperation);
        _BandwidthTestOperation.reset();
    }
    // The service may hold a download of this address that the member above does not know of.
    // Asking for the address yields its handle, and cancelling that clears the way for the new
    // download below.
    downloads.Cancel(downloads.StartOrContinue(m_TestFileUrl));
    // Taken after the clean-up and before the real start, so the figure includes connection set-up
    // but not the cancelling.
    _StartTime = platform::Time::UnscaledTime();
    _BandwidthTestOperation = downloads.StartOrContinue(m_TestFileUrl);
}

// The owner is only compared by address, never used as an object. If panel A sets its handler and
// then panel B does, A's later clear finds B as owner and changes nothing.
void BandwidthTestController::SetCompletionHandler(const void* owner, std::function<void(double)> handler) {
    m_OnSpeedTestCompleted = std::move(handler);
    m_OnSpeedTestCompletedOwner = owner;
}

void BandwidthTestController::ClearCompletionHandler(const void* owner) {
    if (m_OnSpeedTestCompletedOwner != owner) {
        return;
    }
    m_OnSpeedTestCompleted = nullptr;
    m_OnSpeedTestCompletedOwner = nullptr;
}

// FinishTest drops the operation, so a test is finished once and later frames return at the first
// check.
void BandwidthTestController::Update() {
    if (!_BandwidthTestOperation) {
        return;
    }
    if (_BandwidthTestOperation->Status() == platform::services::BackgroundDownloadStatus::Running) {
        m_OnProgress.Invoke(_BandwidthTestOperation->Progress());
    } else if (_BandwidthTestOperation->IsDone()) {
        FinishTest();
    }
}

// Timed on the device's unscaled clock, never less than a frame; a failed download measured nothing.
void BandwidthTestController::FinishTest() {
    const bool failed =
        _BandwidthTestOperation->Status() == platform::services::BackgroundDownloadStatus::Failed;
    // The end is noticed only in Update, so a time shorter than a frame cannot be measured. The
    // 0.001 s floor also keeps the divisor above zero when the frame time itself is 0.
    const double elapsed = std::max(platform::Time::UnscaledTime() - _StartTime,
                                    std::max(platform::Time::UnscaledDeltaTime(), 1e-3));
    // Uses the configured length, not the bytes received, so m_FileLength must match the file
    // behind m_TestFileUrl.
    const double result = failed ? 0.0 : MegabitsPerSecond(m_FileLength, elapsed);
    _LastResult = result;
    platform::services::BackgroundDownloads::Current().Cancel(_BandwidthTestOperation);
    // Dropped before the handler runs: a handler that starts another test would otherwise lose its
    // new operation here.
    _BandwidthTestOperation.reset();
    if (m_OnSpeedTestCompleted) {
        m_OnSpeedTestCompleted(result);
    }
}

void BandwidthTestController::SceneLoaded(platform::Scene, platform::LoadSceneMode) {
    tessel::InternetSpeedNotification* panel = platform::FindFirst<tessel::InternetSpeedNotification>();
    _InternetSpeedNotification = platform::Ref<tessel::InternetSpeedNotification>(panel);
    // -1 means no test has finished and 0 means the last one failed; neither is shown on a new
    // scene's panel.
    if (panel && _LastResult > 0) {
        panel->SetupWithResults(_LastResult);
    }
}

// Closes the stream but leaves what was written on disk; the next download truncates it with its
// first fragment.
void BandwidthTestController::AbortCurrentFileRequest() {
    if (_HttpRequest && !_HttpRequest->IsDone()) {
        _HttpRequest->Abort();
    }
    _HttpRequest.reset();
    if (m_StreamFile.is_open()) {
        m_StreamFile.close();
    }
}

void BandwidthTestController::DownloadFileStandard(const std::string& url, std::function<void()> onFinished,
                                                   std::function<void(int64_t, int64_t)> onProgress) {
    AbortCurrentFileRequest();
    platform::HttpRequest request = platform::HttpRequest::Get(url);
    request.totalTimeoutSeconds = 0;
    // The callbacks can arrive after this component is gone, so they hold a Ref and test it before
    // each use.
    platform::Ref<BandwidthTestController> self(this);
    platform::HttpCallbacks callbacks;
    callbacks.onProgress = std::move(onProgress);
    callbacks.onFragment = [self](std::string_view fragment) {
        if (self) {
            self->OnData(fragment);
        }
    };
    callbacks.onComplete = [self,
                            onFinished = std::move(onFinished)](const platform::HttpResponse& response) {
        if (!self) {
            return;
        }
        // Closed first, so that the data is flushed before onFinished reads the file and the file
        // is no longer open when it is removed.
        if (self->m_StreamFile.is_open()) {
            self->m_StreamFile.close();
        }
        if (!response.hasResponse || !IsSpeedFileAnswer(response.status)) {
            // What an unsuccessful answer sent is no test file.
            std::error_code error;
            std::filesystem::remove(platform::FileRoots::Current().PersistentDataPath() / kStreamFileName,
                                    error);
            return;
        }
        platform::Log::Info("Finished downloading file for speed test");
        if (onFinished) {
            onFinished();
        }
    };
    // close() sets the fail bit when no file is open, and clear() takes it off again.
    m_StreamFile.close();
    m_StreamFile.clear();
    _HttpRequest = platform::HttpClient::Current().Send(std::move(request), std::move(callbacks));
}

// The file is opened by the first fragment, so an answer without a body creates none. The result
// is always true, and the fragment callback ignores it.
bool BandwidthTestController::OnData(std::string_view fragment) {
    if (!m_StreamFile.is_open()) {
        m_StreamFile.open(platform::FileRoots::Current().PersistentDataPath() / kStreamFileName,
                          std::ios::binary | std::ios::trunc);
    }
    m_StreamFile.write(fragment.data(), static_cast<std::streamsize>(fragment.size()));
    return true;
}

}  // namespace Vintaro

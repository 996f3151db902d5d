/*
 * Fetches URLs into files kept across runs, with one shared download object per URL.
 * StartOrContinue looks in the map first, then on disk, and only then sends a resumable request,
 * whose completion callback later moves the status from Running to Successful or Failed. Cancel
 * undoes all of it: request, files and map entry. Destroying the service only aborts the requests,
 * so a later run can go on from the partial files.
 */
#include "platform/services/BackgroundDownloads.h"

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"
#include "platform/crypto/Digest.h"
#include "platform/log/Log.h"
#include "platform/storage/FileRoots.h"

namespace platform::services {

namespace fs = std::filesystem;

float BackgroundDownload::Progress() const {
    if (m_Status == BackgroundDownloadStatus::Successful) {
        return 1.0f;
    }
    if (!m_Operation || m_Operation->BytesExpected() <= 0) {
        return 0.0f;
    }
    // Capped below 1 so that a full byte count is not taken for completion: 1000 of 1000 bytes
    // still gives 0.99 until the callback sets Successful.
    return std::min(0.99f, static_cast<float>(static_cast<double>(m_Operation->BytesReceived()) /
                                              static_cast<double>(m_Operation->BytesExpected())));
}

BackgroundDownloads::BackgroundDownloads(HttpClient& client, fs::path folder)
    : m_Client(client), m_Folder(std::move(folder)) {}

BackgroundDownloads::~BackgroundDownloads() {
    for (auto& [url, download] : m_Downloads) {
        if (download->m_Operation) {
            download->m_Operation->Abort();  // the partial file stays for the next run
        }
    }
}

BackgroundDownloads& BackgroundDownloads::Of(Device& device) {
    static PerDeviceObject<BackgroundDownloads> services;
    return services.In(device.Statics(), [&device] {
        return std::make_shared<BackgroundDownloads>(
            HttpClient::Of(device),
            platform::FileRoots::Of(device).PersistentDataPath() / "BackgroundDownloads");
    });
}

BackgroundDownloads& BackgroundDownloads::Current() {
    return Of(*Device::Current());
}

fs::path BackgroundDownloads::FileFor(const std::string& url) const {
    // The URL's own file name could collide or leave the folder; a digest of the URL cannot.
    std::string name = crypto::ToHex(crypto::Digest::Sha256(url)).substr(0, 32);
    // Query and fragment are cut off first, so "clip.mp4?v=2" yields ".mp4". An extension longer
    // than eight characters, dot included, is left out of the name.
    fs::path extension = fs::path(url.substr(0, url.find_first_of("?#"))).extension();
    if (extension.string().size() <= 8) {
        name += extension.string();
    }
    return m_Folder / name;
}

std::shared_ptr<BackgroundDownload> BackgroundDownloads::StartOrContinue(const std::string& url) {
    auto existing = m_Downloads.find(url);
    // A failed entry falls through and is replaced by a new object; holders of the old one keep
    // seeing Failed.
    if (existing != m_Downloads.end() && existing->second->Status() != BackgroundDownloadStatus::Failed) {
        return existing->second;
    }
    auto download = std::make_shared<BackgroundDownload>();
    download->m_Url = url;
    download->m_File = FileFor(url);
    m_Downloads[url] = download;
    std::error_code ignored;
    // Incomplete data sits under a ".part" name, so a file under the final name is taken as
    // complete and no request is sent.
    if (fs::exists(download->m_File, ignored)) {
        download->m_Status = BackgroundDownloadStatus::Successful;
        return download;
    }
    fs::create_directories(m_Folder, ignored);
    HttpRequest request = HttpRequest::Get(url);
    request.downloadPath = download->m_File.string();
    request.resumeDownload = true;
    request.totalTimeoutSeconds = 0;  // a large video may take long; the stall time-out still holds
    download->m_Status = BackgroundDownloadStatus::Running;
    // The callback must not own the download, which itself owns the operation. If its last holder
    // is gone by then, there is nothing left to update.
    std::weak_ptr<BackgroundDownload> weak = download;
    download->m_Operation = m_Client.Send(
        request, {.onComplete = [weak](const HttpResponse& response) {
            auto finished = weak.lock();
            if (!finished) {
                return;
            }
            finished->m_Status = response.IsSuccessStatus() ? BackgroundDownloadStatus::Successful
                                                            : BackgroundDownloadStatus::Failed;
            if (!response.IsSuccessStatus()) {
                Log::Warning("Background download failed: " + response.ErrorText());
            }
        }});
    return download;
}

void BackgroundDownloads::Cancel(const std::shared_ptr<BackgroundDownload>& download) {
    if (!download) {
        return;
    }
    if (download->m_Operation) {
        download->m_Operation->Abort();
    }
    std::error_code ignored;
    fs::remove(download->m_File, ignored);
    fs::remove(download->m_File.string() + ".part", ignored);
    // Set after the abort, so this status stands even if aborting reports a failure through the
    // callback.
    download->m_Status = BackgroundDownloadStatus::DoesNotExist;
    auto it = m_Downloads.find(download->m_Url);
    // After a retry the map may hold a newer download of the same URL, and cancelling the older
    // object must not drop that entry.
    if (it != m_Downloads.end() && it->second == download) {
        m_Downloads.erase(it);
    }
}

}  // namespace platform::services

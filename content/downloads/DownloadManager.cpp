/*
 * Passes a download on to DownloadHelper and files the title under the returned id; a refused
 * download, id -1, leaves the map unchanged.
 */
#include "content/downloads/DownloadManager.h"

#include "content/downloads/DownloadHelper.h"

namespace tessel {

int64_t DownloadManager::StartDownloadWithUrl(const std::string& url, const std::string& filename,
                                              const std::string& title) {
    const int64_t id = DownloadHelper::Download(url, filename, title);
    if (id != -1) {
        AllDownloads[id] = title;
    }
    return id;
}

}  // namespace tessel

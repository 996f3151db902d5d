#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuickTypeSchedule {

// One download in the device helper's progress report.
struct DownloadOperation {
    std::optional<int64_t> Id;
    // A DownloadHelper::DownloadStatus number.
    std::optional<int64_t> Status;
    std::string Title;
    // Percent, 0 to 100.
    std::optional<int64_t> Progress;
};

// The device helper's progress report on a set of downloads.
struct DownloadManagerData {
    std::optional<int64_t> NumDownloads;
    std::optional<int64_t> TotalProgress;
    std::vector<DownloadOperation> DownloadOperations;

    // The report of a JSON text ("numDownloads", "totalProgress", "downloadOperations" with "id",
    // "status", "title", "progress"); none, with `error` set, for text that is no such report.
    static std::optional<DownloadManagerData> FromJson(const std::string& text, std::string* error = nullptr);
};

}  // namespace QuickTypeSchedule

/*
 * Turns the device helper's JSON text into a report. Only text that does not parse, or whose top
 * level is no object, fails as a whole; missing or wrongly typed fields inside it are left absent
 * or empty, so callers must check each optional before using it.
 */
#include "content/downloads/DownloadManagerData.h"

#include "platform/json/Json.h"

namespace QuickTypeSchedule {
namespace {

// A whole number under `key`; absent when missing, null or of another kind.
std::optional<int64_t> ReportNumber(const platform::json::Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    return found->get<int64_t>();
}

}  // namespace

std::optional<DownloadManagerData> DownloadManagerData::FromJson(const std::string& text,
                                                                 std::string* error) {
    std::optional<platform::json::Json> json = platform::json::Parse(text, error);
    if (!json) {
        return std::nullopt;
    }
    // Text such as [] or 5 is valid JSON but has no keys to look up.
    if (!json->is_object()) {
        if (error) {
            *error = "the report is no object";
        }
        return std::nullopt;
    }
    DownloadManagerData data;
    data.NumDownloads = ReportNumber(*json, "numDownloads");
    data.TotalProgress = ReportNumber(*json, "totalProgress");
    auto operations = json->find("downloadOperations");
    // Without a usable list the totals still count, so this is a report with no operations and not
    // a failure.
    if (operations == json->end() || !operations->is_array()) {
        return data;
    }
    for (const platform::json::Json& entry : *operations) {
        // A stray entry is skipped without affecting the others, so the list can be shorter than
        // the count the report states.
        if (!entry.is_object()) {
            continue;
        }
        DownloadOperation operation;
        operation.Id = ReportNumber(entry, "id");
        operation.Status = ReportNumber(entry, "status");
        operation.Progress = ReportNumber(entry, "progress");
        if (auto title = entry.find("title"); title != entry.end() && title->is_string()) {
            operation.Title = title->get<std::string>();
        }
        data.DownloadOperations.push_back(std::move(operation));
    }
    return data;
}

}  // namespace QuickTypeSchedule

/*
 * Decides once per device whether the app runs on local files, and parses the marker's text into
 * the settings record. The first call does the work and later calls return the stored answer. The
 * file's presence alone turns the mode on; its content affects only the settings.
 */
#include "app/BuildManager.h"

#include <filesystem>

#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileRoots.h"

namespace tessel {

bool BuildManager::IsUsingLocalFiles() {
    if (*_IsUsingLocalFilesSet) {
        return *_IsUsingLocalFiles;
    }
    // Set before the file is looked at, so "no marker" is remembered too and a marker added later
    // goes unnoticed during this run.
    _IsUsingLocalFilesSet = true;
    auto marker = platform::FileRoots::Current().MapDevicePath(USE_LOCAL_CHECK_PATH);
    _IsUsingLocalFiles = marker && std::filesystem::is_regular_file(*marker);
    if (*_IsUsingLocalFiles) {
        platform::Log::Info("Local-files mode is on");
        // A file that cannot be read gives empty text, which fails to parse and ends in the empty
        // settings below.
        std::string text = platform::ReadFile(*marker).value_or("");
        std::string error;
        auto json = platform::json::Parse(text, &error);
        if (json && json->is_object()) {
            std::vector<std::string> unread;
            _DeviceSettings = LocalDeviceSettings::FromJson(*json, &unread);
            if (!unread.empty()) {
                std::string members;
                for (const auto& line : unread) {
                    members += (members.empty() ? "" : "; ") + line;
                }
                platform::Log::Warning("Local device settings in " + USE_LOCAL_CHECK_PATH +
                                       ": members that could not be read have no value: " + members);
            }
        } else {
            platform::Log::Warning("Local device settings in " + USE_LOCAL_CHECK_PATH +
                                   " are not a JSON object; using empty settings" +
                                   (error.empty() ? std::string() : " (" + error + ")"));
            // An empty record rather than none: while the mode is on, DeviceSettings has a value
            // even if the text was unusable.
            _DeviceSettings = LocalDeviceSettings{};
        }
    }
    return *_IsUsingLocalFiles;
}

}  // namespace tessel

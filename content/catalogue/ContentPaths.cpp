/*
 * Works out the base folders for content from the configuration and the editor state, and rewrites
 * content paths with them in ApplyPathRule. Nothing is cached here, so each call asks the device
 * and the configuration again, while paths already rewritten stay as they are.
 */
#include "content/catalogue/ContentPaths.h"

#include "app/AppConfig.h"
#include "app/BuildManager.h"
#include "platform/core/Device.h"

namespace tessel {
namespace {

std::string WithTrailingSlash(std::string text) {
    if (!text.empty() && text.back() != '/') {
        text += '/';
    }
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text is found at each position, so with a non-empty replacement the loop
    // would never end.
    if (from.empty()) {
        return;
    }
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Skips what was just put in, so a replacement that contains the search text is not
        // replaced again.
        at += to.size();
    }
}

bool InEditor() {
    auto* device = platform::Device::Current();
    return device && device->Application().isEditor;
}

}  // namespace

std::string ContentPaths::OnlineContentBase() {
    if (!platform::Device::Current()) {
        return {};
    }
    auto& config = AppConfig::Current();
    if (auto base = config.Find("catalogue.contentBase"); base && !base->empty()) {
        return WithTrailingSlash(*base);
    }
    return WithTrailingSlash(config.GetString("catalogue.staticHost"));
}

std::string ContentPaths::EditorContentFolder() {
    if (!platform::Device::Current()) {
        return {};
    }
    return WithTrailingSlash(AppConfig::Current().GetString("catalogue.editorContentFolder"));
}

std::string ContentPaths::LocalFilesBasePath() {
    if (InEditor()) {
        std::string editorFolder = EditorContentFolder();
        if (!editorFolder.empty()) {
            return editorFolder;
        }
    }
    return DEVICE_CONTENT_FOLDER;
}

// A developer's setting can serve the local files' media from a server of their own.
std::string ContentPaths::LocalMediaBase() {
    if (platform::Device::Current()) {
        if (auto base = AppConfig::Current().Find("catalogue.localMediaBase"); base && !base->empty()) {
            return WithTrailingSlash(*base);
        }
    }
    return LocalFilesBasePath();
}

std::string ContentPaths::ApplyPathRule(const std::string& value) {
    if (value.empty()) {
        return value;
    }
    bool localFiles = platform::Device::Current() && BuildManager::IsUsingLocalFiles();
    // With local files the rule only swaps bases: for an online base H/ and a media base L/,
    // H/a.png becomes L/a.png, and a relative a.png is left alone.
    if (localFiles) {
        std::string result = value;
        ReplaceAll(result, OnlineContentBase(), LocalMediaBase());
        return result;
    }
    // The folder test keeps a second pass from adding the folder twice: a.png gains it once and is
    // returned unchanged from then on.
    if (StartsWith(value, "http") || StartsWith(value, DEVICE_CONTENT_FOLDER)) {
        return value;
    }
    return DEVICE_CONTENT_FOLDER + value;
}

}  // namespace tessel

/*
 * Turns the collection resource into shared constant presets. Load registers the loader, the
 * resource system calls that with a path, and FromJsonText parses the text and filters its
 * entries. Failures end in fewer themes or none, with a log line, and Load returns a collection
 * even then, so its caller can use the result without a null check.
 */
#include "games/casual/themes/ThemesCollection.h"

#include <mutex>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace tessel {

ThemesCollection ThemesCollection::FromJsonText(const std::string& text) {
    ThemesCollection collection;
    std::optional<platform::json::Json> json = platform::json::Parse(text);
    // Points into `json`, which has to live until the loop below is done.
    const platform::json::Json* list =
        json && json->is_object() && json->contains("themes") ? &(*json)["themes"] : nullptr;
    if (!list || !list->is_array()) {
        platform::Log::Error("The themes collection has no list of themes");
        return collection;
    }
    for (const platform::json::Json& entry : *list) {
        ThemePreset theme = ThemePreset::FromJson(entry);
        if (theme.name.empty() || !theme.HasColors()) {
            platform::Log::Warning("A theme without a name or without label and sprite colours is left out");
            continue;
        }
        collection.themes.push_back(std::make_shared<const ThemePreset>(std::move(theme)));
    }
    return collection;
}

void ThemesCollection::RegisterLoader() {
    static std::once_flag once;
    std::call_once(once, [] {
        platform::Resources::RegisterLoader<ThemesCollection>(
            [](const std::string& path) -> std::shared_ptr<ThemesCollection> {
                std::optional<std::string> text = platform::Resources::LoadText(path);
                // Only a text that cannot be loaded gives null; one that does not parse gives an
                // empty collection.
                if (!text) {
                    return nullptr;
                }
                return std::make_shared<ThemesCollection>(FromJsonText(*text));
            });
    });
}

std::shared_ptr<ThemesCollection> ThemesCollection::Load() {
    // The loader has to be known before the resource is asked for.
    RegisterLoader();
    if (auto collection = platform::Resources::Load<ThemesCollection>(kResourceName)) {
        return collection;
    }
    platform::Log::Error(std::string("No resource ") + kResourceName);
    return std::make_shared<ThemesCollection>();
}

}  // namespace tessel

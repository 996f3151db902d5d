/*
 * Reads text through the current device's file roots, answers template queries from the registry
 * and keeps the table of loaders by type.
 */
#include "platform/resources/Resources.h"

#include <filesystem>

#include "platform/core/Device.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/storage/FileRoots.h"

namespace platform {

std::map<std::type_index, Resources::ErasedLoader>& Resources::Loaders() {
    // Built on the first call, so a loader can be registered even during static initialisation;
    // the one table serves every device.
    static std::map<std::type_index, ErasedLoader> loaders;
    return loaders;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    FileRoots& files = FileRoots::Current();
    // A folder named like the text (a tutorial beside the folder of its voice lines) is passed over.
    const auto exactPath = files.ResolveResource(path);
    const bool isFolder = exactPath && std::filesystem::is_directory(*exactPath);
    if (auto exact = isFolder ? std::nullopt : files.ReadResource(path)) {
        return exact;
    }
    // Only a bare name is completed: "fr.json" stops here when missing, while "fr" goes on to
    // "fr.txt", then "fr.json".
    if (std::filesystem::path(path).has_extension()) {
        return std::nullopt;
    }
    // Order decides when several exist: the first file found is returned, even if reading it
    // yields nothing.
    for (const char* extension : {".txt", ".json", ".csv", ".xml", ".bytes"}) {
        auto resolved = files.ResolveResource(path + extension);
        if (resolved && std::filesystem::exists(*resolved)) {
            return files.ReadResource(path + extension);
        }
    }
    return std::nullopt;
}

bool Resources::HasTemplate(const std::string& path) {
    return TemplateRegistry::Has(path);
}

Entity* Resources::InstantiateTemplate(const std::string& path, Entity* parent) {
    return Instantiate(path, parent, false);
}

}  // namespace platform

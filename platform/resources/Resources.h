#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace platform {

class Entity;

// Read-only resources by path, relative to the resources root of the current device (the repository's
// assets/ folder). Text assets are read as files; a path without an extension also finds
// "<path>.txt", ".json", ".csv", ".xml" and ".bytes". Object templates ("Prefabs/...") are the
// registered templates. Other layers register loaders for their own kinds (clips, textures).
class Resources {
public:
    static std::optional<std::string> LoadText(const std::string& path);
    static bool HasTemplate(const std::string& path);
    // Instantiates the template registered under `path`, e.g. "Prefabs/Carrot".
    static Entity* InstantiateTemplate(const std::string& path, Entity* parent = nullptr);

    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    template <typename T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[std::type_index(typeid(T))] = [loader = std::move(loader)](const std::string& path) {
            return std::static_pointer_cast<void>(loader(path));
        };
    }

    // Loads a resource of a kind whose loader was registered; null when there is none or it fails.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto it = Loaders().find(std::type_index(typeid(T)));
        if (it == Loaders().end()) {
            return nullptr;
        }
        return std::static_pointer_cast<T>(it->second(path));
    }

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::map<std::type_index, ErasedLoader>& Loaders();
};

}  // namespace platform

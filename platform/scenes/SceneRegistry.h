#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The scenes of the application, shared by every device of the process: a name, a build index and
// a builder that creates the scene's objects (what a scene file would hold). Register before loading.
class SceneRegistry {
public:
    using Builder = std::function<void()>;
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };

    static void Register(const std::string& name, int buildIndex, Builder builder);
    static void Unregister(const std::string& name);
    static std::optional<Entry> FindByName(const std::string& name);
    static std::optional<Entry> FindByIndex(int buildIndex);
    static std::vector<Entry> All();

    // The scene the runner loads first: the one with the lowest build index.
    static std::optional<Entry> StartScene();
};

// Object templates by name, shared by every device: a builder creates an object tree and returns its
// root. The relay service creates networked objects by template name, so every device has the same
// templates under the same names.
//
// A template also says how many networked objects of it one creator may have live at once: a peer's
// creations past that are not built (a broken or hostile app cannot fill every device of the room).
class TemplateRegistry {
public:
    using Builder = std::function<class Entity*()>;
    static constexpr int kDefaultLivePerCreator = 4;
    static void Register(const std::string& name, Builder builder,
                         int livePerCreator = kDefaultLivePerCreator);
    static bool Has(const std::string& name);
    static std::optional<Builder> Find(const std::string& name);
    // The limit of live networked objects of the template per creator (the default for an unknown one).
    static int LivePerCreator(const std::string& name);
};

}  // namespace platform

/*
 * Holds the process-wide tables of scene and template builders that all devices look things up in.
 * One mutex guards every table, and look-ups return copies, so a builder runs after the lock is
 * released and may use the registry itself.
 */
#include "platform/scenes/SceneRegistry.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace platform {
namespace {

struct Registries {
    std::mutex mutex;
    std::vector<SceneRegistry::Entry> scenes;
    std::map<std::string, TemplateRegistry::Builder> templates;
    std::map<std::string, int> livePerCreator;
};

// Built on first use, so registrations made during static initialisation work in whatever order
// files are initialised.
Registries& State() {
    static Registries registries;
    return registries;
}

}  // namespace

void SceneRegistry::Register(const std::string& name, int buildIndex, Builder builder) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // A name has at most one entry; registering it again replaces the old one and moves it to the
    // end. Build indices are not checked for duplicates.
    std::erase_if(state.scenes, [&](const Entry& e) { return e.name == name; });
    state.scenes.push_back({name, buildIndex, std::move(builder)});
}

void SceneRegistry::Unregister(const std::string& name) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.scenes, [&](const Entry& e) { return e.name == name; });
}

std::optional<SceneRegistry::Entry> SceneRegistry::FindByName(const std::string& name) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (const auto& e : state.scenes) {
        if (e.name == name) {
            return e;
        }
    }
    return std::nullopt;
}

// If several scenes share an index, the one registered earliest among them wins.
std::optional<SceneRegistry::Entry> SceneRegistry::FindByIndex(int buildIndex) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (const auto& e : state.scenes) {
        if (e.buildIndex == buildIndex) {
            return e;
        }
    }
    return std::nullopt;
}

std::vector<SceneRegistry::Entry> SceneRegistry::All() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.scenes;
}

std::optional<SceneRegistry::Entry> SceneRegistry::StartScene() {
    // Works on a copy from All, which takes the lock itself; holding the non-recursive mutex here
    // as well would deadlock. Equal lowest indices give the first entry, and an empty registry
    // gives nothing.
    auto all = All();
    auto it = std::min_element(all.begin(), all.end(),
                               [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
    if (it == all.end()) {
        return std::nullopt;
    }
    return *it;
}

void TemplateRegistry::Register(const std::string& name, Builder builder, int livePerCreator) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.templates[name] = std::move(builder);
    // Written under the same lock as the builder so the two stay in step. Registering again
    // without a limit puts it back to the default of 4.
    state.livePerCreator[name] = livePerCreator;
}

int TemplateRegistry::LivePerCreator(const std::string& name) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.livePerCreator.find(name);
    return it == state.livePerCreator.end() ? kDefaultLivePerCreator : it->second;
}

bool TemplateRegistry::Has(const std::string& name) {
    return Find(name).has_value();
}

std::optional<TemplateRegistry::Builder> TemplateRegistry::Find(const std::string& name) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.templates.find(name);
    if (it == state.templates.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace platform

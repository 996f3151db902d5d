/*
 * Loads scenes beside the current one and keeps a registry of those with a controller on a root
 * object. A request parks its record by scene name; then a registered scene is activated at once,
 * while for another one a routine loads it and the scene manager's callback hands over the record
 * and registers the controller. The registry is filled only by that callback, so Awake must have
 * subscribed before a scene is loaded.
 */
#include "training/platform/scenes/SceneLoader.h"

#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void SceneLoader::Awake() {
    s_Instance = platform::Ref<SceneLoader>(this);
    Seam<ISceneLoader>::Set(m_Install, *this);
    platform::SceneManager& scenes = platform::SceneManager::Current();
    scenes.OnSceneLoaded.Add(this, &SceneLoader::OnSceneLoaded);
    scenes.OnSceneUnloaded.Add(this, &SceneLoader::OnSceneUnloaded);
    scenes.OnActiveSceneChanged.Add(this, &SceneLoader::OnActiveSceneChanged);
}

void SceneLoader::OnDestroy() {
    platform::SceneManager& scenes = platform::SceneManager::Current();
    scenes.OnSceneLoaded.Remove(this, &SceneLoader::OnSceneLoaded);
    scenes.OnSceneUnloaded.Remove(this, &SceneLoader::OnSceneUnloaded);
    scenes.OnActiveSceneChanged.Remove(this, &SceneLoader::OnActiveSceneChanged);
}

void SceneLoader::Load(const std::string& name, bool unloadCurrentScene, Record sceneData) {
    // Raised before the scene is looked up, so listeners also hear of names the build turns out
    // not to have.
    if (!LoadStart.Empty()) {
        LoadStart.Invoke(this, ActiveSceneName(), name);
    }
    LoadScene(name, unloadCurrentScene, std::move(sceneData));
}

void SceneLoader::BackToMainScene(Record sceneData) {
    if (!_loadedScenes) {
        return;
    }
    for (const char* main : {SCENE_NAME_ONBOARDING, SCENE_NAME_QUENDA}) {
        if (GetLoadedScene(main)) {
            // The record is moved at most once, since the function returns right after the first
            // match.
            LoadScene(main, true, std::move(sceneData));
            return;
        }
    }
}

Mindloft::SceneController* SceneLoader::GetLoadedScene(const std::string& name) const {
    if (!_loadedScenes) {
        return nullptr;
    }
    auto it = _loadedScenes->find(name);
    return it == _loadedScenes->end() ? nullptr : it->second.Get();
}

Mindloft::SceneController* SceneLoader::CurrentScene() const {
    return GetLoadedScene(ActiveSceneName());
}

std::string SceneLoader::ActiveSceneName() {
    return platform::SceneManager::Current().ActiveScene().Name();
}

void SceneLoader::MakeActive(const std::string& name) {
    platform::SceneManager& scenes = platform::SceneManager::Current();
    scenes.SetActiveScene(scenes.GetSceneByName(name));
}

void SceneLoader::LoadScene(const std::string& name, bool unloadCurrentScene, Record sceneData) {
    // For a fresh load the record must be in place before the routine starts, because
    // OnSceneLoaded picks it up by scene name.
    _sceneData[name] = sceneData;
    Mindloft::SceneController* loaded = GetLoadedScene(name);
    if (!loaded) {
        StartRoutine(LoadRoutine(name, unloadCurrentScene));
        return;
    }
    // Read before MakeActive, which changes what ActiveSceneName returns.
    std::string lastScene = ActiveSceneName();
    MakeActive(name);
    loaded->SceneActiveStatusChanged(true, std::move(sceneData));
    m_LoadEnd.Invoke(this, name, lastScene);
    UnloadOrDisableScene(lastScene, unloadCurrentScene);
}

// Takes the name by value, since the routine goes on after the caller's string may be gone.
platform::Routine SceneLoader::LoadRoutine(std::string name, bool unloadCurrentScene) {
    std::string lastScene = ActiveSceneName();
    std::shared_ptr<platform::SceneOperation> operation =
        platform::SceneManager::Current().LoadSceneAsync(name, platform::LoadSceneMode::Additive);
    if (!operation) {
        platform::Log::Error("SceneLoader: the build has no scene '" + name + "'; nothing is loaded");
        // Otherwise the record would wait under this name for a scene that does not come.
        _sceneData.erase(name);
        co_return;
    }
    // Activation is held back until progress reaches 0.9, then allowed, and the second loop waits
    // for the end. IsDone also ends the first loop, in case the operation finishes early.
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < 0.9f && !operation->IsDone()) {
        co_await platform::NextFrame();
    }
    operation->SetAllowSceneActivation(true);
    while (!operation->IsDone()) {
        co_await platform::NextFrame();
    }
    MakeActive(name);
    // On this path the new scene hears only Loaded; unlike a re-activated scene it is sent no
    // ActiveStatusChanged.
    UnloadOrDisableScene(lastScene, unloadCurrentScene);
    m_LoadEnd.Invoke(this, name, lastScene);
}

void SceneLoader::UnloadOrDisableScene(const std::string& name, bool unload) {
    Mindloft::SceneController* controller = GetLoadedScene(name);
    // A scene without a registered controller is neither told nor unloaded, even when unload is
    // true.
    if (!controller) {
        return;
    }
    if (unload) {
        // Told before the unload is requested, while the scene's objects still exist.
        controller->SceneWillUnload();
        platform::SceneManager::Current().UnloadSceneAsync(name);
    } else {
        controller->SceneActiveStatusChanged(false, nullptr);
    }
}

void SceneLoader::OnSceneLoaded(platform::Scene scene, platform::LoadSceneMode) {
    if (!_loadedScenes) {
        _loadedScenes.emplace();
    }
    Mindloft::SceneController* controller = nullptr;
    // Only root entities are searched and the first controller found is used; one deeper in the
    // scene is not seen.
    for (platform::Entity* root : scene.RootEntities()) {
        if ((controller = root->GetComponent<Mindloft::SceneController>())) {
            break;
        }
    }
    if (!controller) {
        return;
    }
    std::string name = scene.Name();
    Record record;
    if (auto pending = _sceneData.find(name); pending != _sceneData.end()) {
        record = std::move(pending->second);
        _sceneData.erase(pending);
    }
    // Set before SceneLoaded, so that listeners of Loaded can already read the name and index.
    controller->Name = name;
    controller->BuildIndex = scene.BuildIndex();
    // Raised before the registration: inside Loaded the scene is not yet found by its name.
    controller->SceneLoaded(std::move(record));
    (*_loadedScenes)[name] = platform::Ref<Mindloft::SceneController>(controller);
}

void SceneLoader::OnSceneUnloaded(platform::Scene scene) {
    if (_loadedScenes) {
        // From here on a request for this name finds no controller and starts a fresh load.
        _loadedScenes->erase(scene.Name());
    }
}

void SceneLoader::OnActiveSceneChanged(platform::Scene, platform::Scene) {
    // Cleared on each change whichever scenes are involved, so a scene that wants a skybox has to
    // set it after becoming active.
    platform::RenderSettings::Current().skybox = nullptr;
}

}  // namespace tessel

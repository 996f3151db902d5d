#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/routines/Routine.h"
#include "training/platform/scenes/SceneController.h"
#include "training/platform/seams/TrainingSeams.h"

namespace tessel {

// The one loader of the training scenes: loads a scene beside the current one, keeps a registry of the
// loaded scenes by the SceneController on one of their root objects, and tells them when they are
// loaded, activated, deactivated or about to be unloaded.
//
// A fresh load raises the new scene's Loaded (with its hand-over record) before it is registered, makes
// it the active scene, unloads or deactivates the previous scene and then raises LoadEnd. A scene
// already registered is re-activated at once: ActiveStatusChanged (true, record), LoadEnd, then the
// previous scene is unloaded or deactivated.
//
// Each hand-over record waits for the scene it was asked for, so loads that overlap each deliver their
// own record and a scene loaded by anyone else takes none. A name the build does not have is logged; no
// LoadEnd follows.
class SceneLoader : public platform::Behaviour, public ISceneLoader {
public:
    using Record = std::shared_ptr<SceneData>;
    using LoadEvent = platform::Event<ISceneLoader*, std::string, std::string>;

    static constexpr const char* SCENE_NAME_QUENDA = "quenda";
    static constexpr const char* SCENE_NAME_INTRO = "intro";
    static constexpr const char* SCENE_NAME_ONBOARDING = "Onboarding";
    static constexpr const char* SCENE_NAME_GAME_HIDEANDSEEK = "HideAndSeek";
    static constexpr const char* SCENE_NAME_GAME_REACT = "React";
    static constexpr const char* SCENE_NAME_GAME_MEMORYWALL = "MemoryWall";
    static constexpr const char* SCENE_NAME_GAME_BALANCE = "Balance";
    static constexpr const char* SCENE_NAME_GAME_PIZZA = "Pizza";

    // The loader that woke last.
    static SceneLoader* Instance() { return s_Instance.Get().Get(); }

    // (loader, the scene active when the load was asked for, the scene to load); raised only when it
    // has listeners.
    LoadEvent LoadStart;
    // (loader, the scene now active, the scene active before).
    LoadEvent& LoadEnd() override { return m_LoadEnd; }

    void Load(const std::string& name) { Load(name, true, nullptr); }
    void Load(const std::string& name, bool unloadCurrentScene) override {
        Load(name, unloadCurrentScene, nullptr);
    }
    void Load(const std::string& name, Record sceneData) { Load(name, true, std::move(sceneData)); }
    void Load(const std::string& name, bool unloadCurrentScene, Record sceneData);
    // Back to "Onboarding", else "quenda", when registered; otherwise nothing. No LoadStart.
    void BackToMainScene(Record sceneData);

    // The registered controller of that name, or none.
    Mindloft::SceneController* GetLoadedScene(const std::string& name) const;
    // The registered controller of the active scene, or none.
    Mindloft::SceneController* CurrentScene() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadScene(const std::string& name, bool unloadCurrentScene, Record sceneData);
    platform::Routine LoadRoutine(std::string name, bool unloadCurrentScene);
    void UnloadOrDisableScene(const std::string& name, bool unload);
    static std::string ActiveSceneName();
    static void MakeActive(const std::string& name);

    void OnSceneLoaded(platform::Scene scene, platform::LoadSceneMode mode);
    void OnSceneUnloaded(platform::Scene scene);
    void OnActiveSceneChanged(platform::Scene previous, platform::Scene current);

    static inline platform::PerDevice<platform::Ref<SceneLoader>> s_Instance;
    LoadEvent m_LoadEnd;
    // Absent until the first scene finished loading.
    std::optional<std::map<std::string, platform::Ref<Mindloft::SceneController>>> _loadedScenes;
    // The record of each requested scene, until that scene loads (or the next request replaces it).
    std::map<std::string, Record> _sceneData;
    SeamInstall<ISceneLoader> m_Install{*this};
};

}  // namespace tessel

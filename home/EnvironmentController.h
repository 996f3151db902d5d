#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/SceneSingleton.h"
#include "app/seams/AppSeams.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/text/EnumNames.h"

namespace platform {
class Entity;
class Material;
struct PackagedLoad;
}  // namespace platform

namespace tessel {

// The home room's backdrop: the packaged scenery around the room, with its own sky. It loads the
// backdrop chosen last time when the scene becomes active, swaps it behind a fade when the user
// picks another one, remembers the choice in the settings store and announces each load, so that a
// shared room shows everybody the same backdrop. It is the EnvironmentView the shared room drives.
class EnvironmentController : public SceneSingleton<EnvironmentController> {
    // The view the shared room reaches this controller through; before the fields, which name its
    // event.
    struct BackdropView : EnvironmentView {
        explicit BackdropView(EnvironmentController& owner) : controller(owner) {}
        int32_t activeEnvironment() const override;
        void SelectEnvironment(int32_t environment) override;
        EnvironmentController& controller;
    };
    BackdropView m_View{*this};

public:
    enum class EnvironmentType : int32_t {
        None = 0,
        Mountains = 1,
        Meadow = 2,
        Desert = 3,
        Ocean = 4,
    };

    // A backdrop: the packaged object's reference and its sky (none clears the sky).
    struct BackdropEnvironment {
        std::string Environment;
        std::shared_ptr<platform::Material> skyboxMaterial;
    };

    static constexpr const char* PLAYER_PREFS_BACKDROP = "SelectedEnvironment";

    // Scene-set: the parent of the backdrop instance.
    platform::Ref<platform::Entity> parentTransform;
    bool firstLoadComplete = false;
    // Raised with the type's number when a backdrop starts loading.
    platform::Event<int32_t>& m_OnChangedEnvironment = m_View.m_OnChangedEnvironment;
    // Scene-set.
    BackdropEnvironment meadowEnvironment;
    BackdropEnvironment mountainsEnvironment;
    BackdropEnvironment oceanEnvironment;
    BackdropEnvironment desertEnvironment;
    EnvironmentType activeEnvironment = EnvironmentType::None;
    platform::Ref<platform::Entity> environmentObject;

    // Whether a type names one of the backdrops (None and numbers past the last name none).
    static bool IsBackdrop(EnvironmentType type);

    void SelectEnvironment(EnvironmentType newEnvironment);
    // The active-scene-changed handler: loads the stored backdrop, without a fade first.
    void Init(platform::Scene oldScene, platform::Scene newScene);
    void LoadEnvironmentWithEnvironmentType(EnvironmentType type);
    void LoadEnvironment(const BackdropEnvironment& record);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const BackdropEnvironment* RecordOf(EnvironmentType type) const;
    EnvironmentType StoredEnvironment() const;
    void StoreEnvironment(EnvironmentType type);
    void FadeOutFinished();
    void LoadCompleted(int32_t loadNumber, EnvironmentType type, const platform::PackagedLoad& load);
    void LoadFailed(const platform::PackagedLoad& load);
    void FadeInAfterLoad();

    SeamInstall<EnvironmentView> m_Install{*this};
    // Fade-outs asked for whose end has not come yet: the last one to end loads.
    int32_t m_PendingFadeOuts = 0;
    // Loads are numbered; a completion that is not the latest load's is put away unseen.
    int32_t m_LoadNumber = 0;
    // The backdrop environmentObject is an instance of (None before the first load).
    EnvironmentType m_ShownEnvironment = EnvironmentType::None;
    bool m_ListensToScenes = false;
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::EnvironmentController::EnvironmentType> {
    using E = tessel::EnvironmentController::EnvironmentType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::None, "None"},     {E::Mountains, "Mountains"}, {E::Meadow, "Meadow"},
        {E::Desert, "Desert"}, {E::Ocean, "Ocean"},
    };
};

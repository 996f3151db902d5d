/*
 * Shows one backdrop at a time and replaces it in asynchronous steps. A scene change loads the
 * stored choice directly, while a pick first fades everybody out and loads when the last pending
 * fade-out has ended. Both ways set activeEnvironment first and then meet in LoadEnvironment,
 * which announces, numbers and stores the load. Its completion either swaps the instance or falls
 * back to the backdrop still shown, and then asks for the fade-in. activeEnvironment is thus the
 * choice, and m_ShownEnvironment what is really in the room; they differ while a change is under
 * way.
 */
#include "home/EnvironmentController.h"

#include "app/AnalyticsController.h"
#include "app/fades/Fader.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/PackagedAssets.h"
#include "platform/scenes/SceneManager.h"
#include "platform/storage/SettingsStore.h"

namespace tessel {

int32_t EnvironmentController::BackdropView::activeEnvironment() const {
    return static_cast<int32_t>(controller.activeEnvironment);
}

// The enum has a fixed int32_t base, so the cast accepts every number; SelectEnvironment then
// turns away those that name no backdrop.
void EnvironmentController::BackdropView::SelectEnvironment(int32_t environment) {
    controller.SelectEnvironment(static_cast<EnvironmentType>(environment));
}

bool EnvironmentController::IsBackdrop(EnvironmentType type) {
    // Relies on the backdrops being numbered without gaps from Mountains (1) to Ocean (4): 0 and 5
    // are refused. A new backdrop has to fall inside this range to be accepted.
    return type >= EnvironmentType::Mountains && type <= EnvironmentType::Ocean;
}

void EnvironmentController::Awake() {
    // A second controller removes its own entity and leaves before it installs the view or listens
    // to scenes, so the first one stays in charge.
    if (*gInstance && gInstance->Get() != this) {
        platform::Destroy(entity());
        return;
    }
    gInstance = platform::Ref<EnvironmentController>(this);
    Seam<EnvironmentView>::Set(m_Install, m_View);
    platform::SceneManager::Current().OnActiveSceneChanged.Add(this, &EnvironmentController::Init);
    m_ListensToScenes = true;
}

void EnvironmentController::OnDestroy() {
    // False for a duplicate that left Awake early, which has no handler to remove.
    if (m_ListensToScenes) {
        platform::SceneManager::Current().OnActiveSceneChanged.Remove(this, &EnvironmentController::Init);
        m_ListensToScenes = false;
    }
    m_Install.Uninstall();
    // A duplicate being destroyed must not clear the reference to the controller in charge.
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<EnvironmentController>();
    }
}

void EnvironmentController::Init(platform::Scene, platform::Scene) {
    // Set before the load, because LoadEnvironment takes the type from this field.
    activeEnvironment = StoredEnvironment();
    platform::Log::Info("Backdrop at start: " + platform::EnumToString(activeEnvironment));
    LoadEnvironmentWithEnvironmentType(activeEnvironment);
}

// The stored choice; a first start, or a text that names no backdrop, stores and uses the meadow.
EnvironmentController::EnvironmentType EnvironmentController::StoredEnvironment() const {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    if (store.HasKey(PLAYER_PREFS_BACKDROP)) {
        std::string stored = store.GetString(PLAYER_PREFS_BACKDROP);
        std::optional<EnvironmentType> type = platform::EnumFromExactName<EnvironmentType>(stored);
        // The text "None" is a valid enum name too, so the name lookup alone would let it through.
        if (type && IsBackdrop(*type)) {
            return *type;
        }
        platform::Log::Warning("The stored backdrop \"" + stored + "\" names no backdrop: using Meadow");
    }
    store.SetString(PLAYER_PREFS_BACKDROP, platform::EnumToString(EnvironmentType::Meadow));
    store.Save();
    return EnvironmentType::Meadow;
}

void EnvironmentController::StoreEnvironment(EnvironmentType type) {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    store.SetString(PLAYER_PREFS_BACKDROP, platform::EnumToString(type));
    store.Save();
}

// None, or a number past the last backdrop (from a peer or a stored setting), would fade everybody
// out and load nothing.
void EnvironmentController::SelectEnvironment(EnvironmentType newEnvironment) {
    if (!IsBackdrop(newEnvironment)) {
        platform::Log::Warning("Backdrop " + platform::EnumToString(newEnvironment) +
                               " is no backdrop: not loaded");
        return;
    }
    // Picking the current choice again does nothing once a first load has ended. After a failed
    // first load the choice is None, so the same pick gets past this test and is tried again.
    if (newEnvironment == activeEnvironment && firstLoadComplete) {
        return;
    }
    platform::Log::Info("Loading Backdrop: " + platform::EnumToString(newEnvironment));
    activeEnvironment = newEnvironment;
    // Counted per request, because each fade-out reports its own end. Picking Desert and then
    // Ocean during the fade makes 2: the first end leaves 1 and returns, the second reaches 0 and
    // loads Ocean.
    ++m_PendingFadeOuts;
    // The callback holds a Ref rather than this, as the controller may be destroyed before the
    // fade ends.
    platform::Ref<EnvironmentController> self(this);
    Fader::FadeOutAll(
        [self] {
            if (self) {
                self->FadeOutFinished();
            }
        },
        false);
}

// Selections made during one fade load only the last choice, once.
void EnvironmentController::FadeOutFinished() {
    if (--m_PendingFadeOuts > 0) {
        return;
    }
    m_PendingFadeOuts = 0;
    LoadEnvironmentWithEnvironmentType(activeEnvironment);
}

const EnvironmentController::BackdropEnvironment* EnvironmentController::RecordOf(
    EnvironmentType type) const {
    switch (type) {
        case EnvironmentType::Mountains:
            return &mountainsEnvironment;
        case EnvironmentType::Meadow:
            return &meadowEnvironment;
        case EnvironmentType::Desert:
            return &desertEnvironment;
        case EnvironmentType::Ocean:
            return &oceanEnvironment;
        default:
            // None has no record, which makes the load a no-op and tells LoadFailed that nothing
            // was shown before.
            return nullptr;
    }
}

void EnvironmentController::LoadEnvironmentWithEnvironmentType(EnvironmentType type) {
    if (const BackdropEnvironment* record = RecordOf(type)) {
        LoadEnvironment(*record);
    }
}

void EnvironmentController::LoadEnvironment(const BackdropEnvironment& record) {
    // The type comes from activeEnvironment and not from the record, so callers set that field to
    // match first. The copy keeps the event, the completion, the analytics entry and the stored
    // name on the same type.
    const EnvironmentType type = activeEnvironment;
    m_OnChangedEnvironment.Invoke(static_cast<int32_t>(type));
    // Makes this the latest load: if load 3 starts while load 2 is still running, the completion
    // of 2 no longer matches and its instance is released.
    const int32_t loadNumber = ++m_LoadNumber;
    platform::Ref<EnvironmentController> self(this);
    platform::PackagedAssets::InstantiateAsync(record.Environment,
                                               [self, loadNumber, type](const platform::PackagedLoad& load) {
                                                   if (self) {
                                                       self->LoadCompleted(loadNumber, type, load);
                                                   } else {
                                                       // With the controller gone nobody else would take
                                                       // the finished instance, so it is released here.
                                                       platform::PackagedAssets::Release(load.instance);
                                                   }
                                               });
    platform::RenderSettings::Current().skybox = record.skyboxMaterial;
    const std::string name = platform::EnumToString(type);
    Seam<AnalyticsView>::Get().WriteEvent(
        platform::EnumToString(AnalyticsController::EventType::ChangedEnvironment), name, std::nullopt);
    // Stored as the load starts, not when it succeeds; LoadFailed writes the shown backdrop back
    // over it.
    StoreEnvironment(type);
}

void EnvironmentController::LoadCompleted(int32_t loadNumber, EnvironmentType type,
                                          const platform::PackagedLoad& load) {
    // An outdated completion touches neither the room nor the fade; the latest load takes care of
    // both.
    if (loadNumber != m_LoadNumber) {
        platform::PackagedAssets::Release(load.instance);
        return;
    }
    if (!load.Succeeded()) {
        LoadFailed(load);
        return;
    }
    // The old instance stays in the room until the new one has arrived, which is what lets a
    // failed load keep it.
    platform::PackagedAssets::Release(environmentObject.Get());
    environmentObject = platform::Ref<platform::Entity>(load.instance);
    load.instance->SetParent(parentTransform.Get(), false);
    // Uses the type the load was started with, since a newer pick may already have changed
    // activeEnvironment.
    m_ShownEnvironment = type;
    FadeInAfterLoad();
}

// The room keeps the backdrop it shows, with its sky, which is the choice again, and fades back in,
// so it never stays black. After a first load that fails there is no choice, so that picking the
// same backdrop again tries it once more.
void EnvironmentController::LoadFailed(const platform::PackagedLoad& load) {
    platform::Log::Error("Backdrop " + load.reference + " failed to load (" + load.error + "): keeping " +
                         platform::EnumToString(m_ShownEnvironment));
    activeEnvironment = m_ShownEnvironment;
    const BackdropEnvironment* shown = RecordOf(m_ShownEnvironment);
    // LoadEnvironment already switched the sky to that of the failed backdrop, so it is put back,
    // or cleared when nothing was shown yet.
    platform::RenderSettings::Current().skybox = shown ? shown->skyboxMaterial : nullptr;
    // With nothing shown, the setting keeps the name that failed, and the next Init tries it
    // again.
    if (shown) {
        StoreEnvironment(m_ShownEnvironment);
    }
    FadeInAfterLoad();
}

void EnvironmentController::FadeInAfterLoad() {
    // Tested before it is set, so the first load to end, even by failing, asks for no fade-in; the
    // load from Init begins without a fade-out.
    if (firstLoadComplete) {
        Fader::FadeInAll(nullptr, false);
    }
    firstLoadComplete = true;
}

}  // namespace tessel

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "navmesh/NavMeshSeams.h"
#include "navmesh/ar/ARCloudFacade.h"
#include "pet/entry/IPlayerController.h"
#include "pet/entry/SpawnableObjectDefinition.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/text/EnumNames.h"

namespace platform {
class Entity;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

class AlertDialog;
class FollowMeReticle;
class LiteNetLibAutoNetworkManager;
class QuibblyRabbit;
class SPQuibblyPlayer;

// The one component through which the pet experience reaches the local player: the play mode and
// its host (the IPlayerController that makes and deletes the experience's objects), the saved look
// and hat, whether the player is ready, and the phone edition's AR localisation phases. In the
// headset the play mode is single player for the whole experience and the phase stays Unknown.
class PlayerFacade : public platform::Behaviour, public Brightwarp::Navigation::NavMeshPlayerView {
public:
    enum class PlayMode : int32_t { SINGLE_PLAYER = 0, MULTI_PLAYER = 1, UNKNOWN = 2 };
    enum class LocalizationPhase : int32_t {
        Unknown = 0,
        Localizing = 1,
        ScanningForMesh = 2,
        Localized = 3,
        Uploading = 4,
        Ready = 5
    };
    struct TypeTossMessage {
        std::string message;
        ObjectType type = ObjectType::Unknown;
    };

    static constexpr int32_t kTweenCapacity = 1200;
    // Square metres of walkable scanned mesh that count as enough to localise.
    static constexpr float SizeOfNavMeshToStartLocalization = 3.0f;
    static inline const std::string SafetyWarningText =
        "\n\n<size=80%><i>We recommend parental supervision when using this app. Always be aware of your "
        "surroundings during use.</i><size=100%>";
    static constexpr const char* kUnknownPhaseWarning =
        "We received a localization event while in an Unknown localization state!";

    // Scene-set. The scanned AR mesh's object (shown with the debug visibility; a ScannedMesh on it
    // gives the meshed area) and the navigation mesh's debug drawing.
    platform::Ref<platform::Entity> Mesh;
    platform::Ref<platform::Behaviour> NavMeshVisualizer;
    platform::Ref<platform::Entity> throwableSpawnPosition;
    std::vector<TypeTossMessage> TossMessages;
    platform::Ref<platform::ui::Text> StateDebugText;
    // The follow reticle the rabbit walks after; its object is hidden when the facade starts.
    platform::Ref<FollowMeReticle> FollowMe;

    static inline platform::PerDevice<platform::Event<ObjectType, int32_t>> OnThrowableCountChanged;
    static inline platform::PerDevice<platform::Event<ObjectType, int32_t>> OnThrowableQueued;
    static inline platform::PerDevice<platform::Event<ObjectType, int32_t>> OnThrowableDequeued;
    static inline platform::PerDevice<platform::Event<>> OnPlayerReady;
    static inline platform::PerDevice<platform::Event<PlayMode>> OnPlayModeChanged;
    static inline platform::PerDevice<platform::Event<LocalizationPhase>> OnLocalizationPhaseChanged;

    // Object templates of the two play modes' hosts.
    std::string NetworkManagerPrefab;
    std::string SinglePlayerPrefab;
    bool RandomizeRabbitAppearance = false;
    platform::Ref<platform::Entity> PlayModeSelectionDialog;
    // The experience's alert, where the play modes' prompts show.
    platform::Ref<AlertDialog> PromptsDialog;
    static constexpr const char* kInitializingHeader = "Initializing Multiplayer";
    static constexpr const char* kInitializingText = "Searching for other players on your Wi-Fi network...";
    static constexpr const char* kLostConnectionHeader = "Lost Multiplayer Connection";
    static constexpr const char* kLostConnectionText =
        "We lost our connection to the Host. Click OK to start playing again.";
    bool AllowMultipleRabbits = false;
    float MaximumInitialLocalizationAttemptSeconds = 7.0f;
    float MinimumTimeForMeshing = 10.0f;
    glm::vec2 lastSwipe{0.0f, 0.0f};
    float lastSwipeSpeed = 0.0f;
    float MaximumTimeToWaitForUploadingToSucceed = 30.0f;
    double lastLocalizationPhaseChangeTime = 0.0;
    int32_t tossMessagesThisSession = 0;
    int32_t maxTossMessagesPerSession = 2;
    ObjectType objectInLaunchpad = ObjectType::Unknown;
    // How many of this device's throwables of each kind are in the world.
    std::map<ObjectType, int32_t> throwablesInWorld;
    platform::Ref<LiteNetLibAutoNetworkManager> NetworkManagerInstance;
    // The single-player host: the component of SinglePlayerPrefab's object that implements
    // IPlayerController.
    platform::Ref<platform::Component> SinglePlayerInstance;

    // The host while single player runs and it lives, else null.
    IPlayerController* LocalPlayer() const;
    PlayMode CurrentPlayMode() const { return currentPlayMode; }

    void SwitchMode(PlayMode mode);
    void SetPlayMode(PlayMode mode);
    void SetSinglePlayerMode();
    void SetUnknownMode();
    void SetMultiplayerMode();
    // Back to no mode, with an alert whose OK opens the play-mode selection panel.
    void HandleLostConnectionToHost();

    // True when `who`'s object carries a relay view that this device controls.
    static bool HasControlOfObject(const platform::Component* who);

    int32_t RandomAppearanceSeed() const;
    std::string HatChoice() const;
    void SaveHatChoice(const std::string& hatId);
    void ResetRabbits();
    // Every rabbit of the scene that the local player controls; none without a local player.
    std::vector<QuibblyRabbit*> GetLocalRabbits() const;
    // Saved: stored, then each local rabbit shows the saved look. Not saved: a preview on each.
    void SetRandomAppearanceSeed(int32_t newSeed, bool saveSeed);
    void SetDebugVisibility(bool isVisible);
    void SetAllowMultipleRabbits(bool shouldAllow) { AllowMultipleRabbits = shouldAllow; }

    bool PlayerEngagedInActivity() const;
    bool PlayerIsHoldingAThrowable() const { return objectInLaunchpad != ObjectType::Unknown; }
    bool PlayerHasDialogOpen() const { return false; }
    bool PlayerIsReady() const { return playerIsReady; }
    // For the navigation views: a local player that is ready.
    bool LocalPlayerIsReady() const override { return playerIsReady && LocalPlayer(); }
    void SetPlayerIsReady(bool ready);
    LocalizationPhase CurrentLocalizationPhase() const { return currentLocalizationPhase; }
    void SetCurrentLocalizationPhase(LocalizationPhase phase);

    void StartLocalizing(bool automatic);
    void StartUploadingToARCloud(bool automatic);
    bool HaveMeshedEnough() const;
    Brightwarp::ARCloudFacade::LocalizationState LocalizeState() const;
    std::optional<std::string> LocationID() const;
    void HandleLocalizationEvent(Brightwarp::ARCloudFacade::LocalizationEvent e);

    bool SPorMPHost() const;
    // The phone host among the facade's children, found once.
    SPQuibblyPlayer* EditorPlayer();
    // The message of the first toss message of the kind, if any.
    std::optional<std::string> TossMessageForType(ObjectType type) const;

    // The three throw buttons: each puts its kind into the launch pad, or empties the pad when its
    // kind already waits there.
    void LaunchFood() { QueueObject(ObjectType::Carrot); }
    void LaunchMagicFood() { QueueObject(ObjectType::MagicFood); }
    void LaunchStick() { QueueObject(ObjectType::FetchToy); }
    // The toy the rabbit brought, only into an empty pad.
    void QueueRabbitInitiatedFetchToy();
    // Empties the launch pad: the host shows no preview.
    void ClearLaunchpad() { QueueObject(ObjectType::Unknown); }
    // The same kind again empties the pad; a kind with none of this device's throwables in the world
    // takes the pad and shows its preview; otherwise nothing changes. Nothing without a local player.
    void QueueObject(ObjectType type);
    // Throws what waits in the pad along the swipe (nothing for an empty pad) and empties the pad.
    void HandleSwipe(const glm::vec2& swipe, float speed);
    // Where a launched object starts: the throwable spawn point, or the origin without one.
    glm::vec3 LaunchPosition() const;
    glm::vec2 LastSwipeVector() const { return lastSwipe; }
    float LastSwipeSpeed() const { return lastSwipeSpeed; }
    // 0 for a kind never counted.
    int32_t GetCurrentThrowableCount(ObjectType type) const;
    void HandleThrowableSpawned(ObjectType type);
    void HandleThrowableRemoved(ObjectType type);
    // Removes this device's rabbits, then its throwables (counting each out), then its holes
    // through the local player, which destroys them over the relay on every device (late joiners
    // included); a peer's objects are left to their owner. Nothing without a local player.
    void DestroyOwnedObjects();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TeardownPlayerMode();
    void SetupPlayerMode(PlayMode mode);
    void ReportPhaseChange();
    bool IsHostSide() const;
    bool IsEditor() const;
    Brightwarp::ARCloudFacade* CloudFacade() const;

    LocalizationPhase currentLocalizationPhase = LocalizationPhase::Unknown;
    PlayMode currentPlayMode = PlayMode::UNKNOWN;
    bool playerIsReady = false;
    LocalizationPhase lastReported = LocalizationPhase::Unknown;
    mutable platform::Ref<Brightwarp::ARCloudFacade> arCloudFacade;
    platform::Ref<platform::Entity> singlePlayerObject;
    platform::Ref<SPQuibblyPlayer> player;
    bool playerLookedUp = false;
    // The navigation views read the player through this; the rabbits' inserted jumps go on to them.
    SeamInstall<Brightwarp::Navigation::NavMeshPlayerView> m_NavMeshViewInstall{*this};
    void ForwardNavPathModified(glm::vec3 startPos, glm::vec3 endPos);
};

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::PlayerFacade::PlayMode> {
    using Mode = tessel::PlayerFacade::PlayMode;
    static constexpr platform::EnumEntry<Mode> entries[] = {{Mode::SINGLE_PLAYER, "SINGLE_PLAYER"},
                                                            {Mode::MULTI_PLAYER, "MULTI_PLAYER"},
                                                            {Mode::UNKNOWN, "UNKNOWN"}};
};

template <>
struct platform::EnumNames<tessel::PlayerFacade::LocalizationPhase> {
    using Phase = tessel::PlayerFacade::LocalizationPhase;
    static constexpr platform::EnumEntry<Phase> entries[] = {{Phase::Unknown, "Unknown"},
                                                             {Phase::Localizing, "Localizing"},
                                                             {Phase::ScanningForMesh, "ScanningForMesh"},
                                                             {Phase::Localized, "Localized"},
                                                             {Phase::Uploading, "Uploading"},
                                                             {Phase::Ready, "Ready"}};
};

/*
 * Runs one partner experience at a time for the home scene, from the list on offer to the cleanup
 * after it. Awake builds the offer and installs a HostView, through which other controllers reach
 * the host. A start passes its checks, writes its analytics event and then branches by type: table
 * and room experiences create a relay object, scene experiences may ask a question first and then
 * leave the home scene, and deep links only fill a panel. ExitExperience reverses this, by
 * removing the object in the home scene or by loading the home scene from elsewhere. The running
 * experience, the active flag and the seat list are per-device statics, so the exit and seat
 * functions need no host object.
 */
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

#include <algorithm>

#include "app/fades/Fader.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "content/catalogue/AppContent.h"
#include "content/catalogue/ContentType.h"
#include "home/TesselPositionController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/math/Rotation.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneRegistry.h"
#include "rooms/experiences/TesselThirdPartyExperience.h"
#include "rooms/experiences/ThirdPartyExperienceSelectButton.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {
namespace {

using Position::TesselPositionController;
using Position::UserPosition;
using Host = TesselThirdPartyExperienceController;

// The scene that follows the start-up loader's scene on a device.
constexpr int kHomeSceneBuildIndex = 1;

void LogMultiplayer(const std::string& text) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, TesselLoggingView::LogLevel::Info);
}

void LogMultiplayerError(const std::string& text) {
    Seam<TesselLoggingView>::Get().LogMultiplayer(text, TesselLoggingView::LogLevel::Error);
}

void WriteAnalytics(const char* eventName, const std::string& details) {
    Seam<AnalyticsView>::Get().WriteEvent(eventName, details, std::nullopt);
}

// Has to list the same types as the switch in StartThirdPartyExperience. A type added only here
// would write a launch event and then fall into that switch's default, which does nothing.
bool IsSupported(ThirdPartyExperienceType type) {
    switch (type) {
        case ThirdPartyExperienceType::Tabletop:
        case ThirdPartyExperienceType::Room:
        case ThirdPartyExperienceType::NewScene:
        case ThirdPartyExperienceType::DeepLink:
            return true;
        default:
            return false;
    }
}

// A value for which EnumToString gives no name is printed as its number, so the log line still
// tells which type was refused.
std::string TypeName(ThirdPartyExperienceType type) {
    std::string name = platform::EnumToString(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : name;
}

// The host as the home room's other controllers see it.
class HostView : public ThirdPartyExperienceView {
public:
    // The raw pointer is used only by the members that need the host object. The running
    // experience, the active flag, the exit and the content list go through the host's statics.
    explicit HostView(Host* host) : m_Host(host) {}

    platform::Component* CurrentThirdPartyExperience() const override { return Host::LiveExperience(); }
    // The pointer leads into the live component's own record, so it is good only as long as that
    // experience lives. Callers get null when none runs.
    const ThirdPartyExperienceData* CurrentThirdPartyExperienceData() const override {
        TesselThirdPartyExperience* current = Host::LiveExperience();
        return current ? &current->m_Data : nullptr;
    }
    bool ExperienceActive() const override { return *Host::ExperienceActive; }
    void DisplayInteractiveContentBrowser() override { m_Host->DisplayInteractiveContentBrowser(); }
    void StartThirdPartyExperience(const ThirdPartyExperienceData& data) override {
        m_Host->StartThirdPartyExperience(data);
    }
    void InstantiateThirdPartyExperience(const ThirdPartyExperienceData& data) override {
        m_Host->InstantiateThirdPartyExperience(data);
    }
    void ExitExperience() override { Host::ExitExperience(); }
    // Goes to the button directly because the host's own ShowSelectButton is private. A host
    // without a button ignores the request.
    void ShowSelectButton() override {
        if (m_Host->m_InteractiveSelectButton) {
            m_Host->m_InteractiveSelectButton->Show();
        }
    }
    void HideSelectButton() override {
        if (m_Host->m_InteractiveSelectButton) {
            m_Host->m_InteractiveSelectButton->Hide();
        }
    }
    bool ShouldReinstantiateAfterVideo() const override { return m_Host->m_ShouldReinstantiateAfterVideo; }
    void SetShouldReinstantiateAfterVideo(bool value) override {
        m_Host->m_ShouldReinstantiateAfterVideo = value;
    }
    const ThirdPartyExperienceData* LastThirdPartyExperienceData() const override {
        return &m_Host->m_LastThirdPartyExperienceData;
    }
    void SetLastThirdPartyExperienceData(const ThirdPartyExperienceData& data) override {
        m_Host->m_LastThirdPartyExperienceData = data;
    }
    // A vector of InteractiveContent pointers does not convert to a vector of IPlatformContent
    // pointers, so a new vector is built. The entries themselves are shared with the static list,
    // not copied.
    std::vector<std::shared_ptr<IPlatformContent>> InteractiveContentList() const override {
        const auto& list = *Host::InteractiveContentList;
        return {list.begin(), list.end()};
    }

private:
    Host* m_Host;
};

}  // namespace

Host::~TesselThirdPartyExperienceController() = default;

// --- the offer ---

void Host::Awake() {
    // ExitExperience is static and finds the host through Instance(), so the host registers itself
    // before anything else.
    gInstance = platform::Ref<Host>(this);
    platform::Device* device = platform::Device::Current();
    std::string ownScene = entity()->GetScene().Name();
    if (device && device->Application().isEditor) {
        // The scene this host belongs to, which is the active one once it has loaded.
        HomeEnvironmentSceneName = ownScene;
    } else if (auto home = platform::SceneRegistry::FindByIndex(kHomeSceneBuildIndex)) {
        // On a device the name comes from the registry, not from the scene the host stands in. If
        // no scene has that index, the host's own scene counts as home, as in the editor.
        // ExitExperience compares the active scene with this name to choose between removing an
        // object and loading the home scene.
        HomeEnvironmentSceneName = home->name;
    } else {
        HomeEnvironmentSceneName = ownScene;
    }
    // The offer is built before the view is installed, so whoever reaches the host through the
    // seam finds the list filled.
    BuildOffer();
    m_View = std::make_shared<HostView>(this);
    Seam<ThirdPartyExperienceView>::Set(m_Install, m_View);
}

// BuildOffer appends to a static list that outlives the scene. Without this reset, three offered
// experiences would show as six entries after one return to the home scene.
void Host::OnDestroy() {
    // The next home scene lists the experiences afresh.
    InteractiveContentList = std::vector<std::shared_ptr<InteractiveContent>>();
}

void Host::BuildOffer() {
    // A host without data offers nothing, and its other methods still work.
    if (!m_ThirdPartyData) {
        return;
    }
    for (const platform::Ref<platform::Entity>& root : m_ThirdPartyData->ThirdPartyExperiences) {
        // An empty reference and a root without the component are treated alike: one logged error,
        // and the remaining experiences are still listed.
        auto* experience = root ? root->GetComponent<TesselThirdPartyExperience>() : nullptr;
        if (!experience) {
            LogMultiplayerError("An offered experience has no TesselThirdPartyExperience on its root");
            continue;
        }
        auto content = std::make_shared<InteractiveContent>();
        content->SetName(root->Name());
        content->ExperienceData = experience->m_Data;
        InteractiveContentList->push_back(std::move(content));
    }
}

// --- starting ---

TesselThirdPartyExperience* Host::LiveExperience() {
    TesselThirdPartyExperience* current = CurrentThirdPartyExperience->Get();
    return TesselThirdPartyExperience::IsLive(current) ? current : nullptr;
}

void Host::StartThirdPartyExperience(const ThirdPartyExperienceData& data) {
    // Scene experiences pass this check, so one can be started while a table or room experience is
    // running.
    if (data.ExperienceType != ThirdPartyExperienceType::NewScene && LiveExperience()) {
        return;  // someone's experience runs in the room already
    }
    // Both refusals come before the analytics event and before any state changes, so a refused
    // start leaves no launch event and leaves the table as it was.
    if (!IsSupported(data.ExperienceType)) {
        LogMultiplayerError("Cannot start " + data.ExperienceName + ": experiences of type " +
                            TypeName(data.ExperienceType) + " are not supported");
        return;
    }
    // The scene is looked up now because later steps create the object and leave the relay room,
    // and by then a wrong name could no longer be refused cleanly.
    if (data.ExperienceType == ThirdPartyExperienceType::NewScene &&
        !platform::SceneRegistry::FindByName(data.SceneName)) {
        LogMultiplayerError("Cannot start " + data.ExperienceName + ": there is no scene named '" +
                            data.SceneName + "'");
        return;
    }
    // Written before the switch because a scene start may destroy the host. The event therefore
    // records the attempt: it is also written when the object then fails to be created or the user
    // cancels the question.
    WriteAnalytics("LaunchThirdPartyExperience", data.ExperienceName);
    switch (data.ExperienceType) {
        case ThirdPartyExperienceType::Tabletop:
            InstantiateThirdPartyExperience(data);
            break;
        case ThirdPartyExperienceType::Room:
            InstantiateThirdPartyExperience(data);
            // Runs after the object has been requested, and also when that request failed. For
            // table experiences the move is made inside InstantiateThirdPartyExperience, and only
            // on success.
            Seam<PositionControllerView>::Get().SetUserPosition(UserPosition::ThirdPartyRoom);
            break;
        case ThirdPartyExperienceType::NewScene:
            StartNewSceneExperience(data);  // may load the experience scene, which destroys this host
            break;
        case ThirdPartyExperienceType::DeepLink:
            ShowInterstitial(data);
            break;
        default:
            break;
    }
}

// Creates no relay object and leaves ExperienceActive alone, so the table can still start
// something else afterwards. The app is set before the panel is activated, so the panel never
// appears with the previous app.
void Host::ShowInterstitial(const ThirdPartyExperienceData& data) {
    LogMultiplayer("Deep link content detected, should try to launch " + data.ExperienceName);
    auto app = std::make_shared<AppContent>();
    app->SetName(data.ExperienceName);
    app->SetDescription(data.ExperienceDescription);
    app->SetAppId(data.AppId);
    app->SetExtraData(data.ExtraData);
    InterstitialView& interstitial = Seam<InterstitialView>::Get();
    interstitial.SetApp(std::move(app));
    interstitial.SetActive(true);
}

// Creates the experience object through the relay and records it as this device's running
// experience. Every type other than Tabletop uses the room anchor, which includes the object made
// for a scene experience.
void Host::InstantiateThirdPartyExperience(const ThirdPartyExperienceData& data) {
    bool tabletop = data.ExperienceType == ThirdPartyExperienceType::Tabletop;
    platform::Entity* anchor = tabletop ? m_TableTransform.Get() : m_RoomTransform.Get();
    // The flag is set and the button hidden before it is known whether the creation works.
    // UndoFailedInstantiate has to take back exactly these two steps, so a further change made
    // here needs its counterpart there.
    ExperienceActive = true;
    if (tabletop) {
        HideSelectButton();
    }
    // Without an anchor the object stands at the origin, unrotated. The quaternion takes w first,
    // so (1, 0, 0, 0) is the identity.
    glm::vec3 position = anchor ? anchor->Position() : glm::vec3(0.0f);
    glm::quat rotation = anchor ? anchor->Rotation() : glm::quat(1, 0, 0, 0);
    platform::Entity* created =
        platform::relay::RelayClient::Current().Instantiate(data.PrefabReference, position, rotation, 0);
    auto* experience = created ? created->GetComponent<TesselThirdPartyExperience>() : nullptr;
    if (!experience) {
        UndoFailedInstantiate(created, data);
        return;
    }
    CurrentThirdPartyExperience = platform::Ref<TesselThirdPartyExperience>(experience);
    // Only the table user is moved here. A room experience's user is moved by
    // StartThirdPartyExperience, so a direct call of this method for a room experience leaves the
    // user in place.
    if (tabletop) {
        Seam<PositionControllerView>::Get().SetUserPosition(UserPosition::ThirdPartyTable);
    }
}

// Nothing half-made stays behind: the object goes for everyone and the table offers experiences again.
void Host::UndoFailedInstantiate(platform::Entity* created, const ThirdPartyExperienceData& data) {
    // Null means that the relay made nothing, so there is nothing to remove. Otherwise an object
    // exists for the whole relay room but lacks the component, and it has to be destroyed through
    // the relay.
    if (!created) {
        LogMultiplayerError("The experience " + data.ExperienceName + " (" + data.PrefabReference +
                            ") was not created: an experience needs a joined relay room");
    } else {
        LogMultiplayerError(
            "The root object of an instantiated experience must carry the "
            "TesselThirdPartyExperience component (" +
            data.PrefabReference + ")");
        platform::relay::RelayClient::Current().Destroy(created);
    }
    ExperienceActive = false;
    // Matches the hiding in InstantiateThirdPartyExperience, which happens for table experiences
    // only.
    if (data.ExperienceType == ThirdPartyExperienceType::Tabletop) {
        ShowSelectButton();
    }
}

void Host::StartNewSceneExperience(const ThirdPartyExperienceData& data) {
    // The record is kept in a member because the answer to a question arrives after this call has
    // returned, when the caller's reference may no longer be valid.
    m_PendingSceneExperience = data;
    const platform::relay::Room* room = platform::relay::RelayClient::Current().CurrentRoom();
    int players = room ? room->PlayerCount() : 0;
    // Outside a relay room the count is 0, so this question is skipped. Two players and a record
    // without MultiplayerSupported bring it up; one player alone never does. The return means at
    // most one question: accepting it goes straight on to the scene, without the hand-tracking
    // check below.
    if (!HasFlag(data.PlatformFlags, PlatformFlags::MultiplayerSupported) && players >= 2) {
        AskBeforeNewScene("Solo Experience", "This experience does not support multiplayer. Continue?");
        return;
    }
    PlatformController* rig = PlatformController::Instance();
    bool handsActive = rig && rig->_HandsActive;
    if (!HasFlag(data.PlatformFlags, PlatformFlags::HandTrackingSupported) &&
        PlatformController::HeadsetType() == kStandaloneHeadsetType && handsActive) {
        AskBeforeNewScene("Controllers Required",
                          "This experience does not support hand tracking. Continue?");
        return;
    }
    ProceedWithNewScene();
}

void Host::AskBeforeNewScene(const std::string& header, const std::string& message) {
    NotificationData notification;
    notification.HeaderText = header;
    notification.MessageText = message;
    notification.AcceptButtonText = "Continue";
    notification.CancelButtonText = "Cancel";
    // The panel may keep the callback longer than the host lives. The reference turns empty when
    // the host is destroyed, and accepting then does nothing.
    platform::Ref<Host> self(this);
    notification.AcceptCallback = [self] {
        if (self) {
            self->ProceedWithNewScene();
        }
    };
    Seam<NotificationPanelView>::Get().ShowNotification(std::move(notification));
}

void Host::ProceedWithNewScene() {
    // The record is taken out and cleared before anything else, so a second accept for the same
    // question finds nothing to start.
    if (!m_PendingSceneExperience) {
        return;
    }
    ThirdPartyExperienceData data = std::move(*m_PendingSceneExperience);
    m_PendingSceneExperience.reset();
    // The object has to be created while the device is still in the relay room, because outside
    // one the relay creates nothing. Disconnecting first would make this step fail.
    InstantiateThirdPartyExperience(data);
    if (MultiplayerPhotonOculusController* room = MultiplayerPhotonOculusController::Instance()) {
        room->DisconnectForThirdPartyExperience();
    }
    // The fade's callback captures its own copy of the name. It must not use the host or the local
    // record, which may both be gone when it runs.
    std::string scene = data.SceneName;
    LogMultiplayer("Loading the experience scene " + scene);
    Fader::FadeOutAll([scene] { platform::SceneManager::Current().LoadScene(scene); }, false);
}

// --- the carousel of experiences ---

float Host::BrowserAngle(UserPosition position, int32_t seat) {
    if (position != UserPosition::ThirdPartyTable) {
        return 0.0f;
    }
    // The seats face the table from four sides, so the turns are quarter circles. Seat 0 and any
    // number outside 1 to 3 get 180 degrees.
    switch (seat) {
        case 1:
            return 0.0f;
        case 2:
            return 270.0f;
        case 3:
            return 90.0f;
        default:
            return 180.0f;
    }
}

void Host::ShowExperienceCarousel(const platform::Entity& anchor, float angleDegrees) {
    ContentBrowserView& carousel = Seam<ContentBrowserView>::Get();
    std::vector<std::shared_ptr<IPlatformContent>> entries(InteractiveContentList->begin(),
                                                           InteractiveContentList->end());
    carousel.GenerateContentButtons(entries, ContentType::Interactive, kCarouselTitle, "");
    // The offset is added along the world axes and does not turn with the anchor. An anchor at (8,
    // 0.8, 1) puts the carousel at (8, 1.45, 0.75), whatever its rotation.
    carousel.ShowAtCustomLocation(anchor.Position() + kCarouselOffset,
                                  platform::math::EulerToQuaternion({0.0f, angleDegrees, 0.0f}));
}

void Host::DisplayInteractiveContentBrowser() {
    if (!m_TableTransform) {
        return;
    }
    ShowExperienceCarousel(*m_TableTransform,
                           BrowserAngle(*TesselPositionController::CurrentUserPosition,
                                        *TesselPositionController::CurrentUserPositionIndex));
}

void Host::ShowSelectButton() {
    if (m_InteractiveSelectButton) {
        m_InteractiveSelectButton->Show();
    }
}

void Host::HideSelectButton() {
    if (m_InteractiveSelectButton) {
        m_InteractiveSelectButton->Hide();
    }
}

// --- ending ---

void Host::DestroyThirdPartyExperience(ThirdPartyExperienceType type) {
    // Uses the stored reference instead of LiveExperience, so an object whose destruction is
    // already pending still gets its spawn points reset. Only a live one is destroyed through the
    // relay.
    TesselThirdPartyExperience* current = CurrentThirdPartyExperience->Get();
    if (!current) {
        return;
    }
    ExperienceActive = false;
    if (type == ThirdPartyExperienceType::Tabletop && m_InteractiveSelectButton) {
        m_InteractiveSelectButton->ThirdPartySelectionCarousel();
    }
    // Reads the type from the experience's own record, so it has to come before the object is
    // destroyed. The `type` argument only decides about the carousel.
    Seam<PositionControllerView>::Get().ResetThirdPartySpawnPoints(current->m_Data.ExperienceType);
    if (TesselThirdPartyExperience::IsLive(current)) {
        platform::relay::RelayClient::Current().Destroy(current->entity());
    }
    CurrentThirdPartyExperience = platform::Ref<TesselThirdPartyExperience>();
}

void Host::ExitExperience() {
    ExperienceActive = false;
    TesselThirdPartyExperience* current = LiveExperience();
    std::optional<ThirdPartyExperienceType> endedType;
    // The event is written before the scene check, so it covers exits in the home scene and in an
    // experience scene alike. An exit with nothing running writes none.
    if (current) {
        WriteAnalytics("EndThirdPartyExperience", current->m_Data.ExperienceName);
        endedType = current->m_Data.ExperienceType;
    }
    // Away from the home scene nothing is removed by hand, because loading the home scene replaces
    // the current one.
    if (*HomeEnvironmentSceneName != platform::SceneManager::Current().ActiveScene().Name()) {
        ReturnToHomeEnvironment();
        return;
    }
    Host* host = Instance();
    if (!host || !Seam<PositionControllerView>::Get().Exists()) {
        return;
    }
    if (endedType) {
        host->DestroyThirdPartyExperience(*endedType);
    }
    // An empty optional equals no type, so with nothing running only the user's place counts. A
    // user still at the table gets the carousel even if the experience had already gone.
    if ((endedType == ThirdPartyExperienceType::Tabletop ||
         *TesselPositionController::CurrentUserPosition == UserPosition::ThirdPartyTable) &&
        host->m_InteractiveSelectButton) {
        host->m_InteractiveSelectButton->ThirdPartySelectionCarousel();
    }
    host->HideSelectButton();
}

void Host::ReturnToHomeEnvironment() {
    Fader::FadeOutAll(
        [] {
            // The callback captures nothing and reads only statics, since no host exists in an
            // experience scene. The headset type is looked up when it runs: type 8 gets room
            // scale, every other type stationary tracking.
            bool standalone = PlatformController::HeadsetType() == kStandaloneHeadsetType;
            platform::HeadsetRuntime::Current().SetTrackingSpaceType(
                standalone ? platform::TrackingSpaceType::RoomScale
                           : platform::TrackingSpaceType::Stationary);
            platform::SceneManager::Current().LoadScene(*HomeEnvironmentSceneName);
            // Cleared here as well because ReturnToHomeEnvironment can be called directly, without
            // ExitExperience having cleared the flag.
            ExperienceActive = false;
        },
        false);
}

// --- seats ---

void Host::AssignPlayerToThirdPartyExperiencePosition(const platform::relay::Player& player,
                                                      int32_t positionIndex) {
    TesselThirdPartyExperience* current = LiveExperience();
    if (!current) {
        return;
    }
    SeatList& seated = *PlayersInExperience;
    // Players are matched by actor number. A player who is already listed gets the new seat but
    // keeps the old place in the order, which decides who inherits ownership in
    // RemovePlayerFromThirdPartyExperience.
    auto found = std::find_if(seated.begin(), seated.end(), [&](const auto& entry) {
        return entry.first.actorNumber == player.actorNumber;
    });
    if (found == seated.end()) {
        seated.emplace_back(player, positionIndex);
    } else {
        found->second = positionIndex;
    }
    auto* view = current->GetComponent<platform::relay::NetworkView>();
    // Only the master hands the object out, and only while it belongs to the scene. An object
    // owned by a player stays with that player, whoever sits down.
    if (view && platform::relay::RelayClient::Current().IsMasterClient() && view->IsSceneView()) {
        view->TransferOwnership(player.actorNumber);
    }
    current->PlayerJoinedAtPosition(player, positionIndex);
}

void Host::RemovePlayerFromThirdPartyExperience(const platform::relay::Player& player) {
    TesselThirdPartyExperience* current = LiveExperience();
    if (!current) {
        return;
    }
    SeatList& seated = *PlayersInExperience;
    // The player is taken off the list before a new owner is picked, so the leaving player cannot
    // be chosen again.
    seated.erase(
        std::remove_if(seated.begin(), seated.end(),
                       [&](const auto& entry) { return entry.first.actorNumber == player.actorNumber; }),
        seated.end());
    auto* view = current->GetComponent<platform::relay::NetworkView>();
    // Ownership moves only when the owner leaves. It goes to the player seated earliest, or to
    // actor 0, the room itself, when nobody is left.
    if (view && view->OwnerActor() == player.actorNumber) {
        view->TransferOwnership(seated.empty() ? 0 : seated.front().first.actorNumber);
    }
    current->PlayerLeft(player);
}

}  // namespace tessel

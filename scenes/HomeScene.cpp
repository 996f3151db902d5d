#include "scenes/HomeScene.h"

#include "app/AppConfig.h"
#include "app/TesselLoggingController.h"
#include "app/VerifyConnectionController.h"
#include "app/deeplinks/NativeDeepLinkController.h"
#include "app/deeplinks/OculusDeepLinkController.h"
#include "app/fades/FadingUiPanel.h"
#include "app/feedback/TesselAudioManager.h"
#include "app/feedback/TesselHapticsController.h"
#include "app/input/BackButtonController.h"
#include "app/ui/Builder.h"
#include "app/ui/ReadingDistance.h"
#include "content/ContentSceneSection.h"
#include "content/bandwidth/SpeedNoticeSection.h"
#include "content/browser/ContentBrowserController.h"
#include "content/browser/ContentBrowserSection.h"
#include "content/downloads/BackgroundDownloadManager.h"
#include "content/downloads/DownloadHelperBehaviour.h"
#include "content/launch/LaunchPanelSection.h"
#include "content/launch/SceneController.h"
#include "content/portal/PhotoWallSection.h"
#include "content/tv/EntertainmentCenterController.h"
#include "content/tv/TvSection.h"
#include "content/tv/TvUiFade.h"
#include "home/HomeNoticesSection.h"
#include "home/HomeRoomSection.h"
#include "home/backdrops/BackdropSection.h"
#include "home/globe/TravelGlobeSection.h"
#include "home/intro/IntroSection.h"
#include "home/objects/RoomObjectsSection.h"
#include "home/tutorials/TutorialSection.h"
#include "home/tutorials/TutorialSingleton.h"
#include "home/ui/InterfaceSection.h"
#include "home/ui/QuickMenuBehaviour.h"
#include "home/widgets/FollowGaze.h"
#include "home/widgets/ShowCanvasOnHover.h"
#include "navmesh/NavMeshBuildCoordinator.h"
#include "navmesh/NavMeshChunkBuilder.h"
#include "navmesh/NavMeshSourceProvider.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/pointerkit/KitRaycasters.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"
#include "rooms/experiences/ThirdPartyExperienceSelectButton.h"
#include "rooms/people/ActivePlayerUIPanel.h"
#include "rooms/people/FollowModeController.h"
#include "rooms/people/PeopleSection.h"
#include "rooms/people/TesselInvitationsController.h"
#include "rooms/room/AvatarTemplates.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"
#include "rooms/room/VideoSyncController.h"
#include "rooms/room/VrVideoSyncController.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/CasualGamesScenes.h"
#include "scenes/HomeTour.h"
#include "scenes/NavMeshDebugTemplates.h"
#include "scenes/NavMeshSourceAnnouncer.h"
#include "scenes/PetTemplates.h"
#include "scenes/TesselTrainingScene.h"

namespace tessel::scenes {
namespace {

// The internet-reachability verifier, probing the configured address, and the watcher of its status.
void BuildInternetVerifier() {
    platform::Entity* object = platform::Entity::Create("InternetVerifier");
    auto* verifier = object->AddComponent<platform::services::ReachabilityVerifier>();
    const AppConfig& config = AppConfig::Current();
    verifier->m_ProbeUrl = config.GetString("reachability.probeUrl");
    verifier->m_ExpectedText = config.GetString("reachability.expectedText");
    object->AddComponent<VerifyConnectionController>();
}

// The interface's click sounds and controller pulses; the clips are our own small synthesised tones.
void BuildInterfaceFeedback() {
    platform::Entity* object = platform::Entity::Create("InterfaceFeedback");
    auto* audio = object->AddComponent<TesselAudioManager>();
    auto clip = [](const std::string& name) { return platform::AudioClip::Load("Sounds/Interface/" + name); };
    audio->HoverTeleportAudioClip = clip("HoverTeleport");
    audio->HoverInteractableAudioClip = clip("HoverInteractable");
    for (const char* n : {"1", "2", "3"}) {
        audio->TeleportationClickedAudioClips.push_back(clip(std::string("TeleportClick") + n));
        audio->InteractableClickedAudioClips.push_back(clip(std::string("InteractableClick") + n));
    }
    audio->MinorClickAudioClip = clip("MinorClick");
    audio->MediumClickAudioClip = clip("MediumClick");
    audio->MajorClickAudioClip = clip("MajorClick");
    audio->FoldAudioClip = clip("Fold");
    object->AddComponent<TesselHapticsController>();
}

// App foundation: the pointer event system first, so the rig's ray source is set when it wakes,
// then the camera rig with its anchors, controller models, laser, reticle and faders. Returns the rig.
platform::Entity* BuildFoundation() {
    BuildPointerEventSystem();
    platform::Entity* rig = BuildCameraRig();
    // The pointer hits the room's colliders (the teleport hotspots) as well as its canvases.
    rig->FindChild("TrackingSpace/CenterEyeAnchor")
        ->AddComponent<platform::pointerkit::KitPhysicsRaycaster>();
    // Rooms lines are what a shared room is followed by in the log.
    platform::Entity::Create("TesselLoggingController")
        ->AddComponent<TesselLoggingController>()
        ->m_LogMultiplayerData = true;
    BuildInternetVerifier();
    BuildInterfaceFeedback();
    platform::Entity::Create("BackButtonController")->AddComponent<BackButtonController>();
    // The two launch routes, awake before the position controller reads the launch intent.
    platform::Entity::Create("OculusDeepLinkController")->AddComponent<OculusDeepLinkController>();
    platform::Entity::Create("NativeDeepLinkController")->AddComponent<NativeDeepLinkController>();
    return rig;
}

// Home room: the named places and their seats (the position controller moves the rig to one), the
// tutorials, the two-button dialog and the offline notice, the interface that travels with the user
// (after the position controller, whose moves it listens to from waking) with the help canvas that
// greets the user and the what's-new panel, and the objects that open
// content, with the cairn, the backdrops with their buttons, and the travel globe.
HomeNotices BuildHomeRoom(platform::Entity* rig, ContentBrowserController* carousel) {
    platform::Entity* homeRoom = platform::Entity::Create("HomeRoom");
    AddHomeRoomSection(rig, homeRoom);
    TutorialSingleton* tutorials = AddTutorialSection(homeRoom);
    HomeNotices notices = AddHomeNoticesSection(homeRoom, PlayerInterfaceAnchor(rig));
    AddInterfaceSection(rig, homeRoom);
    AddIntroSection(rig, homeRoom, tutorials->m_Sequencer.Get());
    AddRoomObjectsSection(homeRoom);
    AddTravelGlobeSection(homeRoom, carousel);
    AddBackdropSection(homeRoom);
    return notices;
}

// The button over the experience table that opens the carousel of experiences.
ThirdPartyExperienceSelectButton* BuildSelectButton(platform::Entity* carouselLocation) {
    platform::Entity* object = platform::Entity::Create("ThirdPartyExperienceSelectButton");
    object->SetPosition({8.0f, 1.3f, 2.2f});
    object->SetLocalScale(glm::vec3(0.002f));
    object->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({300, 80});
    object->AddComponent<platform::ui::Canvas>()->SetRenderMode(platform::ui::Canvas::RenderMode::WorldSpace);
    // Read from the seats of the experience table, about a metre away.
    kit::MarkReadingDistance(*object, 1.0f);
    auto* face = object->AddComponent<platform::ui::Image>();
    auto* panel = object->AddComponent<FadingUiPanel>();
    auto* button = object->AddComponent<ThirdPartyExperienceSelectButton>();
    button->m_TableCarouselLocation = carouselLocation;
    button->_FadingPanel = platform::Ref<FadingUiPanel>(panel);
    auto* click = object->AddComponent<platform::ui::Button>();
    click->SetTargetGraphic(face);
    click->SetColors(kit::ButtonColors());
    click->onClick.Add([button] { button->ThirdPartySelectionCarousel(); }, button);
    kit::Builder({0.002f, 1.0f})
        .Label("Label", object, "Choose an experience", {300, 80}, {0, 0}, kit::TextRole::Label,
               kit::Tone::Button);
    return button;
}

// The experience host: the anchors of the experience table (in front of its seats) and of the
// experience room, the select button and the experiences on offer (the pet rabbit and the casual
// games, which open their own scene).
void BuildExperiences() {
    platform::Entity* table = platform::Entity::Create("ExperienceTableAnchor");
    table->SetPosition({8.0f, 0.75f, 2.2f});
    platform::Entity* room = platform::Entity::Create("ExperienceRoomAnchor");
    room->SetPosition({8.0f, 0.0f, -1.5f});
    platform::Entity* carouselLocation = platform::Entity::Create("TableCarouselLocation");
    carouselLocation->SetPosition({8.0f, 0.75f, 2.6f});
    auto* host = platform::Entity::Create("ThirdPartyExperienceController")
                     ->AddComponent<TesselThirdPartyExperienceController>();
    host->m_ThirdPartyData = std::make_shared<TesselThirdPartyData>();
    host->m_ThirdPartyData->ThirdPartyExperiences.emplace_back(BuildOfferedPet());
    host->m_ThirdPartyData->ThirdPartyExperiences.emplace_back(BuildOfferedCasualGames());
    host->m_ThirdPartyData->ThirdPartyExperiences.emplace_back(BuildOfferedTesselTraining());
    host->m_TableTransform = table;
    host->m_RoomTransform = room;
    host->m_InteractiveSelectButton = BuildSelectButton(carouselLocation);
}

// The panel the invite flow shows when the shared room has no place left: hidden until then. It
// opens on the interface that travels with the user, following the gaze a little under a metre ahead
// of the eyes and before the quick menu it was opened from, and its OK button puts it away.
FadingUiPanel* BuildRoomFullPanel(platform::Entity* headMountedUi) {
    const kit::Builder kit({0.001f, 1.0f});
    constexpr glm::vec2 kSize{760, 300};
    platform::Entity* panelObject = kit.WorldCanvas("RoomFullPanel", headMountedUi, kSize, {0, -0.05f, 1.0f});
    panelObject->AddComponent<platform::ui::CanvasGroup>();
    kit.Panel("Backdrop", panelObject, kSize);
    constexpr glm::vec2 kButtonSize{200, 70};
    const float buttonY = kButtonSize.y / 2 + kit::Style::Margin - kSize.y / 2;
    const float messageHeight = kSize.y - kButtonSize.y - 3 * kit::Style::Margin;
    kit.Label("Message", panelObject, "This room is full: four people are in it already.",
              {kSize.x - 2 * kit::Style::Margin, messageHeight},
              {0, kSize.y / 2 - kit::Style::Margin - messageHeight / 2}, kit::TextRole::Body)
        ->SetWrapLines(true);
    auto* panel = panelObject->AddComponent<FadingUiPanel>();
    panel->m_DisableOnStart = true;
    panel->m_DisableOnHide = true;
    // It keeps before the user's eyes, a little below them, as the head turns and tilts.
    panelObject->AddComponent<FollowGaze>();
    kit.TextButton("OkButton", panelObject, "OK", kButtonSize, {0, buttonY})
        ->onClick.Add(panel, &FadingUiPanel::HidePanel);
    return panel;
}

// The invitation list's controller, which the room controller finds among its children; its rows go
// into the multiplayer panel's list.
TesselInvitationsController* BuildInvitations(platform::Entity* rooms) {
    auto* invitations =
        platform::Entity::Create("Invitations", rooms)->AddComponent<TesselInvitationsController>();
    invitations->m_InvitableUserPrefab = kInvitableUserEntryTemplate;
    return invitations;
}

// A mouth that opens and closes twice a second while someone speaks.
std::shared_ptr<const platform::headsetplatform::CannedLipSyncSequence> SpeakingSequence() {
    auto sequence = std::make_shared<platform::headsetplatform::CannedLipSyncSequence>();
    sequence->length = 0.5f;
    constexpr int kFrames = 6;
    for (int frame = 0; frame < kFrames; ++frame) {
        platform::headsetplatform::LipSyncFrame entry;
        entry.frameNumber = frame;
        float open = frame < kFrames / 2 ? frame / 3.0f : (kFrames - frame) / 3.0f;
        entry.visemes.assign(15, 0.0f);
        entry.visemes[10] = open;  // the open "aa" mouth
        sequence->entries.push_back(entry);
    }
    return sequence;
}

AvatarTemplateSettings AvatarSettings() {
    AvatarTemplateSettings settings;
    // Above a quiet room's hiss, below soft speech.
    settings.lipMovementThreshold = 0.05f;
    settings.lipSyncSequence = SpeakingSequence();
    return settings;
}

// Rooms and multiplayer: the room controller (with its room-full panel, invitations and the avatar
// templates), the synchronisation of each person's VR video, follow mode, the quick menu's
// multiplayer panel with the players panel and the invitation list, and the experience host.
void BuildRooms(const HomeNotices& notices, platform::Entity* rig) {
    AvatarTemplateSettings avatars = AvatarSettings();
    RegisterAvatarTemplates(avatars);
    platform::Entity* rooms = platform::Entity::Create("MultiplayerController");
    TesselInvitationsController* invitations = BuildInvitations(rooms);
    auto* controller = rooms->AddComponent<MultiplayerPhotonOculusController>();
    controller->m_LocalAvatarPrefab = avatars.localAvatar;
    controller->m_RemoteAvatarPrefab = avatars.remoteAvatar;
    controller->m_TestAvatarPrefab = avatars.testAvatar;
    // The avatar shown for someone whose platform account has none: the platform's stock one.
    controller->m_CrossPlatformAvatarId = "DefaultAvatar";
    controller->m_RoomFullPanel =
        platform::Ref<FadingUiPanel>(BuildRoomFullPanel(rig->FindChild("HeadMountedUI")));
    // The content section registers both templates.
    controller->m_ContentIndicatorPrefab = kVrVideoIndicatorTemplate;
    controller->m_VrPhotoIndicatorPrefab = kPhotoIndicatorTemplate;
    // Someone inside a VR video or a 360 photo stays in their seat for the others, under the
    // indicator of what they watch.
    controller->m_ShowAvatarsInVideo = false;
    platform::Entity::Create("VrVideoSync", rooms)->AddComponent<VrVideoSyncController>();
    // The TV and the porch TV in step for everyone in the room (the TV is built before it).
    platform::Entity::Create("VideoSync", rooms)->AddComponent<VideoSyncController>();
    // Without a leader the pointer's physics raycasters hit every layer, as the rig sets them; while
    // following, the notices stay clickable.
    FollowModeController* follow = AddFollowMode(rooms, -1);
    follow->m_NotificationRaycaster =
        platform::Ref<platform::ui::GraphicRaycaster>(notices.notificationRaycaster);
    follow->m_InternetNotificationRaycaster =
        platform::Ref<platform::ui::GraphicRaycaster>(notices.internetNoticeRaycaster);
    // Beside the quick menu on the interface that travels with the user.
    AddMultiplayerPanel(rig->FindChild("HeadMountedUI/QuickMenu"), invitations);
    BuildExperiences();
}

// The TV's category entries: the categories of the catalogue bundled with the sample device.
const std::vector<std::string> kTvCategories = {"Music", "Gardening"};

// The TV's control panel fades in while the pointer is anywhere on the TV (its screen, its side
// panels or the panel itself) and out when it leaves; until the pointer first comes and goes it
// stays as built, in view.
void FadeTvControlsOnHover(EntertainmentCenterController& tv) {
    platform::Entity* panels = tv.entity()->FindChild("TvPanels");
    platform::Entity* controls = panels ? panels->FindChild("MediaPlayerControls") : nullptr;
    if (!controls) {
        return;
    }
    auto* fade = controls->AddComponent<TvUiFade>();
    fade->m_CanvasGroup =
        platform::Ref<platform::ui::CanvasGroup>(controls->AddComponent<platform::ui::CanvasGroup>());
    panels->AddComponent<ShowCanvasOnHover>()->m_TvUiPanel = platform::Ref<TvUiFade>(fade);
}

// Content: the backend session (which loads the catalogue), the usage analytics writer, the
// content carousel (closed until something opens it), the family photo wall, which the room
// controller listens to when it wakes, and the TVs. Returns the carousel; `tvOut` gets the TV.
ContentBrowserController* BuildContent(EntertainmentCenterController** tvOut) {
    platform::Entity* content = platform::Entity::Create("Content");
    AddContentSection(content);
    ContentBrowserController* carousel = AddContentBrowserSection(content);
    AddLaunchPanelSection(carousel->entity());
    platform::Entity::Create("SceneController", content)->AddComponent<SceneController>();
    AddPhotoWallSection(carousel, content);
    if (EntertainmentCenterController* tv = AddTvSection(kTvCategories, content)) {
        FadeTvControlsOnHover(*tv);
        *tvOut = tv;
    }
    return carousel;
}

// The download poller: it follows the carousel's panels and writes its line on the quick menu's
// download strip; beside it the background downloads' manager and the speed test with its notice.
void BuildDownloads(ContentBrowserController* carousel) {
    auto* downloads = platform::Entity::Create("DownloadHelper", carousel->entity()->Parent())
                          ->AddComponent<DownloadHelperBehaviour>();
    downloads->m_ContentBrowserController = platform::Ref<ContentBrowserController>(carousel);
    if (UI::QuickMenuBehaviour* menu = UI::QuickMenuBehaviour::Instance()) {
        downloads->m_DownloadText = menu->downloadTitle;
    }
    // The background service's downloads, restored at start; nothing in the room shows their text.
    platform::Entity::Create("BackgroundDownloadManager", downloads->entity()->Parent())
        ->AddComponent<BackgroundDownloadManager>();
    AddSpeedNoticeSection(downloads->entity()->Parent());
}

constexpr const char* kChunkTemplate = "NavMeshChunk";
constexpr const char* kWalkableSurfaceLayer = "AR Mesh";

// One chunk of the navigation mesh: its builder and the surface that builds it from the render
// meshes of the default layer inside its volume, for the rabbit (agent type 0).
platform::Entity* BuildNavMeshChunk() {
    platform::Entity* chunk = platform::Entity::Create("NavMeshChunk");
    auto* surface = chunk->AddComponent<platform::NavigationSurface>();
    surface->m_AgentTypeID = 0;
    surface->m_CollectObjects = platform::NavCollectObjects::Volume;
    surface->m_UseGeometry = platform::NavCollectGeometry::RenderMeshes;
    surface->m_LayerMask = 1 << 0;
    chunk->AddComponent<Brightwarp::Navigation::NavMeshChunkBuilder>();
    return chunk;
}

// The pet finds the surfaces it walks on by their layer, as it finds a scanned room's: thrown toys
// keep themselves above them and the rabbit's run-around comes back over them. The floor itself
// stays on the default layer, which the navigation mesh is built from and where the rabbit looks
// for the spot it brings a toy back to; the surface's box is the floor's own.
void AddWalkableSurface(platform::Entity* floor) {
    platform::Entity* surface = platform::Entity::Create("WalkableSurface", floor);
    surface->SetLayer(platform::LayerMask::NamedLayer(kWalkableSurfaceLayer));
    surface->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
}

// The walkable ground the rabbit's mesh is built over: 6 x 6 m floors at y = 0 stand in for the
// room's own geometry, one around the entertainment corner and one in front of the experience table
// and room. Their tops lie 2 cm below 0, inside the chunks of layer -1: y = 0 is those chunks' top
// face, and a mesh built there comes out a rounding error above it, outside every chunk, so its
// chunks would never be linked.
void BuildWalkableFloor(const char* name, const glm::vec3& centre) {
    platform::Entity* floor = platform::Entity::Create(name);
    floor->SetPosition({centre.x, -0.07f, centre.z});
    floor->SetLocalScale({6.0f, 0.1f, 6.0f});
    floor->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    floor->AddComponent<platform::MeshRenderer>();
    floor->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    floor->AddComponent<Brightwarp::Navigation::NavMeshSourceProvider>();
    AddWalkableSurface(floor);
}

// The run-time navigation mesh: the chunk grid's coordinator, the walkable geometry, and the
// component that announces that geometry once the scene runs.
void BuildNavigation() {
    if (!platform::TemplateRegistry::Has(kChunkTemplate)) {
        platform::TemplateRegistry::Register(kChunkTemplate, BuildNavMeshChunk);
    }
    platform::Entity* navigation = platform::Entity::Create("NavMeshBuildCoordinator");
    auto* coordinator = navigation->AddComponent<Brightwarp::Navigation::NavMeshBuildCoordinator>();
    coordinator->BuilderPrefab = kChunkTemplate;
    // Only the chunks that hold a provider's corners get a builder: 6 m chunks put each 6 m floor's
    // corners in neighbouring chunks that cover all of it (3 m chunks would leave its middle without
    // a mesh), and keep the seats of the experience table and the floor in front of them in one
    // chunk, so that the rabbit's walks there need no link between chunks.
    coordinator->ChunkSize = {6.0f, 3.0f, 6.0f};
    // Shown only while the navigation debug switch is on (a developer's runner command).
    RegisterNavMeshDebugTemplates();
    coordinator->VisualizerPrefab = kNavMeshChunkViewTemplate;
    BuildNavMeshDebugViews(navigation);
    BuildWalkableFloor("Floor", {0.0f, 0.0f, 0.0f});
    BuildWalkableFloor("ExperienceFloor", {8.0f, 0.0f, 0.0f});
    navigation->AddComponent<NavMeshSourceAnnouncer>();
}

}  // namespace

platform::NavAgentSettings RabbitAgentSettings() {
    platform::NavAgentSettings rabbit;
    rabbit.agentTypeID = 0;
    rabbit.agentRadius = 0.1f;  // a rabbit's half width
    rabbit.agentHeight = 0.3f;  // fits under chairs and low tables
    rabbit.agentClimb = 0.2f;   // a step it hops without a jump link
    rabbit.agentSlope = 45.0f;
    // A third of the radius: far finer than the 0.25 m tolerances the links between chunks use.
    rabbit.voxelSize = rabbit.agentRadius / 3.0f;
    rabbit.minRegionArea = 0.05f;  // keeps stool tops and small shelves the rabbit can jump onto
    return rabbit;
}

void RegisterHomeTemplates() {
    platform::TemplateRegistry::Register(kInvitableUserEntryTemplate, &BuildInvitableUserEntry);
}

void BuildHomeScene() {
    platform::NavigationSystem::Current().SetSettings(RabbitAgentSettings());
    platform::Entity* rig = BuildFoundation();
    EntertainmentCenterController* tv = nullptr;
    ContentBrowserController* carousel = BuildContent(&tv);
    HomeNotices notices = BuildHomeRoom(rig, carousel);
    BuildDownloads(carousel);
    BuildRooms(notices, rig);
    BuildGuidedTour(tv);
    BuildNavigation();
}

}  // namespace tessel::scenes

# Unity builds: the sources of a target are compiled a few at a time as one file, so the templates
# and inline functions they share (GoogleTest's, the standard library's, the json reader's) are
# generated once per batch instead of once per source; most of a Debug object file is such code.
# TESSEL_UNITY_BUILD=OFF compiles every source on its own.
option(TESSEL_UNITY_BUILD "Compile the sources of each target in batches" ON)
set(CMAKE_UNITY_BUILD ${TESSEL_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# Sources that keep a translation unit of their own: each declares a file-local name (in an
# unnamed namespace or static) that another source of the same target declares too, and in one
# batch the two would clash or, worse, overload each other. A source that adds such a name either
# picks a name of its own or joins this list. Also coroutines whose frames hold types of an unnamed
# namespace: g++ accepts those only in the file it was asked to compile (-Wsubobject-linkage).
set(TESSEL_UNITY_SOLO_SOURCES
    app/input/PointerRules.cpp
    app/input/UserInputController.cpp
    app/permissions/AllAtOncePermissionsButtonHandler.cpp
    app/permissions/AndroidRuntimePermissions.cpp
    app/permissions/OneLinePermissionStatusUI.cpp
    app/permissions/PermissionsHelperPlugin.cpp
    app/permissions/PermissionsHelperPlugin_test.cpp
    app/permissions/SerialPermissionAuthSequence.cpp
    app/permissions/SerialPermissionAuthSequence_test.cpp
    app/ui/Style_test.cpp
    braingames/frame/GameHolder_test.cpp
    braingames/frame/UIManager.cpp
    braingames/frame/UIManager_test.cpp
    braingames/frame/account/Web.cpp
    braingames/frame/hub/ReloadHandler_test.cpp
    braingames/frame/results/Bezier_test.cpp
    braingames/frame/results/ScoreSystem.cpp
    braingames/frame/results/ScoreSystem_test.cpp
    braingames/frame/scores/ScoreSender.cpp
    braingames/frame/scores/ScoreSender_test.cpp
    braingames/frame/scores/ThriveloScoresController.cpp
    braingames/frame/scores/ThriveloScoresController_test.cpp
    braingames/frame/ui/Components_test.cpp
    content/ContentSceneSection_test.cpp
    content/TesselApiController_test.cpp
    content/browser/ContentBrowserController.cpp
    content/browser/ContentBrowserSection.cpp
    content/browser/ContentPanelBehaviour.cpp
    content/browser/ContentPanelBehaviour_test.cpp
    content/catalogue/CatalogueRecords_test.cpp
    content/catalogue/ContentPaths.cpp
    content/catalogue/PlatformContentController.cpp
    content/catalogue/PlatformContentController_test.cpp
    content/images/ButtonImage.cpp
    content/media/MediaControlsPanel.cpp
    content/media/MediaPathGuard.cpp
    content/media/MetadataController_test.cpp
    content/media/VRPluginMediaPlayer_test.cpp
    content/portal/FamilyPhotosController_test.cpp
    content/portal/FamilyPortalApiController.cpp
    content/portal/FamilyPortalApiController_test.cpp
    content/portal/FamilyPortalVideosResponse.cpp
    content/portal/PhotoWallSection.cpp
    content/tv/EntertainmentCenterController_test.cpp
    content/tv/TvSection.cpp
    content/vrplayer/VideoPlayerController_test.cpp
    games/boardgames/AudioController_test.cpp
    games/boardgames/BoardGameClips.cpp
    games/boardgames/BoardGameClips_test.cpp
    games/casual/base/Base_test.cpp
    games/casual/menus/Menus_test.cpp
    games/casual/progress/UserProgress_test.cpp
    games/casual/themes/MonetizeButton.cpp
    games/casual/themes/ThemePreset.cpp
    games/casual/themes/Themes_test.cpp
    games/checkers/BoardSerializer.cpp
    games/checkers/board/CheckersTableTemplate.cpp
    games/checkers/room/CheckersNetworkController_test.cpp
    games/checkers/room/UiViewController.cpp
    games/checkers/room/UiViewController_test.cpp
    games/chess/cgBoard_test.cpp
    games/chess/cgMoveJson.cpp
    games/chess/cgNotation_test.cpp
    games/chess/room/ChessNetworkController.cpp
    games/chess/room/ChessNetworkController_test.cpp
    games/chess/room/ChessUiViewController.cpp
    games/chess/room/ChessUiViewController_test.cpp
    games/chess/table/ChessTableTemplate.cpp
    games/chess/table/ChessTableTemplate_test.cpp
    games/chess/table/cgChessBoardScript_test.cpp
    games/chess/table/cgChessPieceScript_test.cpp
    games/chess/testing/ReferenceMoves.cpp
    home/backdrops/BackdropSection.cpp
    home/backdrops/Backdrops_test.cpp
    home/HomeNoticesSection.cpp
    home/NotificationPanel.cpp
    home/TesselPositionController.cpp
    home/objects/PhysicalInteractable_test.cpp
    home/settings/SettingsPanel.cpp
    home/settings/SettingsSection.cpp
    home/teleport/HotspotActions.cpp
    home/teleport/TesselTeleportPosition_test.cpp
    home/tutorials/TutorialSection.cpp
    home/ui/DockButtons_test.cpp
    home/ui/InterfaceSection.cpp
    home/ui/QuickMenuBehaviour_test.cpp
    home/ui/TesselUiController_test.cpp
    navmesh/NavMeshChunkBuilder.cpp
    navmesh/RealTimeNavMesh.cpp
    pet/entry/MurmelhopTesselController_test.cpp
    pet/entry/PlayerFacade_test.cpp
    pet/entry/TesselSPQuibblyPlayer_test.cpp
    pet/rabbit/HideBehavior.cpp
    pet/rabbit/HideBehavior_test.cpp
    pet/rabbit/JumpManager_test.cpp
    pet/rabbit/QuibblyCommand.cpp
    pet/rabbit/QuibblyRabbit.cpp
    pet/rabbit/QuibblyRabbitAutonomy.cpp
    pet/rabbit/QuibblyRabbitAutonomy_test.cpp
    pet/rabbit/QuibblyRabbitCommands.cpp
    pet/rabbit/QuibblyRabbitCommands_test.cpp
    pet/rabbit/QuibblyRabbit_test.cpp
    pet/rabbit/RunAroundBehavior_test.cpp
    pet/testing/PetRoom.cpp
    pet/testing/RabbitRoom.cpp
    pet/tools/PlacementUtils.cpp
    pet/tools/PlacementUtils_test.cpp
    pet/ui/MainUiController_test.cpp
    platform/animation/Animation_test.cpp
    platform/calendar/DateTimeOffset.cpp
    platform/calendar/DateTimeOffset_test.cpp
    platform/calendar/DeviceCalendar.cpp
    platform/core/Device.cpp
    platform/core/EntityPose_test.cpp
    platform/core/Lifecycle_test.cpp
    platform/core/Random_test.cpp
    platform/core/Scheduler.cpp
    platform/core/Transform_test.cpp
    platform/crypto/Aes256Cbc.cpp
    platform/crypto/Digest.cpp
    platform/http/HttpWorker.cpp
    platform/log/Log.cpp
    platform/math/Perlin.cpp
    platform/math/Rect.cpp
    platform/math/Rotation.cpp
    platform/math/Rotation_test.cpp
    platform/math/Vector.cpp
    platform/media/VideoPlayback_test.cpp
    platform/navigation/NavMeshBuilder.cpp
    platform/navigation/NavTileGrid.cpp
    platform/navigation/NavTileGrid_test.cpp
    platform/relay/RelayClient_test.cpp
    platform/relay/TransformSyncControls.cpp
    platform/render/Rendering_test.cpp
    platform/render/VideoScreens_test.cpp
    platform/scenes/SceneManager_test.cpp
    platform/scenes/SceneRegistry.cpp
    platform/text/CaseMapping.cpp
    platform/text/Format.cpp
    platform/text/NumberFormat.cpp
    platform/text/NumberParse.cpp
    platform/tween/Ease.cpp
    platform/tween/Tween_test.cpp
    platform/ui/CanvasRenderer_test.cpp
    platform/ui/InputField.cpp
    rooms/experiences/TesselThirdPartyExperienceController.cpp
    rooms/experiences/TesselThirdPartyExperienceController_test.cpp
    rooms/experiences/goBack_test.cpp
    rooms/people/ActivePlayerUIPanel.cpp
    rooms/people/FollowModeController.cpp
    rooms/people/FollowModeController_test.cpp
    rooms/people/InvitationListEntry.cpp
    rooms/people/InvitationsController.cpp
    rooms/people/OculusApiManager.cpp
    rooms/people/PhotonChatInvitationsController.cpp
    rooms/people/ProfilePicture.cpp
    rooms/people/ReceivedInvitation.cpp
    rooms/people/SecondaryQuickMenuBehaviour_test.cpp
    rooms/people/TesselInvitationsController.cpp
    rooms/people/TesselInvitationsController_test.cpp
    rooms/room/MirtRoomManager.cpp
    rooms/room/MultiplayerPhotonOculusController.cpp
    rooms/room/MultiplayerPhotonOculusController_test.cpp
    rooms/room/PeerValues.cpp
    rooms/room/PhotonAvatarView_test.cpp
    rooms/room/PhotonOvrAvatarTransformView_test.cpp
    rooms/room/RoomStateController.cpp
    rooms/room/VideoSyncController.cpp
    rooms/room/VideoSyncController_test.cpp
    rooms/room/VrVideoSyncController.cpp
    rooms/room/VrVideoSyncController_test.cpp
    rooms/testing/PeopleInRoom.cpp
    rooms/testing/VideoSyncPeople.cpp
    scenes/BrainGameTemplates.cpp
    scenes/BrainGamesScene.cpp
    scenes/CasualGamesScenes.cpp
    scenes/LoaderScene.cpp
    scenes/PermissionsScene.cpp
    scenes/TrainingChartsScene.cpp
    scenes/TrainingSignInScreens.cpp
    toolkit/animation/LoopyHeadingBased2DAnimator_test.cpp
    toolkit/audio/AudioPlayers_test.cpp
    toolkit/util/StudioSingletons_test.cpp
    tools/tessel/BrainScoreCommands.cpp
    tools/tessel/CasualCommands.cpp
    tools/tessel/CheckersCommands.cpp
    tools/tessel/ChessCommands.cpp
    tools/tessel/ContentCommands.cpp
    tools/tessel/ExperienceCommands.cpp
    tools/tessel/MiniGameCommands.cpp
    tools/tessel/PermissionCommands.cpp
    tools/tessel/PetCommands.cpp
    tools/tessel/PhotoWallCommands.cpp
    tools/tessel/RoomCommands.cpp
    tools/tessel/TrainingAudioCommands.cpp
    tools/tessel/TrainingCommands.cpp
    tools/tessel/TrainingRigCommands.cpp
    tools/tessel/TrainingSignInCommands.cpp
    tools/tessel/TrainingUICommands.cpp
    tools/tessel/TvCommands.cpp
    training/minigames/GameController_test.cpp
    training/minigames/GameSessionController_test.cpp
    training/platform/audio/SubtitledAudio_test.cpp
    training/platform/backend/LocalService_test.cpp
    training/platform/backend/RESTApi.cpp
    training/platform/backend/RestService_test.cpp
    training/platform/charts/ChartGeometry_test.cpp
    training/platform/charts/ChartViews_test.cpp
    training/platform/charts/DataSlice.cpp
    training/platform/charts/LineCreator.cpp
    training/platform/rig/UIPointer_test.cpp
    training/platform/scenes/Countdown_test.cpp
    training/platform/screens/Dialog_test.cpp
    training/platform/screens/OnboardingUI_test.cpp
    training/platform/screens/SignInScreens_test.cpp
    training/platform/shell/UserSessionManager_test.cpp
    training/platform/ui/Widgets_test.cpp
)

# tessel_apply_unity_solo_sources(): marks the listed sources in every folder (a source's properties
# belong to the directory of the target that compiles it, and test support is compiled by other
# folders' tests too). Called once all folders are added.
function(tessel_apply_unity_solo_sources)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(pending ${PROJECT_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${children})
    list(APPEND pending ${children})
  endwhile()
  list(TRANSFORM TESSEL_UNITY_SOLO_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  set_source_files_properties(${sources} DIRECTORY ${dirs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

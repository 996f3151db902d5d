/*
 * Assembles the phone form of the experience: a floor with a navigation mesh builder, the
 * experience entity with its PlayerFacade, and the screen's controls. BuildPetPhoneScene drives
 * it, registering the host's template if needed and passing the facade to the screen builders,
 * which hang the play-mode panel and the alert on it. Components are wired by filling their public
 * fields and adding click handlers once they exist. Some parts are therefore kept inactive until
 * they are wired, while the panels that open on demand are left inactive. Several steps find
 * earlier pieces by entity name, so names and build order matter.
 */
#include "scenes/PetPhoneScene.h"

#include <memory>
#include <string>

#include "app/ui/Builder.h"
#include "navmesh/ChunkedNavmeshBuilder.h"
#include "navmesh/LocalNavMeshBuilder.h"
#include "navmesh/NavMeshSourceTag.h"
#include "navmesh/ar/ARCloudFacade.h"
#include "pet/entry/MurmelhopTesselController.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/entry/SPQuibblyPlayer.h"
#include "pet/phone/AlertDialog.h"
#include "pet/phone/MainSceneIntroOverlayController.h"
#include "pet/phone/MainSceneTitleCanvasController.h"
#include "pet/phone/PlayModeIndicator.h"
#include "pet/phone/PlayModeSelectionDialog.h"
#include "pet/phone/RecordVideoButton.h"
#include "pet/speech/EphemeralMessageDisplay.h"
#include "pet/speech/PushToTalk.h"
#include "pet/speech/PushToTalkMover.h"
#include "pet/speech/TalkButtonPress.h"
#include "pet/speech/ToggleSpeechToTextMode.h"
#include "pet/speech/ToggleToTalk.h"
#include "pet/tools/ARMeshMetricsUI.h"
#include "pet/tools/BuildNavMeshAroundCamera.h"
#include "pet/tools/MaterialNameDebug.h"
#include "pet/tools/Measure.h"
#include "pet/tools/TestAudio.h"
#include "pet/ui/FollowMeReticle.h"
#include "pet/ui/HideOnClickAnywhere.h"
#include "platform/core/Entity.h"
#include "platform/services/ScreenRecorder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FillRing.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Toggle.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/PetRabbitTemplates.h"
#include "scenes/PetTemplates.h"
#include "scenes/PhoneIcons.h"
#include "scenes/PhoneScreen.h"
#include "scenes/RecordIcons.h"

namespace tessel::scenes {
namespace {

// Serves both as the registry's key and as the facade's SinglePlayerPrefab, so the two cannot
// drift apart.
constexpr const char* kPhoneHostTemplate = "MurmelhopPhonePlayer";
// The rabbit comes out on the floor a metre and a half ahead of the user.
const glm::vec3 kPhoneRabbitSpawn{0.0f, 0.0f, 1.5f};
// Half the 0.1 thickness below zero, which puts the top of the floor at y = 0, the height the
// rabbit spawns at. Six units deep around z = 2, it runs from z = -1 to 5, under both the origin
// and the spawn point at 1.5.
const glm::vec3 kPhoneFloorCentre{0.0f, -0.05f, 2.0f};
const glm::vec3 kPhoneFloorSize{6.0f, 0.1f, 6.0f};
constexpr int kTalkRingCount = 4;
// Shared by the pulsing rings, the naming ring and the record countdown.
constexpr float kTalkRingWidth = 12;
// Also the size of the record button's container and countdown, so a change here moves that corner
// too.
constexpr float kTalkButtonSide = 150;
constexpr float kRecordButtonSide = 110;
// The talk button's centre above the screen's bottom edge, and in from the right edge when the phone
// lies on its side.
constexpr float kTalkButtonRise = 200;
constexpr float kTalkButtonInset = 170;

platform::Entity* BuildPhoneHost() {
    platform::Entity* object = platform::Entity::Create(kPhoneHostTemplate);
    auto* host = object->AddComponent<SPQuibblyPlayer>();
    // Spawnable objects are given by template name, not as entities. Only the rabbit and the hole
    // have an entry.
    host->SpawnableObjects = {{ObjectType::Rabbit, kPetRabbitTemplate}, {ObjectType::Hole, kPetHoleTemplate}};
    return object;
}

void BuildPhoneFloor() {
    platform::Entity* floor = platform::Entity::Create("Floor");
    floor->SetPosition(kPhoneFloorCentre);
    floor->SetLocalScale(kPhoneFloorSize);
    floor->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>();
    material->SetColor(kit::Style::Track);
    floor->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    // One unit in the entity's own space, so the floor's scale stretches it to the same 6 by 0.1
    // by 6 as the cube.
    floor->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    floor->AddComponent<Brightwarp::Navigation::NavMeshSourceTag>();
    platform::Entity::Create("NavMeshBuilder")->AddComponent<Brightwarp::ChunkedNavmeshBuilder>();
}

// A round button: a white disc that takes the kit's button tints, with a picture on it.
platform::ui::Button* RoundIconButton(const kit::Builder& kit, const std::string& name,
                                      platform::Entity* parent, float side, platform::SpritePtr picture,
                                      platform::Color ink) {
    platform::Entity* object = kit.Element(name, parent, {side, side});
    // Other builders fetch this shape from the button with GetComponent, so it has to stay on the
    // button's own entity and not move to a child.
    auto* face = object->AddComponent<platform::ui::EllipseShape>();
    face->SetColor(platform::Color::White());
    face->RebuildMesh();
    auto* button = object->AddComponent<platform::ui::Button>();
    // The tints go to the disc; the picture keeps the ink colour it is given below.
    button->SetTargetGraphic(face);
    button->SetColors(kit::ButtonColors());
    // The picture takes 0.6 of the side: 90 on the 150 talk button, 66 on the 110 ones.
    // BuildPlayModeScreens looks this child up by the name "Icon".
    auto* icon = kit.Element("Icon", object, glm::vec2(side * 0.6f))->AddComponent<platform::ui::Image>();
    icon->SetSprite(std::move(picture));
    icon->SetColor(ink);
    // The picture lies over the disc and would otherwise be a touch target of its own.
    icon->SetRaycastTarget(false);
    return button;
}

platform::ui::EllipseShape* TalkRing(const kit::Builder& kit, const std::string& name,
                                     platform::Entity* parent, float side, platform::Color color) {
    auto* ring = kit.Element(name, parent, {side, side})->AddComponent<platform::ui::EllipseShape>();
    ring->ring = true;
    ring->ringWidth = kTalkRingWidth;
    // The two ring settings are plain fields that redraw nothing by themselves, so the mesh is
    // rebuilt once both are set.
    ring->RebuildMesh();
    // The pulsing rings are children of the talk button and as large as it is, so they must let
    // touches through.
    ring->SetRaycastTarget(false);
    ring->SetColor(color);
    return ring;
}

// The hold-to-talk button with the rings that pulse in around it.
PushToTalk* BuildPushToTalk(const kit::Builder& kit, platform::Entity* buttons, platform::Entity* controls) {
    // The button goes under the group that moves between the portrait and landscape places, while
    // the component goes on the speech entity, which stays where it is.
    platform::ui::Button* button = RoundIconButton(kit, "PushToTalkButton", buttons, kTalkButtonSide,
                                                   MicrophoneIcon(), kit::Style::ButtonText);
    auto* talk = controls->AddComponent<PushToTalk>();
    talk->RecordingButton = button;
    talk->RecordingIndicator = button->GetComponent<platform::ui::EllipseShape>();
    talk->SubstitutionStrings = SpeechToTextListener::ShippedSubstitutions();
    // The rings start at the button's own size and are its children, so they travel with it when
    // the group is moved.
    for (int i = 0; i < kTalkRingCount; ++i) {
        talk->AnimatedRings.emplace_back(TalkRing(kit, "Ring" + std::to_string(i), button->entity(),
                                                  kTalkButtonSide, kit::Style::Accent.WithAlpha(0.4f)));
    }
    talk->RingColors = {kit::Style::Accent.WithAlpha(0.4f), kit::Style::Fill.WithAlpha(0.4f)};
    // Holding needs the press and the release as two events, which a single onClick cannot give.
    auto* press = button->entity()->AddComponent<TalkButtonPress>();
    platform::Ref<PushToTalk> owner(talk);
    press->OnPressed.Add([owner] {
        // A direct call reaches a component even while it is disabled, so both handlers check
        // Enabled() themselves and ignore the button in that state.
        if (PushToTalk* live = owner.Get(); live && live->Enabled()) {
            live->RecordButtonDown();
        }
    });
    press->OnReleased.Add([owner] {
        if (PushToTalk* live = owner.Get(); live && live->Enabled()) {
            live->RecordButtonUp();
        }
    });
    return talk;
}

ToggleToTalk* BuildToggleToTalk(const kit::Builder& kit, platform::Entity* buttons,
                                platform::Entity* controls) {
    platform::ui::Button* button = kit.TextButton("ToggleToTalkButton", buttons, "Talk",
                                                  {kTalkButtonSide, 100}, {0, 0}, kit::TextRole::Title);
    auto* toggle = controls->AddComponent<ToggleToTalk>();
    toggle->RecordingButton = button;
    toggle->SubstitutionStrings = SpeechToTextListener::ShippedSubstitutions();
    platform::Ref<ToggleToTalk> owner(toggle);
    button->onClick.Add([owner] {
        if (ToggleToTalk* live = owner.Get()) {
            live->RecordButtonPressed();
        }
    });
    // Holding is the mode at the start, so this component and its button begin switched off. That
    // has to agree with the switch, which BuildModeSwitch sets to on; change one and the other
    // must follow.
    toggle->SetEnabled(false);
    button->entity()->SetActive(false);
    return toggle;
}

// The switch between holding the button and tapping it on and off, on a strip along the bottom edge.
void BuildModeSwitch(const kit::Builder& kit, platform::Entity* parent, ToggleSpeechToTextMode* mode) {
    // The words stand on a panel of their own, as the room behind them may be any colour.
    platform::ui::Image* strip = kit.Panel("ModePanel", parent, {540, 100});
    // The strip is 100 high around 70, so it covers 20 to 120 above the bottom edge. The talk
    // button, 150 high around 200, begins at 125, just above it.
    PinTo(strip->entity(), {0.5f, 0.0f}, {0, 70});
    kit.Label("ModeLabel", strip->entity(), "Hold to talk", {360, 80}, {-80, 0}, kit::TextRole::Title);
    platform::ui::Toggle* holdMode = kit.Switch("TalkModeSwitch", strip->entity(), {130, 70}, {180, 0});
    // Set before the handler is added, so this first value does not reach ToggleSpeechToTextMode.
    // Hold to talk is already the state the builders left.
    holdMode->SetIsOn(true);
    platform::Ref<ToggleSpeechToTextMode> switcher(mode);
    holdMode->onValueChanged.Add([switcher](bool hold) {
        if (ToggleSpeechToTextMode* live = switcher.Get()) {
            // The switch's value is passed straight on: true asks for holding, false for tapping.
            live->PushToTalk(hold);
        }
    });
}

// The talk buttons sit above the middle of the bottom edge when the phone stands upright (and while
// the rabbit is being named, with a ring around them), and near the right edge when it lies on its
// side.
PushToTalkMover* BuildTalkPlaces(const kit::Builder& kit, platform::Entity* controls,
                                 platform::Entity* buttons) {
    const glm::vec2 place{kTalkButtonSide, kTalkButtonSide};
    platform::Entity* portrait = kit.Element("PortraitParent", controls, place);
    PinTo(portrait, {0.5f, 0.0f}, {0, kTalkButtonRise});
    platform::Entity* landscape = kit.Element("LandscapeParent", controls, place);
    // The offset is negative because it runs leftwards from the right edge. With the centre 170 in
    // and half a width of 75, 95 units stay free beside the button.
    PinTo(landscape, {1.0f, 0.0f}, {-kTalkButtonInset, kTalkButtonRise});
    // The buttons start in the upright place, and the mover receives both places to choose
    // between.
    buttons->SetParent(portrait, false);
    auto* mover = controls->AddComponent<PushToTalkMover>();
    mover->PushToTalk = buttons->GetComponent<platform::ui::RectTransform>();
    mover->PortraitParent = portrait->GetComponent<platform::ui::RectTransform>();
    mover->LandscapeParent = landscape->GetComponent<platform::ui::RectTransform>();
    // 210 across, so it reaches 30 units past the talk button on each side. It hangs under the
    // group and so moves along with the buttons.
    mover->RecordNamingDialogRing =
        TalkRing(kit, "NamingRing", buttons, kTalkButtonSide + 60, kit::Style::Accent)->entity();
    // Found by name: BuildPushToTalk must have run already, and the name must stay the same as the
    // one given there.
    mover->RecordButtonCircle =
        buttons->FindChild("PushToTalkButton")->GetComponent<platform::ui::EllipseShape>();
    return mover;
}

// Builds the two ways of talking, then the component that switches between them, then the mover.
// The mover comes back with its RecordButtonContainer still unset, because the record button is
// built later by BuildPhoneControls.
PushToTalkMover* BuildTalkControls(const kit::Builder& kit, platform::Entity* screen) {
    platform::Entity* controls = CoveringElement(kit, "TalkControls", screen);
    // Held inactive until the components below have their fields, and switched on again as the
    // last step.
    controls->SetActive(false);
    platform::Entity* buttons = kit.Element("TalkButtons", controls, {kTalkButtonSide, kTalkButtonSide});
    platform::Entity* speech = platform::Entity::Create("SpeechToText", controls);
    PushToTalk* hold = BuildPushToTalk(kit, buttons, speech);
    ToggleToTalk* toggle = BuildToggleToTalk(kit, buttons, speech);
    auto* mode = speech->AddComponent<ToggleSpeechToTextMode>();
    mode->PushToTalkMode = hold;
    mode->ToggleToTalkMode = toggle;
    // The buttons are read back from the fields the two builders filled, so both builders have to
    // come first.
    mode->PushToTalkButton = hold->RecordingButton->entity();
    mode->ToggleToTalkButton = toggle->RecordingButton->entity();
    PushToTalkMover* mover = BuildTalkPlaces(kit, controls, buttons);
    BuildModeSwitch(kit, controls, mode);
    controls->SetActive(true);
    return mover;
}

// One of the banner's places: centred on the top edge, `drop` units below it (a negative drop is
// above the screen, out of sight).
platform::ui::RectTransform* BannerPlace(const kit::Builder& kit, const std::string& name,
                                         platform::Entity* parent, glm::vec2 size, float drop) {
    // The sign is turned here: a drop of 150 becomes an offset of -150 from the top edge, and a
    // drop of -150 becomes 150 above it.
    return PinTo(kit.Element(name, parent, size), {0.5f, 1.0f}, {0, -drop});
}

// The banner the hints and the speech problems show in: it comes down from the top edge, narrow and
// tall on an upright phone, wide on one lying on its side.
void BuildPhoneBanner(const kit::Builder& kit, platform::Entity* screen) {
    constexpr glm::vec2 kPortraitSize{540, 240};
    constexpr glm::vec2 kLandscapeSize{1100, 150};
    platform::Entity* container = CoveringElement(kit, "Banner", screen);
    container->SetActive(false);
    // Each drop is half the banner's height plus 30. On an upright phone 150 is 120 + 30, so the
    // banner shows from 30 to 270 below the edge, and at -150 its lower side is 30 above the
    // screen. On its side, 105 is 75 + 30.
    platform::ui::RectTransform* onPortrait =
        BannerPlace(kit, "BannerOnPortrait", container, kPortraitSize, 150);
    platform::ui::RectTransform* offPortrait =
        BannerPlace(kit, "BannerOffPortrait", container, kPortraitSize, -150);
    platform::ui::RectTransform* onLandscape =
        BannerPlace(kit, "BannerOnLandscape", container, kLandscapeSize, 105);
    platform::ui::RectTransform* offLandscape =
        BannerPlace(kit, "BannerOffLandscape", container, kLandscapeSize, -105);
    // Starts as a child of the place above the screen, so no empty banner shows before the first
    // message.
    auto* panel =
        kit.Panel("EphemeralDisplay", offPortrait->entity(), kPortraitSize, {0, 0}, kit::Tone::Backdrop);
    panel->entity()->AddComponent<platform::ui::CanvasGroup>();
    // Laid from its parent's left edge over the parent's width, and as high as the parent.
    platform::ui::RectTransform* panelRect = panel->GetRectTransform();
    panelRect->SetPivot({0.0f, 0.5f});
    panelRect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    // The anchors span the parent's height, so 0 there means exactly as high as the parent: 240 in
    // the upright places, 150 in the wide ones. Across, both anchors are at the left edge, so 540
    // is a plain width that does not follow the parent by itself.
    panelRect->SetSizeDelta({kPortraitSize.x, 0});
    auto* text =
        kit.Label("Text", panel->entity(), "", {0, 0}, {0, 0}, kit::TextRole::Body, kit::Tone::Backdrop);
    auto* textRect = text->GetRectTransform();
    textRect->Stretch();
    // The minimum corner moves in by positive amounts and the maximum corner by negative ones,
    // which leaves a margin all round, twice as wide at the sides as above and below.
    textRect->SetOffsetMin({kit::Style::SpacingSmall * 2, kit::Style::SpacingSmall});
    textRect->SetOffsetMax({-kit::Style::SpacingSmall * 2, -kit::Style::SpacingSmall});
    auto* banner = container->AddComponent<EphemeralMessageDisplay>();
    banner->Display = text;
    banner->NormalFontSize = kit.Size(kit::TextRole::Body);
    banner->LargeFontSize = kit.Size(kit::TextRole::Title);
    // This is the panel that travels between the places, not the covering element the component
    // sits on.
    banner->EphemeralDisplayContainer = panel->GetRectTransform();
    banner->OnScreenPortraitPosition = onPortrait;
    banner->OffScreenPortraitPosition = offPortrait;
    banner->OnScreenLandscapePosition = onLandscape;
    banner->OffScreenLandscapePosition = offLandscape;
    container->SetActive(true);
}

// The help switch in the top right corner; its hints show in the middle of the screen.
void BuildPhoneHelp(const kit::Builder& kit, platform::Entity* screen) {
    platform::ui::Image* corner = kit.Panel("HelpCorner", screen, {250, 100});
    // 250 wide with its centre 140 in, the corner panel stops 15 short of the right edge. It
    // starts 270 below the top, where the upright banner ends.
    PinTo(corner->entity(), {1.0f, 1.0f}, {-140, -320});
    kit.Label("HelpLabel", corner->entity(), "Help", {110, 80}, {-55, 0}, kit::TextRole::Title);
    // The switch takes its entity name from HideOnClickAnywhere, so the name is part of how the
    // two work together and not a free choice.
    platform::ui::Toggle* helpSwitch =
        kit.Switch(HideOnClickAnywhere::kKeepsOpenName, corner->entity(), {90, 70}, {65, 0});
    platform::ui::Image* dialog = kit.Panel("HelpDialog", screen, {520, 260});
    PinTo(dialog->entity(), {0.5f, 0.5f}, {0, 60});
    BuildHelpToggle(kit, helpSwitch, dialog->entity(), {500, 240});
}

// The record button in the lower left corner: a red dot on a white disc with a ring that fills as the
// thirty seconds of a recording pass; it records the phone's screen.
RecordVideoButton* BuildRecordButton(const kit::Builder& kit, platform::Entity* screen) {
    // The container is 150 across and the button 110, which leaves 20 units all round the button
    // for the countdown ring.
    platform::Entity* container =
        kit.Element("RecordButtonContainer", screen, {kTalkButtonSide, kTalkButtonSide});
    // Half the container's width plus 40 leaves a margin of 40 at the left edge. The height is the
    // talk button's, so the two stand level.
    PinTo(container, {0.0f, 0.0f}, {kTalkButtonSide * 0.5f + 40, kTalkButtonRise});
    platform::ui::Button* button = RoundIconButton(kit, "RecordVideoButton", container, kRecordButtonSide,
                                                   RecordDotIcon(), kit::Style::Warning);
    auto* countdown = kit.Element("Countdown", container, {kTalkButtonSide, kTalkButtonSide})
                          ->AddComponent<platform::ui::FillRing>();
    countdown->ringWidth = kTalkRingWidth;
    countdown->SetColor(kit::Style::Warning);
    // The ring's element covers the whole button, so it must not take the taps meant for it.
    countdown->SetRaycastTarget(false);
    countdown->SetFillPercent(0);
    // The ring's width was set as a plain field, so the shape is told here to draw itself again.
    countdown->SetVerticesDirty();
    // The word stands on a panel of its own, as the room behind it may be any colour.
    platform::ui::Image* tag = kit.Panel("RecordTag", container, {170, 64}, {0, kTalkButtonSide * 0.5f + 42});
    kit.Label("RecordLabel", tag->entity(), "Record", {160, 56}, {0, 0}, kit::TextRole::Body);
    auto* record = container->AddComponent<RecordVideoButton>();
    record->RecordingButtonContainer = container;
    record->countdown = countdown;
    // The component only announces start and end; these two handlers tie it to the recorder. The
    // recorder is asked for anew at each event, not kept.
    record->onRecoringStart.Add([] { platform::services::ScreenRecorder::Current().StartRecording(); });
    record->onRecordingEnd.Add([] { platform::services::ScreenRecorder::Current().StopRecording(); });
    button->onClick.Add(record, &RecordVideoButton::RecordButtonPressed);
    // The component sits on the container, so the entity the caller takes from it holds button,
    // ring and word together, and they step aside as one.
    return record;
}

// One of the play-mode panel's buttons, running `press` on the panel.
platform::Entity* PanelButton(const kit::Builder& kit, const std::string& name, platform::Entity* parent,
                              const std::string& words, float y, PlayModeSelectionDialog* panel,
                              void (PlayModeSelectionDialog::*press)()) {
    platform::ui::Button* button =
        kit.TextButton(name, parent, words, {420, 90}, {0, y}, kit::TextRole::Body);
    button->onClick.Add(panel, press);
    // The panel's fields for these buttons take entities, so the entity is returned and not the
    // button.
    return button->entity();
}

// The play-mode panel over a dimmed screen, and its icon in the upper left corner, which opens it.
void BuildPlayModeScreens(const kit::Builder& kit, platform::Entity* screen, PlayerFacade* facade) {
    platform::ui::Button* icon = RoundIconButton(kit, "PlayModeIndicator", screen, kRecordButtonSide,
                                                 PlayModeNeutralIcon(), kit::Style::ButtonText);
    // Uses the same left margin of 40 as the record button, and the same 320 below the top as the
    // help corner.
    PinTo(icon->entity(), {0.0f, 1.0f}, {kRecordButtonSide * 0.5f + 40, -320});
    auto* indicator = icon->entity()->AddComponent<PlayModeIndicator>();
    // Depends on the child name "Icon" that RoundIconButton gives its picture.
    indicator->PlayModeIndicatorImage =
        icon->entity()->FindChild("Icon")->GetComponent<platform::ui::Image>();
    indicator->PlayModeNeutralSprite = PlayModeNeutralIcon();
    indicator->PlayModeNeutralSelectedSprite = PlayModeNeutralSelectedIcon();
    indicator->PlayModeSinglePlayerSprite = PlayModeSinglePlayerIcon();
    indicator->PlayModeSinglePlayerSelectedSprite = PlayModeSinglePlayerSelectedIcon();

    platform::Entity* dialog = CoveringElement(kit, "PlayModeSelection", screen);
    // Left inactive when this function ends; a tap on the icon, wired at the end, switches it on.
    dialog->SetActive(false);
    auto* panel = dialog->AddComponent<PlayModeSelectionDialog>();
    // Built before the card, so the card lies over it. A tap beside the card lands here and runs
    // the same handler as the Cancel button.
    platform::Entity* scrim = CoveringElement(kit, "Scrim", dialog);
    scrim->AddComponent<platform::ui::Image>()->SetColor(kit::Style::Backdrop.WithAlpha(0.85f));
    auto* scrimButton = scrim->AddComponent<platform::ui::Button>();
    // Without a transition the dimming keeps its colour when it is pressed.
    scrimButton->SetTransition(platform::ui::Transition::None);
    scrimButton->onClick.Add(panel, &PlayModeSelectionDialog::ModeSelectionCancelButtonPressed);
    panel->ScrimCancelButton = scrimButton;
    platform::ui::Image* card = kit.Panel("Card", dialog, {520, 560});
    panel->CurrentModeIndicationText =
        kit.Label("Prompt", card->entity(), "", {480, 160}, {0, 180}, kit::TextRole::Body);
    // The two mode buttons stand at 50 and -70, each 90 high, which leaves 30 units between them
    // with the divider in the middle at -10.
    panel->SinglePlayerSelectionButton =
        PanelButton(kit, "SinglePlayerButton", card->entity(), "Single Player", 50, panel,
                    &PlayModeSelectionDialog::SinglePlayerSelectionButtonPressed);
    panel->SinglePlayerButtonDivider =
        kit.Panel("Divider", card->entity(), {420, 4}, {0, -10}, kit::Tone::Row);
    panel->MultiplayerSelectionButton =
        PanelButton(kit, "MultiplayerButton", card->entity(), "Multiplayer", -70, panel,
                    &PlayModeSelectionDialog::MultiplayerSelectionButtonPressed);
    panel->ModeSelectionCancelButton =
        PanelButton(kit, "CancelButton", card->entity(), "Cancel", -200, panel,
                    &PlayModeSelectionDialog::ModeSelectionCancelButtonPressed);
    // The facade is given the dialog's entity, whereas for the alert it is given the component.
    facade->PlayModeSelectionDialog = dialog;
    platform::Ref<platform::Entity> opened(dialog);
    icon->onClick.Add([opened] {
        if (platform::Entity* live = opened.Get()) {
            live->SetActive(true);
        }
    });
}

// The experience's alert in the middle of the screen: header, message and a row of two buttons.
AlertDialog* BuildPromptsDialog(const kit::Builder& kit, platform::Entity* screen) {
    platform::Entity* object = CoveringElement(kit, "PromptsDialog", screen);
    object->SetActive(false);
    auto* alert = object->AddComponent<AlertDialog>();
    platform::Entity* scrim = CoveringElement(kit, "Scrim", object);
    scrim->AddComponent<platform::ui::Image>()->SetColor(kit::Style::Backdrop.WithAlpha(0.85f));
    auto* scrimButton = scrim->AddComponent<platform::ui::Button>();
    scrimButton->SetTransition(platform::ui::Transition::None);
    // A tap beside the card has its own handler, so the alert can tell it from a press on either
    // button.
    scrimButton->onClick.Add(alert, &AlertDialog::ScrimCancelPressed);
    alert->CancelScrim = scrimButton;
    platform::Entity* card = kit.Panel("Card", object, {520, 460})->entity();
    // Header, message and both button labels start empty; the alert holds them so their words can
    // be set for each prompt.
    alert->HeaderText = kit.Label("Header", card, "", {480, 80}, {0, 170}, kit::TextRole::Title);
    alert->AlertText = kit.Label("Message", card, "", {480, 200}, {0, 30}, kit::TextRole::Body);
    platform::Entity* row = kit.Element("Buttons", card, {480, 90}, {0, -165});
    auto* flow = row->AddComponent<platform::ui::FlowLayoutGroup>();
    // The group places the buttons, which is why they are created at {0, 0}. Two at 220 and a gap
    // of 20 make 460, which fits the row's 480.
    flow->spacing = {20, 0};
    alert->ButtonContainer = row;
    alert->ButtonLayoutGroup = flow;
    const std::pair<const char*, int> buttons[] = {{"ButtonOne", 0}, {"ButtonTwo", 1}};
    for (const auto& [name, index] : buttons) {
        platform::ui::Button* button = kit.TextButton(name, row, "", {220, 90}, {0, 0}, kit::TextRole::Body);
        // Before C++20 a lambda could not capture a structured binding, so the index is copied
        // into an ordinary variable first.
        const int pressed = index;
        platform::Ref<AlertDialog> owner(alert);
        button->onClick.Add([owner, pressed] {
            if (AlertDialog* live = owner.Get()) {
                live->ButtonPressed(pressed);
            }
        });
        (index == 0 ? alert->ButtonOneText : alert->ButtonTwoText) = kit::Builder::LabelOf(*button);
    }
    return alert;
}

// The welcome card of a launch that skipped the title scene.
void BuildTitleCard(const kit::Builder& kit, platform::Entity* screen) {
    platform::Entity* object = CoveringElement(kit, "TitleCard", screen);
    object->SetActive(false);
    auto* card = object->AddComponent<MainSceneTitleCanvasController>();
    platform::Entity* backdrop = CoveringElement(kit, "Background", object);
    auto* background = backdrop->AddComponent<platform::ui::Image>();
    background->SetColor(kit::Style::Backdrop);
    // The backdrop is switched off by itself, so it stays hidden when the whole card is switched
    // on below. The controller holds its image.
    backdrop->SetActive(false);
    card->Background = background;
    platform::Entity* content = CoveringElement(kit, "Content", object);
    content->AddComponent<platform::ui::Image>()->SetColor(kit::Style::PanelBackground);
    card->ContentPanel = content->AddComponent<platform::ui::CanvasGroup>();
    kit.Label("GameName", content, "Murmelhop", {500, 110}, {0, 200}, kit::TextRole::Title,
              kit::Tone::Accent);
    card->WelcomeMessageDisplay =
        kit.Label("Welcome", content, "", {500, 100}, {0, 60}, kit::TextRole::Title);
    platform::ui::Button* start =
        kit.TextButton("StartButton", content, "", {380, 110}, {0, -140}, kit::TextRole::Title);
    // The button is made without words, and its label is handed to the controller to fill.
    card->StartButtonText = kit::Builder::LabelOf(*start);
    start->onClick.Add(card, &MainSceneTitleCanvasController::StartButtonPressed);
    // Active from here on, unlike the play-mode panel and the alert, which wait to be opened.
    object->SetActive(true);
}

// The cover the main scene opens under; it fades away by itself.
void BuildIntroOverlay(const kit::Builder& kit, platform::Entity* screen) {
    platform::Entity* object = CoveringElement(kit, "IntroOverlay", screen);
    object->AddComponent<platform::ui::Image>()->SetColor(kit::Style::Backdrop);
    object->AddComponent<platform::ui::CanvasGroup>();
    kit.Label("GameName", object, "Murmelhop", {500, 110}, {0, 0}, kit::TextRole::Title, kit::Tone::Backdrop);
    // Added last, so the image and the canvas group are already on the entity when the controller
    // starts. It needs no fields from here, so the overlay is not held inactive meanwhile.
    object->AddComponent<MainSceneIntroOverlayController>();
}

// A small flat disc that marks a spot on a surface.
platform::Entity* SolidMarker(const std::string& name, platform::Entity* parent) {
    platform::Entity* marker = platform::Entity::Create(name, parent);
    // A sphere pressed to a fifteenth of its width: 0.03 across and 0.002 thick.
    marker->SetLocalScale({0.03f, 0.002f, 0.03f});
    marker->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
    marker->AddComponent<platform::MeshRenderer>();
    return marker;
}

// The developers' tools, in the build but switched off: the material and mesh figures on a panel, the
// chatter loop, the tape measure with its reticle, and a navigation mesh kept around the eye.
void BuildDeveloperTools(const kit::Builder& kit, platform::Entity* screen) {
    platform::ui::Image* panel = kit.Panel("DeveloperTools", screen, {540, 300});
    // Switched off before the tools are added, so they are never on an active entity while being
    // set up.
    panel->entity()->SetActive(false);
    auto* material = panel->entity()->AddComponent<MaterialNameDebug>();
    material->Display =
        kit.Label("MaterialName", panel->entity(), "", {500, 60}, {0, 100}, kit::TextRole::Body);
    auto* metrics = panel->entity()->AddComponent<ARMeshMetricsUI>();
    metrics->Stats =
        kit.Label("MeshMetrics", panel->entity(), "", {500, 160}, {0, -40}, kit::TextRole::Small);
    panel->entity()->AddComponent<TestAudio>();
    // The tape measure works in the room and not on the canvas, so it has a root of its own and
    // must be switched off separately.
    platform::Entity* measuring = platform::Entity::Create("DeveloperMeasure");
    measuring->SetActive(false);
    auto* measure = measuring->AddComponent<Measure>();
    platform::Entity* reticle = SolidMarker("MeasureReticle", measuring);
    measure->Reticle = reticle;
    // The label sits on the developers' panel, so the panel and the measure both have to be active
    // for a distance to be seen.
    measure->DistanceLabel =
        kit.Label("MeasureDistance", panel->entity(), "", {500, 60}, {0, -120}, kit::TextRole::Body);
    platform::Entity* navigation = platform::Entity::Create("DeveloperNavMesh");
    navigation->SetActive(false);
    navigation->AddComponent<Brightwarp::Navigation::LocalNavMeshBuilder>();
    // Put on the same entity as the mesh builder and after it, so the builder is already there.
    navigation->AddComponent<BuildNavMeshAroundCamera>();
}

// The phone's screen: the talk controls, the help switch and the banner, the record button, the play
// mode, the alert, and the welcome card and cover over everything.
void BuildPhoneControls(PlayerFacade* facade) {
    // Everything below goes on this one canvas in build order, later pieces over earlier ones. The
    // intro overlay therefore has to stay last, with the title card under the cover.
    const PhoneScreen screen = BuildPhoneScreen("PhoneScreen");
    PushToTalkMover* mover = BuildTalkControls(screen.kit, screen.canvas);
    BuildPhoneHelp(screen.kit, screen.canvas);
    // The record button steps aside while the rabbit is being named.
    mover->RecordButtonContainer = BuildRecordButton(screen.kit, screen.canvas)->entity();
    BuildPlayModeScreens(screen.kit, screen.canvas, facade);
    BuildPhoneBanner(screen.kit, screen.canvas);
    facade->PromptsDialog = BuildPromptsDialog(screen.kit, screen.canvas);
    BuildTitleCard(screen.kit, screen.canvas);
    BuildDeveloperTools(screen.kit, screen.canvas);
    BuildIntroOverlay(screen.kit, screen.canvas);
}

PlayerFacade* BuildPetExperienceForPhone() {
    platform::Entity* experience = platform::Entity::Create("MurmelhopExperience");
    experience->AddComponent<Brightwarp::ARCloudFacade>();
    auto* facade = experience->AddComponent<PlayerFacade>();
    // Only the template's name is stored; no host is created here.
    facade->SinglePlayerPrefab = kPhoneHostTemplate;
    auto* reticle = platform::Entity::Create("FollowMe", experience)->AddComponent<FollowMeReticle>();
    facade->FollowMe = reticle;
    // The spawn point lies on the top of the phone floor, so the two positions have to be changed
    // together.
    experience->AddComponent<MurmelhopTesselController>()->spawnLocation = kPhoneRabbitSpawn;
    BuildPetSpeech(experience);
    // Returned with the play-mode panel and the alert still unset; BuildPhoneControls fills both.
    return facade;
}

}  // namespace

void BuildPetPhoneScene() {
    // The scene can be built more than once, and the check keeps the template from being
    // registered a second time.
    if (!platform::TemplateRegistry::Has(kPhoneHostTemplate)) {
        platform::TemplateRegistry::Register(kPhoneHostTemplate, BuildPhoneHost);
    }
    BuildTableSeat();
    BuildPhoneFloor();
    // The experience is built first because its facade is the argument the screen's builders need.
    BuildPhoneControls(BuildPetExperienceForPhone());
}

}  // namespace tessel::scenes

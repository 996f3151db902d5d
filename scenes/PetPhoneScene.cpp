#include "scenes/PetPhoneScene.h"

#include <memory>
#include <string>

#include "app/ui/Builder.h"
#include "navmesh/ChunkedNavmeshBuilder.h"
#include "navmesh/NavMeshSourceTag.h"
#include "navmesh/ar/ARCloudFacade.h"
#include "pet/entry/MurmelhopTesselController.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/entry/SPQuibblyPlayer.h"
#include "pet/speech/PushToTalk.h"
#include "pet/speech/TalkButtonPress.h"
#include "pet/speech/ToggleSpeechToTextMode.h"
#include "pet/speech/ToggleToTalk.h"
#include "pet/ui/FollowMeReticle.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Toggle.h"
#include "scenes/CameraRigBuilder.h"
#include "scenes/PetRabbitTemplates.h"
#include "scenes/PetTemplates.h"
#include "scenes/RecordIcons.h"

namespace tessel::scenes {
namespace {

constexpr const char* kPhoneHostTemplate = "MurmelhopPhonePlayer";
// The rabbit comes out on the floor a metre and a half ahead of the user.
const glm::vec3 kPhoneRabbitSpawn{0.0f, 0.0f, 1.5f};
const glm::vec3 kPhoneFloorCentre{0.0f, -0.05f, 2.0f};
const glm::vec3 kPhoneFloorSize{6.0f, 0.1f, 6.0f};
const kit::Builder kPhoneKit({0.001f, 1.0f});
constexpr int kTalkRingCount = 4;
constexpr float kTalkRingWidth = 12;

platform::Entity* BuildPhoneHost() {
    platform::Entity* object = platform::Entity::Create(kPhoneHostTemplate);
    auto* host = object->AddComponent<SPQuibblyPlayer>();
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
    floor->AddComponent<platform::BoxCollider>(glm::vec3(1.0f));
    floor->AddComponent<Brightwarp::Navigation::NavMeshSourceTag>();
    platform::Entity::Create("NavMeshBuilder")->AddComponent<Brightwarp::ChunkedNavmeshBuilder>();
}

// The hold-to-talk button with the rings that pulse in around it.
PushToTalk* BuildPushToTalk(platform::Entity* canvas, platform::Entity* controls) {
    platform::ui::Button* button =
        kPhoneKit.IconButton("PushToTalkButton", canvas, MicrophoneIcon(), {140, 140}, {0, -120});
    for (int i = 0; i < kTalkRingCount; ++i) {
        auto* ring = kPhoneKit.Element("Ring" + std::to_string(i), button->entity(), {140, 140})
                         ->AddComponent<platform::ui::EllipseShape>();
        ring->ring = true;
        ring->ringWidth = kTalkRingWidth;
        ring->RebuildMesh();
        ring->SetRaycastTarget(false);
        ring->SetColor(kit::Style::Accent.WithAlpha(0.4f));
    }
    auto* talk = controls->AddComponent<PushToTalk>();
    talk->RecordingButton = button;
    talk->SubstitutionStrings = SpeechToTextListener::ShippedSubstitutions();
    for (platform::ui::EllipseShape* ring :
         button->entity()->GetComponentsInChildren<platform::ui::EllipseShape>(true)) {
        if (ring->entity()->Name().rfind("Ring", 0) == 0) {
            talk->AnimatedRings.emplace_back(ring);
        }
    }
    talk->RingColors = {kit::Style::Accent.WithAlpha(0.4f), kit::Style::Fill.WithAlpha(0.4f)};
    auto* press = button->entity()->AddComponent<TalkButtonPress>();
    platform::Ref<PushToTalk> owner(talk);
    press->OnPressed.Add([owner] {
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

ToggleToTalk* BuildToggleToTalk(platform::Entity* canvas, platform::Entity* controls) {
    platform::ui::Button* button =
        kPhoneKit.TextButton("ToggleToTalkButton", canvas, "Talk", {220, 100}, {0, -120});
    auto* toggle = controls->AddComponent<ToggleToTalk>();
    toggle->RecordingButton = button;
    toggle->SubstitutionStrings = SpeechToTextListener::ShippedSubstitutions();
    platform::Ref<ToggleToTalk> owner(toggle);
    button->onClick.Add([owner] {
        if (ToggleToTalk* live = owner.Get()) {
            live->RecordButtonPressed();
        }
    });
    toggle->SetEnabled(false);
    button->entity()->SetActive(false);
    return toggle;
}

void BuildTalkControls() {
    platform::Entity* canvas =
        kPhoneKit.WorldCanvas("TalkControls", nullptr, {600, 420}, glm::vec3(0.0f, 1.3f, 1.0f), true);
    platform::Entity* controls = platform::Entity::Create("SpeechToText", canvas);
    controls->SetActive(false);
    PushToTalk* hold = BuildPushToTalk(canvas, controls);
    ToggleToTalk* toggle = BuildToggleToTalk(canvas, controls);
    auto* mode = controls->AddComponent<ToggleSpeechToTextMode>();
    mode->PushToTalkMode = hold;
    mode->ToggleToTalkMode = toggle;
    mode->PushToTalkButton = hold->RecordingButton->entity();
    mode->ToggleToTalkButton = toggle->RecordingButton->entity();
    // The words stand on a panel of their own, as the room behind them may be any colour.
    kPhoneKit.Panel("ModePanel", canvas, {600, 100}, {0, 60});
    kPhoneKit.Label("ModeLabel", canvas, "Hold to talk", {380, 80}, {-100, 60}, kit::TextRole::Title);
    platform::ui::Toggle* holdMode = kPhoneKit.Switch("TalkModeSwitch", canvas, {120, 60}, {160, 60});
    holdMode->SetIsOn(true);
    platform::Ref<ToggleSpeechToTextMode> switcher(mode);
    holdMode->onValueChanged.Add([switcher](bool hold) {
        if (ToggleSpeechToTextMode* live = switcher.Get()) {
            live->PushToTalk(hold);
        }
    });
    controls->SetActive(true);
}

void BuildPetExperienceForPhone() {
    platform::Entity* experience = platform::Entity::Create("MurmelhopExperience");
    experience->AddComponent<Brightwarp::ARCloudFacade>();
    auto* facade = experience->AddComponent<PlayerFacade>();
    facade->SinglePlayerPrefab = kPhoneHostTemplate;
    auto* reticle = platform::Entity::Create("FollowMe", experience)->AddComponent<FollowMeReticle>();
    facade->FollowMe = reticle;
    experience->AddComponent<MurmelhopTesselController>()->spawnLocation = kPhoneRabbitSpawn;
    BuildPetSpeech(experience);
}

}  // namespace

void BuildPetPhoneScene() {
    if (!platform::TemplateRegistry::Has(kPhoneHostTemplate)) {
        platform::TemplateRegistry::Register(kPhoneHostTemplate, BuildPhoneHost);
    }
    BuildTableSeat();
    BuildPhoneFloor();
    BuildPetExperienceForPhone();
    BuildTalkControls();
}

}  // namespace tessel::scenes

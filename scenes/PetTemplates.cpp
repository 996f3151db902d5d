#include "scenes/PetTemplates.h"

#include <array>

#include "app/AppConfig.h"
#include "app/ui/Builder.h"
#include "navmesh/ar/ARCloudFacade.h"
#include "navmesh/ui/NavMeshWireframeVisualizer.h"
#include "pet/entry/MurmelhopTags.h"
#include "pet/entry/MurmelhopTesselController.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/entry/RabbitInstantiator.h"
#include "pet/entry/TesselSPQuibblyPlayer.h"
#include "pet/objects/LaunchDressupButton.h"
#include "pet/objects/LaunchObject.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/speech/EphemeralMessageDisplay.h"
#include "pet/speech/EphemeralReminderManager.h"
#include "pet/speech/NamerSpeechProcessor.h"
#include "pet/speech/PlayerSpeechProcessor.h"
#include "pet/speech/PlaytimeSpeechInterpreter.h"
#include "pet/speech/RabbitCommandList.h"
#include "pet/speech/SpeechController.h"
#include "pet/speech/UiButtonCommand.h"
#include "pet/tools/LiteNetLibAutoNetworkManager.h"
#include "pet/ui/AppearanceChangeTimer.h"
#include "pet/ui/FollowMeReticle.h"
#include "pet/ui/HelpContentResizer.h"
#include "pet/ui/HelpToggleButtonController.h"
#include "pet/ui/HideDropdownButton.h"
#include "pet/ui/HideOnClickAnywhere.h"
#include "pet/ui/HideUI.h"
#include "pet/ui/MainUiController.h"
#include "pet/ui/SeeAllButton.h"
#include "pet/ui/ThrowableObjectButton.h"
#include "pet/ui/VolumeController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/relay/NetworkView.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/speech/CloudSpeechClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rooms/experiences/TesselThirdPartyExperience.h"
#include "scenes/NavMeshDebugTemplates.h"
#include "scenes/PetDressupTemplates.h"
#include "scenes/PetRabbitTemplates.h"
#include "scenes/RecordIcons.h"
#include "toolkit/audio/AudioClipCategory.h"
#include "toolkit/audio/AudioPlayerTemplates.h"
#include "toolkit/audio/KFAudio.h"
#include "toolkit/audio/SingleAudioClip.h"
#include "toolkit/pooling/KFObjectPooler.h"

namespace tessel::scenes {
namespace {

// On the floor in front of the experience table's seats, where the user sits during the pet.
const glm::vec3 kRabbitSpawn{8.0f, 0.0f, 2.2f};

ThirdPartyExperienceData PetData() {
    ThirdPartyExperienceData data;
    data.PrefabReference = kPetRootTemplate;
    data.ExperienceType = ThirdPartyExperienceType::Tabletop;
    // The VR player knows the pet by this name.
    data.ExperienceName = "Murmelhop";
    data.ExperienceDescription = "A pet rabbit of your own that listens when you talk to it.";
    data.PlatformFlags = PlatformFlags::MultiplayerSupported;
    data.MinimumPlayers = 1;
    data.MaximumPlayers = 4;
    return data;
}

platform::Entity* BuildPetRoot() {
    platform::Entity* root = platform::Entity::Create(kPetRootTemplate);
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<TesselThirdPartyExperience>()->m_Data = PetData();
    root->AddComponent<RabbitInstantiator>()->m_MurmelhopPrefab = kPetExperienceTemplate;
    return root;
}

// The experience's main panel: a small world-space card with its title and a hint, kept at the
// controller's distance ahead of the user.
struct ThrowButton {
    const char* name;
    const char* words;
    ObjectType kind;
    void (PlayerFacade::*queue)();
};
const ThrowButton kThrowButtons[] = {
    {"CarrotButton", "Carrot", ObjectType::Carrot, &PlayerFacade::LaunchFood},
    {"MagicFoodButton", "Magic food", ObjectType::MagicFood, &PlayerFacade::LaunchMagicFood},
    {"ToyButton", "Toy", ObjectType::FetchToy, &PlayerFacade::LaunchStick}};

// A throw button: its words, and a small square at its left that is dark while its kind can be put
// into the launch pad and light while it waits there or is still in the room.
void BuildThrowButton(const kit::Builder& kit, platform::Entity* container, PlayerFacade* facade,
                      const ThrowButton& throwButton, glm::vec2 position) {
    // Tall enough for two lines of words, so that a longer name wraps inside its button.
    constexpr glm::vec2 kButtonSize{190, 100};
    platform::ui::Button* button =
        kit.TextButton(throwButton.name, container, throwButton.words, kButtonSize, position);
    auto* controller = button->entity()->AddComponent<ThrowableObjectButton>();
    controller->ButtonType = throwButton.kind;
    controller->IconImage = kit.Panel("Icon", button->entity(), {16, 16}, {-82, 0}, kit::Tone::Button);
    platform::Ref<PlayerFacade> owner(facade);
    auto queue = throwButton.queue;
    button->onClick.Add([owner, queue] {
        if (PlayerFacade* live = owner.Get()) {
            (live->*queue)();
        }
    });
}

// Puts up the stand on which the user dresses the rabbit up.
void BuildDressupButton(const kit::Builder& kit, platform::Entity* container) {
    platform::ui::Button* button =
        kit.TextButton("DressupButton", container, "Dress up", {190, 70}, {205, 25});
    platform::Ref<LaunchDressupButton> launcher(button->entity()->AddComponent<LaunchDressupButton>());
    button->onClick.Add([launcher] {
        if (LaunchDressupButton* live = launcher.Get()) {
            live->LaunchDressup();
        }
    });
}

// What the user clicks to throw: a ball beside the panel that lights up while pointed at.
void BuildLaunchObject(platform::Entity* panel) {
    platform::Entity* ball = platform::Entity::Create("LaunchObject", panel);
    ball->SetLocalPosition({0.39f, -0.11f, 0.0f});
    ball->SetLocalScale(glm::vec3(0.1f));
    ball->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
    auto* renderer = ball->AddComponent<platform::MeshRenderer>();
    auto material = std::make_shared<platform::Material>();
    material->name = "LaunchBall";
    material->SetColor(kit::Style::Accent);
    renderer->SetSharedMaterial(material);
    ball->AddComponent<platform::SphereCollider>(0.5f);
    auto* launch = ball->AddComponent<LaunchObject>();
    launch->objectMaterial = renderer;
    launch->highlightColor = kit::Style::ButtonHighlighted;
}

// Talking to the rabbit: a card below the main one with the record button (its picture and words),
// the line that shows what was heard, and the voice meter that shows while recording. The cloud
// recogniser beside the controller takes its settings from the configuration.
void BuildRecordControls(const kit::Builder& kit, platform::Entity* panel) {
    platform::Entity* canvas =
        kit.WorldCanvas("RecordControls", panel, {620, 160}, glm::vec3(0.0f, -0.255f, 0.0f), true);
    canvas->AddComponent<platform::ui::Image>()->SetColor(kit::Style::PanelBackground);
    auto* recognizer = canvas->AddComponent<platform::CloudSpeechClient>();
    const AppConfig& config = AppConfig::Current();
    recognizer->serviceAddress = config.GetString("speech.serviceAddress");
    recognizer->serviceKey = config.GetString("speech.serviceKey");
    recognizer->languageCode = config.GetString("speech.languageCode", "en-US");
    auto* controller = canvas->AddComponent<SpeechController>();
    platform::ui::Button* button =
        kit.TextButton("RecordButton", canvas, SpeechController::kStartLabel, {220, 90}, {-180, 10});
    platform::ui::Text* label = kit::Builder::LabelOf(*button);
    label->GetRectTransform()->SetAnchoredPosition({30, 0});
    auto* icon =
        kit.Element("RecordIcon", button->entity(), {60, 60}, {-70, 0})->AddComponent<platform::ui::Image>();
    icon->SetSprite(MicrophoneIcon());
    icon->SetColor(kit::Style::ButtonText);
    icon->SetRaycastTarget(false);
    platform::ui::Text* log =
        kit.Label("LogText", canvas, "", {360, 80}, {110, 25}, kit::TextRole::Body, kit::Tone::Panel);
    platform::ui::Slider* meter = kit.ValueBar("VoiceMeter", canvas, {360, 24}, {110, -45});
    meter->SetMinValue(0.0f);
    meter->SetMaxValue(100.0f);
    meter->entity()->SetActive(false);
    controller->RecordButton = button;
    controller->buttonLabel = label;
    controller->buttonIcon = icon;
    controller->LogText = log;
    controller->Slider = meter;
    controller->micIcon = MicrophoneIcon();
    controller->stopIcon = StopRecordingIcon();
    controller->computingIcon = ThinkingIcon();
}

// What the see-all list offers: the words on its buttons and what each says to the rabbit.
struct SpokenCommand {
    const char* words;
    const char* spoken;
};
const SpokenCommand kSeeAllCommands[] = {
    {"Hop", "hop"},     {"Come here", "come"}, {"Hide", "hide"},           {"Run around", "zoom"},
    {"Sleep", "sleep"}, {"Dig", "dig"},        {"Play dead", "play dead"}, {"Follow me", "follow"}};

// "See all" on the settings card opens a list of the rabbit's commands below the card: a press on
// one says it for the user and closes the list, and so does a press anywhere else (the help switch
// keeps it open).
void BuildSeeAllDropdown(const kit::Builder& kit, platform::Entity* panel, platform::Entity* card) {
    platform::ui::Button* open =
        kit.TextButton("SeeAllButton", card, "See all commands", {420, 70}, {0, -40});
    auto* seeAll = open->entity()->AddComponent<SeeAllButton>();
    platform::Entity* dropdown =
        kit.WorldCanvas("CommandsDropdown", panel, {620, 210}, glm::vec3(0.0f, -0.63f, 0.0f), true);
    dropdown->AddComponent<platform::ui::Image>()->SetColor(kit::Style::PanelBackground);
    auto* anywhere = dropdown->AddComponent<HideOnClickAnywhere>();
    anywhere->target = dropdown;
    anywhere->seeAllButton = open->entity();
    auto* closer = dropdown->AddComponent<HideDropdownButton>();
    closer->seeAllButton = open->entity();
    closer->dropdown = dropdown;
    auto* commands = dropdown->AddComponent<UiButtonCommand>();
    platform::Ref<HideDropdownButton> closerRef(closer);
    platform::Ref<UiButtonCommand> commandsRef(commands);
    constexpr int kColumns = 4;
    for (size_t i = 0; i < std::size(kSeeAllCommands); ++i) {
        const auto column = static_cast<float>(i % kColumns);
        const float row = i < kColumns ? 50.0f : -50.0f;
        platform::ui::Button* button =
            kit.TextButton(std::string("Say") + kSeeAllCommands[i].words, dropdown, kSeeAllCommands[i].words,
                           {145, 90}, {-228.0f + 152.0f * column, row});
        std::string spoken = kSeeAllCommands[i].spoken;
        button->onClick.Add([commandsRef, closerRef, spoken] {
            if (UiButtonCommand* live = commandsRef.Get()) {
                live->ExecuteCommand(spoken);
            }
            if (HideDropdownButton* live = closerRef.Get()) {
                live->ToggleVisibility();
            }
        });
    }
    dropdown->SetActive(false);
    seeAll->target = dropdown;
    platform::Ref<SeeAllButton> seeAllRef(seeAll);
    open->onClick.Add([seeAllRef] {
        if (SeeAllButton* live = seeAllRef.Get()) {
            live->ToggleVisibility();
        }
    });
}

// The sound switch and the help switch on a card below the talking card. The help dialog shows the
// panel's two hint pages above the main panel while its switch is on.
void BuildSettingsCard(const kit::Builder& kit, platform::Entity* panel) {
    platform::Entity* canvas =
        kit.WorldCanvas("SettingsCard", panel, {620, 170}, glm::vec3(0.0f, -0.43f, 0.0f), true);
    canvas->AddComponent<platform::ui::Image>()->SetColor(kit::Style::PanelBackground);
    constexpr float kSwitchRow = 40.0f;
    kit.Label("MuteLabel", canvas, "Sound off", {170, 70}, {-205, kSwitchRow}, kit::TextRole::Label);
    platform::ui::Toggle* mute = kit.Switch("MuteSwitch", canvas, {70, 70}, {-75, kSwitchRow});
    auto* volume = mute->entity()->AddComponent<VolumeController>();
    volume->MuteToggle = mute;
    platform::Ref<VolumeController> volumeRef(volume);
    mute->onValueChanged.Add([volumeRef](bool on) {
        if (VolumeController* live = volumeRef.Get()) {
            live->MuteSound(on);
        }
    });
    kit.Label("HelpLabel", canvas, "Help", {170, 70}, {95, kSwitchRow}, kit::TextRole::Label);
    platform::ui::Toggle* helpSwitch =
        kit.Switch(HideOnClickAnywhere::kKeepsOpenName, canvas, {70, 70}, {225, kSwitchRow});
    platform::Entity* dialog =
        kit.WorldCanvas("HelpDialog", panel, {620, 210}, glm::vec3(0.0f, 0.485f, 0.0f), true);
    dialog->AddComponent<platform::ui::Image>()->SetColor(kit::Style::PanelBackground);
    BuildHelpToggle(kit, helpSwitch, dialog, {600, 190});
    BuildSeeAllDropdown(kit, panel, canvas);
}

// The banner the experience's hints and reminders show in: it comes down onto the top edge of the
// main panel and goes back up out of sight. A headset's view is always wider than high, so the
// portrait places are the landscape ones.
void BuildMessageBanner(const kit::Builder& kit, platform::Entity* container) {
    // Room for three lines in the large type of a reminder.
    constexpr glm::vec2 kBannerSize{620, 200};
    platform::Entity* onScreen = kit.Element("BannerOnScreen", container, kBannerSize, {0, 270});
    platform::Entity* offScreen = kit.Element("BannerOffScreen", container, kBannerSize, {0, 390});
    auto* panel = kit.Panel("EphemeralDisplay", offScreen, kBannerSize, {0, 0}, kit::Tone::Backdrop);
    panel->entity()->AddComponent<platform::ui::CanvasGroup>();
    // It is laid from its parent's left edge over the parent's width and slid to its target there.
    panel->entity()->GetComponent<platform::ui::RectTransform>()->SetPivot({0.0f, 0.5f});
    auto* text =
        kit.Label("Text", panel->entity(), "", {590, 190}, {0, 0}, kit::TextRole::Body, kit::Tone::Backdrop);
    auto* banner = container->AddComponent<EphemeralMessageDisplay>();
    banner->Display = text;
    // A reminder's large type is the body size, so that three lines of it fit; the hints are a step
    // smaller and still well above the smallest size the kit allows.
    banner->NormalFontSize = kit.Size(kit::TextRole::Label);
    banner->LargeFontSize = kit.Size(kit::TextRole::Body);
    banner->EphemeralDisplayContainer = panel->entity()->GetComponent<platform::ui::RectTransform>();
    auto* onRect = onScreen->GetComponent<platform::ui::RectTransform>();
    auto* offRect = offScreen->GetComponent<platform::ui::RectTransform>();
    banner->OnScreenLandscapePosition = banner->OnScreenPortraitPosition = onRect;
    banner->OffScreenLandscapePosition = banner->OffScreenPortraitPosition = offRect;
}

void BuildMainPanel(platform::Entity* parent, PlayerFacade* facade) {
    platform::Entity* panel = platform::Entity::Create("MurmelhopMainUi", parent);
    auto* controller = panel->AddComponent<MainUiController>();
    const kit::Builder kit({0.001f, controller->dist});
    constexpr glm::vec2 kSize{620, 330};
    // The main card and the cards around it, put away together while a video plays or the rabbit is
    // dressed up.
    platform::Entity* cards = platform::Entity::Create("MainUiCards", panel);
    platform::Entity* container = kit.WorldCanvas("MainUiContainer", cards, kSize, glm::vec3(0), true);
    container->AddComponent<platform::ui::Image>()->SetColor(kit::Style::PanelBackground);
    kit.Label("Title", container, "Murmelhop", {460, 80}, {-30, 115}, kit::TextRole::Title);
    kit.Label("Hint", container, "Talk to your rabbit", {360, 110}, {-110, 20}, kit::TextRole::Body,
              kit::Tone::Caption);
    BuildDressupButton(kit, container);
    // The ring that empties while the rabbit wears a temporary look.
    auto* ringImage = kit.Panel("TempLookRing", container, {60, 60}, {250, 115}, kit::Tone::Button);
    ringImage->SetType(platform::ui::Image::Type::Filled);
    ringImage->SetFillMethod(platform::ui::Image::FillMethod::Radial360);
    ringImage->entity()->AddComponent<AppearanceChangeTimer>()->myImage = ringImage;
    for (size_t i = 0; i < std::size(kThrowButtons); ++i) {
        BuildThrowButton(kit, container, facade, kThrowButtons[i],
                         {-205.0f + 205.0f * static_cast<float>(i), -110});
    }
    BuildMessageBanner(kit, container);
    // The whole interface, every card, which the screenshots leave out of their picture.
    auto* hider = panel->AddComponent<HideUI>();
    hider->UICanvasGroup = cards->AddComponent<platform::ui::CanvasGroup>();
    BuildLaunchObject(panel);
    // The launch pad: where the waiting object shows and a throw starts, below the panel's left end.
    platform::Entity* spawn = platform::Entity::Create("ThrowableSpawnPoint", panel);
    spawn->SetTag(MurmelhopTags::THROWABLE_SPAWN);
    spawn->SetLocalPosition({-0.39f, -0.11f, 0.0f});
    controller->mainUiContainer = cards;
    BuildRecordControls(kit, cards);
    BuildSettingsCard(kit, cards);
}

// The marker the rabbit walks after when told to follow: a flat disc on the floor ahead of the user.
FollowMeReticle* BuildFollowReticle(platform::Entity* parent) {
    auto* reticle = platform::Entity::Create("FollowMe", parent)->AddComponent<FollowMeReticle>();
    platform::Entity* marker = platform::Entity::Create("FollowMeMarker", reticle->entity());
    marker->SetLocalScale({0.2f, 0.005f, 0.2f});
    marker->AddComponent<platform::MeshFilter>(platform::Mesh::CreateSphere());
    marker->AddComponent<platform::MeshRenderer>();
    marker->SetActive(false);
    reticle->ReticleObject = marker;
    return reticle;
}

// The voice commands are read from the shipped list.
platform::Entity* BuildSpeechProcessor(platform::Entity* parent) {
    platform::Entity* speech = platform::Entity::Create("PlayerSpeechProcessor", parent);
    speech->AddComponent<PlayerSpeechProcessor>();
    auto* playtime = platform::Entity::Create("Playtime", speech)->AddComponent<PlaytimeSpeechInterpreter>();
    playtime->WordPrefab = kPetWordTemplate;
    RabbitCommandList list = RabbitCommandList::Shipped();
    for (const std::string& error : list.errors) {
        platform::Log::Error("Voice commands: " + error);
    }
    playtime->RabbitCommands = std::move(list.commands);
    platform::Entity::Create("Naming", speech)->AddComponent<NamerSpeechProcessor>()->associatedState =
        SpeechProcessorState::Naming;
    return speech;
}

constexpr const char* kPetSimplePlayerTemplate = "MurmelhopSimpleAudioPlayer";
constexpr const char* kPetCrossFadePlayerTemplate = "MurmelhopCrossFadeAudioPlayer";

// The pet's sounds: an audio manager whose rabbit category holds the chatter and the magic food's
// change (our own small synthesised clips), with the pool its players come from.
void BuildPetSounds(platform::Entity* parent) {
    platform::Entity* pooler = platform::Entity::Create("PetAudioPool", parent);
    pooler->SetTag(Kettleforge::Pooling::KFObjectPooler::Tag);
    pooler->AddComponent<Kettleforge::Pooling::KFObjectPooler>();
    platform::Entity* object = platform::Entity::Create("PetAudio", parent);
    object->SetTag(Kettleforge::Audio::KFAudio::Tag);
    auto* audio = object->AddComponent<Kettleforge::Audio::KFAudio>();
    audio->SimpleAudioPlayerPoolTemplate = kPetSimplePlayerTemplate;
    audio->CrossFadeAudioPlayerPoolTemplate = kPetCrossFadePlayerTemplate;
    // The providers go in before the category wakes.
    platform::Entity* rabbit = platform::Entity::Create("Rabbit", object);
    rabbit->SetActive(false);
    rabbit->AddComponent<Kettleforge::Audio::AudioClipCategory>()->CategoryKey = "Rabbit";
    for (const char* key : {QuibblyRabbit::kQuorvelSounds, QuibblyRabbit::kSkinChangeSound}) {
        auto* clip =
            platform::Entity::Create(key, rabbit)->AddComponent<Kettleforge::Audio::SingleAudioClip>();
        clip->Clip = platform::AudioClip::Load(std::string("Sounds/Pet/") + key);
    }
    rabbit->SetActive(true);
}

// The one-off reminders the banner shows. The headset has no video recorder, so its reminders leave
// out the one that asks for a video.
void BuildReminders(platform::Entity* parent) {
    std::vector<std::string> errors;
    std::vector<ReminderSettings> reminders = ReminderSettings::Shipped(errors);
    for (const std::string& error : errors) {
        platform::Log::Error("Reminders: " + error);
    }
    std::erase_if(reminders, [](const ReminderSettings& reminder) {
        return reminder.Id == ReminderType::VideoReminder;
    });
    auto* manager = platform::Entity::Create("EphemeralReminderManager", parent)
                        ->AddComponent<EphemeralReminderManager>();
    manager->Reminders = std::move(reminders);
}

platform::Entity* BuildPetExperience() {
    platform::Entity* experience = platform::Entity::Create(kPetExperienceTemplate);
    experience->AddComponent<platform::relay::NetworkView>();
    // The facade finds the AR-cloud facade on its own object.
    experience->AddComponent<Brightwarp::ARCloudFacade>();
    auto* facade = experience->AddComponent<PlayerFacade>();
    facade->SinglePlayerPrefab = kPetSinglePlayerTemplate;
    facade->NetworkManagerPrefab = kPetNetworkManagerTemplate;
    facade->FollowMe = BuildFollowReticle(experience);
    facade->NavMeshVisualizer = BuildNavMeshWireframe(experience);
    experience->AddComponent<MurmelhopTesselController>()->spawnLocation = kRabbitSpawn;
    BuildPetPanels(experience, facade);
    BuildPetSounds(experience);
    BuildPetSpeech(experience);
    return experience;
}

// The room's host makes every object over the relay service, so everyone sees the user's rabbit.
platform::Entity* BuildSinglePlayer() {
    platform::Entity* object = platform::Entity::Create(kPetSinglePlayerTemplate);
    auto* host = object->AddComponent<TesselSPQuibblyPlayer>();
    host->SpawnableObjects = {
        {ObjectType::Rabbit, kPetRabbitTemplate},       {ObjectType::Hole, kPetHoleTemplate},
        {ObjectType::Carrot, kPetCarrotTemplate},       {ObjectType::FetchToy, kPetFetchToyTemplate},
        {ObjectType::MagicFood, kPetMagicFoodTemplate}, {ObjectType::DressupStand, kPetDressupStandTemplate}};
    host->LaunchableObjects = {{ObjectType::Carrot, kPetCarrotPreviewTemplate},
                               {ObjectType::FetchToy, kPetFetchToyPreviewTemplate},
                               {ObjectType::MagicFood, kPetMagicFoodPreviewTemplate}};
    return object;
}

platform::Entity* BuildNetworkManager() {
    platform::Entity* manager = platform::Entity::Create(kPetNetworkManagerTemplate);
    manager->AddComponent<LiteNetLibAutoNetworkManager>();
    return manager;
}

}  // namespace

HelpToggleButtonController* BuildHelpToggle(const kit::Builder& kit, platform::ui::Toggle* helpSwitch,
                                            platform::Entity* dialog, glm::vec2 pageSize) {
    auto* help = helpSwitch->entity()->AddComponent<HelpToggleButtonController>();
    help->IconContainerTransform =
        helpSwitch->entity()->FindChild("Box")->GetComponent<platform::ui::RectTransform>();
    platform::Entity* viewport = kit.Element("HelpPages", dialog, pageSize);
    // The pages beside the one shown stay inside the card.
    viewport->AddComponent<platform::ui::RectClip>();
    platform::Entity* content = kit.Element("Content", viewport, pageSize);
    // Each page lays its hints out side by side; a page with one hint centres it.
    const std::array<const char*, 2> pages[] = {
        {"Press Start, then say its name.", "Then say \"hop\" or \"come\"."},
        {"Press \"Dress up\" to choose a new look and hat.", ""}};
    for (size_t page = 0; page < std::size(pages); ++page) {
        platform::Entity* cells =
            kit.Element("Page", content, pageSize, {pageSize.x * static_cast<float>(page), 0});
        auto* grid = cells->AddComponent<platform::ui::GridLayoutGroup>();
        grid->spacing = {10, 0};
        grid->padding = {5, 5, 5, 5};
        cells->SetActive(false);
        auto* resizer = cells->AddComponent<HelpContentResizer>();
        resizer->ContainerGridLayout = grid;
        resizer->ContainerRectTransform = cells->GetComponent<platform::ui::RectTransform>();
        for (const char* hint : pages[page]) {
            resizer->TextFlows.push_back(
                kit.Label("Hint", cells, hint, pageSize - glm::vec2(20, 10), {0, 0}, kit::TextRole::Body));
        }
        cells->SetActive(true);
    }
    auto* pager = viewport->AddComponent<platform::ui::PageScrollView>();
    pager->SetContent(content->GetComponent<platform::ui::RectTransform>());
    pager->SetViewport(viewport->GetComponent<platform::ui::RectTransform>());
    dialog->SetActive(false);
    help->HelpDialog = dialog;
    help->HelpPager = pager;
    platform::Ref<HelpToggleButtonController> helpRef(help);
    platform::Ref<platform::ui::Toggle> switchRef(helpSwitch);
    helpSwitch->onValueChanged.Add([helpRef, switchRef](bool) {
        if (HelpToggleButtonController* live = helpRef.Get()) {
            live->ToggleValueChanged(switchRef.Get());
        }
    });
    return help;
}

void RegisterPetTemplates() {
    for (const char* layer : {"AR Mesh", "Poly", "Magnet", kPetWordLayer}) {
        platform::LayerMask::NamedLayer(layer);
    }
    // One experience and one rabbit experience per person.
    platform::TemplateRegistry::Register(kPetRootTemplate, BuildPetRoot, 1);
    platform::TemplateRegistry::Register(kPetExperienceTemplate, BuildPetExperience, 1);
    platform::TemplateRegistry::Register(kPetSinglePlayerTemplate, BuildSinglePlayer);
    platform::TemplateRegistry::Register(kPetNetworkManagerTemplate, BuildNetworkManager);
    Kettleforge::Audio::RegisterAudioPlayerTemplates(kPetSimplePlayerTemplate, kPetCrossFadePlayerTemplate);
    RegisterPetRabbitTemplates();
    RegisterPetDressupTemplates();
}

void BuildPetPanels(platform::Entity* parent, PlayerFacade* facade) {
    BuildMainPanel(parent, facade);
    BuildReminders(parent);
}

platform::Entity* BuildPetSpeech(platform::Entity* parent) {
    return BuildSpeechProcessor(parent);
}

platform::Entity* BuildOfferedPet() {
    platform::Entity* root = BuildPetRoot();
    root->SetActive(false);
    return root;
}

}  // namespace tessel::scenes

/*
 * Builds the pet's lean test templates and a home scene that offers them, then drives the
 * experience on each simulated device. The constructor registers the templates, marks every device
 * as an editor, loads the homes and waits for the relay to count everybody. After that, Start and
 * Exit go through the experience controller of one person, and the lookups read that person's
 * world. World access is wrapped in people.Run, which makes that person's device the current one.
 */
#include "pet/testing/PetRoom.h"

#include <mutex>

#include "pet/entry/MurmelhopTesselController.h"
#include "pet/entry/PlayerFacade.h"
#include "pet/entry/RabbitInstantiator.h"
#include "pet/testing/TestPlayerHost.h"
#include "pet/ui/MainUiController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/relay/NetworkView.h"
#include "platform/scenes/SceneRegistry.h"
#include "rooms/experiences/TesselThirdPartyExperience.h"
#include "rooms/experiences/TesselThirdPartyExperienceController.h"

namespace tessel::pettesting {
namespace {

using Host = TesselThirdPartyExperienceController;

// Shared by the root template and PetData, so the data passed to Start matches the data on the
// offered object, template name included.
ThirdPartyExperienceData MakePetData() {
    ThirdPartyExperienceData data;
    data.ExperienceName = "Murmelhop";
    data.PrefabReference = PetRoom::kRootTemplate;
    data.ExperienceType = ThirdPartyExperienceType::Tabletop;
    return data;
}

platform::Entity* BuildRoot() {
    platform::Entity* root = platform::Entity::Create("Murmelhop");
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<TesselThirdPartyExperience>()->m_Data = MakePetData();
    root->AddComponent<RabbitInstantiator>()->m_MurmelhopPrefab = PetRoom::kExperienceTemplate;
    return root;
}

platform::Entity* BuildExperience() {
    platform::Entity* experience = platform::Entity::Create("MurmelhopExperience");
    experience->AddComponent<platform::relay::NetworkView>();
    experience->AddComponent<PlayerFacade>()->SinglePlayerPrefab = TestPlayerHost::kTemplate;
    experience->AddComponent<MurmelhopTesselController>()->spawnLocation = PetRoom::kSpawnLocation;
    platform::Entity* panel = platform::Entity::Create(PetRoom::kPanelName, experience);
    panel->AddComponent<MainUiController>()->mainUiContainer = platform::Entity::Create("Container", panel);
    return experience;
}

// The once flag lets several rooms in one process share a single registration.
void RegisterTemplates() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        TestPlayerHost::RegisterTemplate();
        platform::TemplateRegistry::Register(PetRoom::kRootTemplate, BuildRoot);
        platform::TemplateRegistry::Register(PetRoom::kExperienceTemplate, BuildExperience);
    });
}

// The experience host at a table, offering the pet.
void BuildExperienceTable() {
    platform::Entity* table = platform::Entity::Create("ExperienceTable");
    table->SetPosition({8.0f, 0.8f, 1.0f});
    // Made by calling the builder directly, not through the registry, and switched off, so the
    // scene holds it only as an offer. LiveRoots is meant to count the roots made on starting.
    platform::Entity* offered = BuildRoot();
    offered->SetActive(false);
    auto* host = platform::Entity::Create("ExperienceHost")->AddComponent<Host>();
    host->m_ThirdPartyData = std::make_shared<TesselThirdPartyData>();
    host->m_ThirdPartyData->ThirdPartyExperiences.emplace_back(offered);
    host->m_TableTransform = table;
}

// Runs while the fixture's arguments are evaluated, so the templates are registered before the
// fixture exists. loadHome is off because the constructor loads each home itself, after setting
// isEditor.
testing::RoomsFixtureOptions PetRoomOptions() {
    RegisterTemplates();
    testing::RoomsFixtureOptions options;
    options.roomController = true;
    options.localFiles = true;
    options.loadHome = false;
    options.homeExtras = BuildExperienceTable;
    return options;
}

}  // namespace

PetRoom::PetRoom(int count) : people(count, PetRoomOptions()) {
    for (size_t i = 0; i < people.Size(); ++i) {
        people.Run(i, [] { platform::Device::Current()->Application().isEditor = true; });
        people.LoadHomeScene(i);
    }
    // Only person 0's view of the player count is awaited; the two extra frames follow whether or
    // not the count was reached in time.
    people.StepUntil([&] { return people.RelayPlayerCount(0) == count; }, 4.0);
    people.StepFrames(2);
}

ThirdPartyExperienceData PetRoom::PetData() const {
    return MakePetData();
}

void PetRoom::Start(size_t person) {
    // Before "::" the name Host means the controller alias at the top, not the member function
    // Host, because lookup there considers only types and namespaces.
    people.Run(person, [&] { Host::Instance()->StartThirdPartyExperience(PetData()); });
}

void PetRoom::Exit(size_t person) {
    people.Run(person, [] { Host::ExitExperience(); });
}

// Defined here because only this file's lookups use it. The result is a plain pointer into that
// person's world, so it must not be kept past the object's destruction.
template <typename T>
T* PetRoom::Find(size_t person) {
    T* found = nullptr;
    people.Run(person, [&] { found = platform::FindFirst<T>(); });
    return found;
}

PlayerFacade* PetRoom::Facade(size_t person) {
    return Find<PlayerFacade>(person);
}

MurmelhopTesselController* PetRoom::Glue(size_t person) {
    return Find<MurmelhopTesselController>(person);
}

TestPlayerHost* PetRoom::Host(size_t person) {
    return Find<TestPlayerHost>(person);
}

int PetRoom::LiveExperiences(size_t person) {
    int live = 0;
    people.Run(person, [&] {
        for (auto* glue : platform::FindAll<MurmelhopTesselController>()) {
            // An object already marked for destruction can still be found, so it adds 0 and any
            // other adds 1.
            live += !glue->entity()->IsDestroyPending();
        }
    });
    return live;
}

int PetRoom::LiveRoots(size_t person) {
    int live = 0;
    people.Run(person, [&] {
        for (auto* root : platform::FindAll<RabbitInstantiator>()) {
            live += !root->entity()->IsDestroyPending();
        }
    });
    return live;
}

platform::Entity* PetRoom::Panel(size_t person) {
    platform::Entity* panel = nullptr;
    people.Run(person, [&] {
        // Searches inactive objects too; with several controllers the last one found wins.
        for (auto* controller : platform::FindAll<MainUiController>(true)) {
            panel = controller->entity();
        }
    });
    return panel;
}

}  // namespace tessel::pettesting

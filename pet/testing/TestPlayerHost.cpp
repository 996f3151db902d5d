/*
 * Registers a factory that builds an entity carrying a TestPlayerHost under kTemplate; the once
 * flag turns every later call in the process into a no-op.
 */
#include "pet/testing/TestPlayerHost.h"

#include <mutex>

#include "platform/scenes/SceneRegistry.h"

namespace tessel::pettesting {

void TestPlayerHost::RegisterTemplate() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        platform::TemplateRegistry::Register(kTemplate, [] {
            platform::Entity* host = platform::Entity::Create("TestPlayerHost");
            host->AddComponent<TestPlayerHost>();
            return host;
        });
    });
}

}  // namespace tessel::pettesting

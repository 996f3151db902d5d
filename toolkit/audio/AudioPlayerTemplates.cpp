/*
 * Registers two factories under the given template names; each run of a factory builds a new
 * player object with its audio sources and hands it back inactive. Nothing is created at
 * registration itself.
 */
#include "toolkit/audio/AudioPlayerTemplates.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "toolkit/audio/CrossFadeAudioPlayer.h"
#include "toolkit/audio/SimpleAudioPlayer.h"

namespace Kettleforge::Audio {

void RegisterAudioPlayerTemplates(const std::string& simplePlayerTemplate,
                                  const std::string& crossFadePlayerTemplate) {
    platform::TemplateRegistry::Register(simplePlayerTemplate, [] {
        platform::Entity* root = platform::Entity::Create("SimpleAudioPlayer");
        root->AddComponent<platform::AudioSource>();
        root->AddComponent<SimpleAudioPlayer>();
        root->SetActive(false);
        return root;
    });
    // The player does not share an object with its sources here, so both are created as children
    // of the root and assigned to it directly. That has to happen before the root is returned, as
    // the factory is the only place shown that connects them.
    platform::TemplateRegistry::Register(crossFadePlayerTemplate, [] {
        platform::Entity* root = platform::Entity::Create("CrossFadeAudioPlayer");
        auto* player = root->AddComponent<CrossFadeAudioPlayer>();
        player->SourceA = platform::Entity::Create("SourceA", root)->AddComponent<platform::AudioSource>();
        player->SourceB = platform::Entity::Create("SourceB", root)->AddComponent<platform::AudioSource>();
        root->SetActive(false);
        return root;
    });
}

}  // namespace Kettleforge::Audio

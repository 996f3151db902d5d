/*
 * Fills the achievement board from the platform's answers. Start makes sure the client is
 * initialized and then sends the requests. Each answer comes back through a callback, which passes
 * the unlocked names to ShowUnlocked, and that swaps the matching pair of badges. No badge is ever
 * switched back here, so a failed or late answer leaves its pair as it was.
 */
#include "games/casual/tower/AchievementUpdater.h"

#include <vector>

#include "app/seams/AppSeams.h"
#include "platform/core/World.h"
#include "platform/headsetplatform/PlatformClient.h"

namespace tessel {

using platform::headsetplatform::AchievementProgress;
using platform::headsetplatform::Message;
using platform::headsetplatform::PlatformClient;

// The rows hold pointers to this object's own Ref members, so a table must not be kept longer than
// the component.
std::array<AchievementUpdater::Badges, 8> AchievementUpdater::AllBadges() {
    return {{{FirstAchievement, &yesIntroducer, &noIntroducer},
             {SecondAchievement, &yesBeginner, &noBeginner},
             {ThirdAchievement, &yesJunApp, &noJunApp},
             {FourthAchievement, &yesEarl, &noEarl},
             {FifthAchievement, &yesRoyApp, &noRoyApp},
             {SixthAchievement, &yesOverlord, &noOverlord},
             {SeventhAchievement, &yes5, &no5},
             {EighthAchievement, &yes7, &no7}}};
}

void AchievementUpdater::Start() {
    PlatformClient& client = PlatformClient::Current();
    if (!client.IsInitialized()) {
        client.Initialize(AppIdFromConfig());
    }
    AchievementUpdate();
}

void AchievementUpdater::AchievementUpdate() {
    // The callback carries its own Ref and tests it, because the component may be gone by the time
    // an answer arrives.
    platform::Ref<AchievementUpdater> self(this);
    for (const Badges& badges : AllBadges()) {
        PlatformClient::Current().GetAchievementProgressByName(
            {badges.name}, [self](const Message<std::vector<AchievementProgress>>& answer) {
                if (!self || answer.IsError()) {
                    return;
                }
                for (const AchievementProgress& progress : answer.Data()) {
                    if (progress.isUnlocked) {
                        self->ShowUnlocked(progress.name);
                    }
                }
            });
    }
}

void AchievementUpdater::ShowUnlocked(const std::string& name) {
    for (const Badges& badges : AllBadges()) {
        // This compares the text of the names, and a name that is not in the table changes
        // nothing.
        if (name != badges.name) {
            continue;
        }
        if (*badges.yes) {
            (*badges.yes)->SetActive(true);
        }
        if (*badges.no) {
            (*badges.no)->SetActive(false);
        }
    }
}

}  // namespace tessel

#pragma once

#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace tessel {

// The tower menu's achievement board: a yes and a no badge per achievement of the game; those the
// user holds show the yes badge, the others stay as the scene has them.
class AchievementUpdater : public platform::Behaviour {
public:
    static constexpr const char* FirstAchievement = "introducer";
    static constexpr const char* SecondAchievement = "beginner";
    static constexpr const char* ThirdAchievement = "junapp";
    static constexpr const char* FourthAchievement = "earl";
    static constexpr const char* FifthAchievement = "royalapp";
    static constexpr const char* SixthAchievement = "overlord";
    static constexpr const char* SeventhAchievement = "fiveconsecutive";
    static constexpr const char* EighthAchievement = "sevenconsecutive";

    platform::Ref<platform::Entity> yesIntroducer, noIntroducer;
    platform::Ref<platform::Entity> yesBeginner, noBeginner;
    platform::Ref<platform::Entity> yesJunApp, noJunApp;
    platform::Ref<platform::Entity> yesEarl, noEarl;
    platform::Ref<platform::Entity> yesRoyApp, noRoyApp;
    platform::Ref<platform::Entity> yesOverlord, noOverlord;
    platform::Ref<platform::Entity> yes5, no5;
    platform::Ref<platform::Entity> yes7, no7;

    // Asks for each achievement on its own and shows the answers as they come.
    void AchievementUpdate();

protected:
    void Start() override;

private:
    struct Badges {
        const char* name;
        platform::Ref<platform::Entity>* yes;
        platform::Ref<platform::Entity>* no;
    };
    std::array<Badges, 8> AllBadges();
    void ShowUnlocked(const std::string& name);
};

}  // namespace tessel

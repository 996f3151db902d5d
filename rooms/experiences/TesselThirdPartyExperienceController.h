#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "app/SceneSingleton.h"
#include "app/position/UserPosition.h"
#include "app/seams/AppSeams.h"
#include "content/catalogue/InteractiveContent.h"
#include "content/catalogue/ThirdPartyExperienceData.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/relay/RelayTypes.h"
#include "rooms/experiences/TesselThirdPartyData.h"

namespace platform {
class Entity;
}

namespace tessel {

class TesselThirdPartyExperience;
class ThirdPartyExperienceSelectButton;
struct ThirdPartyExperienceView;

// The home scene's host of partner experiences. It lists the experiences the carousel offers at the
// experience table, starts one as its record asks (an object on the table or in the experience room
// for everyone in the relay room, a scene of its own, or another application through the
// interstitial panel), hands the table's or the room's seats to it, and ends it: in the home scene by
// removing the object, elsewhere by fading out and loading the home scene again. Its state is
// static, per device, so that it survives the experience scenes; ExitExperience and
// ReturnToHomeEnvironment work without a host too.
//
// The carousel and the interstitial panel are reached through their views (ContentBrowserView,
// InterstitialView), the position controller through PositionControllerView.
class TesselThirdPartyExperienceController : public SceneSingleton<TesselThirdPartyExperienceController> {
public:
    // The relay players seated in the experience and their seats, in the order they were seated.
    using SeatList = std::vector<std::pair<platform::relay::Player, int32_t>>;

    // The carousel over the table: 0.65 above the anchor and 0.25 towards the room's back.
    static inline const glm::vec3 kCarouselOffset{0.0f, 0.65f, -0.25f};
    static constexpr const char* kCarouselTitle = "Interactives";
    // The standalone headset type, which tracks room scale and has tracked hands.
    static constexpr int32_t kStandaloneHeadsetType = 8;

    // Scene-set.
    std::shared_ptr<TesselThirdPartyData> m_ThirdPartyData;
    platform::Ref<platform::Entity> m_TableTransform;
    platform::Ref<platform::Entity> m_RoomTransform;
    // Set by the VR video player: the experience ended for a video and comes back after it.
    bool m_ShouldReinstantiateAfterVideo = false;
    ThirdPartyExperienceData m_LastThirdPartyExperienceData;
    platform::Ref<ThirdPartyExperienceSelectButton> m_InteractiveSelectButton;

    // The experiences as carousel entries, built anew by each home scene.
    static inline platform::PerDevice<std::vector<std::shared_ptr<InteractiveContent>>>
        InteractiveContentList;
    // The running experience; empty once its object is destroyed here or by the relay service.
    static inline platform::PerDevice<platform::Ref<TesselThirdPartyExperience>> CurrentThirdPartyExperience;
    static inline platform::PerDevice<SeatList> PlayersInExperience;
    // True from this device's creation of an experience object until the experience ends here.
    static inline platform::PerDevice<bool> ExperienceActive{false};
    static inline platform::PerDevice<std::string> HomeEnvironmentSceneName;

    ~TesselThirdPartyExperienceController() override;

    void StartThirdPartyExperience(const ThirdPartyExperienceData& data);
    void InstantiateThirdPartyExperience(const ThirdPartyExperienceData& data);
    void DisplayInteractiveContentBrowser();
    void DestroyThirdPartyExperience(ThirdPartyExperienceType type);

    static void ExitExperience();
    static void ReturnToHomeEnvironment();
    static void AssignPlayerToThirdPartyExperiencePosition(const platform::relay::Player& player,
                                                           int32_t positionIndex);
    static void RemovePlayerFromThirdPartyExperience(const platform::relay::Player& player);

    // The running experience when it is live (a pending destroy counts as gone), else null.
    static TesselThirdPartyExperience* LiveExperience();
    // The angle about the vertical axis of the carousel that DisplayInteractiveContentBrowser opens.
    static float BrowserAngle(Position::UserPosition position, int32_t seat);
    // Opens the carousel of experiences turned by `angleDegrees` over `anchor`.
    static void ShowExperienceCarousel(const platform::Entity& anchor, float angleDegrees);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildOffer();
    void StartNewSceneExperience(const ThirdPartyExperienceData& data);
    void AskBeforeNewScene(const std::string& header, const std::string& message);
    void ProceedWithNewScene();
    void ShowInterstitial(const ThirdPartyExperienceData& data);
    void UndoFailedInstantiate(platform::Entity* created, const ThirdPartyExperienceData& data);
    void ShowSelectButton();
    void HideSelectButton();

    std::optional<ThirdPartyExperienceData> m_PendingSceneExperience;
    std::shared_ptr<ThirdPartyExperienceView> m_View;
    SeamInstall<ThirdPartyExperienceView> m_Install{*this};
};

}  // namespace tessel

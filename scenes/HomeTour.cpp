#include "scenes/HomeTour.h"

#include <memory>
#include <string>

#include "app/ui/ReadingDistance.h"
#include "content/media/MediaPlayerControls.h"
#include "content/tv/CategoryListItem.h"
#include "content/tv/EntertainmentCenterController.h"
#include "content/tv/TvPanelController.h"
#include "games/checkers/Core.h"
#include "games/checkers/GameController.h"
#include "games/checkers/board/CheckersTableTemplate.h"
#include "games/checkers/board/LocalTableRelay.h"
#include "games/checkers/room/UiViewController.h"
#include "home/tour/TourManager.h"
#include "home/widgets/ShowCanvasOnHover.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

constexpr float kTourBoardScale = 1.75f;
// The tour's board is read from the experience table's place in the room, about this far from the
// start screen at the board's far edge, rather than from a seat at the board.
constexpr float kTourBoardReadingDistance = 2.6f;

// A board with no game yet would keep its squares and pieces in one heap at its centre. The tour's
// board shows the opening position instead: its squares laid out and its pieces dealt onto their
// rows. The position is only shown; no game runs on it, so the board takes no moves.
class TourBoardOpeningLayout : public platform::Behaviour {
public:
    platform::Ref<Checkers::GameController> m_Game;

protected:
    void Start() override {
        Checkers::GameController* game = m_Game.Get();
        if (!game || game->CoreInstance) {
            return;
        }
        // The laid-out squares point at the pieces this position owns: it lives as long as the board.
        m_Opening = std::make_unique<Checkers::Core>(game);
        m_Opening->PrepareBoard(UserColor::White);
    }

private:
    std::unique_ptr<Checkers::Core> m_Opening;
};

// The colour toggles of the board's start screen, marked for the tour's reading distance and their
// words sized for it.
void SizeTheStartScreenForTheRoom(Entity& table) {
    Entity* canvas = CheckersTableTemplate::StartScreen(table);
    if (!canvas) {
        return;
    }
    kit::MarkReadingDistance(*canvas, kTourBoardReadingDistance);
    const kit::Reading reading{canvas->LossyScale().y, kTourBoardReadingDistance};
    for (platform::ui::Text* label : canvas->GetComponentsInChildren<platform::ui::Text>(true)) {
        label->SetFontSize(kit::FontSize(kit::TextRole::Label, reading));
    }
}

// The tour's board: the checkers table on a local relay, and the view controller that starts its
// games (which holds the board on its opening screen while a tutorial plays).
Entity* BuildTourCheckers() {
    Entity* table = CheckersTableTemplate::Build();
    table->SetName(kTourCheckersTemplate);
    // Larger than a game table's board: the tour shows it from the seat, not from over the board.
    table->SetLocalScale(glm::vec3(kTourBoardScale));
    SizeTheStartScreenForTheRoom(*table);
    table->AddComponent<Checkers::LocalTableRelay>();
    platform::Ref<Checkers::GameController> game(table->GetComponent<Checkers::GameController>());
    auto* ui = table->AddComponent<Checkers::UiViewController>();
    ui->m_GameController = game;
    table->AddComponent<TourBoardOpeningLayout>()->m_Game = game;
    return table;
}

platform::Ref<Entity> Named(const char* name) {
    return platform::Ref<Entity>(platform::FindEntity(name));
}

platform::Ref<platform::ui::RectTransform> RectOf(Entity* object) {
    return platform::Ref<platform::ui::RectTransform>(
        object ? object->GetComponent<platform::ui::RectTransform>() : nullptr);
}

// The TV's controls, its lists and the first category entry the browsing stage opens.
void BindTheTv(TourManager& tour, EntertainmentCenterController& tv) {
    tour.m_EntertainmentCenter = platform::Ref<EntertainmentCenterController>(&tv);
    tour.m_MediaPlayer = tv.m_MediaPlayer;
    Entity* panels = tv.entity()->FindChild("TvPanels");
    if (!panels) {
        return;
    }
    tour.m_TvPanelController = platform::Ref<TvPanelController>(panels->GetComponent<TvPanelController>());
    tour.m_MediaPlayerShowCanvasOnHover =
        platform::Ref<ShowCanvasOnHover>(panels->GetComponent<ShowCanvasOnHover>());
    if (Entity* controlsObject = panels->FindChild("MediaPlayerControls")) {
        if (auto* controls = controlsObject->GetComponent<MediaPlayerControls>()) {
            tour.m_MediaPlayerControls = platform::Ref<MediaPlayerControls>(controls);
            tour.m_MediaPlayPauseButton = controls->mPlayPauseBtn;
        }
    }
    tour.CategoryRectTransform = RectOf(tv.m_CategoriesPanel.Get());
    tour.VideoRectTransform = RectOf(tv.m_ContentTransform.Get());
    if (Entity* categories = tv.m_CategoriesPanel.Get()) {
        if (auto* item = categories->GetComponentInChildren<CategoryListItem>(true)) {
            tour.categorySpecificButton = platform::Ref<Entity>(item->entity());
        }
    }
}

}  // namespace

void BuildGuidedTour(EntertainmentCenterController* tv) {
    if (!platform::TemplateRegistry::Has(CheckersTableTemplate::kName)) {
        CheckersTableTemplate::Register();
    }
    platform::TemplateRegistry::Register(kTourCheckersTemplate, BuildTourCheckers, 1);
    auto* tour = Entity::Create("TourManager")->AddComponent<TourManager>();
    if (tv) {
        BindTheTv(*tour, *tv);
    }
    // The room's objects stand in for the tour's: the boxes on the shelf, the cairn and the globe.
    tour->m_HotAirBalloon = Named("RoomObject_Travel");
    tour->m_TourBus = Named("TravelGlobe");
    tour->m_Convertible = Named("RoomObject_Games");
    tour->m_DivingMask = Named("RoomObject_Music");
    for (int frame = 0; frame < 3; ++frame) {
        tour->m_TravelWallPhotos.push_back(Named(("WallPhoto" + std::to_string(frame)).c_str()));
    }
    tour->m_ZenMat = Named("RoomObject_Wellness");
    tour->m_YourHealthMattersBook = Named("RoomObject_MIRT");
    tour->m_GuidedBreathing = Named("Cairn");
    tour->m_MemoryCube = Named("RoomObject_Games");
    tour->m_TrimmedParisBusTourPath = "Tour/CityBusTour.mp4";
    tour->m_FamilyPortalVideoPath = "Tour/FamilyPortal.mp4";
    tour->m_Checkers = kTourCheckersTemplate;
    tour->m_TableTransform = Named("ExperienceTableAnchor");
}

}  // namespace tessel::scenes

#include "games/boardgames/TablePanels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/position/UserPosition.h"
#include "games/boardgames/TableCanvas.h"
#include "games/checkers/GameController.h"
#include "games/checkers/room/AlertPopUpController.h"
#include "games/checkers/room/CheckersRoomTemplate.h"
#include "games/checkers/room/UiViewController.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/room/ChessRoomTemplate.h"
#include "games/chess/room/ChessUiViewController.h"
#include "home/TesselPositionController.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel::boardgames {
namespace {

using platform::Color32;
using platform::Entity;
using platform::Texture;
using platform::ui::Text;
using Position::TesselPositionController;
using Position::UserPosition;

// Where the room scenes put the tables, and the eye of the user on the White seat before them.
constexpr glm::vec3 kTablePosition{0, 0.8f, 0.55f};
constexpr glm::vec3 kWhiteSeatEye{0, 1.2f, 0};

// One device with a camera, on which a test builds a table's objects.
struct TableView {
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Camera* camera = nullptr;

    TableView() {
        Entity* eye = Entity::Create("Eye");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<platform::Camera>();
        camera->clearFlags = platform::CameraClearFlags::SolidColor;
        camera->backgroundColor = platform::Color(0.5f, 0.5f, 0.5f);
        camera->nearClipPlane = 0.01f;
    }

    // Square on to an interface element from 0.3 m in front of it, a canvas unit a pixel, the view
    // 20 units wider than the element all round.
    void FaceOnto(const platform::ui::Graphic& graphic) {
        const auto placement = graphic.WorldPlacement();
        const glm::ivec2 view = glm::ivec2(placement->rect.Size()) + 40;
        const float unit = graphic.entity()->LossyScale().y;
        camera->orthographic = true;
        camera->orthographicSize = static_cast<float>(view.y) * unit / 2;
        camera->SetScreenSize(view.x, view.y);
        const glm::vec3 centre = placement->localToWorld * glm::vec4(placement->rect.Center(), 0, 1);
        const glm::vec3 up = placement->localToWorld * glm::vec4(0, 1, 0, 0);
        camera->entity()->SetPosition(centre - placement->forward * 0.3f);
        camera->entity()->LookAt(centre, glm::normalize(up));
    }

    // As the headset shows it from the White seat, looking at a point.
    void FromTheWhiteSeat(const glm::vec3& target) {
        camera->orthographic = false;
        camera->SetScreenSize(640, 480);
        camera->entity()->SetPosition(kWhiteSeatEye);
        camera->entity()->LookAt(target);
    }

    glm::vec2 OnScreen(const platform::ui::Graphic& graphic, glm::vec2 local) const {
        const auto placement = graphic.WorldPlacement();
        const glm::vec3 world = placement->localToWorld * glm::vec4(local, 0, 1);
        return glm::vec2(camera->WorldToScreenPoint(world));
    }
    // A graphic's rectangle on screen: lowest and highest pixel corners.
    std::pair<glm::vec2, glm::vec2> ScreenBox(const platform::ui::Graphic& graphic) const {
        const auto rect = graphic.WorldPlacement()->rect;
        glm::vec2 low(1e9f), high(-1e9f);
        for (glm::vec2 corner : {glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.width, rect.y),
                                 glm::vec2(rect.x, rect.y + rect.height),
                                 glm::vec2(rect.x + rect.width, rect.y + rect.height)}) {
            low = glm::min(low, OnScreen(graphic, corner));
            high = glm::max(high, OnScreen(graphic, corner));
        }
        return {low, high};
    }
};

bool Differ(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) > 40 || std::abs(a.g - b.g) > 40 || std::abs(a.b - b.b) > 40;
}

// The nearest image at or above a graphic's object: what its words are read against.
platform::ui::Image* ImageBehind(const Text& text) {
    for (Entity* object = text.entity(); object; object = object->Parent()) {
        if (auto* image = object->GetComponent<platform::ui::Image>()) {
            return image;
        }
    }
    return nullptr;
}

// The pixels that a label's words make, as the difference between the view with and without it:
// the bounding box of its ink, or nothing when it draws none.
std::optional<std::pair<glm::vec2, glm::vec2>> InkBox(Text& text) {
    const auto with = platform::ScreenCapture::CaptureScreenshotAsTexture();
    text.SetEnabled(false);
    const auto without = platform::ScreenCapture::CaptureScreenshotAsTexture();
    text.SetEnabled(true);
    glm::vec2 low(1e9f), high(-1e9f);
    bool any = false;
    for (int32_t y = 0; y < with->Height(); ++y) {
        for (int32_t x = 0; x < with->Width(); ++x) {
            if (Differ(with->GetPixel32(x, y), without->GetPixel32(x, y))) {
                low = glm::min(low, glm::vec2(x, y));
                high = glm::max(high, glm::vec2(x + 1, y + 1));
                any = true;
            }
        }
    }
    if (!any) {
        return std::nullopt;
    }
    return std::make_pair(low, high);
}

// Shows a label as its panel would: every object above it active, its canvas on and its prompt
// faded in, and every other canvas off (a panel shown for a test may stand before another seat's
// prompt). Returns the objects it had to switch on, to switch off again.
std::vector<Entity*> ShowOnItsCanvas(Text& text, Entity& root) {
    for (auto* other : root.GetComponentsInChildren<platform::ui::Canvas>(true)) {
        other->SetEnabled(false);
    }
    std::vector<Entity*> switchedOn;
    for (Entity* object = text.entity(); object; object = object->Parent()) {
        if (!object->ActiveSelf()) {
            object->SetActive(true);
            switchedOn.push_back(object);
        }
    }
    platform::ui::Canvas* canvas = text.GetCanvas();
    canvas->SetEnabled(true);
    for (auto* graphic : canvas->entity()->GetComponentsInChildren<platform::ui::Graphic>(true)) {
        graphic->SetAlpha(1.0f);
    }
    return switchedOn;
}

Entity* BuildChessRoomTable() {
    ChessNetworkController::SetLocalUserColor(ChessUserColor::White);
    ChessRoomTemplate::Register();
    return platform::Instantiate(ChessRoomTemplate::kTemplate, kTablePosition, glm::quat(1, 0, 0, 0));
}

Entity* BuildCheckersRoomTable() {
    TesselPositionController::CurrentUserPosition = UserPosition::ThirdPartyTable;
    TesselPositionController::CurrentUserPositionIndex = 0;
    CheckersRoomTemplate::Register();
    return platform::Instantiate(CheckersRoomTemplate::kTemplate, kTablePosition, glm::quat(1, 0, 0, 0));
}

Entity* BuildAlertOnACanvas() {
    Entity* canvas = WorldCanvas("Backdrop", nullptr, {400, 300}, {0, 1, 1});
    Checkers::AlertPopUpController::Register();
    Checkers::AlertPopUpController::ShowAlertPopUp("The board is being set up");
    return canvas;
}

// Every word at the tables: each label contrasts with what is behind it by at least 4.5:1 (the
// interface's graphics start white, so an uncoloured panel would hide white words), and its ink sits
// in the middle of its box.
TEST(TablePanels, EveryLabelAtTheTablesCanBeReadAndSitsInTheMiddleOfItsBox) {
    const struct {
        const char* name;
        std::function<Entity*()> build;
        size_t texts;  // at least this many labels
    } cases[] = {
        {"chess room table", BuildChessRoomTable, 18},
        {"checkers room table", BuildCheckersRoomTable, 18},
        {"alert pop-up", BuildAlertOnACanvas, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableView view;
        Entity* root = c.build();
        view.device.StepFrames(1);
        const std::vector<Text*> texts = root->GetComponentsInChildren<Text>(true);
        EXPECT_GE(texts.size(), c.texts);
        for (Text* text : texts) {
            if (!text->Enabled()) {
                continue;
            }
            const std::string where = text->entity()->Parent()->Name() + "/" + text->entity()->Name();
            SCOPED_TRACE(where);
            platform::ui::Image* behind = ImageBehind(*text);
            ASSERT_NE(behind, nullptr);
            EXPECT_GE(platform::ContrastRatio(text->GetColor(), behind->GetColor()), 4.5f);

            if (text->GetText().empty()) {
                text->SetText("You win!");  // the result and the prompts get their words later
            }
            const std::vector<Entity*> switchedOn = ShowOnItsCanvas(*text, *root);
            view.FaceOnto(*text);
            const auto ink = InkBox(*text);
            ASSERT_TRUE(ink.has_value()) << "no words drawn";
            const auto [low, high] = view.ScreenBox(*text);
            const glm::vec2 inkCentre = (ink->first + ink->second) * 0.5f;
            const glm::vec2 boxCentre = (low + high) * 0.5f;
            EXPECT_NEAR(inkCentre.x, boxCentre.x, 5.0f);
            EXPECT_NEAR(inkCentre.y, boxCentre.y, 5.0f);
            for (Entity* object : switchedOn) {
                object->SetActive(false);
            }
        }
    }
}

// The result panel as the White seat sees it after a win and after a loss: the header's words show
// against the panel, and the picture turned for the loss looks different.
TEST(TablePanels, TheResultShowsItsHeaderAndAPictureThatTurnsForALoss) {
    using EndGameType = cgChessBoardScript::EndGameType;
    const struct {
        const char* name;
        std::function<Entity*()> build;
        std::function<Entity*(Entity*)> panel;
        std::function<void(Entity*, bool)> end;  // ends the game with a White win or loss
    } cases[] = {
        {"chess", BuildChessRoomTable,
         [](Entity* root) { return root->GetComponent<Chess::ChessUiViewController>()->WinLossPanel.Get(); },
         [](Entity* root, bool whiteWins) {
             root->GetComponent<Chess::ChessUiViewController>()->GameEnd(whiteWins, !whiteWins,
                                                                         EndGameType::Win);
         }},
        {"checkers", BuildCheckersRoomTable,
         [](Entity* root) { return root->GetComponent<Checkers::UiViewController>()->WinLossPanel.Get(); },
         [](Entity* root, bool whiteWins) {
             root->GetComponent<Checkers::UiViewController>()->GameEnd(
                 whiteWins, static_cast<int32_t>(Checkers::GameEndType::NoCheckersLeft));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableView view;
        Entity* root = c.build();
        view.device.StepFrames(1);
        Entity* panel = c.panel(root);
        ASSERT_NE(panel, nullptr);
        Text* header = panel->FindChild("Header")->GetComponent<Text>();
        auto* picture = panel->FindChild("Picture")->GetComponent<platform::ui::Image>();
        view.FromTheWhiteSeat(panel->Position());
        // The seat sees the panel's face (an element faces along minus its forward), not its back.
        EXPECT_GT(glm::dot(-header->WorldPlacement()->forward, kWhiteSeatEye - panel->Position()), 0.0f);

        std::shared_ptr<Texture> shots[2];
        for (bool whiteWins : {true, false}) {
            c.end(root, whiteWins);
            view.device.StepFrames(1);
            ASSERT_TRUE(panel->ActiveInHierarchy());
            shots[whiteWins ? 0 : 1] = platform::ScreenCapture::CaptureScreenshotAsTexture();
        }
        for (int shot = 0; shot < 2; ++shot) {
            const auto [low, high] = view.ScreenBox(*header);
            const Color32 words = header->GetColor().ToColor32();
            int inWords = 0, all = 0;
            for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
                for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                    ++all;
                    inWords += !Differ(shots[shot]->GetPixel32(x, y), words);
                }
            }
            EXPECT_GT(inWords, 20) << (shot == 0 ? "win" : "loss");
            EXPECT_LT(inWords, all / 2) << "words, not a block of their colour";
        }
        const auto [low, high] = view.ScreenBox(*picture);
        int changed = 0, all = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                ++all;
                changed += Differ(shots[0]->GetPixel32(x, y), shots[1]->GetPixel32(x, y));
            }
        }
        EXPECT_GT(changed, all / 5) << "the picture upside down must look different";
    }
}

}  // namespace
}  // namespace tessel::boardgames

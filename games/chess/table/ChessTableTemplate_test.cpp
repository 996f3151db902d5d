#include "games/chess/table/ChessTableTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "games/chess/table/cgChessPieceScript.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/text/EnumNames.h"

namespace tessel {
namespace {

using platform::Entity;
using Type = cgChessPieceScript::Type;

constexpr Type kWhiteKinds[] = {Type::WhitePawn,   Type::WhiteRook,  Type::WhiteKnight,
                                Type::WhiteBishop, Type::WhiteQueen, Type::WhiteKing};

// A figure's outline in a picture: the pixels it covers, placed so that the middle of its foot is
// at (0, 0).
struct Silhouette {
    std::vector<glm::ivec2> pixels;

    bool Covers(glm::ivec2 pixel) const {
        return std::binary_search(pixels.begin(), pixels.end(), pixel, Less);
    }
    static bool Less(glm::ivec2 a, glm::ivec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

    // How many pixels one of the two outlines covers and the other does not.
    size_t Difference(const Silhouette& other) const {
        size_t different = 0;
        for (glm::ivec2 pixel : pixels) {
            different += other.Covers(pixel) ? 0 : 1;
        }
        for (glm::ivec2 pixel : other.pixels) {
            different += Covers(pixel) ? 0 : 1;
        }
        return different;
    }
};

// The six White kinds stand in one row on a board's tiles, seen from the White seat against a
// magenta ground that no figure's shading makes.
TEST(ChessTableTemplate, EachKindOfFigureHasAnOutlineOfItsOwnFromTheSeat) {
    platform::Device device;
    platform::DeviceScope scope{&device};
    ChessTableTemplate::Register();
    Entity* eye = Entity::Create("Eye");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->SetScreenSize(640, 480);
    camera->fieldOfView = 36.0f;
    camera->clearFlags = platform::CameraClearFlags::SolidColor;
    camera->backgroundColor = platform::Color(1, 0, 1);
    eye->SetPosition({0, 1.2f, 0});
    eye->LookAt({0, 0.83f, 0.4f});

    // Laid out as the table's board is: tiles in the board's x-y plane, turned flat with -z up.
    Entity* board = Entity::Create("Board");
    board->SetPosition({0, 0.8f, 0.4f});
    board->SetLocalEulerAngles({90, 0, 0});
    board->SetLocalScale(glm::vec3(ChessTableTemplate::kBoardScale));
    std::vector<Entity*> figures;
    for (size_t i = 0; i < std::size(kWhiteKinds); ++i) {
        Entity* figure = platform::Instantiate(ChessTableTemplate::kPieceTemplate);
        figure->SetParent(board, false);
        figure->SetLocalPosition({static_cast<float>(i) - 2.5f, 0, 0});
        auto* piece = figure->GetComponent<cgChessPieceScript>();
        piece->SetType(kWhiteKinds[i]);
        piece->shadow->SetActive(false);
        figures.push_back(figure);
    }
    device.StepFrames(1);
    const auto picture = platform::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(picture);

    // Each figure owns the pixels between the midpoints to its neighbours.
    std::vector<float> middles;
    for (Entity* figure : figures) {
        middles.push_back(camera->WorldToScreenPoint(figure->Position()).x);
    }
    std::vector<Silhouette> outlines(figures.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const float from = i == 0 ? 0.0f : (middles[i - 1] + middles[i]) / 2;
        const float to = i + 1 == figures.size() ? 640.0f : (middles[i] + middles[i + 1]) / 2;
        std::vector<glm::ivec2> covered;
        glm::ivec2 low(1 << 20), high(-(1 << 20));
        for (int y = 0; y < picture->Height(); ++y) {
            for (int x = static_cast<int>(from); x < static_cast<int>(to); ++x) {
                const platform::Color32 p = picture->GetPixel32(x, y);
                if (!(p.r > 200 && p.g < 60 && p.b > 200)) {
                    covered.emplace_back(x, y);
                    low = glm::min(low, glm::ivec2(x, y));
                    high = glm::max(high, glm::ivec2(x, y));
                }
            }
        }
        ASSERT_GT(covered.size(), 200u) << platform::EnumName(kWhiteKinds[i]).value_or("?");
        const glm::ivec2 foot((low.x + high.x) / 2, low.y);
        for (glm::ivec2& pixel : covered) {
            pixel -= foot;
        }
        std::sort(covered.begin(), covered.end(), Silhouette::Less);
        outlines[i].pixels = std::move(covered);
    }
    for (size_t a = 0; a < outlines.size(); ++a) {
        for (size_t b = a + 1; b < outlines.size(); ++b) {
            const size_t larger = std::max(outlines[a].pixels.size(), outlines[b].pixels.size());
            EXPECT_GT(outlines[a].Difference(outlines[b]) * 5, larger)
                << platform::EnumName(kWhiteKinds[a]).value_or("?") << " and "
                << platform::EnumName(kWhiteKinds[b]).value_or("?") << " look alike";
        }
    }
}

}  // namespace
}  // namespace tessel

/*
 * Builds the card, the board and the surfaces of a game played with nine card slots.
 * RegisterSomethingSimilarTemplates puts the card builder in the template registry, and BuildPlay
 * gives the manager just the template's name, so the registration has to come before a card is
 * created by that name. BuildPlay also makes the shape meshes and the plain and patterned
 * materials and stores them in the manager's lists. The card itself is built with neither mesh nor
 * material, so those lists are where its look comes from.
 */
#include "scenes/BrainGameParts.h"
#include "scenes/BrainGamePlays.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "app/ui/Builder.h"
#include "braingames/memory/SomethingSimilar_CardManager.h"
#include "braingames/memory/SomethingSimilar_GamePlayManager.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

constexpr const char* kCardTemplate = "SS_Card";
// Metres: the card's face, the shape on it and how far the cards stand in front of the panel.
constexpr float kCardSize = 0.25f;
constexpr float kShapeSize = 0.19f;
// Canvas units: the slots' columns and rows.
constexpr std::array<float, 3> kCardColumns = {-165, 0, 165};
constexpr std::array<float, 3> kCardRows = {60, -60, -180};
constexpr float kCardsInFront = -30;

// The six colours of the surfaces, by name; the plain surfaces are "Plain_<colour>".
struct Colour {
    const char* name;
    platform::Color color;
};
const std::array<Colour, 6> kColours = {
    Colour{"Yellow", kit::Style::Button}, Colour{"Blue", kit::Style::Accent},
    Colour{"Green", kit::Style::Fill},    Colour{"Red", kit::Style::Warning},
    Colour{"White", kit::Style::Surface}, Colour{"Black", kit::Style::ButtonText}};
// The six patterns, each drawn in a colour over a dark ground (a light one for black);
// "<pattern>_<colour>".
constexpr std::array<const char*, 6> kPatterns = {"Stripes", "Bars", "Checks", "Dots", "Rings", "Slants"};

// Tells whether pixel (x, y) takes the pattern's colour rather than the ground. The numbers follow
// the order of `kPatterns`, and a number outside 0 to 4 falls through to the slants. The marks
// repeat every 8 pixels, which divides the 32-pixel texture evenly; the rings instead run round
// its middle. The remainders need x and y to be zero or more.
bool PatternMark(int pattern, int x, int y) {
    const int cx = x % 8 - 4;
    const int cy = y % 8 - 4;
    switch (pattern) {
        case 0:
            return y % 8 < 4;
        case 1:
            return x % 8 < 4;
        case 2:
            return (x / 8 + y / 8) % 2 == 0;
        case 3:
            // Measured from pixel (4, 4) of each 8 x 8 cell, which gives a dot 5 pixels wide: (6,
            // 5) has 4 + 1 = 5 and is marked, (6, 6) has 4 + 4 = 8 and is not.
            return cx * cx + cy * cy < 7;
        case 4: {
            const int dx = x - 16;
            const int dy = y - 16;
            // The distance from (16, 16) is cut to a whole number, so distances 0 to 2 are marked,
            // 3 to 5 are ground, 6 to 8 are marked again, and so on outwards.
            return static_cast<int>(std::sqrt(static_cast<float>(dx * dx + dy * dy))) % 6 < 3;
        }
        default:
            return (x + y) % 8 < 4;
    }
}

// Makes a new material on each call, so colouring or texturing one surface leaves the others as
// they are.
std::shared_ptr<platform::Material> SurfaceMaterial(const std::string& name) {
    auto material = std::make_shared<platform::Material>("Unlit/Texture");
    material->name = name;
    material->SetFloat("_Cull", 0);  // both faces: the cards are turned to face the player
    material->SetFloat("_Metallic", 0);
    return material;
}

std::shared_ptr<platform::Material> PlainSurface(const Colour& colour) {
    auto material = SurfaceMaterial(std::string("Plain_") + colour.name);
    material->SetColor(colour.color);
    return material;
}

// Paints one texture pixel by pixel, with `pattern` used unchecked as an index into `kPatterns`,
// so it must be 0 to 5.
std::shared_ptr<platform::Material> PatternedSurface(int pattern, const Colour& colour) {
    auto material = SurfaceMaterial(std::string(kPatterns[static_cast<size_t>(pattern)]) + "_" + colour.name);
    auto texture = std::make_shared<platform::Texture>(32, 32);
    // Wrapping the name in a string compares its characters; two bare `const char*` would compare
    // addresses. Black gets the light ground because it would hardly show on the dark one.
    const platform::Color ground =
        std::string(colour.name) == "Black" ? kit::Style::Surface : kit::Style::Backdrop;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            texture->SetPixel(x, y, PatternMark(pattern, x, y) ? colour.color : ground);
        }
    }
    material->SetMainTexture(texture);
    return material;
}

// A flat shape around its centre, `kShapeSize` across: a regular polygon, or a star when `inner`
// is below 1 (its inner corners at that share of the radius).
std::shared_ptr<platform::Mesh> ShapeMesh(const std::string& name, int corners, float inner) {
    const bool star = inner < 1.0f;
    // A star has a tip and an inner corner in turn, hence twice the points. The diamond, with 2
    // corners and `inner` 0.5, gets 4 points: tips at the top and bottom at full radius, and inner
    // corners at the sides at half of it.
    const int points = star ? corners * 2 : corners;
    std::vector<glm::vec3> vertices{glm::vec3(0)};
    std::vector<glm::vec2> uv{glm::vec2(0.5f)};
    for (int i = 0; i < points; ++i) {
        // The quarter turn puts point 0 straight above the centre, so even points of a star are
        // its tips and odd ones its inner corners.
        const float angle = glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(i) / points;
        const float reach = (star && i % 2 == 1 ? inner : 1.0f) * kShapeSize / 2;
        const glm::vec2 at(reach * std::cos(angle), reach * std::sin(angle));
        vertices.emplace_back(at, 0.0f);
        // Maps the shape's full width onto the texture's 0 to 1 range: the top point (0, 0.095)
        // gets (0.5, 1), and the centre keeps (0.5, 0.5).
        uv.push_back(at / kShapeSize + glm::vec2(0.5f));
    }
    std::vector<int32_t> triangles;
    for (int i = 0; i < points; ++i) {
        // A fan round the centre, which is vertex 0, so outline points count from 1. The remainder
        // closes the outline: with 3 points the last triangle is {0, 1, 3}. Naming the next point
        // before the current one sets the winding, and swapping them would turn the face over.
        triangles.insert(triangles.end(), {0, 1 + (i + 1) % points, 1 + i});
    }
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// The last argument picks the kind of outline: 1 gives a regular polygon, less gives a star with
// that many tips, so the sun has 16 outline points. The circle is a polygon of 32 corners.
std::vector<std::shared_ptr<platform::Mesh>> Shapes() {
    return {ShapeMesh("Triangle", 3, 1),   ShapeMesh("Square", 4, 1),    ShapeMesh("Pentagon", 5, 1),
            ShapeMesh("Hexagon", 6, 1),    ShapeMesh("Octagon", 8, 1),   ShapeMesh("Circle", 32, 1),
            ShapeMesh("Diamond", 2, 0.5f), ShapeMesh("Cross", 4, 0.35f), ShapeMesh("Star", 5, 0.45f),
            ShapeMesh("Sun", 8, 0.6f),     ShapeMesh("Flower", 6, 0.7f), ShapeMesh("Spark", 3, 0.4f)};
}

// A one-coloured quad as a child of the card. The card's front looks along +z, so a negative `z`
// puts the plate behind the shape.
Entity* Plate(const char* name, Entity* card, float size, float z, const platform::Color& colour) {
    Entity* plate = Entity::Create(name, card);
    plate->SetLocalPosition({0, 0, z});
    plate->SetLocalScale({size, size, 1});
    plate->AddComponent<platform::MeshFilter>(platform::Mesh::CreateQuad());
    auto material = std::make_shared<platform::Material>("Unlit/Color");
    material->SetColor(colour);
    material->SetFloat("_Cull", 0);
    plate->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    return plate;
}

// A card: its shape and surface on its own renderer, a plate behind them, a ring that shows while
// it is picked, and a collider that takes the click. Its front faces +z, which its turn in the
// deal brings round to the player.
Entity* BuildCard() {
    Entity* card = Entity::Create(kCardTemplate);
    // Both stay empty in the template; a mesh and a material must be set before the card shows a
    // shape.
    card->AddComponent<platform::MeshFilter>();
    card->AddComponent<platform::MeshRenderer>();
    card->AddComponent<platform::BoxCollider>(glm::vec3(kCardSize, kCardSize, 0.04f));
    card->AddComponent<SomethingSimilar_CardManager>();
    Plate("Face", card, kCardSize, -0.005f, kit::Style::Track);
    // It is 0.03 wider than the face plate and lies further back, so the face covers its middle
    // and a rim of 0.015 shows on each side.
    Plate("Picked", card, kCardSize + 0.03f, -0.01f, kit::Style::Button)->SetActive(false);
    return card;
}

}  // namespace

void RegisterSomethingSimilarTemplates() {
    platform::TemplateRegistry::Register(kCardTemplate, [] { return BuildCard(); });
}

void BuildPlay(SomethingSimilar_GamePlayManager& manager, const PlayArea& play) {
    SomethingSimilar_GamePlayManager* ss = &manager;
    Entity* board = BrainGameKit().Element("Board", play.area, {800, 500}, {0, 0});
    board->SetActive(false);
    ss->game = board;
    for (size_t i = 0; i < 9; ++i) {
        // Slots fill row by row: i = 5 gives column 2 and row 1, so slot "6" stands at (165, -60).
        Entity* slot = BrainGameKit().Element(std::to_string(i + 1), board, {0, 0},
                                              {kCardColumns[i % 3], kCardRows[i / 3]});
        slot->SetLocalPosition(slot->LocalPosition() + glm::vec3(0, 0, kCardsInFront));
    }
    // The manager is given no pointer to these three or to the slots here. They can be reached
    // through the board by name, so the names must stay in step with whatever looks them up.
    BrainGameKit().Element("spawner", board, {0, 0}, {0, 0});
    BrainGameKit().Element("UnselectedCards", board, {0, 0}, {0, 0});
    BrainGameKit().Element("SelectedCards", board, {0, 0}, {0, 0});
    ss->prefabCard2 = kCardTemplate;
    ss->shapeMesh = Shapes();
    for (const Colour& colour : kColours) {
        ss->solidMaterail.push_back(PlainSurface(colour));
    }
    // The pattern runs fastest, so a surface's index is colour x 6 + pattern: green (2) with dots
    // (3) is 15. The surfaces are appended, so building twice on one manager would double both
    // material lists.
    for (const Colour& colour : kColours) {
        for (int pattern = 0; pattern < static_cast<int>(kPatterns.size()); ++pattern) {
            ss->patternMaterail.push_back(PatternedSurface(pattern, colour));
        }
    }
    ss->_Score = ScoreFigure(board, " 0");
    // Both panels have the same size and place, so they would cover each other if shown together.
    ss->rightImg = FeedbackPanel(board, "Right", "Right!", kit::Tone::Accent, {160, 64}, {305, 95});
    ss->wrongImg = FeedbackPanel(board, "Wrong", "Not so", kit::Tone::Warning, {160, 64}, {305, 95});
}

}  // namespace tessel::scenes

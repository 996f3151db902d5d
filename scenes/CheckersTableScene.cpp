#include "scenes/CheckersTableScene.h"

#include "games/checkers/GameController.h"
#include "games/checkers/board/CheckersTableTemplate.h"
#include "games/checkers/board/LocalTableRelay.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/CameraRigBuilder.h"

namespace tessel::scenes {

namespace {

// The table top is 75 cm high, 45 cm in front of the seat: within reach of a seated user's controller.
constexpr glm::vec3 kTableTop{0.0f, 0.75f, 0.45f};

void BuildTableTop() {
    platform::Entity* top = platform::Entity::Create("TableTop");
    top->SetPosition(kTableTop - glm::vec3(0.0f, 0.02f, 0.0f));
    top->SetLocalScale({0.8f, 0.04f, 0.6f});
    top->AddComponent<platform::MeshFilter>()->SetSharedMesh(platform::Mesh::CreateCube());
    auto material = std::make_shared<platform::Material>("Standard");
    material->SetColor(platform::Color(0.45f, 0.47f, 0.5f, 1.0f));
    top->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
}

}  // namespace

void BuildCheckersTableScene() {
    BuildTableSeat();
    BuildTableTop();

    platform::Entity* table = CheckersTableTemplate::Build();
    table->SetPosition(kTableTop);
    table->AddComponent<Checkers::LocalTableRelay>();
    // The user sits on the White seat (seat 0) and plays against the bot.
    table->GetComponent<Checkers::GameController>()->SetUserColor(0);
}

}  // namespace tessel::scenes

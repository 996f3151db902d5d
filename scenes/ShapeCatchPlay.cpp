#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "braingames/memory/SC_Bucket.h"
#include "braingames/memory/SC_GamePlayManager.h"
#include "braingames/memory/SC_Objects.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BrainGamePlays.h"
#include "scenes/ShapePictures.h"

namespace tessel::scenes {
namespace {

using platform::Entity;

// The play field is drawn at a third of the menu's units, so that the drop row's offsets (550 either
// way), the bucket's reach (1000 either way) and the floor 750 below the row fit on the panel.
constexpr float kFieldScale = 0.32f;
constexpr glm::vec2 kFieldSize{2400, 1100};
constexpr float kDropRowY = 450;
constexpr float kBucketRowY = -200;
constexpr glm::vec2 kShapeSize{110, 110};
constexpr glm::vec2 kBucketSize{260, 120};
// The shapes' collider reaches through the field's depth: shapes fall a little in front of it.
constexpr float kColliderDepth = 200;

std::string ShapeTemplate(size_t shape) {
    return std::string("ShapeCatch/") + ShapeName(shape);
}

// A falling shape: its picture in the buttons' colour, a collider on a body that moves by hand.
Entity* BuildShape(size_t index) {
    Entity* shape = Entity::Create(ShapeName(index));
    shape->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(kShapeSize);
    auto* image = shape->AddComponent<platform::ui::Image>();
    image->SetSprite(ShapePicture(index));
    image->SetColor(kit::Style::Button);
    image->SetRaycastTarget(false);
    shape->AddComponent<platform::BoxCollider>(glm::vec3(kShapeSize, kColliderDepth));
    shape->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    shape->AddComponent<SC_Objects>();
    return shape;
}

void BuildBucket(const PlayArea& play, Entity* field) {
    Entity* row = play.kit.Element("BucketRow", field, {kFieldSize.x, kBucketSize.y}, {0, kBucketRowY});
    platform::ui::Image* body = play.kit.Panel("Bucket", row, kBucketSize, {0, 0}, kit::Tone::Surface);
    body->SetRaycastTarget(true);
    Entity* bucketObject = body->entity();
    auto* collider =
        bucketObject->AddComponent<platform::BoxCollider>(glm::vec3(kBucketSize, kColliderDepth));
    collider->SetIsTrigger(true);
    auto* bucket = bucketObject->AddComponent<SC_Bucket>();
    bucket->audioSource = bucketObject->AddComponent<platform::AudioSource>();
    bucket->correct = std::make_shared<platform::AudioClip>("CatchRight", 0.3f);
    bucket->incorrect = std::make_shared<platform::AudioClip>("CatchWrong", 0.3f);
    bucket->grabbed = std::make_shared<platform::AudioClip>("BucketGrab", 0.1f);
    Entity* picture = Entity::Create("Picture", bucketObject);
    // The sprite is 0.64 units across; this makes it 100 field units, inside the bucket.
    picture->SetLocalScale(glm::vec3(100.0f / 0.64f));
    picture->SetLocalPosition({0, 0, -1});
    picture->AddComponent<platform::SpriteRenderer>()->SetColor(kit::Style::SurfaceText);
    bucket->bucket = bucketObject;
}

}  // namespace

void BuildPlay(SC_GamePlayManager& manager, const PlayArea& play) {
    manager.mainGame = play.root;
    Entity* panel = play.kit.Element("ShapeCatchPanel", play.area, {800, 360}, {0, -55});
    panel->SetActive(false);
    manager.game = panel;
    // The field takes the pointer, so a dragged bucket follows it off its own edges.
    platform::ui::Image* field = play.kit.Panel("Field", panel, kFieldSize, {0, 0}, kit::Tone::Row);
    field->SetRaycastTarget(true);
    field->entity()->SetLocalScale(glm::vec3(kFieldScale));
    manager.spawnPos = play.kit.Element("DropRow", field->entity(), {kFieldSize.x, 10}, {0, kDropRowY});
    for (size_t i = 0; i < kShapePictures; ++i) {
        manager.objs.push_back(ShapeTemplate(i));
        manager.sprites.push_back(ShapePicture(i));
    }
    BuildBucket(play, field->entity());
    play.kit.Label("ScoreCaption", play.area, "Score", {140, 40}, {-70, 100}, kit::TextRole::Body,
                   kit::Tone::Caption);
    manager._Score = play.kit.Label("Score", play.area, "0", {120, 50}, {60, 100}, kit::TextRole::Title,
                                    kit::Tone::Backdrop);
}

void RegisterShapeCatchTemplates() {
    for (size_t i = 0; i < kShapePictures; ++i) {
        platform::TemplateRegistry::Register(ShapeTemplate(i), [i] { return BuildShape(i); });
    }
}

}  // namespace tessel::scenes

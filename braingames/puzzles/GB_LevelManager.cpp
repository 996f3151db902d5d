/*
 * Colours a level when it starts and carries out its end. A block's click closes the level through
 * EndLevel and schedules CorrectAnimation or IncorrectLevel here. A solved level is scored, its
 * parts are freed from physics and bo lets Update slide figure and stack together until ResetLevel
 * asks the manager for a new one. A failed level is counted and dealt again at once.
 */
#include "braingames/puzzles/GB_LevelManager.h"

#include "braingames/frame/GameLookup.h"
#include "braingames/puzzles/GB_GamePlayManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace tessel {
namespace {

// Time for the slide of a solved level before it is replaced: at kSlideSpeed 10 a part can cover
// up to 7 units.
constexpr float kGravityNextLevelDelay = 0.7f;

// A block's or a piece's renderers: its own, or its children's when it is a compound.
std::vector<platform::Renderer*> GravityRenderersOf(platform::Entity& part) {
    if (auto* own = part.GetComponent<platform::Renderer>()) {
        return {own};
    }
    std::vector<platform::Renderer*> renderers;
    for (platform::Entity* child : part.Children()) {
        if (auto* renderer = child->GetComponent<platform::Renderer>()) {
            renderers.push_back(renderer);
        }
    }
    return renderers;
}

void PaintGravityPart(platform::Entity& part, const std::shared_ptr<platform::Material>& material,
                      const platform::Color& colour) {
    for (platform::Renderer* renderer : GravityRenderersOf(part)) {
        if (material) {
            renderer->SetSharedMaterial(material);
        }
        if (renderer->SharedMaterial()) {
            // The colour must not go on the shared material: with the manager's Mat the blocks
            // hold the same one, and the last colour would show on them all.
            renderer->GetMaterial()->SetColor(colour);
        }
    }
}

void SetGravityOfPart(platform::Entity& part, bool on) {
    for (auto* body : part.GetComponentsInChildren<platform::Rigidbody>(true)) {
        body->SetUseGravity(on);
    }
}

void MakeGravityTriggers(platform::Entity& part) {
    for (auto* collider : part.GetComponentsInChildren<platform::Collider>(true)) {
        collider->SetIsTrigger(true);
    }
}

}  // namespace

void GB_LevelManager::Start() {
    colors = kColours;
    // Found before the colouring below, which takes its material from the manager. Without a
    // manager the parts keep their own materials.
    playManager = FindForGame<GB_GamePlayManager>(entity());
    for (platform::Entity* block : entity()->Children()) {
        if (block->CompareTag("RemOne")) {
            remOne = block;
        } else if (block->CompareTag("RemTwo")) {
            remTwo = block;
        }
    }
    col.clear();
    for (auto* collider : entity()->GetComponentsInChildren<platform::Collider>(true)) {
        col.emplace_back(collider);
    }
    ColourStack();
    ColourFigure();
}

platform::Entity* GB_LevelManager::Figure() const {
    platform::Entity* level = entity()->Parent();
    return level && level->ChildCount() > 0 ? level->GetChild(0) : nullptr;
}

std::vector<platform::Entity*> GB_LevelManager::FigurePieces() const {
    std::vector<platform::Entity*> pieces;
    platform::Entity* figure = Figure();
    // If the stack is itself the level's first child there is no separate figure, and its blocks
    // must not be taken for pieces.
    if (!figure || figure == entity()) {
        return pieces;
    }
    for (platform::Entity* child : figure->Children()) {
        if (child->ChildCount() == 0) {
            pieces.push_back(child);
        }
        for (platform::Entity* part : child->Children()) {
            pieces.push_back(part);
        }
    }
    return pieces;
}

void GB_LevelManager::ColourStack() {
    const auto material = playManager ? playManager->Mat : nullptr;
    const auto& blocks = entity()->Children();
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Blocks 0 to 8 take colours 0 to 8 and block 9 starts again at 0. The remainder covers
        // taller stacks: block 18 gives 9 % 9 = 0.
        const size_t e = (i <= 8 ? i : i - 9) % colors.size();
        PaintGravityPart(*blocks[i], material, colors[e]);
    }
}

void GB_LevelManager::ColourFigure() {
    const auto material = playManager ? playManager->Mat : nullptr;
    // Drawn once, outside the loop, so the whole figure has one colour.
    const platform::Color colour = colors[static_cast<size_t>(platform::Random::Range(0, 9))];
    for (platform::Entity* piece : FigurePieces()) {
        PaintGravityPart(*piece, material, colour);
    }
}

bool GB_LevelManager::EndLevel() {
    if (m_Ended) {
        return false;
    }
    m_Ended = true;
    return true;
}

void GB_LevelManager::Update() {
    platform::Entity* figure = Figure();
    if (!bo || !figure) {
        return;
    }
    // Taken once for both slides, so the parts aim for the same height: a figure at y = 4 and a
    // stack at y = 0 meet at 2.
    const float halfway = (figure->LocalPosition().y + entity()->LocalPosition().y) / 2.0f;
    const float step = kSlideSpeed * static_cast<float>(platform::Time::DeltaTime());
    Slide(figure, halfway, step);
    Slide(entity(), halfway, step);
    if (figure->LocalPosition().y - halfway < kFigureHiddenWithin) {
        figure->SetActive(false);
    }
}

void GB_LevelManager::Slide(platform::Entity* part, float halfway, float step) const {
    const glm::vec3 from = part->LocalPosition();
    // Each part keeps its own x, while z goes to 0 along with the move in height.
    part->SetLocalPosition(platform::math::MoveTowards(from, {from.x, halfway, 0.0f}, step));
}

void GB_LevelManager::ResetLevel() {
    if (playManager) {
        playManager->Randomize(playManager->levelArray);
    }
}

void GB_LevelManager::CorrectAnimation() {
    GB_GamePlayManager* manager = playManager.Get();
    if (!manager) {
        return;
    }
    manager->RightAnswer();
    ++manager->correct;
    manager->totalNumberClicked += 1.0f;

    // Gravity and solid contact are switched off before bo starts the slide; otherwise the parts
    // would fall or push each other while they are moved.
    MakeGravityTriggers(*entity());
    for (platform::Entity* piece : FigurePieces()) {
        SetGravityOfPart(*piece, false);
        MakeGravityTriggers(*piece);
    }
    SetGravityOfPart(*entity(), false);
    bo = true;

    // Read before it is raised below, so the first solved level in a row gets no bonus. In mode 3
    // the third gives 205 + 20 * 2 = 245. An unknown mode scores nothing but still raises the
    // combo.
    const int32_t c = manager->comboCounter;
    switch (manager->gameMode) {
        case 1:
            manager->score += 115 + 5 * c;
            break;
        case 2:
            manager->score += 180 + 10 * c;
            break;
        case 3:
            manager->score += 205 + 20 * c;
            break;
        default:
            break;
    }
    manager->ShowScore();
    ++manager->comboCounter;
    Invoke("ResetLevel", kGravityNextLevelDelay, [this] { ResetLevel(); });
}

void GB_LevelManager::IncorrectLevel() {
    GB_GamePlayManager* manager = playManager.Get();
    if (!manager) {
        return;
    }
    manager->WrongAnswer();
    manager->totalNumberClicked += 1.0f;
    manager->comboCounter = 0;
    // Comes last because it destroys the level this component stands in.
    manager->ReloadLast();
}

}  // namespace tessel

/*
 * Turns a click on a stack block into a verdict on the level. Press hides the block, counts what
 * still has to go and then solves the level, fails it or waits for more clicks. Both verdicts
 * close the level at once through EndLevel, but their effects run later on the stack's
 * GB_LevelManager, so clicks in between find the level ended.
 */
#include "braingames/puzzles/GB_ObjectAction.h"

#include "braingames/frame/GameLookup.h"
#include "braingames/puzzles/GB_GamePlayManager.h"
#include "braingames/puzzles/GB_LevelManager.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tessel {
namespace {

// An unset reference counts as not shown, so a level without a pair never has a standing one.
bool GravityBlockShown(const platform::Ref<platform::Entity>& block) {
    return block && block->ActiveSelf();
}

}  // namespace

void GB_ObjectAction::OnPointerDown(platform::events::PointerEventData& /*eventData*/) {
    Press();
}

void GB_ObjectAction::Press() {
    if (!Enabled()) {
        return;
    }
    // The stack of the level on show: a level just replaced stands until the end of the frame.
    auto* manager = FindForGame<GB_GamePlayManager>(entity());
    platform::Entity* stack = manager && manager->currentLoaded
                                  ? manager->currentLoaded->FindChild(GB_LevelManager::kStackName)
                                  : nullptr;
    levelManager = stack ? stack->GetComponent<GB_LevelManager>() : nullptr;
    if (!levelManager || entity()->Parent() != stack || levelManager->Ended()) {
        return;
    }
    // Hidden before the count, so the clicked block is no longer an obligation: pressing the last
    // Untagged block gives 0.
    entity()->SetActive(false);
    const int32_t left = CountObligations(*stack);
    incorrectCounter += left;
    if (left == 0) {
        Solve(*stack);
        return;
    }
    if (entity()->CompareTag("Correct")) {
        Fail();
    }
    // Needs remOne, or a stack without a pair would fail on its first click. If a Correct block
    // has just failed the level, the second Fail does nothing.
    const bool pairGone = levelManager->remOne && !GravityBlockShown(levelManager->remOne) &&
                          !GravityBlockShown(levelManager->remTwo);
    if (pairGone) {
        Fail();
    }
}

int32_t GB_ObjectAction::CountObligations(const platform::Entity& stack) const {
    const GB_LevelManager& level = *levelManager;
    // A pair counts once, and only while both stand, because just one of its tags is matched.
    // Untagged, RemOne, RemTwo and Correct give 2; with RemOne gone they give 1.
    const bool pairStands = GravityBlockShown(level.remOne) && GravityBlockShown(level.remTwo);
    const char* pairTag = level.remOne ? "RemOne" : "RemTwo";
    int32_t left = 0;
    for (const platform::Entity* block : stack.Children()) {
        if (!block->ActiveSelf()) {
            continue;
        }
        if (block->CompareTag("Untagged") || (pairStands && block->CompareTag(pairTag))) {
            ++left;
        }
    }
    return left;
}

// The first failure of a level ends its clicks; it is counted and dealt again once.
void GB_ObjectAction::Fail() {
    if (!levelManager->EndLevel()) {
        return;
    }
    platform::Log::Info("qwer");
    GB_LevelManager* level = levelManager.Get();
    level->Invoke("IncorrectLevel", kJudgeDelay, [level] { level->IncorrectLevel(); });
}

void GB_ObjectAction::Solve(platform::Entity& stack) {
    levelManager->EndLevel();
    platform::Log::Info("asdf");
    if (auto* body = entity()->GetComponent<platform::Rigidbody>()) {
        body->SetUseGravity(false);
    }
    for (platform::Entity* child : entity()->Children()) {
        for (auto* collider : child->GetComponents<platform::Collider>()) {
            collider->SetIsTrigger(true);
        }
    }
    col.clear();
    // Includes this block and those already hidden, so no block of the solved stack takes another
    // press.
    for (auto* action : stack.GetComponentsInChildren<GB_ObjectAction>(true)) {
        col.emplace_back(action);
        action->SetEnabled(false);
    }
    GB_LevelManager* level = levelManager.Get();
    level->Invoke("CorrectAnimation", kJudgeDelay, [level] { level->CorrectAnimation(); });
}

}  // namespace tessel

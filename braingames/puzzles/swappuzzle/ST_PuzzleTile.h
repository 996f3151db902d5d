#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace tessel {

class SwapPuzzle_GamePlayManager;

// One tile of a swap puzzle: it glides to the place it is sent to, records where it stood 1.5 s after
// it started as its home, and tells every frame whether it is home.
class ST_PuzzleTile : public platform::Behaviour {
public:
    static constexpr float kHomeRecordedAfter = 1.5f;

    glm::vec3 TargetPosition{0.0f};
    bool Active = true;
    bool CorrectLocation = false;
    glm::vec2 ArrayLocation{0.0f};
    glm::vec2 GridLocation{0.0f};
    glm::vec3 winposition{0.0f};
    platform::Ref<SwapPuzzle_GamePlayManager> sp;

    // The engine's tolerant vector equality.
    static bool SamePlace(const glm::vec3& a, const glm::vec3& b);

    void LaunchPositionCoroutine(const glm::vec3& position);
    platform::Routine UpdatePosition();
    void ExecuteAdditionalMove() {}
    void OnMouseDown() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Routine CoroutineA();
};

}  // namespace tessel

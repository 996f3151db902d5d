#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {
class AudioClip;
class AudioSource;
class Entity;
class Material;
class Mesh;
namespace ui {
class Text;
}
}  // namespace platform

namespace tessel {

// The manager of SomethingSimilar. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
// Each deal lays out three to seven cards, each a shape with a surface; two are built to share their
// shape or a part of their surface. Two picked cards that share one are a right pick; from the
// intermediate level on the cards keep swapping places in pairs.
class SomethingSimilar_GamePlayManager : public platform::Behaviour {
public:
    static constexpr float kSwapSpeed = 0.35f;  // units per second

    // What the score system reads at the end: right answers, points scored and clicks made.
    int32_t totalNumberClicked = 0;
    int32_t correct = 0;
    int32_t score = 0;
    int32_t addX = 0;
    platform::Ref<platform::ui::Text> _Score;
    std::shared_ptr<platform::AudioClip> selectSound;
    platform::Ref<platform::Entity> rightImg;
    platform::Ref<platform::Entity> wrongImg;
    bool readyToCheck = false;
    platform::Ref<platform::Entity> game;
    int32_t gameMode = 0;
    platform::AudioSource* audioSource = nullptr;
    // 36 patterned surfaces, index row * 6 + column, and 6 plain ones; names in two parts around "_".
    std::vector<std::shared_ptr<platform::Material>> patternMaterail;
    std::vector<std::shared_ptr<platform::Material>> solidMaterail;
    std::vector<std::shared_ptr<platform::Mesh>> shapeMesh;
    std::shared_ptr<platform::Mesh> shape2;
    std::shared_ptr<platform::Material> color2;
    std::string prefabCard2;
    platform::Ref<platform::Entity> CorrectCard1;
    platform::Ref<platform::Entity> CorrectCard2;
    platform::Ref<platform::Entity> unselectedCards;
    platform::Ref<platform::Entity> selectedCards;
    std::vector<platform::Ref<platform::Entity>> card;
    platform::Ref<platform::Entity> firstSelectedCard;
    platform::Ref<platform::Entity> secondSelectedCard;
    std::array<platform::Ref<platform::Entity>, 9> holder;
    platform::Ref<platform::Entity> Spawner;
    glm::vec3 targetOne{0};
    glm::vec3 targetTwo{0};
    int32_t layer = 0;
    int32_t pattern = 0;
    std::array<int32_t, 6> ColorArray{};
    int32_t difficultyLevel = 0;
    int32_t subdifficulty = 0;
    int32_t comboCounter = 0;
    int32_t totalCombos = 0;
    int32_t animCardOne = 0;
    int32_t animCardTwo = 0;
    int32_t j = 0;
    bool restartLevel = false;
    bool animate = false;
    platform::RoutineHandle co;

    // A material's name as it was assigned, without the " (Instance)" of a renderer's own copy.
    static std::string AssignedName(const platform::Material& material);
    // The shape's name and the two parts of the surface's name of a card.
    struct Looks {
        std::string shape;
        std::string part0;
        std::string part1;
    };
    static Looks LooksOf(const platform::Entity& card);

    void Randomizer();
    void Beginer();
    void Intermediate();
    void Advanced();
    void CorrectSpawner();
    void CorrectLayering();
    void Changer();
    void IncorrectSpawner();
    void PositionRandomizer();
    platform::Routine FirstAnimCall();
    platform::Routine AnimateCard();
    void CheckAnswer();
    platform::Routine WaitForRandomize();
    void DestroyCards();
    platform::Routine AnswerSprite(platform::Ref<platform::Entity> shown);
    void RightAnswer();
    void WrongAnswer();
    void AfterRightAns();
    void AfterWrongAns();

protected:
    void Start() override;
    void Update() override;

private:
    platform::Entity* MakeCard();
    void Dress(platform::Entity* card, const std::shared_ptr<platform::Mesh>& shape,
               const std::shared_ptr<platform::Material>& surface);
    std::shared_ptr<platform::Material> AnySurface();
    void PickSwapPair();
    platform::Entity* FindInGame(const std::string& name) const;
};

}  // namespace tessel

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

namespace platform {
class Entity;
class Material;
class TextMesh;
}  // namespace platform

namespace tessel {

class Magnetizable;

// A spoken word as solid 3D letters in the room. Setting the text builds the letters through the
// word's 3D text and, as words are usually made, arms them at once: colliders, rigid bodies and a
// colour (a colour word's own, which also paints what the word first hits, else a random one). The
// word can then be thrown, pulled by magnets, and faded away.
class SimpleHelveticaWord : public platform::Behaviour {
public:
    // The word, the letter that touched, the object it touched, the point of contact; true when the
    // handler is used up.
    using CollisionCallback =
        std::function<bool(SimpleHelveticaWord*, platform::Entity*, platform::Entity*, const glm::vec3&)>;

    static constexpr const char* kPaintableName = "Poly";
    static constexpr const char* kBaseColorProperty = "_BaseColorFactor";
    static constexpr float kMagnetRadius = 0.4f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFadedAlpha = 0.2f;

    std::vector<std::shared_ptr<platform::Material>> LetterMaterials;
    bool ApplyColorsAtCreation = true;

    const std::string& Text() const { return text; }
    void SetText(const std::string& value);
    // Kept as the word's colour (applied again whenever the text changes) and applied now.
    void SetColor(const platform::Color& color);
    bool IsColor() const { return isColor; }
    // The word's position grown to take in every renderer on the word and below it.
    platform::Bounds WordBounds() const;

    void SetCollisionCallBack(CollisionCallback callback);
    // The viewer's own motion, then the force, on every body of the word.
    void AddForce(const glm::vec3& force);
    std::vector<Magnetizable*> AddMagnets();
    void RemoveMagnets();
    // After `time`, the letters shrink away and the word fades, then it is destroyed; a later call
    // replaces an earlier one.
    void FadeOut(float time);
    void RemoveRigidBody();
    void RemoveColliders();
    // Colours every renderer on the word and below it, with one of LetterMaterials when there are any.
    void ApplyColor(const platform::Color& color);

    // The colour words, looked up by the lowered text.
    static const std::unordered_map<std::string, platform::Color>& ColorDictionary();
    // The paint of a colour word: the touched object and what is below it (a "Poly" part paints its
    // whole "Poly"-tagged parent). False when nothing there is drawn.
    static bool Paint(platform::Entity* touched, const platform::Color& color);

protected:
    void OnDestroy() override;

private:
    platform::TextMesh* TextComponent();
    void ReportLetterContact(platform::Entity* letter, platform::Entity* touched, const glm::vec3& point);
    void StartFading();

    std::string text;
    bool isColor = false;
    platform::Color currentColor{0.0f, 0.0f, 0.0f, 0.0f};
    CollisionCallback onCollisionCallback;
    platform::Ref<platform::TextMesh> textComponent;
};

}  // namespace tessel

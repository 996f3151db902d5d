/*
 * Builds a spoken word out of letter entities, colours them, gives them physics and finally fades
 * them out. Setting the text drives the rest: letters are generated first, then colliders and
 * bodies are put on them, then the colour is chosen, and a colour word also gets a contact handler
 * that paints what it hits. Contacts travel from a relay on a letter's box to the word, which
 * passes them to its single handler until that answers true. Delayed work is tied to the word's
 * entity, so that a new fade or the word's destruction can cancel it.
 */
#include "pet/speech/SimpleHelveticaWord.h"

#include "pet/objects/CollisionAction.h"
#include "pet/speech/Magnetizable.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SolidText.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/text/CaseMapping.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

// Turns on alpha blending so that the falling alpha of the fade becomes visible. Depth writing
// goes off so a half-faded letter does not hide what is drawn behind it.
void MakeTransparent(platform::Material& material) {
    material.SetInt("_SrcBlend", 5);
    material.SetInt("_DstBlend", 10);
    material.SetInt("_ZWrite", 0);
    material.DisableKeyword("_ALPHATEST_ON");
    material.EnableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    material.SetRenderQueue(3000);
}

// Black or white, whichever stands out more on the letters' colour.
platform::Color InkOn(const platform::Color& color) {
    // A tie goes to black. Yellow letters get black ink, blue ones white.
    const platform::Color black = platform::Color::Black();
    const platform::Color white = platform::Color::White();
    return platform::ContrastRatio(color, black) >= platform::ContrastRatio(color, white) ? black : white;
}

}  // namespace

// Keys must be lower case, because SetText lowers the text before the lookup; a key with a capital
// would never match. The match is on the whole text, so "redder" is no colour word.
const std::unordered_map<std::string, platform::Color>& SimpleHelveticaWord::ColorDictionary() {
    static const std::unordered_map<std::string, platform::Color> colors = {
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"yellow", {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
        {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
        {"pink", {1.0f, 0.0f, 1.0f, 1.0f}},
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"orange", {1.0f, 0.647058f, 0.0f, 1.0f}},
        {"purple", {0.4f, 0.2f, 0.6f, 1.0f}},
        {"turquoise", {0.25f, 0.89f, 0.82f, 1.0f}},
    };
    return colors;
}

platform::TextMesh* SimpleHelveticaWord::TextComponent() {
    // The component is looked up again for as long as the cached reference is empty.
    if (!textComponent) {
        textComponent = GetComponent<platform::TextMesh>();
    }
    return textComponent.Get();
}

// --- building the word ---

void SimpleHelveticaWord::SetText(const std::string& value) {
    platform::TextMesh* letters = TextComponent();
    // Stored before the check, so Text() answers even when there is no 3D text to build.
    text = value;
    if (!letters) {
        return;
    }
    letters->SetText(value);
    // The letters have to exist before any colour, collider or body, since those are applied to
    // the letter entities.
    letters->GenerateLetters();
    // All zeros is the starting value and means that no colour was set, so SetColor with fully
    // transparent black is applied once but not repeated here.
    if (currentColor != platform::Color(0.0f, 0.0f, 0.0f, 0.0f)) {
        ApplyColor(currentColor);
    }
    if (!ApplyColorsAtCreation) {
        return;
    }
    // The boxes must be in place before SetCollisionCallBack below, which hangs its relays on
    // them.
    platform::SolidText::AddBoxColliders(*letters);
    platform::SolidText::AddRigidBodies(*letters);
    const auto& colors = ColorDictionary();
    const auto found = colors.find(platform::text::ToLowerInvariant(value));
    if (found == colors.end()) {
        // Any hue at full saturation with a brightness from 0.5 to 1: the strongest channel is at
        // least 0.5 and the weakest is 0, so the letters are never pale or nearly black.
        ApplyColor(platform::Random::ColorHSV(0.0f, 1.0f, 1.0f, 1.0f, 0.5f, 1.0f));
        return;
    }
    isColor = true;
    const platform::Color paint = found->second;
    ApplyColor(paint);
    // The colour is captured by value because the handler runs long after this call. Paint's
    // answer decides its life: true uses it up, while false, when nothing drawn was hit, keeps the
    // paint for the next contact.
    SetCollisionCallBack([paint](SimpleHelveticaWord*, platform::Entity*, platform::Entity* touched,
                                 const glm::vec3&) { return Paint(touched, paint); });
}

void SimpleHelveticaWord::SetColor(const platform::Color& color) {
    currentColor = color;
    ApplyColor(color);
}

void SimpleHelveticaWord::ApplyColor(const platform::Color& color) {
    // Drawn once before the loop, so that the whole word shares one material instead of mixing
    // several.
    std::shared_ptr<platform::Material> picked;
    if (!LetterMaterials.empty()) {
        picked = LetterMaterials[static_cast<size_t>(
            platform::Random::Range(0, static_cast<int32_t>(LetterMaterials.size())))];
    }
    for (platform::Renderer* renderer : entity()->GetComponentsInChildren<platform::Renderer>(true)) {
        // The picked material goes on first; set after the colour, it would replace the material
        // just coloured.
        if (picked) {
            renderer->SetSharedMaterial(picked);
        }
        renderer->GetMaterial()->SetColor(color);
    }
    if (platform::TextMesh* letters = TextComponent()) {
        letters->SetLetterFaceColor(InkOn(color));
    }
}

platform::Bounds SimpleHelveticaWord::WordBounds() const {
    // Starts as a point at the word's position, so a word without renderers yields an empty box
    // there, and the position is inside the result in any case.
    platform::Bounds bounds(entity()->Position(), glm::vec3(0.0f));
    for (const platform::Renderer* renderer : entity()->GetComponentsInChildren<platform::Renderer>(true)) {
        bounds.Encapsulate(renderer->GetBounds());
    }
    return bounds;
}

// --- contacts ---

bool SimpleHelveticaWord::Paint(platform::Entity* touched, const platform::Color& color) {
    platform::Entity* target = touched;
    if (!target) {
        return false;
    }
    // Only a part on the "Poly" layer climbs, and it stops at the nearest tagged ancestor.
    // Touching a chair's seat thus paints the legs too. Without a tagged ancestor the touched part
    // itself stays the target.
    if (target->Layer() == platform::LayerMask::NameToLayer(kPaintableName)) {
        for (platform::Entity* parent = target->Parent(); parent; parent = parent->Parent()) {
            if (parent->CompareTag(kPaintableName)) {
                target = parent;
                break;
            }
        }
    }
    // Only what shows is painted: a part kept hidden (the toy a rabbit shows while it carries one)
    // keeps its own colour for when it appears.
    std::vector<platform::Renderer*> renderers = target->GetComponentsInChildren<platform::Renderer>(false);
    if (renderers.empty()) {
        return false;
    }
    for (platform::Renderer* renderer : renderers) {
        std::shared_ptr<platform::Material> material = renderer->GetMaterial();
        // A material with the base colour property is painted there alone; its main colour stays
        // as it was.
        if (material->HasProperty(kBaseColorProperty)) {
            material->SetColor(kBaseColorProperty, color);
        } else {
            material->SetColor(color);
        }
    }
    return true;
}

// Replaces the handler but adds another relay to each box on every call, so after two calls one
// contact is reported twice to the newer handler. Boxes added later get no relay.
void SimpleHelveticaWord::SetCollisionCallBack(CollisionCallback callback) {
    onCollisionCallback = std::move(callback);
    // The relays hold a reference that empties with the word, so a contact arriving after its
    // destruction does nothing.
    platform::Ref<SimpleHelveticaWord> word(this);
    for (platform::BoxCollider* box : entity()->GetComponentsInChildren<platform::BoxCollider>(true)) {
        auto* relay = box->entity()->AddComponent<CollisionAction>();
        relay->OnCollisionAction = [word](platform::Entity* letter, platform::Entity* touched,
                                          const glm::vec3& point) {
            if (SimpleHelveticaWord* live = word.Get()) {
                live->ReportLetterContact(letter, touched, point);
            }
        };
    }
}

void SimpleHelveticaWord::ReportLetterContact(platform::Entity* letter, platform::Entity* touched,
                                              const glm::vec3& point) {
    if (!onCollisionCallback) {
        return;
    }
    // The handler may replace itself; the copy keeps the running one alive meanwhile.
    CollisionCallback handler = onCollisionCallback;
    // True empties the slot; the relays stay on the letters and their later contacts end at the
    // check above.
    if (handler(this, letter, touched, point)) {
        onCollisionCallback = nullptr;
    }
}

// --- physics of the letters ---

void SimpleHelveticaWord::AddForce(const glm::vec3& force) {
    platform::Camera* camera = platform::Camera::Main();
    for (platform::Rigidbody* body : entity()->GetComponentsInChildren<platform::Rigidbody>(true)) {
        if (camera) {
            // Applied as a velocity change, so mass plays no part and the letters start out moving
            // along with the viewer. The force that follows does depend on mass.
            body->AddForce(camera->Velocity(), platform::ForceMode::VelocityChange);
        }
        body->AddForce(force, platform::ForceMode::Force);
    }
}

// Gives each body a child entity of its own, centred on it, with a trigger sphere wider than a
// touch needs. The child takes the letter's layer so that it meets the same things. The returned
// pointers belong to those entities and must not be used after RemoveMagnets.
std::vector<Magnetizable*> SimpleHelveticaWord::AddMagnets() {
    std::vector<Magnetizable*> magnets;
    for (platform::Rigidbody* body : entity()->GetComponentsInChildren<platform::Rigidbody>(true)) {
        platform::Entity* holder = platform::Entity::Create("Magnetizable", body->entity());
        holder->SetLocalPosition(glm::vec3(0.0f));
        holder->SetLayer(body->entity()->Layer());
        auto* magnet = holder->AddComponent<Magnetizable>();
        magnet->MyRigidBody = body;
        holder->AddComponent<platform::SphereCollider>(kMagnetRadius)->SetIsTrigger(true);
        magnets.push_back(magnet);
    }
    return magnets;
}

void SimpleHelveticaWord::RemoveMagnets() {
    for (Magnetizable* magnet : entity()->GetComponentsInChildren<Magnetizable>(true)) {
        // Destroys the whole holder, which takes the trigger sphere along and leaves the letter in
        // place.
        platform::Destroy(magnet->entity());
    }
}

void SimpleHelveticaWord::RemoveRigidBody() {
    for (platform::Rigidbody* body : entity()->GetComponentsInChildren<platform::Rigidbody>(true)) {
        // Destruction takes effect later than this call, so the body is first stilled to keep the
        // letter from falling meanwhile.
        body->SetUseGravity(false);
        body->Sleep();
        platform::Destroy(body);
    }
}

void SimpleHelveticaWord::RemoveColliders() {
    if (platform::TextMesh* letters = TextComponent()) {
        platform::SolidText::RemoveBoxColliders(*letters);
    }
}

// --- fading away ---

void SimpleHelveticaWord::FadeOut(float time) {
    // Drops a fade still waiting from an earlier call, so the latest delay counts, even if it is
    // the shorter one.
    platform::Tweens::Kill(static_cast<const platform::Object*>(entity()));
    platform::Ref<SimpleHelveticaWord> word(this);
    platform::Tweens::DelayedCall(time, [word] {
        if (SimpleHelveticaWord* live = word.Get()) {
            live->StartFading();
        }
    }).SetTarget(static_cast<const platform::Object*>(entity()));
}

// Shrinking and fading run side by side for kFadeSeconds. The materials are gathered first so that
// one tween can drive the alpha of them all.
void SimpleHelveticaWord::StartFading() {
    std::vector<std::shared_ptr<platform::Material>> materials;
    for (platform::Renderer* renderer : entity()->GetComponentsInChildren<platform::Renderer>(true)) {
        std::shared_ptr<platform::Material> material = renderer->GetMaterial();
        MakeTransparent(*material);
        materials.push_back(material);
        // The word's own entity is left unscaled, because shrinking it would shrink the letters a
        // second time through their parent.
        if (renderer->entity() != entity()) {
            platform::Tweens::Scale(renderer->entity(), glm::vec3(0.0f), kFadeSeconds);
        }
    }
    platform::Entity* self = entity();
    // Alpha runs from 1 down to kFadedAlpha, not to 0; the shrinking and the final destruction
    // remove what is left. After FadeOut(1) the word is gone at about 1.5 s.
    platform::Tweens::To<float>(
        self, [] { return 1.0f; },
        [materials](const float& alpha) {
            for (const std::shared_ptr<platform::Material>& material : materials) {
                material->SetColor(material->MainColor().WithAlpha(alpha));
            }
        },
        kFadedAlpha, kFadeSeconds)
        .OnComplete([self] { platform::Destroy(self); });
}

void SimpleHelveticaWord::OnDestroy() {
    // The fade's completion holds a plain pointer to this entity, so its tween must not outlive
    // it.
    platform::Tweens::Kill(static_cast<const platform::Object*>(entity()));
}

}  // namespace tessel

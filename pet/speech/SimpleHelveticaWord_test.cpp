/*
 * Exercises words in a small simulated world, from colouring and painting through contacts,
 * magnets and forces to the fade. Some tests let the physics run and look at the outcome, others
 * call a relay or the paint function directly to pin down one rule. Time moves only when a test
 * advances the device, so the checks between two advances see a fixed moment. Destroyed components
 * are looked for after a further frame, since their removal is not immediate.
 */
#include "pet/speech/SimpleHelveticaWord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pet/objects/CollisionAction.h"
#include "pet/speech/Magnetizable.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tweens.h"

namespace tessel {
namespace {

using platform::Color;

// One device with a main camera at eye height looking along +z, and words built as the word
// template builds them: a root renderer, a 3D text and the word on a layer of their own.
class WordWorld : public ::testing::Test {
protected:
    // The device and its scope are members, so they are already set up when this body creates the
    // camera. The camera is never moved, so AddForce has no viewer motion to add.
    WordWorld() {
        platform::Entity* eye = platform::Entity::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<platform::Camera>();
        eye->SetPosition({0, 1.6f, 0});
    }

    // The default place is one metre in front of the camera and slightly below it. With `arm`
    // false the word stays bare letters without physics.
    SimpleHelveticaWord* Word(const std::string& text, bool arm = true, glm::vec3 at = {0, 1.5f, 1}) {
        platform::Entity* root = platform::Entity::Create("Word");
        root->SetLayer(platform::LayerMask::NamedLayer("Letters"));
        root->SetPosition(at);
        root->AddComponent<platform::MeshRenderer>();
        root->AddComponent<platform::TextMesh>()->SetCharacterSize(0.15f);
        auto* word = root->AddComponent<SimpleHelveticaWord>();
        // Has to be set before SetText, which reads it to decide on colliders, bodies and colour.
        // The 3D text must be there by then too, or no letters are built.
        word->ApplyColorsAtCreation = arm;
        word->SetText(text);
        return word;
    }
    static std::vector<platform::Entity*> Letters(SimpleHelveticaWord& word) {
        return word.GetComponent<platform::TextMesh>()->Letters();
    }
    static Color ColorOf(platform::Entity& object) {
        return object.GetComponent<platform::Renderer>()->SharedMaterial()->MainColor();
    }
    platform::Entity* Shape(const std::string& name, platform::Entity* parent = nullptr) {
        platform::Entity* shape = platform::Entity::Create(name, parent);
        shape->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        // A material of its own for each shape, so that painting one cannot recolour another
        // through sharing.
        shape->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<platform::Material>());
        return shape;
    }

    // The scope keeps this device's address, so the device is declared first and destroyed last.
    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(WordWorld, ColourWordsInAnyCaseShowTheirColour_OtherWordsARandomStrongOne) {
    struct Case {
        const char* text;
        bool isColor;
        Color color;
    };
    // Three spellings of "red" cover the lowering of the text, and "redder" shows that a mere
    // beginning does not match. The two greys share a colour, as do pink and magenta.
    const Case cases[] = {
        {"red", true, {1, 0, 0, 1}},
        {"RED", true, {1, 0, 0, 1}},
        {"Red", true, {1, 0, 0, 1}},
        {"grey", true, {0.5f, 0.5f, 0.5f, 1}},
        {"gray", true, {0.5f, 0.5f, 0.5f, 1}},
        {"pink", true, {1, 0, 1, 1}},
        {"magenta", true, {1, 0, 1, 1}},
        {"redder", false, {}},
        {"hop", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SimpleHelveticaWord* word = Word(c.text);
        EXPECT_EQ(word->IsColor(), c.isColor);
        const std::vector<platform::Entity*> letters = Letters(*word);
        // One letter entity for each character; the colour checks below rely on there being at
        // least one.
        ASSERT_EQ(letters.size(), std::string(c.text).size());
        const Color first = ColorOf(*letters.front());
        for (platform::Entity* letter : letters) {
            EXPECT_EQ(ColorOf(*letter), first) << "one colour for the word";
            EXPECT_NE(letter->GetComponent<platform::BoxCollider>(), nullptr);
            EXPECT_NE(letter->GetComponent<platform::Rigidbody>(), nullptr);
        }
        if (c.isColor) {
            EXPECT_EQ(first, c.color);
        } else {
            EXPECT_EQ(first.a, 1.0f);
            // Brightness is drawn from 0.5 up, and at full saturation the brightest channel equals
            // it while the darkest is 0. A brightness of 0.7 gives a maximum of 0.7 and a minimum
            // of 0. The small margin allows for rounding.
            EXPECT_GE(std::max({first.r, first.g, first.b}), 0.5f - 1e-5f);
            EXPECT_NEAR(std::min({first.r, first.g, first.b}), 0.0f, 1e-5f) << "fully saturated";
        }
    }
    // The characters on the faces stand out from the letters' colour.
    for (const auto& [text, ink] : {std::pair{"red", Color::Black()}, std::pair{"blue", Color::White()},
                                    std::pair{"yellow", Color::Black()}}) {
        // The face is the letter's first child, a text of its own whose colour is chosen by
        // contrast with the letter.
        platform::Entity* face = Letters(*Word(text)).front()->Children().front();
        EXPECT_EQ(face->GetComponent<platform::TextMesh>()->TextColor(), ink) << text;
    }
    SimpleHelveticaWord* plain = Word("red", false);
    EXPECT_FALSE(plain->IsColor()) << "an unarmed word is only letters";
    EXPECT_EQ(Letters(*plain).front()->GetComponent<platform::Rigidbody>(), nullptr);
}

// Two trees are compared. The chair is tagged and its parts are on the "Poly" layer, so a hit on
// one part spreads to the whole. The table has neither, so paint goes from the touched top
// downwards, never up or sideways.
TEST_F(WordWorld, APaintedPolyPartPaintsItsWholeTaggedParent_ElsewhereOnlyWhatWasTouched) {
    const int poly = platform::LayerMask::NamedLayer(SimpleHelveticaWord::kPaintableName);
    platform::Entity* chair = Shape("Chair");
    chair->SetTag(SimpleHelveticaWord::kPaintableName);
    platform::Entity* seat = Shape("Seat", chair);
    platform::Entity* leg = Shape("Leg", chair);
    seat->SetLayer(poly);
    leg->SetLayer(poly);
    platform::Entity* table = Shape("Table");
    platform::Entity* top = Shape("Top", table);
    platform::Entity* vase = Shape("Vase", top);
    platform::Entity* cup = Shape("Cup", table);
    // Something kept hidden under what is hit, as a toy the rabbit shows only while carrying it.
    platform::Entity* hidden = Shape("Hidden", top);
    hidden->SetActive(false);
    // Gives the top's material the base colour property, so Paint takes that branch for the top
    // and the main colour branch for the vase below it.
    top->GetComponent<platform::Renderer>()->GetMaterial()->SetColor(SimpleHelveticaWord::kBaseColorProperty,
                                                                     Color::White());
    const Color blue{0, 0, 1, 1};
    const Color white = Color::White();

    // The leg is never touched itself; it is reached because the hit on the seat climbs to the
    // chair.
    EXPECT_TRUE(SimpleHelveticaWord::Paint(seat, blue));
    for (platform::Entity* part : {chair, seat, leg}) {
        EXPECT_EQ(ColorOf(*part), blue) << part->Name();
    }
    EXPECT_TRUE(SimpleHelveticaWord::Paint(top, blue));
    EXPECT_EQ(ColorOf(*vase), blue);
    EXPECT_EQ(ColorOf(*hidden), white) << "a hidden part keeps its own colour for when it shows";
    EXPECT_EQ(ColorOf(*cup), white) << "a sibling is not touched";
    EXPECT_EQ(ColorOf(*table), white) << "nor the parent off the Poly layer";
    const auto* topMaterial = top->GetComponent<platform::Renderer>()->SharedMaterial().get();
    EXPECT_EQ(topMaterial->GetColor(SimpleHelveticaWord::kBaseColorProperty), blue);
    EXPECT_EQ(topMaterial->MainColor(), white) << "a base-colour material keeps its own colour";
    // An entity without a renderer has nothing to paint, and the false answer is what lets a
    // colour word keep its paint.
    EXPECT_FALSE(SimpleHelveticaWord::Paint(platform::Entity::Create("Empty"), blue));
}

// A colour word dropped on a drawn box paints it at the first touch and is then used up; a word
// that touches nothing drawn keeps its paint for later.
TEST_F(WordWorld, AFallingColourWordPaintsWhatItLandsOnOnce) {
    // A collider without a renderer stops the word in its fall but shows nothing, so Paint answers
    // false and the handler stays armed.
    platform::Entity* bare = platform::Entity::Create("Bare");
    bare->SetPosition({0, 0.9f, 1});
    bare->AddComponent<platform::BoxCollider>(glm::vec3(3, 0.1f, 3));
    SimpleHelveticaWord* word = Word("green");
    device.Advance(1.0);
    // Removed at once, so the word falls on to the drawn floor during the next advance.
    platform::DestroyImmediate(bare);
    platform::Entity* floor = Shape("Floor");
    floor->SetPosition({0, -0.05f, 1});
    floor->SetLocalScale({4, 0.1f, 4});
    floor->AddComponent<platform::BoxCollider>();
    device.Advance(1.5);
    EXPECT_EQ(ColorOf(*floor), (Color{0, 1, 0, 1})) << "the bare box kept the paint for the floor";
    // Whitened while the word still lies there: had the handler survived, a further contact could
    // turn the floor green again.
    floor->GetComponent<platform::Renderer>()->GetMaterial()->SetColor(Color::White());
    device.Advance(1.0);
    EXPECT_EQ(ColorOf(*floor), Color::White()) << "used up";
    // Using up the handler does not take the relays off the letters.
    EXPECT_GE(Letters(*word).front()->GetComponents<CollisionAction>().size(), 1u);
}

TEST_F(WordWorld, EachHandlerCallAddsARelayPerLetterAndATrueAnswerClearsTheHandler) {
    // "hop" is no colour word, so SetText installs no handler and the relay counts below come from
    // this test's calls alone.
    SimpleHelveticaWord* word = Word("hop");
    int calls = 0;
    word->SetCollisionCallBack(
        [&](SimpleHelveticaWord*, platform::Entity*, platform::Entity*, const glm::vec3&) {
            ++calls;
            return calls >= 2;
        });
    for (platform::Entity* letter : Letters(*word)) {
        EXPECT_EQ(letter->GetComponents<CollisionAction>().size(), 1u);
    }
    // The second handler takes the first one's place but shares its counter, so the total shows
    // how often any handler ran.
    word->SetCollisionCallBack(
        [&](SimpleHelveticaWord*, platform::Entity*, platform::Entity*, const glm::vec3&) {
            ++calls;
            return calls >= 2;
        });
    platform::Entity* letter = Letters(*word).front();
    ASSERT_EQ(letter->GetComponents<CollisionAction>().size(), 2u);
    platform::Entity* wall = platform::Entity::Create("Wall");
    // Calls the relays directly, without physics. The first call makes the count 1 and answers
    // false; the second makes it 2, answers true and so clears the handler.
    for (CollisionAction* relay : letter->GetComponents<CollisionAction>()) {
        relay->OnCollisionAction(letter, wall, glm::vec3(0));
    }
    EXPECT_EQ(calls, 2) << "both relays reach the one handler";
    letter->GetComponents<CollisionAction>().front()->OnCollisionAction(letter, wall, glm::vec3(0));
    EXPECT_EQ(calls, 2) << "cleared by its true answer";
}

// The first fade would start at 5 s. The second call, at 1 s, moves the start to 2 s and the end
// to 2.5 s.
TEST_F(WordWorld, ASecondFadeOutReplacesTheFirst) {
    SimpleHelveticaWord* word = Word("hello");
    // A reference that empties on destruction, so the end of the word can be tested without
    // touching a dead entity.
    platform::Ref<platform::Entity> root(word->entity());
    word->FadeOut(5);
    device.Advance(1.0);
    word->FadeOut(1);
    // Now 1.35 s after the second call, which is 0.35 s into the half-second fade: the word still
    // exists but is well on its way.
    device.Advance(1.35);
    ASSERT_TRUE(root);
    for (platform::Entity* letter : Letters(*word)) {
        EXPECT_LT(letter->LocalScale().x, 0.05f) << "the letters shrink away";
        EXPECT_EQ(letter->GetComponent<platform::Renderer>()->SharedMaterial()->RenderQueue(), 3000);
        EXPECT_TRUE(
            letter->GetComponent<platform::Renderer>()->SharedMaterial()->IsKeywordEnabled("_ALPHABLEND_ON"));
    }
    // At 1.65 s after the second call the fade, due to end at 1.5 s, has destroyed the word.
    device.Advance(0.3);
    EXPECT_FALSE(root) << "gone about 1.5 s after the second call";
}

TEST_F(WordWorld, DestroyingAWordCancelsItsTweens) {
    SimpleHelveticaWord* word = Word("bye");
    // The delayed call is tied to the entity, so it counts as a tween of it even before any fading
    // starts.
    word->FadeOut(0.5f);
    const platform::Object* root = word->entity();
    EXPECT_TRUE(platform::Tweens::IsTweening(root));
    // Destroyed before the half second is up, so the waiting call is still there for OnDestroy to
    // cancel.
    platform::DestroyImmediate(word->entity());
    EXPECT_FALSE(platform::Tweens::IsTweening(root));
}

// The rabbit's target is a "Magnet" sphere: touching it takes the letters out of the physics, and
// from then on they glide after it wherever it goes.
TEST_F(WordWorld, MagnetisedLettersGlideToAMovingTarget_AMagnetColliderTakesThemOutOfThePhysics) {
    SimpleHelveticaWord* word = Word("sit");
    const std::vector<Magnetizable*> magnets = word->AddMagnets();
    ASSERT_EQ(magnets.size(), 3u);
    for (Magnetizable* magnet : magnets) {
        EXPECT_EQ(magnet->entity()->Layer(), word->entity()->Layer());
        EXPECT_FLOAT_EQ(magnet->GetComponent<platform::SphereCollider>()->Radius(), 0.4f);
        EXPECT_TRUE(magnet->GetComponent<platform::SphereCollider>()->IsTrigger());
    }
    platform::Entity* target = platform::Entity::Create("Target");
    target->SetLayer(platform::LayerMask::NamedLayer(Magnetizable::kMagnetLayerName));
    // Just 0.2 below the word's position, while the magnet's radius of 0.4 and the target's 0.2
    // together reach 0.6, so the two spheres overlap from the start.
    target->SetPosition({0, 1.3f, 1});
    target->AddComponent<platform::SphereCollider>(0.2f)->SetIsTrigger(true);
    device.StepFrames(3);
    for (platform::Entity* letter : Letters(*word)) {
        // Contact has removed the body and turned the box into a trigger, so neither gravity nor
        // collisions disturb the glide.
        EXPECT_EQ(letter->GetComponent<platform::Rigidbody>(), nullptr) << letter->Name();
        EXPECT_TRUE(letter->GetComponent<platform::BoxCollider>()->IsTrigger());
    }
    target->SetPosition({-2, 0.5f, 3});
    // Caught midway on purpose: past -0.5 shows the letters have set off towards x = -2, short of
    // -1.9 shows that they glide and do not jump.
    device.Advance(0.3);
    for (platform::Entity* letter : Letters(*word)) {
        EXPECT_LT(letter->Position().x, -0.5f) << "on its way after the target";
        EXPECT_GT(letter->Position().x, -1.9f);
    }
    device.Advance(2.0);
    for (platform::Entity* letter : Letters(*word)) {
        EXPECT_LT(glm::distance(letter->Position(), target->Position()), 0.05f) << letter->Name();
    }

    // A letter with a target already, or without its body, is sent nowhere else.
    platform::Entity* elsewhere = platform::Entity::Create("Elsewhere");
    // The letter already follows a target, so this call must leave that target unchanged.
    magnets.front()->FlyToMagnet(elsewhere);
    EXPECT_EQ(magnets.front()->magnet.Get(), target);
    SimpleHelveticaWord* other = Word("no", true, {3, 1.5f, 1});
    std::vector<Magnetizable*> bodiless = other->AddMagnets();
    // The magnets are made first because AddMagnets finds its letters by their bodies. The frame
    // that follows lets the removal take effect before the call.
    other->RemoveRigidBody();
    device.StepFrames(1);
    bodiless.front()->FlyToMagnet(elsewhere);
    EXPECT_EQ(bodiless.front()->magnet.Get(), nullptr);

    word->RemoveMagnets();
    device.StepFrames(1);
    EXPECT_TRUE(word->entity()->GetComponentsInChildren<Magnetizable>(true).empty());
}

TEST_F(WordWorld, TheBoundsCoverEveryLetter_AndAForceMovesEveryLetter) {
    // The line break puts letters on two rows, so the bounds have to grow in height as well as in
    // width.
    SimpleHelveticaWord* word = Word("two\nlines");
    const platform::Bounds bounds = word->WordBounds();
    for (platform::Entity* letter : Letters(*word)) {
        const platform::Bounds box = letter->GetComponent<platform::Renderer>()->GetBounds();
        EXPECT_TRUE(bounds.Contains(box.Min()) && bounds.Contains(box.Max())) << letter->Name();
    }
    // Without gravity the letters do not fall, and with the camera at rest the speed along z comes
    // from the force alone.
    platform::Physics::SetGravity(glm::vec3(0));
    word->AddForce({0, 0, 200});
    device.StepFrames(3);
    for (platform::Entity* letter : Letters(*word)) {
        EXPECT_GT(letter->GetComponent<platform::Rigidbody>()->Velocity().z, 3.0f) << letter->Name();
    }
    word->RemoveRigidBody();
    word->RemoveColliders();
    // One frame for the removal of bodies and boxes to take effect before they are looked for.
    device.StepFrames(1);
    for (platform::Entity* letter : Letters(*word)) {
        EXPECT_EQ(letter->GetComponent<platform::Rigidbody>(), nullptr);
        EXPECT_EQ(letter->GetComponent<platform::BoxCollider>(), nullptr);
    }
}

}  // namespace
}  // namespace tessel

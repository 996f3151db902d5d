/*
 * Checks on a simulated rig which controllers a game's hand-held models end up on, when a
 * controller's own model is hidden, and what is left after removal. The fixture adds the component
 * under test to the rig, and each test fills in its model list before attaching. One test uses
 * models already in the scene, the other a registered template.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Entity.h"
#include "platform/scenes/SceneRegistry.h"
#include "training/minigames/GameHandControllers.h"
#include "training/platform/rig/ControllerAttacher.h"
#include "training/platform/rig/ControllerAttachment.h"
#include "training/platform/testing/RigFixture.h"

namespace Mindloft::MiniGames {
namespace {

using tessel::ControllerAttachment;
using tessel::ControllerType;

class GameHandControllersTest : public tessel::testing::RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        headset.MutableIdentity().headsetType = 8;  // the model "Mesh_Quest"
        device.Run([&] { hands = platform::Entity::Create("Hands")->AddComponent<GameHandControllers>(); });
    }

    // Reads the mesh object's own active flag. The child is looked up by name and used without a
    // null check, so the headset type chosen in SetUp has to give this mesh.
    static bool ModelShown(Mindloft::Controller& controller) {
        return controller.entity()->FindChild("Mesh_Quest")->ActiveSelf();
    }

    // Creates an entity, so call it from inside device.Run.
    static ControllerAttachment* MakeAttachment(const std::string& name, bool hideController) {
        auto* attachment = platform::Entity::Create(name)->AddComponent<ControllerAttachment>();
        attachment->HideController = hideController;
        return attachment;
    }

    GameHandControllers* hands = nullptr;
};

TEST_F(GameHandControllersTest, BothGoesOnEachControllerAndComesOffTheOneItNames) {
    ControllerAttachment* gun = nullptr;
    ControllerAttachment* torch = nullptr;
    device.Run([&] {
        gun = MakeAttachment("Gun", true);
        torch = MakeAttachment("Torch", false);
        hands->_arePrefabsLoaded = true;
        hands->_prefabs = {{gun, "", PlacementType::Both}, {torch, "", PlacementType::Right}};
        hands->Attach(&Manager());

        EXPECT_EQ(hands->Attachments(), (std::vector<ControllerAttachment*>{gun, torch}));
        EXPECT_TRUE(Left().Attacher()->HasAttachment(gun));
        EXPECT_TRUE(Right().Attacher()->HasAttachment(gun));
        // Both attaches left first and then right, and the model names the later one. Remove
        // relies on this single answer.
        EXPECT_EQ(gun->CurrentController(), ControllerType::Right);
        EXPECT_FALSE(ModelShown(Left()));
        // The gun hides this model. The torch, attached to the same controller afterwards, does
        // not ask for that and does not bring the model back.
        EXPECT_FALSE(ModelShown(Right()));

        hands->EnableInteraction(true);
        EXPECT_TRUE(hands->IsEnabled());
        EXPECT_TRUE(gun->InteractionIsEnabled());
        hands->Enable(false);
        EXPECT_FALSE(torch->IsEnabled());
        // Shows the models again so that removal is tested from the normal state.
        hands->Enable(true);

        hands->Remove();
        EXPECT_TRUE(hands->Attachments().empty());
        EXPECT_FALSE(Right().Attacher()->HasAttachment(gun));
        EXPECT_FALSE(Right().Attacher()->HasAttachment(torch));
        EXPECT_TRUE(ModelShown(Right()));
        // The left controller is not the one the model names: it keeps it until the model is gone.
        EXPECT_TRUE(Left().Attacher()->HasAttachment(gun));
        EXPECT_FALSE(ModelShown(Left()));
    });
    // Destroying the gun takes effect with the next frame, and only then does the left controller
    // lose it.
    device.StepFrames(1);
    device.Run([&] { EXPECT_TRUE(Left().Attacher()->Attachments().empty()); });
}

// The component's _arePrefabsLoaded keeps its default of false, so the entry's template is used
// and its empty scene reference is never looked at.
TEST_F(GameHandControllersTest, CopiesOfTemplatesGoOnTheActiveControllerAndNothingWithoutAManager) {
    platform::TemplateRegistry::Register("Prefabs/Test/Hammer", [] {
        platform::Entity* hammer = platform::Entity::Create("Hammer");
        hammer->AddComponent<ControllerAttachment>();
        return hammer;
    });
    device.Run([&] {
        hands->_prefabs = {{nullptr, "Prefabs/Test/Hammer", PlacementType::Active}};
        // Without a manager no copy is made either, so the later call with one gives exactly one
        // attachment.
        hands->Attach(nullptr);
        EXPECT_TRUE(hands->Attachments().empty());

        hands->Attach(&Manager());
        ASSERT_EQ(hands->Attachments().size(), 1u);
        ControllerAttachment* copy = hands->Attachments().front();
        Mindloft::Controller* active = Manager().GetActiveController();
        ASSERT_NE(active, nullptr);
        EXPECT_TRUE(active->Attacher()->HasAttachment(copy));
        // The hammer does not ask to hide the controller, so the controller's own model stays
        // visible beside it.
        EXPECT_TRUE(ModelShown(*active));
    });
}

}  // namespace
}  // namespace Mindloft::MiniGames

/*
 * Walks a text's current letters and adds or removes physics components one letter at a time. Each
 * add checks for the component first, so repeated calls add no duplicates.
 */
#include "platform/physics/SolidText.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"

namespace platform {

void SolidText::AddBoxColliders(TextMesh& text) {
    for (Entity* letter : text.Letters()) {
        if (!letter->GetComponent<BoxCollider>()) {
            letter->AddComponent<BoxCollider>();
        }
    }
}

void SolidText::AddRigidBodies(TextMesh& text) {
    for (Entity* letter : text.Letters()) {
        if (!letter->GetComponent<Rigidbody>()) {
            letter->AddComponent<Rigidbody>()->SetMass(TextMesh::kLetterMass);
        }
    }
}

void SolidText::RemoveBoxColliders(TextMesh& text) {
    for (Entity* letter : text.Letters()) {
        // Takes any box the letter has, even one AddBoxColliders did not create; rigid bodies are
        // left alone.
        if (BoxCollider* box = letter->GetComponent<BoxCollider>()) {
            DestroyImmediate(box);
        }
    }
}

}  // namespace platform

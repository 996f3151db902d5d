/*
 * Assembles a throwable from its settings: a networked root with a body, and three children for
 * the solid box, the reaction zone and the align trigger. Build creates the parts first and then
 * hands them to the throwable component, which works through these references. For food that is
 * eaten it also links the zone's enter event to the handler that changes the rabbits' look.
 */
#include "pet/objects/ThrowableTemplate.h"

#include <memory>

#include "pet/objects/FetchableObject.h"
#include "pet/objects/MagicMushroomHandler.h"
#include "pet/objects/ThrowableObject.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/Zone.h"
#include "platform/core/Entity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/TransformSync.h"

namespace tessel {

// Only the rabbit this device controls eats it, and only once.
void ThrowableTemplate::BindEating(FerroweAnimations::Zone& zone, MagicMushroomHandler& handler) {
    // Nothing plays on entering by itself: the rabbit has no action of eating.
    zone.automatic = false;
    // The callback keeps a Ref and asks it again on each entry, because the handler may be gone by
    // then.
    platform::Ref<MagicMushroomHandler> eaten(&handler);
    // The flag is shared, so copies of the callback agree on whether the food was eaten.
    auto done = std::make_shared<bool>(false);
    zone.OnEnter.Add([eaten, done](FerroweAnimations::Animal* animal) {
        QuibblyRabbit* rabbit = animal ? animal->GetComponent<QuibblyRabbit>() : nullptr;
        MagicMushroomHandler* food = eaten.Get();
        // These returns leave the flag unset: another user's rabbit walking in does not use up the
        // food for this user's own.
        if (*done || !food || !rabbit || !rabbit->ControllingLocalRabbit()) {
            return;
        }
        *done = true;
        food->ChangeRabbitAfterDestroy(kLookChangeAfterEating);
    });
}

platform::Entity* ThrowableTemplate::Build(const std::string& name, const Settings& settings) {
    platform::Entity* root = platform::Entity::Create(name);
    root->AddComponent<platform::relay::NetworkView>();
    auto* sync = root->AddComponent<platform::relay::TransformSync>();
    sync->m_SynchronizePosition = true;
    sync->m_SynchronizeRotation = true;
    // Its removal shrinks it on every device.
    sync->m_SynchronizeScale = true;
    auto* body = root->AddComponent<platform::Rigidbody>();
    body->SetMass(settings.mass);
    // A hard throw falls several centimetres per physics step: swept, it cannot pass through a floor
    // thinner than that.
    body->SetCollisionDetectionMode(platform::CollisionDetectionMode::Continuous);

    platform::Entity* solid = platform::Entity::Create("Solid", root);
    auto* box = solid->AddComponent<platform::BoxCollider>(settings.size);

    platform::Entity* zoneObject = platform::Entity::Create("Zone", root);
    auto* zoneTrigger = zoneObject->AddComponent<platform::SphereCollider>(settings.zoneRadius);
    zoneTrigger->SetIsTrigger(true);
    auto* zone = zoneObject->AddComponent<FerroweAnimations::Zone>();
    // This switches off the Zone component while its sphere trigger stays enabled. For the align
    // sphere below, the collider itself is switched off.
    zone->SetEnabled(false);

    platform::Entity* alignObject = platform::Entity::Create("Align", root);
    auto* align = alignObject->AddComponent<platform::SphereCollider>(settings.alignRadius);
    align->SetIsTrigger(true);
    align->SetEnabled(false);

    ThrowableObject* throwable = nullptr;
    // The root gets one throwable component, either the fetchable kind or the plain one; the rest
    // of the setup treats both alike.
    if (settings.fetchable) {
        auto* fetchable = root->AddComponent<FetchableObject>();
        // Fetching shares the zone's sphere, so zoneRadius sets the reach of both.
        fetchable->FetchCollider = zoneTrigger;
        throwable = fetchable;
    } else {
        throwable = root->AddComponent<ThrowableObject>();
    }
    // Fields not filled in here, such as the lifetime, keep their class defaults.
    throwable->ObjectType = settings.kind;
    throwable->Body = body;
    throwable->Solid = box;
    throwable->Zone = zone;
    throwable->ZoneTrigger = zoneTrigger;
    throwable->AlignCollider = align;
    throwable->ThrowForce = settings.throwForce;
    throwable->ThrowAngle = settings.throwAngle;
    // Independent of fetchable, which is true by default: a caller who wants food that is eaten
    // but not fetched has to set both.
    if (settings.eatenForALook) {
        BindEating(*zone, *root->AddComponent<MagicMushroomHandler>());
    }
    return root;
}

}  // namespace tessel

/*
 * Runs the single-player host over the relay, where ownership of a network view decides what
 * counts as this device's own. OwnsView compares the view's owner with the local actor number, and
 * the dress-up, control and delete paths rely on it. An object without a view is treated
 * differently by two of them: HasControlOfObject counts it as controlled, while DeleteObject
 * destroys it locally.
 */
#include "pet/entry/TesselSPQuibblyPlayer.h"

#include "pet/objects/DressupStand.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"

namespace tessel {

void TesselSPQuibblyPlayer::Start() {
    ReportStart();
}

void TesselSPQuibblyPlayer::HandleDressupRequested() {
    // All stands are looked through, because another player's stand may come first and must not
    // block this user's.
    for (DressupStand* stand : platform::FindAll<DressupStand>()) {
        if (OwnsView(*stand->entity())) {
            platform::Log::Warning(DressupStand::kAlreadyStartedWarning);
            return;
        }
    }
    for (QuibblyRabbit* rabbit : platform::FindAll<QuibblyRabbit>()) {
        if (OwnsView(*rabbit->entity())) {
            MakeObject(ObjectType::DressupStand, rabbit->entity()->Position(), false);
            return;
        }
    }
    // Also reached when there are rabbits but none has a view owned by this device.
    platform::Log::Warning("No rabbit of this device's to place the dressup stand at.");
}

platform::Entity* TesselSPQuibblyPlayer::MakeObject(ObjectType type, const glm::vec3& position, bool) {
    std::optional<std::string> prefab = SpawnableObjectDefinition::TemplateFor(SpawnableObjects, type);
    if (!prefab) {
        return nullptr;
    }
    return platform::relay::RelayClient::Current().Instantiate(*prefab, position,
                                                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0);
}

bool TesselSPQuibblyPlayer::OwnsView(const platform::Entity& object) const {
    auto* view = object.GetComponent<platform::relay::NetworkView>();
    return view && view->OwnerActor() == platform::relay::RelayClient::Current().LocalActorNumber();
}

bool TesselSPQuibblyPlayer::HasControlOfObject(const platform::Component* who) {
    if (!who) {
        return false;
    }
    // Tested before OwnsView, which would answer false for an object without a view.
    if (!who->GetComponent<platform::relay::NetworkView>()) {
        platform::Log::Error("HasControlOfObject: " + who->entity()->Name() +
                             " has no network view; counting it as ours");
        return true;
    }
    return OwnsView(*who->entity());
}

void TesselSPQuibblyPlayer::DeleteObject(platform::Entity* obj) {
    if (!obj) {
        return;
    }
    if (OwnsView(*obj)) {
        platform::relay::RelayClient::Current().Destroy(obj);
        return;
    }
    platform::Log::Warning("Attempt to network destroy and object that does not belong to us: " +
                           obj->Name() + ". Destroy it normally.");
    // For another player's object this removes just the local copy; the owner keeps theirs.
    platform::Destroy(obj);
}

}  // namespace tessel

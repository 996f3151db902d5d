#pragma once

#include <cstdint>

#include "pet/entry/SpawnableObjectDefinition.h"
#include "pet/ui/ButtonInteractableController.h"
#include "platform/core/Event.h"

namespace tessel {

class PlayerFacade;

// One of the throw buttons (carrot, magic food, fetch toy). Its icon shows whether its kind can be
// put into the launch pad now: not while the kind waits there or while as many of this user's
// throwables of the kind as allowed are in the world. It stays clickable all the same: pressed while
// its kind waits, it empties the pad.
class ThrowableObjectButton : public ButtonInteractableController {
public:
    ObjectType ButtonType = ObjectType::Unknown;
    int32_t MaxAllowedAtOnce = 1;
    platform::Color AvailableIconColor = platform::Color::Black();
    platform::Color UnavailableIconColor = platform::Color::White();
    bool isInLaunchpad = false;
    int32_t currentCountInWorld = 0;

    void SetInteractable(bool interactable) override;
    bool IsAvailable() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCountChanged(ObjectType type, int32_t count);
    void HandleQueued(ObjectType type, int32_t count);
    void HandleDequeued(ObjectType type, int32_t count);
    void Listen(bool listen);
    void UpdateAvailability();
    PlayerFacade* MyPlayerFacade();

    platform::Ref<PlayerFacade> myPlayerFacade;
    bool listening = false;
};

}  // namespace tessel

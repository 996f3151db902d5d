#pragma once

#include <string>
#include <vector>

#include "app/position/UserPosition.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/physics/Collider.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/ui/Sprite.h"

namespace tessel::Position {

using SeatList = std::vector<platform::Ref<platform::Entity>>;

// One named place of the home room: its clickable volume, its reflection probe (may be absent) and
// its seats (index 0 to 3).
class IPositionData {
public:
    virtual ~IPositionData() = default;

    virtual UserPosition Position() const = 0;
    virtual void SetPosition(UserPosition position) = 0;
    virtual Position::PositionState PositionState() const = 0;
    virtual void SetPositionState(Position::PositionState state) = 0;
    virtual platform::Collider* Collision() const = 0;
    virtual void SetCollision(platform::Collider* collider) = 0;
    virtual platform::ReflectionProbe* ReflectionProbe() const = 0;
    virtual void SetReflectionProbe(platform::ReflectionProbe* probe) = 0;
    virtual const SeatList& SpawnPoints() const = 0;
    virtual void SetSpawnPoints(SeatList seats) = 0;
};

// The members both kinds of record share, over their public fields.
template <typename Self>
class PositionFields : public IPositionData {
public:
    UserPosition Position() const override { return self().position; }
    void SetPosition(UserPosition value) override { self().position = value; }
    Position::PositionState PositionState() const override { return self().positionState; }
    void SetPositionState(Position::PositionState value) override { self().positionState = value; }
    platform::Collider* Collision() const override { return self().collision.Get(); }
    void SetCollision(platform::Collider* value) override { self().collision = value; }
    platform::ReflectionProbe* ReflectionProbe() const override { return self().reflectionProbe.Get(); }
    void SetReflectionProbe(platform::ReflectionProbe* value) override { self().reflectionProbe = value; }
    const SeatList& SpawnPoints() const override { return self().spawnPoints; }
    void SetSpawnPoints(SeatList seats) override { self().spawnPoints = std::move(seats); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// A position whose marker shows a room name, colour and icon; its seats fix where and how the user
// faces.
class MajorPositionData : public PositionFields<MajorPositionData> {
public:
    std::string roomName;
    platform::Color roomColor = platform::Color(1, 1, 1, 1);
    platform::ui::SpritePtr roomIcon;
    UserPosition position = UserPosition::Entertainment;
    Position::PositionState positionState = Position::PositionState::None;
    platform::Ref<platform::Collider> collision;
    platform::Ref<platform::ReflectionProbe> reflectionProbe;
    SeatList spawnPoints;
};

// A position with a plain marker; its seats fix only where: an object placed there keeps its heading.
class MinorPositionData : public PositionFields<MinorPositionData> {
public:
    UserPosition position = UserPosition::Entertainment;
    Position::PositionState positionState = Position::PositionState::None;
    platform::Ref<platform::Collider> collision;
    platform::Ref<platform::ReflectionProbe> reflectionProbe;
    SeatList spawnPoints;
};

}  // namespace tessel::Position

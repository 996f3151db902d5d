/*
 * Test doubles for the arena and the game robot that turn calls into short text lines. Both can
 * write to the same vector, which then shows the order of calls across the two objects. The vector
 * belongs to the test and has to outlive them.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/text/EnumNames.h"
#include "training/minigames/MiniGameSeams.h"

namespace Mindloft::MiniGames::testing {

// Notes what the room, the stand and the game robot were told, in order, in one journal.
class FakeArena : public Rooms::Void::IArenaRoom, public Rooms::Void::IPlayerStand {
public:
    class Panel : public Rooms::Void::IPlayerStandPanel {
    public:
        void SetText(const std::optional<std::string>& value) override { text = value.value_or(""); }
        std::string text;
    };

    explicit FakeArena(std::vector<std::string>& journalTo) : journal(journalTo) {}

    // The room is its own stand, so light and panel calls end up in one journal.
    IPlayerStand* PlayerStand() override { return this; }
    void EnableFrontColumnLights(bool enable) override {
        journal.push_back(enable ? "lights on" : "lights off");
    }
    // Notes the places in the order given, as in "panels open FrontLeft FrontRight"; an empty list
    // leaves just "panels open". The `panels` map is neither consulted nor changed.
    void Enable(const std::vector<Rooms::Void::PositionType>& positions) override {
        std::string line = "panels open";
        for (Rooms::Void::PositionType position : positions) {
            line += " " + platform::EnumToString(position);
        }
        journal.push_back(line);
    }
    void Disable() override { journal.push_back("panels closed"); }
    // The pointer leads into the map and stays valid until that entry is erased, since adding
    // other entries does not move it.
    Rooms::Void::IPlayerStandPanel* GetPanel(Rooms::Void::PositionType position) override {
        auto found = panels.find(position);
        return found == panels.end() ? nullptr : &found->second;
    }

    std::vector<std::string>& journal;
    // The stand's panels; a place without an entry has no panel.
    std::map<Rooms::Void::PositionType, Panel> panels{{Rooms::Void::PositionType::FrontLeft, {}},
                                                      {Rooms::Void::PositionType::FrontRight, {}}};
};

class FakeGameRobot : public platform::Component, public IGameRobot, public IGameRobotAnimator {
public:
    void InitGameRobot() override { Note("game robot init"); }
    void UnloadGameRobot() override { Note("game robot unload"); }
    // The robot acts as its own animator. The cast is needed because this method is const while
    // the interface hands out a mutable pointer.
    IGameRobotAnimator* GameAnimator() const override {
        return hasAnimator ? const_cast<FakeGameRobot*>(this) : nullptr;
    }
    void ResetAnimator() override { Note("animator reset"); }

    // While this is null, calls are accepted but not noted.
    std::vector<std::string>* journal = nullptr;
    bool hasAnimator = true;

private:
    void Note(const std::string& line) {
        if (journal) {
            journal->push_back(line);
        }
    }
};

}  // namespace Mindloft::MiniGames::testing

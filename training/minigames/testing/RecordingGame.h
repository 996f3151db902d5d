/*
 * Listens to a game controller and keeps its events as text with a time stamp, so tests can
 * compare order, arguments and delays. Attach connects it, each callback then adds an entry, and
 * the query methods read the list back. An optional outside journal receives the same texts, which
 * lets game events be interleaved with lines from other test doubles.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/text/EnumNames.h"
#include "training/minigames/GameController.h"

namespace Mindloft::MiniGames::testing {

// A game that sets every event slot of its game-scene controller and notes each event with its
// arguments ("GameStart 4", "GamePaused true Game") and the real time it came at.
class RecordingGame {
public:
    struct Event {
        std::string name;
        double unscaledTime;
    };

    explicit RecordingGame(std::vector<std::string>* sharedJournal = nullptr) : m_Shared(sharedJournal) {}

    // The callbacks hold a pointer to this object, so it must stay alive and at the same address
    // as long as the controller can raise events. Assigning a slot replaces the handler set there
    // before.
    void Attach(GameController& controller) {
        controller.Loaded = [this](GameController*) { Note("Loaded"); };
        controller.WillUnload = [this](GameController*) { Note("WillUnload"); };
        controller.GameWillStart = [this](GameController*) { Note("GameWillStart"); };
        controller.GameStart = [this](GameController*, int32_t level) {
            Note("GameStart " + std::to_string(level));
        };
        controller.GameStop = [this](GameController*) { Note("GameStop"); };
        controller.TutorialStart = [this](GameController*) { Note("TutorialStart"); };
        controller.TutorialStop = [this](GameController*) { Note("TutorialStop"); };
        controller.GamePaused = [this](GameController*, bool paused, tessel::SceneStatusType status) {
            Note(std::string("GamePaused ") + (paused ? "true " : "false ") + platform::EnumToString(status));
        };
        controller.TutorialPaused = [this](GameController*, bool paused, tessel::SceneStatusType status) {
            Note(std::string("TutorialPaused ") + (paused ? "true " : "false ") +
                 platform::EnumToString(status));
        };
        controller.GameExit = [this](GameController*,
                                     const std::shared_ptr<tessel::SceneDataFromGame>& data) {
            // Stored before the note, so the data is already there when "GameExit" appears in the
            // list.
            exitData = data;
            Note("GameExit");
        };
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) {
            names.push_back(event.name);
        }
        return names;
    }
    // The real time of the first event of that name; -1 without one.
    double TimeOf(const std::string& name) const {
        for (const Event& event : events) {
            if (event.name == name) {
                return event.unscaledTime;
            }
        }
        return -1;
    }
    // Empties only the own list; `exitData` and the shared journal keep their content.
    void Clear() { events.clear(); }

    std::vector<Event> events;
    std::shared_ptr<tessel::SceneDataFromGame> exitData;

private:
    void Note(const std::string& name) {
        events.push_back({name, platform::Time::UnscaledTime()});
        if (m_Shared) {
            m_Shared->push_back(name);
        }
    }

    std::vector<std::string>* m_Shared;
};

}  // namespace Mindloft::MiniGames::testing

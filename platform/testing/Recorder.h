/*
 * Writes lifecycle hooks as text into a vector that several behaviours can share, so a test can
 * compare the order of calls across all of them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"

namespace platform::testing {

// A behaviour that records its lifecycle calls as "name.Hook" into a shared journal.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>* journal) : m_Journal(journal) {}

    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Counted even when there is no journal.
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }

    void Note(const std::string& hook) {
        // A null journal is allowed and turns the notes off.
        if (m_Journal) {
            m_Journal->push_back(Name() + "." + hook);
        }
    }

private:
    // Not owned. It must outlive the recorder, since OnDestroy still writes to it.
    std::vector<std::string>* m_Journal;
};

}  // namespace platform::testing

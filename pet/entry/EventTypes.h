/*
 * Fixes the numbers that senders and listeners of the pet experience must agree on. The plain
 * constants are what bus calls take; the nested enum gives the same numbers as a typed set.
 */
#pragma once

#include <cstdint>

namespace tessel {

// The pet experience's codes on the toolkit's event bus.
struct EventTypes {
    static constexpr int32_t EVT_DRESSUP_SESSION_REQUESTED = 0;
    static constexpr int32_t EVT_DRESSUP_STARTED = 1;
    // MurmelhopTesselController also raises this while it is being destroyed, with itself as the
    // source.
    static constexpr int32_t EVT_DRESSUP_CANCELED = 2;
    static constexpr int32_t EVT_DRESSUP_COMPLETE = 3;
    static constexpr int32_t EVT_MARKER_NAME_SET = 4;
    static constexpr int32_t EVT_MARKER_NAMING_CANCELLED = 5;
    static constexpr int32_t EVT_RABBIT_NAME_SET = 6;
    static constexpr int32_t EVT_RABBIT_NAME_CANCELLED = 7;
    // PlayerData reads the proposed name from a NameChangedEventData and ignores other payload
    // kinds.
    static constexpr int32_t EVT_NAME_SELECTION_CHANGED = 8;
    // Carries the new state as the number of an IntEventData.
    static constexpr int32_t EVT_SPEECH_PROCESSING_STATE_CHANGED = 9;
    static constexpr int32_t EVT_GOTO_SET = 10;
    static constexpr int32_t EVT_GOTO_CANCEL = 11;

    // Each value is taken from its constant, so renumbering a constant carries over; some names
    // differ, as WayfindSet, which is EVT_GOTO_SET, 10.
    enum class AsEnum : int32_t {
        DressupRequested = EVT_DRESSUP_SESSION_REQUESTED,
        DressupStart = EVT_DRESSUP_STARTED,
        DressupCanceled = EVT_DRESSUP_CANCELED,
        DressupComplete = EVT_DRESSUP_COMPLETE,
        MarkerNameSet = EVT_MARKER_NAME_SET,
        MarkerNamingCancelled = EVT_MARKER_NAMING_CANCELLED,
        RabbitNameSet = EVT_RABBIT_NAME_SET,
        RabbitNameCancelled = EVT_RABBIT_NAME_CANCELLED,
        NameSelectionChanged = EVT_NAME_SELECTION_CHANGED,
        SpeechProcessingStateChanged = EVT_SPEECH_PROCESSING_STATE_CHANGED,
        WayfindSet = EVT_GOTO_SET,
        WayfindCancel = EVT_GOTO_CANCEL,
    };
};

}  // namespace tessel

/*
 * Collects labelled values into one open record and closes that record at the physics step.
 * AddDataPoint and AddOrUpdateDataPoint write to currentFrame and note the label; FixedUpdate
 * numbers the record and moves it to the frames queue, which the Fetch methods read. Values are
 * therefore not visible to them until the next step. Starting clears the previous run, while
 * stopping keeps its closed records readable.
 */
#include "navmesh/diagnostics/FrameDataProfiler.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Brightwarp {

float* FrameData::Find(const std::string& label) {
    for (auto& [name, value] : values) {
        if (name == label) {
            return &value;
        }
    }
    return nullptr;
}

float FrameData::Peek(const std::string& label) const {
    for (const auto& [name, value] : values) {
        if (name == label) {
            return value;
        }
    }
    return 0.0f;
}

float FrameData::Ratio(const std::string& labelNumerator, const std::string& labelDenominator) const {
    const float numerator = Peek(labelNumerator);
    const float denominator = Peek(labelDenominator);
    // An absent denominator reads as 0 and takes the same path: 6 over nothing gives 6, not
    // infinity.
    return denominator == 0.0f ? numerator : numerator / denominator;
}

void FrameData::Increment(const std::string& label, float value) {
    if (float* existing = Find(label)) {
        *existing += value;
    } else {
        values.emplace_back(label, value);
    }
}

void FrameData::Add(const std::string& label, float value) {
    // Unlike Increment, a second write replaces the first: 2 and then 3 leaves 3, where Increment
    // gives 5.
    if (float* existing = Find(label)) {
        *existing = value;
    } else {
        values.emplace_back(label, value);
    }
}

void FrameDataProfiler::StartProfiling() {
    // A restart would discard the run in progress, so the call is only logged.
    if (isActive) {
        platform::Log::Info("Already active - wont restart. Stop first!");
        return;
    }
    activeLabels.clear();
    frameNumber = 0;
    frames.clear();
    currentFrame = FrameData();
    isActive = true;
}

void FrameDataProfiler::NoteLabel(const std::string& label) {
    if (std::find(activeLabels.begin(), activeLabels.end(), label) == activeLabels.end()) {
        activeLabels.push_back(label);
    }
}

void FrameDataProfiler::AddOrUpdateDataPoint(const std::string& label, float value) {
    if (isActive) {
        currentFrame.Increment(label, value);
        NoteLabel(label);
    }
}

void FrameDataProfiler::AddDataPoint(const std::string& label, float value) {
    if (isActive) {
        currentFrame.Add(label, value);
        NoteLabel(label);
    }
}

void FrameDataProfiler::FixedUpdate() {
    if (!isActive) {
        return;
    }
    // Counted before the empty check, so steps without values still use up a number and show as
    // gaps between records.
    ++frameNumber;
    if (currentFrame.IsEmpty()) {
        return;
    }
    currentFrame.frame = frameNumber;
    frames.push_back(std::move(currentFrame));
    // A moved-from record is not guaranteed to be empty, so a fresh one takes its place; leftovers
    // would leak into the next step.
    currentFrame = FrameData();
    // At most one record is added per step, so one pop is enough: the 601st pushes out the oldest.
    if (frames.size() > static_cast<size_t>(maxFrame)) {
        frames.pop_front();
    }
}

float FrameDataProfiler::FetchAverage(const std::string& label) const {
    if (frames.empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (const FrameData& frame : frames) {
        sum += frame.Peek(label);
    }
    // Records without the label count as 0, so one record with 4 and one without it average 2.
    return sum / static_cast<float>(frames.size());
}

void FrameDataProfiler::FetchSeries(const std::string& label, std::vector<float>& results) const {
    results.clear();
    for (const FrameData& frame : frames) {
        results.push_back(frame.Peek(label));
    }
}

void FrameDataProfiler::FetchRatio(const std::string& numerator, const std::string& denominator,
                                   std::vector<float>& results) const {
    // The results are replaced, not extended, and hold one entry per record, oldest first.
    results.clear();
    for (const FrameData& frame : frames) {
        results.push_back(frame.Ratio(numerator, denominator));
    }
}

}  // namespace Brightwarp

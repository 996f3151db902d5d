#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

namespace Brightwarp {

// The values recorded in one physics step, by label, and the step number it was closed at.
class FrameData {
public:
    std::vector<std::pair<std::string, float>> values;  // in the order first written
    int32_t frame = 0;

    float Peek(const std::string& label) const;  // 0 when absent
    // Numerator / denominator, or the numerator when the denominator is 0.
    float Ratio(const std::string& labelNumerator, const std::string& labelDenominator) const;
    bool IsEmpty() const { return values.empty(); }
    void Increment(const std::string& label, float value);
    void Add(const std::string& label, float value);

private:
    float* Find(const std::string& label);
};

// Records named values per physics step while active; keeps the last 600 steps that hold values.
class FrameDataProfiler : public platform::Behaviour {
public:
    static constexpr int32_t maxFrame = 600;

    void StartProfiling();
    void StopProfiling() { isActive = false; }
    bool IsActive() const { return isActive; }
    // Every label recorded since profiling started, in the order each was first recorded.
    const std::vector<std::string>& ActiveLabels() const { return activeLabels; }
    std::deque<FrameData>& Frames() { return frames; }

    void AddOrUpdateDataPoint(const std::string& label, float value);
    void AddDataPoint(const std::string& label, float value);

    float FetchAverage(const std::string& label) const;
    void FetchSeries(const std::string& label, std::vector<float>& results) const;
    void FetchRatio(const std::string& numerator, const std::string& denominator,
                    std::vector<float>& results) const;

protected:
    void FixedUpdate() override;

private:
    void NoteLabel(const std::string& label);

    std::vector<std::string> activeLabels;
    FrameData currentFrame;
    std::deque<FrameData> frames;
    int32_t frameNumber = 0;
    bool isActive = false;
};

}  // namespace Brightwarp

#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"

namespace platform {

// The playing state of one clip of a legacy animation.
struct AnimationState {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
};

// A legacy single-clip animation player: clips by name with their lengths; one plays at a time,
// advancing with the device's scaled clock.
class Animation : public Component {
public:
    void AddClip(const std::string& name, float length, bool loop = false);
    bool HasClip(const std::string& name) const { return m_Clips.contains(name); }
    // Plays a clip from the start (the first clip added when no name is given); false for an unknown clip.
    bool Play(const std::string& name = "");
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    const std::string& Current() const { return m_Current; }
    // Seconds into the current clip (wrapped while it loops, held at its end when it has ended).
    float StateTime() const;
    void SetStateTime(float seconds);
    float NormalizedTime() const;
    void SetSpeed(const std::string& name, float speed);

private:
    double Now() const;
    double Elapsed() const;

    std::map<std::string, AnimationState> m_Clips;
    std::string m_First;
    std::string m_Current;
    bool m_Playing = false;
    double m_Start = 0;
    double m_Offset = 0;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace platform {

enum class LoopType : int32_t {
    Restart,  // each loop starts again from the start value
    Yoyo,     // every second loop plays backwards
};

using TweenCallback = std::function<void()>;

// What a tween can be found and killed by besides its target: a number, a text or an object.
class TweenId {
public:
    TweenId() = default;
    TweenId(int64_t number) : m_Value(number) {}
    TweenId(int number) : m_Value(static_cast<int64_t>(number)) {}
    TweenId(std::string text) : m_Value(std::move(text)) {}
    TweenId(const char* text) : m_Value(std::string(text)) {}
    TweenId(const void* object) : m_Value(object) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(m_Value); }
    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, int64_t, std::string, const void*> m_Value;
};

}  // namespace platform

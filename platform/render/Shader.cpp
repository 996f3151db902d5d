#include "platform/render/Shader.h"

#include <set>

#include "platform/core/PerDevice.h"

namespace platform {

namespace {
PerDevice<std::set<std::string>> GlobalKeywords;
}

void Shader::EnableKeyword(const std::string& keyword) {
    GlobalKeywords->insert(keyword);
}
void Shader::DisableKeyword(const std::string& keyword) {
    GlobalKeywords->erase(keyword);
}
bool Shader::IsKeywordEnabled(const std::string& keyword) {
    return GlobalKeywords->contains(keyword);
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "platform/math/Color.h"

namespace platform {

class Texture;

// A shader's settings by property name: colours, floats, vectors, textures with their scale and
// offset, keywords and a render queue. The main colour is "_Color" and the main texture "_MainTex".
// Materials are shared through std::shared_ptr; a renderer's instance copy is made with Clone.
class Material {
public:
    explicit Material(std::string shaderName = "Standard");
    std::shared_ptr<Material> Clone() const;

    std::string name;
    const std::string& ShaderName() const { return m_Shader; }
    void SetShaderName(std::string shader) { m_Shader = std::move(shader); }

    Color GetColor(const std::string& property = "_Color") const;
    void SetColor(const std::string& property, const Color& color) { m_Colors[property] = color; }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    Color MainColor() const { return GetColor("_Color"); }
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { m_Floats[property] = value; }
    int32_t GetInt(const std::string& property) const { return static_cast<int32_t>(GetFloat(property)); }
    void SetInt(const std::string& property, int32_t value) { SetFloat(property, static_cast<float>(value)); }
    glm::vec4 GetVector(const std::string& property) const;
    void SetVector(const std::string& property, const glm::vec4& value) { m_Vectors[property] = value; }
    bool HasProperty(const std::string& property) const;
    // The same by property id (Shader::PropertyToID).
    bool HasProperty(int32_t propertyId) const;
    std::shared_ptr<Texture> GetTexture(int32_t propertyId) const;
    void SetTexture(int32_t propertyId, std::shared_ptr<Texture> texture);
    float GetFloat(int32_t propertyId) const;
    void SetFloat(int32_t propertyId, float value);

    std::shared_ptr<Texture> GetTexture(const std::string& property = "_MainTex") const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    glm::vec2 GetTextureScale(const std::string& property = "_MainTex") const;
    void SetTextureScale(const std::string& property, const glm::vec2& scale) {
        m_TextureScales[property] = scale;
    }
    glm::vec2 GetTextureOffset(const std::string& property = "_MainTex") const;
    void SetTextureOffset(const std::string& property, const glm::vec2& offset) {
        m_TextureOffsets[property] = offset;
    }

    void EnableKeyword(const std::string& keyword) { m_Keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { m_Keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return m_Keywords.contains(keyword); }
    const std::set<std::string>& Keywords() const { return m_Keywords; }

    // 2000 is opaque geometry, 3000 transparent; from 4000 on a mesh is drawn over the whole world
    // (after sprites and world canvases) without a depth test, as the view faders around the eye are.
    static constexpr int32_t kGeometryQueue = 2000;
    static constexpr int32_t kTransparentQueue = 3000;
    static constexpr int32_t kOverlayQueue = 4000;
    int32_t RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int32_t queue) { m_RenderQueue = queue; }

private:
    std::string m_Shader;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, float> m_Floats;
    std::map<std::string, glm::vec4> m_Vectors;
    std::map<std::string, std::shared_ptr<Texture>> m_Textures;
    std::map<std::string, glm::vec2> m_TextureScales;
    std::map<std::string, glm::vec2> m_TextureOffsets;
    std::set<std::string> m_Keywords;
    int32_t m_RenderQueue = kGeometryQueue;
};

}  // namespace platform

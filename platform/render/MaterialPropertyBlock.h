/*
 * Holds property values in one map per type, so that a lookup can tell an override from a property
 * that was never set. The Find methods report absence as null, while GetFloat and GetColor turn it
 * into a default value.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/math/Color.h"

namespace platform {

class Texture;

// Per-renderer overrides of material properties, by property name.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& property, const Color& color) { m_Colors[property] = color; }
    void SetFloat(const std::string& property, float value) { m_Floats[property] = value; }
    void SetVector(const std::string& property, const glm::vec4& value) { m_Vectors[property] = value; }
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        m_Textures[property] = std::move(texture);
    }
    // The pointer leads into the map itself: setting the same property changes the value it shows,
    // setting others leaves it valid, and Clear makes it dangle.
    const Color* FindColor(const std::string& property) const { return Find(m_Colors, property); }
    const float* FindFloat(const std::string& property) const { return Find(m_Floats, property); }
    const glm::vec4* FindVector(const std::string& property) const { return Find(m_Vectors, property); }
    // Null means either no entry or an entry set to null; the two look the same here.
    std::shared_ptr<Texture> FindTexture(const std::string& property) const {
        auto found = m_Textures.find(property);
        return found == m_Textures.end() ? nullptr : found->second;
    }
    // An override of 0 and no override both give 0; use FindFloat where the difference matters.
    float GetFloat(const std::string& property) const {
        const float* value = FindFloat(property);
        return value ? *value : 0.0f;
    }
    Color GetColor(const std::string& property) const {
        const Color* value = FindColor(property);
        return value ? *value : Color();
    }
    // A texture entry holding null still makes the block non-empty.
    bool IsEmpty() const {
        return m_Colors.empty() && m_Floats.empty() && m_Vectors.empty() && m_Textures.empty();
    }
    void Clear() { *this = MaterialPropertyBlock(); }

private:
    template <typename Map>
    static const typename Map::mapped_type* Find(const Map& map, const std::string& key) {
        auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    std::map<std::string, Color> m_Colors;
    std::map<std::string, float> m_Floats;
    std::map<std::string, glm::vec4> m_Vectors;
    std::map<std::string, std::shared_ptr<Texture>> m_Textures;
};

}  // namespace platform

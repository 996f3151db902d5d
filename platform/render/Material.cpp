/*
 * Looks up and stores material settings in maps keyed by property name. The overloads taking an id
 * turn it into a name through Shader and call the name versions, so both reach the same entry. Id
 * 0 stands for no property: it reads as a default and writes nothing. Getters use find, so asking
 * for an absent property never creates it.
 */
#include "platform/render/Material.h"

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace platform {

Material::Material(std::string shaderName) : m_Shader(std::move(shaderName)) {
    // Without this entry GetColor would return a default Color, and HasProperty would deny the
    // main colour on a new material.
    m_Colors["_Color"] = Color::White();
}

// The maps are copied, so later changes to one material leave the other alone, but both hold the
// same Texture objects.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

Color Material::GetColor(const std::string& property) const {
    auto found = m_Colors.find(property);
    return found == m_Colors.end() ? Color() : found->second;
}

float Material::GetFloat(const std::string& property) const {
    auto found = m_Floats.find(property);
    return found == m_Floats.end() ? 0.0f : found->second;
}

glm::vec4 Material::GetVector(const std::string& property) const {
    auto found = m_Vectors.find(property);
    return found == m_Vectors.end() ? glm::vec4(0.0f) : found->second;
}

// Scales and offsets do not count: a property with only a texture scale set is still reported as
// absent. A texture set to null does count, as its entry exists.
bool Material::HasProperty(const std::string& property) const {
    return m_Colors.contains(property) || m_Floats.contains(property) || m_Vectors.contains(property) ||
           m_Textures.contains(property);
}

bool Material::HasProperty(int32_t propertyId) const {
    return propertyId != 0 && HasProperty(Shader::PropertyName(propertyId));
}

std::shared_ptr<Texture> Material::GetTexture(int32_t propertyId) const {
    return propertyId == 0 ? nullptr : GetTexture(Shader::PropertyName(propertyId));
}

void Material::SetTexture(int32_t propertyId, std::shared_ptr<Texture> texture) {
    if (propertyId != 0) {
        SetTexture(Shader::PropertyName(propertyId), std::move(texture));
    }
}

float Material::GetFloat(int32_t propertyId) const {
    return propertyId == 0 ? 0.0f : GetFloat(Shader::PropertyName(propertyId));
}

void Material::SetFloat(int32_t propertyId, float value) {
    if (propertyId != 0) {
        SetFloat(Shader::PropertyName(propertyId), value);
    }
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    auto found = m_Textures.find(property);
    return found == m_Textures.end() ? nullptr : found->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
    m_Textures[property] = std::move(texture);
}

// Defaults to 1, not 0, so that a texture whose scale was never set is not collapsed to a single
// point.
glm::vec2 Material::GetTextureScale(const std::string& property) const {
    auto found = m_TextureScales.find(property);
    return found == m_TextureScales.end() ? glm::vec2(1.0f) : found->second;
}

glm::vec2 Material::GetTextureOffset(const std::string& property) const {
    auto found = m_TextureOffsets.find(property);
    return found == m_TextureOffsets.end() ? glm::vec2(0.0f) : found->second;
}

}  // namespace platform

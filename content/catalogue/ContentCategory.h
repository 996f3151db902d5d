/*
 * Holds one carousel tile as plain values behind the IPlatformContent accessors, with FromJson and
 * ToJson carrying the record in and out. The getters hand out references into the tile, so these
 * last no longer than the tile itself. Equality and hash both look at the name, which lets tiles
 * be compared or keyed by it.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "content/catalogue/IPlatformContent.h"
#include "platform/json/Json.h"

namespace tessel {

// A carousel tile that stands for a subcategory of VR videos.
class ContentCategory : public IPlatformContent {
public:
    const std::string& Name() const override { return m_Name; }
    void SetName(std::string value) override { m_Name = std::move(value); }
    const std::string& Description() const override { return m_Description; }
    void SetDescription(std::string value) override { m_Description = std::move(value); }
    const std::string& Category() const { return m_Category; }
    void SetCategory(std::string value) { m_Category = std::move(value); }
    int64_t id() const { return m_id; }
    void setId(int64_t value) { m_id = value; }
    const std::string& PublicToken() const override { return m_PublicToken; }
    void SetPublicToken(std::string value) override { m_PublicToken = std::move(value); }
    // Goes through the path rule on every assignment.
    const std::string& ThumbnailPath() const override { return m_ThumbnailPath; }
    // Rewrites the value it is given, so ThumbnailPath() can return something other than what was
    // passed in.
    void SetThumbnailPath(std::string value) override;
    const std::string& LocalPath() const { return m_LocalPath; }
    void SetLocalPath(std::string value) { m_LocalPath = std::move(value); }

    // Another tile of the same name (ordinal); never a record of another kind.
    bool Equals(const IPlatformContent* other) const;
    bool operator==(const ContentCategory& other) const { return Equals(&other); }
    size_t Hash() const;

    static ContentCategory FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;

private:
    // Renaming a tile that sits in a hashed container would leave it in the wrong bucket.
    std::string m_Name;
    std::string m_Description;
    std::string m_Category;
    // Takes no part in equality: two tiles with ids 1 and 2 but one name are equal.
    int64_t m_id = 0;
    std::string m_PublicToken;
    std::string m_ThumbnailPath;
    std::string m_LocalPath;
};

}  // namespace tessel

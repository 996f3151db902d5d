#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "content/catalogue/IPlatformContent.h"
#include "platform/json/Json.h"

namespace tessel {

// An app of the catalogue that the room can launch.
class AppContent : public IPlatformContent {
public:
    const std::string& Name() const override { return m_Name; }
    void SetName(std::string value) override { m_Name = std::move(value); }
    const std::string& Description() const override { return m_Description; }
    void SetDescription(std::string value) override { m_Description = std::move(value); }
    const std::string& ThumbnailPath() const override { return m_ThumbnailPath; }
    void SetThumbnailPath(std::string value) override { m_ThumbnailPath = std::move(value); }
    const std::string& PublicToken() const override { return m_PublicToken; }
    void SetPublicToken(std::string value) override { m_PublicToken = std::move(value); }
    const std::string& AppId() const { return m_AppId; }
    void SetAppId(std::string value) { m_AppId = std::move(value); }
    const std::string& PackageName() const { return m_PackageName; }
    void SetPackageName(std::string value) { m_PackageName = std::move(value); }
    const std::string& ExtraData() const { return m_ExtraData; }
    void SetExtraData(std::string value) { m_ExtraData = std::move(value); }

    // Another app of the same name (ordinal); never a record of another kind.
    bool Equals(const IPlatformContent* other) const;
    bool operator==(const AppContent& other) const { return Equals(&other); }
    size_t Hash() const;

    static AppContent FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;

protected:
    // The seven members shared with the interactive experiences.
    void ReadMembers(const platform::json::Json& json);
    void WriteMembers(platform::json::OrderedJson& out) const;

private:
    std::string m_Name;
    std::string m_Description;
    std::string m_ThumbnailPath;
    std::string m_PublicToken;
    std::string m_AppId;
    std::string m_PackageName;
    std::string m_ExtraData;
};

using AppContentPtr = std::shared_ptr<AppContent>;

}  // namespace tessel

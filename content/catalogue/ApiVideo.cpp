#include "content/catalogue/ApiVideo.h"

#include <functional>

#include "content/catalogue/CatalogueJson.h"
#include "content/catalogue/ContentPaths.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace tessel {

using platform::json::EnumAs;
using platform::json::Omit;
using namespace catalogue_json;

void ApiVideo::SetThumbnailPath(std::string value) {
    m_ThumbnailPath = ContentPaths::ApplyPathRule(value);
}

void ApiVideo::SetVideoPath(std::string value) {
    m_VideoPath = ContentPaths::ApplyPathRule(value);
}

bool ApiVideo::Equals(const ApiVideo* other) const {
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    if (HasToken() || other->HasToken()) {
        return m_PublicToken == other->m_PublicToken;
    }
    return m_id == other->m_id && m_VideoPath == other->m_VideoPath;
}

bool ApiVideo::Equals(const IPlatformContent* other) const {
    return Equals(dynamic_cast<const ApiVideo*>(other));
}

size_t ApiVideo::Hash() const {
    return HasToken() ? std::hash<std::string>{}(m_PublicToken) : 0;
}

namespace {

// Written by name; a value without a name (none is made by the readers) keeps its number.
template <platform::NamedEnum E>
platform::json::OrderedJson EnumNameJson(E value) {
    return platform::json::OrderedJsonWriter::ToValue(value, EnumAs::Name);
}

}  // namespace

tessel::StereoPacking ApiVideo::StereoPackingEnumConverter::ReadJson(const platform::json::Json& value) {
    return platform::json::EnumOr(value, tessel::StereoPacking::None);
}

platform::json::OrderedJson ApiVideo::StereoPackingEnumConverter::WriteJson(tessel::StereoPacking value) {
    return EnumNameJson(value);
}

ApiVideo::VrScreenType ApiVideo::ScreenTypeEnumConverter::ReadJson(const platform::json::Json& value) {
    return platform::json::EnumOr(value, VrScreenType::spherical);
}

platform::json::OrderedJson ApiVideo::ScreenTypeEnumConverter::WriteJson(VrScreenType value) {
    return EnumNameJson(value);
}

ApiVideo ApiVideo::FromJson(const platform::json::Json& json) {
    ApiVideo video;
    platform::json::JsonReader r(json);
    ReadText(r, "name", video.m_Name);
    ReadText(r, "description", video.m_Description);
    ReadText(r, "Category", video.m_Category);
    r.Read("Id", video.m_id);
    ReadText(r, "public_token", video.m_PublicToken);
    r.Read("content_type", video.m_ContentType);
    r.Read("is_porch_video", video.m_IsPorchVideo);
    std::string path;
    if (r.Read("thumbnail_path", path)) {
        video.SetThumbnailPath(path);
    }
    path.clear();
    if (r.Read("video_path", path)) {
        video.SetVideoPath(path);
    }
    ReadText(r, "LocalPath", video.m_LocalPath);
    r.Read("VideoIndex", video.m_VideoIndex);
    r.Read("NeedsDownload", video.m_NeedsDownload);
    if (const auto* packing = r.Find("stereo_packing")) {
        video.m_StereoPacking = StereoPackingEnumConverter::ReadJson(*packing);
    }
    if (const auto* screen = r.Find("screen_type")) {
        video.m_ScreenType = ScreenTypeEnumConverter::ReadJson(*screen);
    }
    r.Read("DownloadStatus", video.m_DownloadStatus);
    return video;
}

platform::json::OrderedJson ApiVideo::ToJson() const {
    platform::json::OrderedJsonWriter w;
    WriteText(w, "name", m_Name);
    WriteText(w, "description", m_Description);
    WriteText(w, "Category", m_Category);
    w.Write("Id", m_id);
    WriteText(w, "public_token", m_PublicToken);
    w.Write("content_type", m_ContentType, EnumAs::Number);
    w.Write("is_porch_video", m_IsPorchVideo);
    WriteText(w, "thumbnail_path", m_ThumbnailPath);
    WriteText(w, "video_path", m_VideoPath);
    WriteText(w, "LocalPath", m_LocalPath);
    w.Write("VideoIndex", m_VideoIndex, Omit::IfDefault);
    w.Write("NeedsDownload", m_NeedsDownload, Omit::IfDefault);
    if (m_StereoPacking != tessel::StereoPacking::None) {
        w.Write("stereo_packing", StereoPackingEnumConverter::WriteJson(m_StereoPacking));
    }
    w.Write("screen_type", ScreenTypeEnumConverter::WriteJson(m_ScreenType));
    w.Write("DownloadStatus", m_DownloadStatus);
    return w.Take();
}

std::string ApiVideo::ToJsonText() const {
    return platform::json::Dump(ToJson());
}

}  // namespace tessel

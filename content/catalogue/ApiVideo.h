#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "content/catalogue/IPlatformContent.h"
#include "content/media/MediaPlayerTypes.h"
#include "platform/json/Json.h"

namespace tessel {

// A video of the catalogue (VR or flat) or one uploaded by the family. Tables share records by
// reference (std::shared_ptr), so one video can be in several lists at once.
class ApiVideo : public IPlatformContent {
public:
    enum class VideoType : int32_t { vrvideo = 0, video = 1, uservrvideo = 2, uservideo = 3 };
    enum class VrScreenType : int32_t { spherical = 0, hemispherical = 1 };

    // The reader and writer of "stereo_packing": the packing from its name (or number); a value that
    // does not read as a packing is None. Written by name.
    struct StereoPackingEnumConverter {
        static tessel::StereoPacking ReadJson(const platform::json::Json& value);
        static platform::json::OrderedJson WriteJson(tessel::StereoPacking value);
    };
    // The reader and writer of "screen_type": the same rule, with spherical for what does not read.
    struct ScreenTypeEnumConverter {
        static VrScreenType ReadJson(const platform::json::Json& value);
        static platform::json::OrderedJson WriteJson(VrScreenType value);
    };

    // Download state of a record that was never downloaded.
    static constexpr int32_t kDownloadStatusDoesNotExist = 5;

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
    VideoType ContentType() const { return m_ContentType; }
    void SetContentType(VideoType value) { m_ContentType = value; }
    bool IsPorchVideo() const { return m_IsPorchVideo; }
    void SetIsPorchVideo(bool value) { m_IsPorchVideo = value; }
    // The two media paths go through the path rule (ContentPaths) on every assignment.
    const std::string& ThumbnailPath() const override { return m_ThumbnailPath; }
    void SetThumbnailPath(std::string value) override;
    const std::string& VideoPath() const { return m_VideoPath; }
    void SetVideoPath(std::string value);
    const std::string& LocalPath() const { return m_LocalPath; }
    void SetLocalPath(std::string value) { m_LocalPath = std::move(value); }
    int32_t VideoIndex() const { return m_VideoIndex; }
    void SetVideoIndex(int32_t value) { m_VideoIndex = value; }
    bool NeedsDownload() const { return m_NeedsDownload; }
    void SetNeedsDownload(bool value) { m_NeedsDownload = value; }
    tessel::StereoPacking StereoPacking() const { return m_StereoPacking; }
    void SetStereoPacking(tessel::StereoPacking value) { m_StereoPacking = value; }
    VrScreenType ScreenType() const { return m_ScreenType; }
    void SetScreenType(VrScreenType value) { m_ScreenType = value; }
    int32_t DownloadStatus() const { return m_DownloadStatus; }
    void SetDownloadStatus(int32_t value) { m_DownloadStatus = value; }

    bool HasToken() const { return !m_PublicToken.empty(); }

    // Equal public tokens (ordinal). Two videos without a token are equal only when their ids and
    // video paths are: portal videos carry no token, and they must not collapse into one.
    bool Equals(const ApiVideo* other) const;
    // The same rule; anything that is not a video is never equal.
    bool Equals(const IPlatformContent* other) const;
    bool operator==(const ApiVideo& other) const { return Equals(&other); }
    // The hash of the token; 0 without one.
    size_t Hash() const;

    static ApiVideo FromJson(const platform::json::Json& json);
    platform::json::OrderedJson ToJson() const;
    std::string ToJsonText() const;

private:
    std::string m_Name;
    std::string m_Description;
    std::string m_Category;
    int64_t m_id = 0;
    std::string m_PublicToken;
    VideoType m_ContentType = VideoType::vrvideo;
    bool m_IsPorchVideo = false;
    std::string m_ThumbnailPath;
    std::string m_VideoPath;
    std::string m_LocalPath;
    int32_t m_VideoIndex = 0;
    bool m_NeedsDownload = false;
    tessel::StereoPacking m_StereoPacking = tessel::StereoPacking::None;
    VrScreenType m_ScreenType = VrScreenType::spherical;
    int32_t m_DownloadStatus = kDownloadStatusDoesNotExist;
};

using ApiVideoPtr = std::shared_ptr<ApiVideo>;

}  // namespace tessel

template <>
struct platform::EnumNames<tessel::ApiVideo::VideoType> {
    using E = tessel::ApiVideo::VideoType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::vrvideo, "vrvideo"},
                                                         {E::video, "video"},
                                                         {E::uservrvideo, "uservrvideo"},
                                                         {E::uservideo, "uservideo"}};
};

template <>
struct platform::EnumNames<tessel::ApiVideo::VrScreenType> {
    using E = tessel::ApiVideo::VrScreenType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::spherical, "spherical"},
                                                         {E::hemispherical, "hemispherical"}};
};

template <>
struct std::hash<tessel::ApiVideo> {
    size_t operator()(const tessel::ApiVideo& video) const { return video.Hash(); }
};

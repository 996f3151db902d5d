/*
 * Declares pairs of getters and setters over four text fields, with no state of its own; the
 * getters hand out references, so copy a value that must outlive the object or a later set.
 */
#pragma once

#include <string>

namespace tessel {

// The common face of everything the content carousel shows.
class IPlatformContent {
public:
    virtual ~IPlatformContent() = default;

    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string value) = 0;
    virtual const std::string& Description() const = 0;
    virtual void SetDescription(std::string value) = 0;
    virtual const std::string& ThumbnailPath() const = 0;
    virtual void SetThumbnailPath(std::string value) = 0;
    virtual const std::string& PublicToken() const = 0;
    virtual void SetPublicToken(std::string value) = 0;
};

}  // namespace tessel

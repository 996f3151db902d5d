#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/routines/Routine.h"
#include "training/platform/backend/RequestTypes.h"
#include "training/platform/backend/ServerResponse.h"

namespace platform {
class Texture;
}

namespace Mindloft::REST {

// Turns a backend request into one HTTP exchange: the full URL, the common headers, the body of each
// verb, and the reading of the answer. Each exchange is a routine to start on a component; it keeps the
// HTTP client's connect and stall time-outs (ServerConfig), so a hung exchange ends as a failure.
// Nothing here logs headers or tokens.
class RESTApi {
public:
    using RequestType = RestRequestType;
    using Result = std::function<void(ServerResponse)>;
    using ImageResult = std::function<void(ServerResponse, std::shared_ptr<platform::Texture>)>;

    // Every GET carries a raw body, "{}" when bodyData is empty.
    static platform::Routine GetRequest(const std::string& requestUrl, RequestGrantType grantType,
                                        const OptionalFields& headerData, const std::string& bodyData,
                                        Result result);
    // A form in the fields' order; no fields send an empty body.
    static platform::Routine PostRequest(const std::string& requestUrl, RequestGrantType grantType,
                                         const OptionalFields& headerData, const OptionalFields& bodyData,
                                         Result result);
    // Sent as a POST with "X-HTTP-Method-Override: PUT" and a form-encoded body.
    static platform::Routine PutRequest(const std::string& requestUrl, RequestGrantType grantType,
                                        const OptionalFields& headerData, const OptionalFields& bodyData,
                                        Result result);
    // An image from an absolute URL, without this layer's headers; the texture only on success.
    static platform::Routine LoadImage(const std::string& url, ImageResult result);

    static ServerResponse ParseResponse(const platform::HttpResponse& response);
    static std::string GetFullUrl(const std::string& path);
    static void AddAccessToken(platform::HttpRequest& request, RequestGrantType grantType);
    static void AddContentType(platform::HttpRequest& request);
    static void AddHeaders(platform::HttpRequest& request, const OptionalFields& headerData);
    // The text of a PUT body: form-encoded names and values in order, empty without fields.
    static std::string PutBody(const OptionalFields& bodyData);

private:
    static void AddCommonHeaders(platform::HttpRequest& request, RequestGrantType grantType,
                                 const OptionalFields& headerData);
    static void ApplyTimeouts(platform::HttpRequest& request);
    static platform::Routine Exchange(platform::HttpRequest request, Result result);
    // Reads a successful answer's JSON body on a worker thread, so that a large answer costs the frame
    // only the copy into its record.
    static platform::Routine ReadJsonOffMainThread(ServerResponse& response);
    static platform::Routine ExchangeImage(platform::HttpRequest request, ImageResult result);
};

}  // namespace Mindloft::REST

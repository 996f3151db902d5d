/*
 * Builds GET, POST and PUT requests against the configured host and runs each as a routine that
 * hands its callback one ServerResponse. The verbs differ in method and body, then share one step
 * for token, content type, locale and extra headers before Exchange sets the time-outs, sends,
 * waits and parses. A successful body that looks like JSON is also parsed on a worker before the
 * callback runs. Image loading takes the same send-and-wait path with the URL as given and ends in
 * a texture. Nothing is kept here between requests.
 */
#include "training/platform/backend/RESTApi.h"

#include "platform/http/HttpClient.h"
#include "platform/http/HttpOperation.h"
#include "platform/render/Texture.h"
#include "platform/text/UrlEncoding.h"
#include "platform/workers/BackgroundWorker.h"
#include "training/platform/localization/LocaleManager.h"
#include "training/platform/seams/TrainingSeams.h"
#include "training/platform/shell/ServerConfig.h"

namespace Mindloft::REST {
namespace {

constexpr const char* kEmptyGetBody = "{}";

// Stops the transfer when the routine ends before its answer (its component was destroyed).
struct AbortUnlessDone {
    platform::HttpOperationPtr operation;
    // Destroying a suspended routine destroys its locals, and that is when this finds an operation
    // still open. With a finished operation it does nothing.
    ~AbortUnlessDone() {
        if (operation && !operation->IsDone()) {
            operation->Abort();
        }
    }
};

// Looks only at the first character after whitespace, so it filters and does not validate: "[oops"
// passes, while "not json", "12" and an empty text do not. A text that passes can still fail to
// parse.
bool LooksLikeJson(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (text[first] == '{' || text[first] == '[');
}

struct ParsedBody {
    std::shared_ptr<const platform::json::Json> json;
    // Kept apart from json because a failed parse also ends with a null json, and the waiting
    // routine must still wake up.
    bool done = false;
};

const char* TokenKey(RequestGrantType grantType) {
    return grantType == RequestGrantType::Client ? "clientToken" : "accessToken";
}

}  // namespace

std::string RESTApi::GetFullUrl(const std::string& path) {
    // Plain concatenation: no slash is added, so the path must bring its own leading "/".
    return tessel::ServerConfig::Hostname() + path;
}

void RESTApi::AddAccessToken(platform::HttpRequest& request, RequestGrantType grantType) {
    std::optional<std::string> token = tessel::TrainingSeams::Tokens().GetToken(TokenKey(grantType));
    // A missing token and an empty one are treated alike: the request still goes out, without an
    // Authorization header.
    if (token && !token->empty()) {
        request.SetHeader("Authorization", "Bearer " + *token);
    }
}

void RESTApi::AddContentType(platform::HttpRequest& request) {
    request.SetHeader("Content-Type", tessel::ServerConfig::ContentTypeValue());
    if (tessel::ServerConfig::CurrentContentType() != tessel::ServerConfig::ContentType::Json) {
        request.SetHeader("Accept", tessel::ServerConfig::AcceptContentTypeValue());
    }
}

void RESTApi::AddHeaders(platform::HttpRequest& request, const OptionalFields& headerData) {
    request.SetHeader("corvanta-preferred-locale", Localization::LocaleManager::Current().Language.ISO());
    if (headerData) {
        for (const auto& [name, value] : *headerData) {
            request.SetHeader(name, value);
        }
    }
}

std::string RESTApi::PutBody(const OptionalFields& bodyData) {
    return bodyData ? platform::text::UrlEncoding::FormBody(*bodyData) : std::string();
}

void RESTApi::AddCommonHeaders(platform::HttpRequest& request, RequestGrantType grantType,
                               const OptionalFields& headerData) {
    // The header test compares this order: token, content type, locale, then the caller's own
    // fields.
    AddAccessToken(request, grantType);
    AddContentType(request);
    AddHeaders(request, headerData);
}

void RESTApi::ApplyTimeouts(platform::HttpRequest& request) {
    request.connectTimeoutSeconds = tessel::ServerConfig::ConnectTimeoutSeconds();
    request.stallTimeoutSeconds = tessel::ServerConfig::StallTimeoutSeconds();
}

platform::Routine RESTApi::GetRequest(const std::string& requestUrl, RequestGrantType grantType,
                                      const OptionalFields& headerData, const std::string& bodyData,
                                      Result result) {
    platform::HttpRequest request = platform::HttpRequest::Get(GetFullUrl(requestUrl));
    request.body = bodyData.empty() ? std::string(kEmptyGetBody) : bodyData;
    request.bodyContentType = tessel::ServerConfig::AcceptContentTypeValue();
    AddCommonHeaders(request, grantType, headerData);
    return Exchange(std::move(request), std::move(result));
}

platform::Routine RESTApi::PostRequest(const std::string& requestUrl, RequestGrantType grantType,
                                       const OptionalFields& headerData, const OptionalFields& bodyData,
                                       Result result) {
    platform::HttpRequest request =
        platform::HttpRequest::PostForm(GetFullUrl(requestUrl), bodyData.value_or(RequestFields{}));
    AddCommonHeaders(request, grantType, headerData);
    return Exchange(std::move(request), std::move(result));
}

platform::Routine RESTApi::PutRequest(const std::string& requestUrl, RequestGrantType grantType,
                                      const OptionalFields& headerData, const OptionalFields& bodyData,
                                      Result result) {
    platform::HttpRequest request = platform::HttpRequest::PostRaw(GetFullUrl(requestUrl), PutBody(bodyData),
                                                                   tessel::ServerConfig::ContentTypeValue());
    AddCommonHeaders(request, grantType, headerData);
    // Set after the common headers, so it follows the caller's fields on the wire.
    request.SetHeader("X-HTTP-Method-Override", "PUT");
    return Exchange(std::move(request), std::move(result));
}

platform::Routine RESTApi::LoadImage(const std::string& url, ImageResult result) {
    platform::HttpRequest request = platform::HttpRequest::Get(url);
    // Asks for a decoded image, which ExchangeImage later reads from the answer.
    request.decodeImage = true;
    return ExchangeImage(std::move(request), std::move(result));
}

ServerResponse RESTApi::ParseResponse(const platform::HttpResponse& response) {
    ServerResponse parsed;
    parsed.httpStatus = response.hasResponse ? response.status : 0;
    // An error keeps its status only in httpStatus, and the server's body is dropped for the error
    // text: a 404 with body "gone" gives httpStatus 404, code 0 and "HTTP/1.1 404 Not Found". A
    // 302 is no error here, so it keeps code 302 and its body.
    if (response.IsError()) {
        parsed.content = response.ErrorText();
    } else {
        parsed.code = response.status;
        parsed.content = response.Text();
    }
    return parsed;
}

platform::Routine RESTApi::Exchange(platform::HttpRequest request, Result result) {
    ApplyTimeouts(request);
    // A named local, so that it lives in the routine's frame across the waits and guards the
    // operation until the end.
    AbortUnlessDone pending{platform::HttpClient::Current().Send(std::move(request))};
    co_await platform::WaitForOperation(pending.operation);
    ServerResponse response = ParseResponse(pending.operation->Response());
    // HasData comes before the dereference because content is optional.
    if (response.Success() && response.HasData() && LooksLikeJson(*response.content)) {
        co_await ReadJsonOffMainThread(response);
    }
    if (result) {
        result(std::move(response));
    }
}

platform::Routine RESTApi::ReadJsonOffMainThread(ServerResponse& response) {
    auto parsed = std::make_shared<ParsedBody>();
    platform::BackgroundWorker worker;
    // The worker gets its own copy. The original must stay intact, since the fallback below parses
    // it when the worker does not start.
    std::string text = *response.content;
    std::function<std::shared_ptr<const platform::json::Json>(const platform::CancelToken&)> work =
        [text =
             std::move(text)](const platform::CancelToken&) -> std::shared_ptr<const platform::json::Json> {
        auto json = platform::json::Parse(text);
        // A text that does not parse gives null; the response stays successful and keeps its
        // content.
        return json ? std::make_shared<const platform::json::Json>(std::move(*json)) : nullptr;
    };
    std::function<void(std::shared_ptr<const platform::json::Json>)> done =
        [parsed](std::shared_ptr<const platform::json::Json> json) {
            // The result goes in before the flag, because the wait looks at the flag alone.
            parsed->json = std::move(json);
            parsed->done = true;
        };
    if (!worker.Start(std::move(work), std::move(done))) {
        auto json = platform::json::Parse(*response.content);
        response.json = json ? std::make_shared<const platform::json::Json>(std::move(*json)) : nullptr;
        co_return;
    }
    platform::WaitUntil finished([parsed] { return parsed->done; });
    co_await finished;
    // The response belongs to the frame of Exchange, which stays suspended here, so the reference
    // is still valid after the wait.
    response.json = parsed->json;
}

platform::Routine RESTApi::ExchangeImage(platform::HttpRequest request, ImageResult result) {
    ApplyTimeouts(request);
    AbortUnlessDone pending{platform::HttpClient::Current().Send(std::move(request))};
    co_await platform::WaitForOperation(pending.operation);
    const platform::HttpResponse& answer = pending.operation->Response();
    ServerResponse response = ParseResponse(answer);
    std::shared_ptr<platform::Texture> texture;
    // Success alone does not promise a texture: an answer without a decoded image reaches the
    // callback as a success with a null texture.
    if (response.Success() && answer.image) {
        texture = platform::Texture::FromImage(*answer.image);
    }
    if (result) {
        result(std::move(response), std::move(texture));
    }
}

}  // namespace Mindloft::REST

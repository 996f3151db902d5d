#include "training/platform/backend/ServerResponse.h"

#include "training/platform/EnumUtils.h"
#include "training/platform/backend/SecretMasking.h"

namespace Mindloft::REST {

ResponseCodeType ServerResponse::FromStatus(int64_t status) {
    switch (status) {
        case CODE_SUCCESS_OK:
            return ResponseCodeType::Success_Ok;
        case CODE_SUCCESS_CREATED:
            return ResponseCodeType::Success_Created;
        case CODE_SUCCESS_NO_CONTENT:
            return ResponseCodeType::Success_NoContent;
        case CODE_CLIENT_ERROR_BAD_REQUEST:
            return ResponseCodeType::ClientError_BadRequest;
        case CODE_CLIENT_ERROR_UNAUTHORIZED:
            return ResponseCodeType::ClientError_Unauthorized;
        case CODE_CLIENT_ERROR_FORBIDDEN:
            return ResponseCodeType::ClientError_Forbidden;
        case CODE_CLIENT_ERROR_NOT_FOUND:
            return ResponseCodeType::ClientError_NotFound;
        case CODE_CLIENT_ERROR_CONFLICT:
            return ResponseCodeType::ClientError_Conflict;
        case CODE_SERVER_ERROR_INTERNAL:
            return ResponseCodeType::ServerError_Internal;
        default:
            return ResponseCodeType::NotRecognized;
    }
}

ResponseCodeType ServerResponse::FromErrorText(const std::string& text) {
    static constexpr int64_t kSearched[] = {CODE_CLIENT_ERROR_BAD_REQUEST, CODE_CLIENT_ERROR_UNAUTHORIZED,
                                            CODE_CLIENT_ERROR_FORBIDDEN,   CODE_CLIENT_ERROR_NOT_FOUND,
                                            CODE_CLIENT_ERROR_CONFLICT,    CODE_SERVER_ERROR_INTERNAL};
    for (int64_t status : kSearched) {
        if (text.find(std::to_string(status)) != std::string::npos) {
            return FromStatus(status);
        }
    }
    return ResponseCodeType::NotRecognized;
}

ResponseCodeType ServerResponse::Code() const {
    if (m_CachedCode != ResponseCodeType::NotDefined) {
        return m_CachedCode;
    }
    if (code != 0) {
        m_CachedCode = FromStatus(code);
    } else if (httpStatus) {
        m_CachedCode = FromStatus(*httpStatus);
    } else if (!HasData()) {
        return ResponseCodeType::NotDefined;
    } else {
        m_CachedCode = FromErrorText(*content);
    }
    return m_CachedCode;
}

std::string ServerResponse::ToString() const {
    return std::string(Success() ? "Success" : "Failed") + "\n" + tessel::EnumUtils::ToString(Code()) + "\n" +
           SecretMasking::MaskJsonText(content.value_or(""));
}

}  // namespace Mindloft::REST

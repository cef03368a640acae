#include "game/foundation/KTPHPRequest.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Kelptide::Network {

namespace {
std::optional<PHPResponseType> parseResponseType(const std::string& text) {
    static const char* const kNames[] = {"BadParse", "dns", "bad_input", "name_in_use", "not_found", "failed", "success"};
    for (int i = 0; i < 7; ++i)
        if (text == kNames[i]) return static_cast<PHPResponseType>(i);
    if (auto n = engine::JsonValue::parseInt(text); n && *n >= 0 && *n <= 6) return static_cast<PHPResponseType>(*n);
    return std::nullopt;
}
}  // namespace

bool KTPHPRequest::AddKeyValue(const std::string& key, const std::string& value) {
    if (std::any_of(m_KeyValues.begin(), m_KeyValues.end(), [&](const auto& kv) { return kv.first == key; })) return false;
    m_KeyValues.emplace_back(key, value);
    return true;
}

std::string KTPHPRequest::ConstructGetData() const {
    // Each key and value on its own: escaping the joined query would keep a value's "&",
    // "=" or "#" and let it add keys of its own or cut the query short.
    return engine::WebRequest::encodeForm(m_KeyValues);
}

bool KTPHPRequest::DidErrorOccur() {
    if (!DownloadData) {
        m_Error = "Download data was null";
        return true;
    }
    return !m_Error.empty();
}

engine::Routine KTPHPRequest::PerformRequest(bool post) {
    if (m_Downloading) co_return;
    m_Downloading = true;
    DownloadData = post ? engine::WebRequest::post(m_BaseURL, ConstructPostData())
                        : engine::WebRequest::get(m_BaseURL + "?" + ConstructGetData());
    engine::WaitUntil finished{[request = DownloadData] { return request->isDone(); }};
    co_await finished;
    m_Downloading = false;
    m_Error = DownloadData->error();
    if (DidErrorOccur()) co_return;
    auto doc = engine::JsonDocument::parse(DownloadData->text());
    std::optional<PHPResponseType> type;
    if (doc) {
        JSONData = std::move(*doc);
        type = parseResponseType(JSONData->root()["fR"]["m"].text());
    }
    if (type) {
        ResponseType = *type;
    } else {
        ResponseType = PHPResponseType::BadParse;
        engine::Log::error("KTPHPRequest: " + (doc ? std::string("the reply names no response type") : doc.error()));
    }
}

}  // namespace Kelptide::Network

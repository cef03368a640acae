#pragma once
// Sends key-value pairs to a script address by GET or POST and reads a JSON reply carrying a
// response code ("fR": {"m": "success"}). No address is built into the game.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/json/JsonDocument.h"
#include "engine/net/WebRequest.h"

namespace Kelptide::Network {

enum class PHPResponseType { BadParse = 0, dns = 1, bad_input = 2, name_in_use = 3, not_found = 4, failed = 5, success = 6 };

class KTPHPRequest {
public:
    explicit KTPHPRequest(std::string baseURL) : m_BaseURL(std::move(baseURL)) {}
    KTPHPRequest(std::string baseURL, const std::string& functionName) : KTPHPRequest(std::move(baseURL)) {
        AddKeyValue("_f", functionName);
    }

    // A key can be added only once; a repeat is ignored (and reported false).
    bool AddKeyValue(const std::string& key, const std::string& value);
    engine::WebRequest::Form ConstructPostData() const { return m_KeyValues; }
    std::string ConstructGetData() const;
    // Host it on a component: startRoutine(request.PerformRequest(true)).
    engine::Routine PerformRequest(bool post);
    bool DidErrorOccur();
    const std::string& Error() const { return m_Error; }
    bool Downloading() const { return m_Downloading; }
    PHPResponseType ResponseType = PHPResponseType::BadParse;
    std::optional<engine::JsonDocument> JSONData;

private:
    std::string m_BaseURL;
    std::string m_Error;
    bool m_Downloading = false;
    engine::WebRequest::Form m_KeyValues;
    std::shared_ptr<engine::WebRequest> DownloadData;
};

}  // namespace Kelptide::Network

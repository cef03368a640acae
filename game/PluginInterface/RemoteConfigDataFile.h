#pragma once
// One remote-configuration value in its four typed forms. Made from a default, the text form
// is the value's text and the other forms are parsed from it; a form that doesn't parse keeps
// its zero value, so a bad remote value reads as 0/false rather than failing.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace PluginInterface {

// A default handed to the remote service: the boxed value of one key.
using RemoteConfigValue = std::variant<bool, int64_t, double, std::string>;

class RemoteConfigDataFile {
public:
    RemoteConfigDataFile() = default;

    static RemoteConfigDataFile FromDefault(const RemoteConfigValue& value);
    // A fetched value as the service hands it over, as text; double quotes are dropped from
    // the text form.
    static RemoteConfigDataFile FromText(std::string_view text);

    bool BooleanValue() const { return _booleanValue; }
    double DoubleValue() const { return _doubleValue; }
    int64_t LongValue() const { return _longValue; }
    const std::string& StringValue() const { return _stringValue; }

private:
    bool _booleanValue = false;
    double _doubleValue = 0.0;
    int64_t _longValue = 0;
    std::string _stringValue;
};

}  // namespace PluginInterface

#pragma once
// A value or an error text. Used at the edges (files, JSON, prefs, services) where a
// failure must be reported, never thrown past the frame.
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result failure(std::string error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    const std::string& error() const { return error_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

// For operations with nothing to return.
struct Ok {};
using Status = Result<Ok>;
inline Status success() { return Status(Ok{}); }

}  // namespace engine

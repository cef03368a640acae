#pragma once
// A label's text built in room kept from the frame before, so the inspectors and warning
// lines drawn every frame allocate nothing once warm.
#include <charconv>
#include <string>
#include <string_view>

class SGTextBuffer {
public:
    SGTextBuffer& Clear() {
        text_.clear();
        return *this;
    }
    SGTextBuffer& Add(std::string_view part) {
        text_ += part;
        return *this;
    }
    SGTextBuffer& Add(int value) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_.append(digits, end);
        return *this;
    }
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

#pragma once
// A named number field of an inspector. What the designer types is only taken on Enter, so
// a half-typed "-" or "1." never reaches the data; the text must be a plain decimal, since a
// group separator would quietly read "1,5" as 15 and a non-finite value breaks the layout
// of everything it moves.
#include <optional>
#include <string>
#include <string_view>

class SGGUIFloatWidget {
public:
    SGGUIFloatWidget() = default;
    SGGUIFloatWidget(std::string name, float value);

    // Plain decimal text (sign, digits, point, exponent); none for anything else.
    static std::optional<float> ParsePlainDecimal(std::string_view text);

    // Lays the field out; true in the frame Enter (or leaving the field) commits a new
    // valid number into `value`.
    bool Draw();
    void SetValue(float v);
    float value = 0;
    std::string name;
    std::string text;
};

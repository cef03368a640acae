#pragma once
// The game's one fixed culture ("en-GB": point as decimal separator, comma as group
// separator). Every number and date the game parses or writes as text goes through here,
// so nothing depends on the machine's locale: the C library's and iostreams' locale are
// never consulted (std::from_chars / std::to_chars and hand-written formatting only).
//
// Sections: numbers (parse, format), dates (the culture's general date text).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

class DateTime;

class GameCulture {
public:
    static constexpr const char* Name = "en-GB";

    // Float text as the standard float reading accepts it: surrounding white space, a
    // leading sign, group separators (",") anywhere after the first digit of the integer
    // part (they are dropped, so "1,5" is 15), a decimal point and an exponent. Not a
    // number, NaN/infinity and values beyond the type's range are errors naming the text.
    static engine::Result<double> ParseDouble(std::string_view text);
    static engine::Result<float> ParseFloat(std::string_view text);

    // Integer text: surrounding white space and a leading sign, digits only (no group
    // separators, no decimals). Out of range is an error naming the text.
    static engine::Result<int> ParseInt(std::string_view text);
    static engine::Result<int64_t> ParseInt64(std::string_view text);

    // "N0": thousands grouped with ",", no decimals; a fraction is rounded half away from
    // zero first (1234.5 gives "1,235").
    static std::string FormatN0(int64_t value);
    static std::string FormatN0(double value);

    // Shortest text that reads back to the same value ("1.5", "0.1", "1E+20", "-0").
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);

    // The culture's general date and time: "dd/MM/yyyy HH:mm:ss".
    static std::string FormatDateTime(const DateTime& value);
    // Reads "d/M/yyyy", optionally followed by " H:m" or " H:m:s"; anything else is an
    // error naming the text.
    static engine::Result<DateTime> ParseDateTime(std::string_view text);
};

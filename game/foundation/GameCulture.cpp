/*
 * Converts numbers and dates to and from text by fixed rules of its own. Parsing trims the text,
 * checks its grammar by hand and only then computes a value, so a bad character ends in a failure
 * Result that quotes the untrimmed input. Formatting takes the shortest round-trip digits, or
 * plain integer digits, and lays them out with its own separators. The public methods are thin
 * wrappers over the templates and helpers in the unnamed namespace, and no state is kept between
 * calls.
 */
#include "game/foundation/GameCulture.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "game/foundation/DateTime.h"

namespace {

// Covers the space and the control range from tab to carriage return. std::isspace is avoided
// because its answer depends on the C locale.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The result is a view into the caller's characters, not a copy, and is empty when the text is all
// white space.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out.append(text);
    out += '"';
    return out;
}

// Checks the float grammar and copies the number without its group separators into
// `out` (at most `cap` characters). Returns false for anything that is not a number.
bool CleanFloat(std::string_view s, char* out, size_t cap, size_t& len) {
    len = 0;
    // Refuses a character once only one slot is left, so a number that outgrows the buffer makes
    // the whole check fail instead of being cut short.
    auto put = [&](char c) {
        if (len + 1 >= cap) return false;
        out[len++] = c;
        return true;
    };
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        // A leading plus is skipped rather than copied, because std::from_chars rejects it.
        if (s[i] == '-' && !put('-')) return false;
        ++i;
    }
    bool digits = false;
    // Integer part: a group separator only counts once a digit has been seen.
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            if (!put(s[i])) return false;
            digits = true;
        } else if (s[i] == ',' && digits) {
            // dropped
        } else {
            break;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        if (!put('.')) return false;
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            if (!put(s[i])) return false;
            digits = true;
            ++i;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, while "." and "-" do
    // not.
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool negative = false;
        // The exponent needs a digit of its own, so "1e" and "1e+" fail. "1,234.5e+3" leaves the
        // buffer holding "1234.5e3".
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        if (j >= s.size() || !IsDigit(s[j])) return false;
        if (!put('e')) return false;
        if (negative && !put('-')) return false;
        while (j < s.size() && IsDigit(s[j])) {
            if (!put(s[j])) return false;
            ++j;
        }
        i = j;
    }
    return i == s.size();
}

template <typename F>
engine::Result<F> ParseReal(std::string_view text, const char* typeName) {
    std::string_view s = Trim(text);
    // Long digit runs are legal; the buffer only has to hold what the type can use, and
    // a number with hundreds of digits in level data is a typo worth an error anyway.
    char buf[512];
    size_t len = 0;
    if (!CleanFloat(s, buf, sizeof buf, len)) {
        return engine::Result<F>::failure("not a number: " + Quoted(text));
    }
    F value{};
    auto [ptr, ec] = std::from_chars(buf, buf + len, value, std::chars_format::general);
    // out_of_range covers both too large and too small and leaves value untouched, so the text is
    // read again in a wider type to tell them apart. As a float, "1e-50" reads back below 1 and
    // gives 0, while "1e50" is an error.
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, as the standard reading does; overflow is an error
        // rather than an infinity that would poison the track maths.
        long double wide = 0;
        auto [p2, ec2] = std::from_chars(buf, buf + len, wide, std::chars_format::general);
        (void)p2;
        if (ec2 == std::errc() && std::fabs(wide) < 1) {
            return engine::Result<F>(buf[0] == '-' ? -F(0) : F(0));
        }
        // Reached when the wide reading is 1 or more, or itself failed. In the second case the
        // size is unknown, and a negative exponent in the text is taken as the sign of underflow.
        bool tiny = false;
        for (size_t k = 0; k + 1 < len; ++k) {
            if (buf[k] == 'e' && buf[k + 1] == '-') tiny = true;
        }
        if (ec2 != std::errc() && tiny) return engine::Result<F>(buf[0] == '-' ? -F(0) : F(0));
        return engine::Result<F>::failure(std::string("number out of range for a ") + typeName +
                                          ": " + Quoted(text));
    }
    if (ec != std::errc() || ptr != buf + len) {
        return engine::Result<F>::failure("not a number: " + Quoted(text));
    }
    return engine::Result<F>(value);
}

template <typename I>
engine::Result<I> ParseInteger(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches empty text as well as a lone sign, which would otherwise pass the digit loop and
    // read as 0.
    if (s.empty()) return engine::Result<I>::failure("not a whole number: " + Quoted(text));
    for (char c : s) {
        if (!IsDigit(c)) return engine::Result<I>::failure("not a whole number: " + Quoted(text));
    }
    // Accumulate negatively so the most negative value fits.
    I value = 0;
    for (char c : s) {
        I d = I(c - '0');
        // Tests before multiplying, since signed overflow is undefined. For a 32-bit int at
        // -214748364, a next digit of 8 gives the limit -214748364 and passes, reaching
        // -2147483648; a 9 gives -214748363 and fails.
        if (value < (std::numeric_limits<I>::min() + d) / 10) {
            return engine::Result<I>::failure("whole number out of range: " + Quoted(text));
        }
        value = I(value * 10 - d);
    }
    if (!negative) {
        // The most negative value has no positive counterpart, so "2147483648" gets through the
        // loop as an int and is refused here, before the negation could overflow.
        if (value == std::numeric_limits<I>::min()) {
            return engine::Result<I>::failure("whole number out of range: " + Quoted(text));
        }
        value = I(-value);
    }
    return engine::Result<I>(value);
}

std::string Grouped(uint64_t magnitude, bool negative) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: "1234567"
        // gets one before the 2 and one before the 5. The test on i prevents a leading comma.
        if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

template <typename F>
std::string FormatReal(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Shortest round-trip digits, then laid out the way the culture's general format does:
    // plain for exponents -5..14, scientific ("1E+20", "1E-05") outside.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    (void)ec;
    std::string_view sci(buf, size_t(end - buf));
    size_t ePos = sci.find('e');
    std::string_view mant = sci.substr(0, ePos);
    int exponent = 0;
    // std::from_chars takes a minus but no plus, so the plus of "e+20" is stepped over.
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);
    bool negative = mant.front() == '-';
    if (negative) mant.remove_prefix(1);
    std::string digits;
    for (char c : mant) {
        if (c != '.') digits += c;
    }
    std::string out = negative ? "-" : "";
    // The digits now stand without their point and exponent gives the place of the first one. 1e15
    // becomes "1E+15" and 0.00000015 becomes "1.5E-07", the exponent padded to two digits.
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        int a = exponent < 0 ? -exponent : exponent;
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    // 0.00012 arrives as digits "12" with exponent -4, so three zeros follow the point.
    if (exponent < 0) {
        out += "0.";
        out.append(size_t(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // 1500 has digits "15" and four integer places, so two zeros are appended; 12.5 has "125" and
    // two places, so the point falls after the 12.
    size_t intDigits = size_t(exponent) + 1;
    if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
    } else {
        out.append(digits, 0, intDigits);
        out += '.';
        out.append(digits, intDigits);
    }
    return out;
}

void Put2(std::string& out, int v) {
    out += char('0' + (v / 10) % 10);
    out += char('0' + v % 10);
}

}  // namespace

engine::Result<double> GameCulture::ParseDouble(std::string_view text) {
    return ParseReal<double>(text, "double");
}

// Reads straight into a float, so the value is rounded once and the range checked is the float's
// own.
engine::Result<float> GameCulture::ParseFloat(std::string_view text) {
    return ParseReal<float>(text, "float");
}

engine::Result<int> GameCulture::ParseInt(std::string_view text) { return ParseInteger<int>(text); }

engine::Result<int64_t> GameCulture::ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

std::string GameCulture::FormatN0(int64_t value) {
    bool negative = value < 0;
    // Negating in unsigned arithmetic is defined even for the smallest int64_t, whose magnitude
    // does not fit the signed type.
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    return Grouped(magnitude, negative);
}

std::string GameCulture::FormatN0(double value) {
    if (!std::isfinite(value)) return FormatReal(value);
    double r = std::round(value);  // half away from zero, as "N0" rounds
    // The bound lies just under 2^63, about 9.223e18, which keeps the cast to int64_t defined. A
    // value such as -0.4 rounds to negative zero and prints as "0" without a sign.
    if (std::fabs(r) < 9.2e18) {
        if (r == 0) return "0";
        return FormatN0(int64_t(r));
    }
    // Beyond 64 bits: group the plain digits of the value.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(r), std::chars_format::fixed, 0);
    (void)ec;
    std::string digits(buf, end);
    std::string out = r < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Passing the float on unwidened matters: 0.1f gives "0.1", whereas the same value as a double
// would need many more digits.
std::string GameCulture::FormatFloat(float value) { return FormatReal(value); }

std::string GameCulture::FormatDouble(double value) { return FormatReal(value); }

std::string GameCulture::FormatDateTime(const DateTime& value) {
    std::string out;
    out.reserve(19);
    Put2(out, value.Day());
    out += '/';
    Put2(out, value.Month());
    out += '/';
    // The year is written as two pairs, 2024 as 20 and 24, which pads shorter years to four
    // digits.
    int y = value.Year();
    Put2(out, y / 100);
    Put2(out, y % 100);
    out += ' ';
    Put2(out, value.Hour());
    out += ':';
    Put2(out, value.Minute());
    out += ':';
    Put2(out, value.Second());
    return out;
}

engine::Result<DateTime> GameCulture::ParseDateTime(std::string_view text) {
    std::string_view s = Trim(text);
    size_t i = 0;
    // Reads at the shared cursor i and fails on no digit or on one digit too many, so a day of
    // "123" is refused instead of leaving its 3 behind.
    auto number = [&](int maxDigits, int& out) {
        size_t start = i;
        int v = 0;
        while (i < s.size() && IsDigit(s[i]) && int(i - start) < maxDigits) v = v * 10 + (s[i++] - '0');
        out = v;
        return i > start && !(i < s.size() && IsDigit(s[i]));
    };
    auto expect = [&](char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    };
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The && chain stops at the first mismatch, and its order is the order of the text. A short
    // year is taken literally: "24" means year 24.
    bool ok = number(2, day) && expect('/') && number(2, month) && expect('/') && number(4, year);
    // Trailing white space is already trimmed, so anything left must be white space and a time.
    // "1/2/2024 9:05" is accepted with second staying 0.
    if (ok && i < s.size()) {
        ok = false;
        if (IsWhite(s[i])) {
            while (i < s.size() && IsWhite(s[i])) ++i;
            ok = number(2, hour) && expect(':') && number(2, minute);
            if (ok && i < s.size()) ok = expect(':') && number(2, second);
            ok = ok && i == s.size();
        }
    }
    // The grammar bounds only the digit counts, so the ranges are checked before a DateTime is
    // constructed.
    if (!ok || !DateTime::IsValid(year, month, day, hour, minute, second)) {
        return engine::Result<DateTime>::failure("not a date: " + Quoted(text));
    }
    return engine::Result<DateTime>(DateTime(year, month, day, hour, minute, second));
}

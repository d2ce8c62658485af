#include "pascal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace nuva {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
// Blanks and control characters separate numbers.
bool isSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

TextReader::TextReader(std::string bytes) : data_(std::move(bytes)) {}

std::optional<TextReader> TextReader::open(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file)) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return TextReader(std::move(bytes));
}

bool TextReader::eoln() const { return eof() || isLineEnd(data_[pos_]); }

bool skipBlankLines(TextReader& in) {
    while (!in.eof() && in.restOfLineBlank()) in.readLn();
    return !in.eof();
}

std::string_view nextToken(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && isSeparator(text[pos])) ++pos;
    std::size_t start = pos;
    while (pos < text.size() && !isSeparator(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

std::string_view TextReader::nextToken() { return nuva::nextToken(data_, pos_); }

int TextReader::readInt() {
    std::string_view token = nextToken();
    if (token.empty()) return 0;  // end of file
    std::optional<std::int32_t> v;
    if (token.size() <= 32) v = parseInteger(token);
    if (!v) {
        failed_ = true;
        return 0;
    }
    return *v;
}

double TextReader::readReal() {
    std::string_view token = nextToken();
    if (token.empty()) return 0.0;
    std::optional<double> v;
    if (token.size() <= 64) v = parseReal(token);
    if (!v) {
        failed_ = true;
        return 0.0;
    }
    return *v;
}

std::string TextReader::readText(std::size_t maxLength) {
    std::size_t start = pos_;
    while (!eof() && !isLineEnd(data_[pos_]) && pos_ - start < maxLength) ++pos_;
    return data_.substr(start, pos_ - start);
}

std::string TextReader::readRestOfLine() {
    return readText(std::numeric_limits<std::size_t>::max());
}

void TextReader::readLn() {
    while (!eof() && !isLineEnd(data_[pos_])) ++pos_;
    if (eof()) return;
    if (data_[pos_] == '\r') {
        ++pos_;
        if (!eof() && data_[pos_] == '\n') ++pos_;
    } else {
        ++pos_;
    }
}

bool TextReader::restOfLineBlank() const {
    for (std::size_t i = pos_; i < data_.size() && !isLineEnd(data_[i]); ++i)
        if (!isSeparator(data_[i])) return false;
    return true;
}

bool TextReader::restOfFileBlank() const {
    for (std::size_t i = pos_; i < data_.size(); ++i)
        if (!isSeparator(data_[i])) return false;
    return true;
}

bool TextReader::takeFailure() {
    bool f = failed_;
    failed_ = false;
    return f;
}

std::size_t TextReader::lineNumber() const {
    std::size_t line = 1;
    for (std::size_t i = 0; i < pos_ && i < data_.size(); ++i) {
        if (data_[i] == '\n') ++line;
        else if (data_[i] == '\r' && (i + 1 >= data_.size() || data_[i + 1] != '\n')) ++line;
    }
    return line;
}

std::optional<std::int32_t> parseInteger(std::string_view t) {
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    bool hex = false;
    if (i < t.size() && t[i] == '$') {
        hex = true;
        ++i;
    }
    if (i >= t.size()) return std::nullopt;
    long long v = 0;
    for (; i < t.size(); ++i) {
        int digit;
        char c = t[i];
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        v = v * (hex ? 16 : 10) + digit;
        if (v > 0x100000000LL) return std::nullopt;
    }
    if (hex) {
        // A hexadecimal literal gives the 32-bit pattern it spells.
        if (v > 0xFFFFFFFFLL) return std::nullopt;
        auto bits = static_cast<std::uint32_t>(v);
        std::int32_t r = static_cast<std::int32_t>(bits);
        return negative ? static_cast<std::int32_t>(0u - bits) : r;
    }
    if (negative) v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::optional<double> parseReal(std::string_view t) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // The decimal weight of the first digit that is not 0, when there is one:
    // with the exponent it tells an overflow from an underflow below.
    std::optional<long long> leadWeight;
    const std::size_t intStart = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    std::size_t digits = i - intStart;
    for (std::size_t k = intStart; k < i && !leadWeight; ++k)
        if (t[k] != '0') leadWeight = static_cast<long long>(i - k) - 1;
    if (i < t.size() && t[i] == '.') {
        ++i;
        for (long long w = -1; i < t.size() && isDigit(t[i]); ++i, ++digits, --w)
            if (!leadWeight && t[i] != '0') leadWeight = w;
    }
    if (digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
        std::size_t expDigits = 0;
        for (; i < t.size() && isDigit(t[i]); ++i, ++expDigits)
            exponent = std::min(exponent * 10 + (t[i] - '0'), 1000000000LL);  // far beyond any double
        if (expDigits == 0) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;
    // from_chars reads the C locale's form whatever the program's locale and
    // rounds to nearest as strtod does, without its slow path for the short
    // numbers of our files. It takes no '+'.
    double v = 0.0;
    const char* last = t.data() + t.size();
    const auto [end, error] = std::from_chars(t.data() + (t[0] == '+' ? 1 : 0), last, v, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Beyond the doubles: too large is no number (strtod's infinity);
        // too small is zero with its sign, as strtod gives it.
        if (leadWeight && *leadWeight + exponent >= 0) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last) return std::nullopt;
    return v;
}

std::string formatText(std::string_view text, int width) {
    std::string out;
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    out.append(text);
    return out;
}

std::string padRight(std::string_view text, std::size_t length) {
    std::string out(text);
    if (out.size() < length) out.append(length - out.size(), ' ');
    return out;
}

std::string formatInt(long long value, int width) {
    return formatText(std::to_string(value), width);
}

std::string formatReal(double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return formatText(std::isnan(value) ? "Nan" : (value > 0 ? "+Inf" : "-Inf"), width);
    bool negative = std::signbit(value);
    double a = std::fabs(value);
    // 17 significant digits as a plain digit string and a decimal exponent.
    // (to_chars, unlike printf, writes "." whatever the program's locale.)
    char buf[64] = {};
    std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 16);
    std::string mant;
    mant.push_back(buf[0]);
    mant.append(buf + 2, 16);
    int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
    // digits[k] has the weight 10^(exp10 - k). Keep those down to 10^-decimals.
    int keep = exp10 + 1 + decimals;  // number of mantissa digits kept
    std::string digits;               // integer of value * 10^decimals
    if (keep <= 0) {
        digits = (keep == 0 && mant[0] >= '5') ? "1" : "0";
    } else {
        if (static_cast<std::size_t>(keep) <= mant.size()) {
            digits = mant.substr(0, static_cast<std::size_t>(keep));
            const auto k0 = static_cast<std::size_t>(keep);
            bool up = k0 < mant.size() && mant[k0] >= '5';
            if (up) {
                int k = static_cast<int>(digits.size()) - 1;
                while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') digits[static_cast<std::size_t>(k--)] = '0';
                if (k < 0) digits.insert(digits.begin(), '1');
                else ++digits[static_cast<std::size_t>(k)];
            }
        } else {
            digits = mant + std::string(static_cast<std::size_t>(keep) - mant.size(), '0');
        }
    }
    // Leading zeros so that there is at least one digit before the point.
    if (digits.size() < static_cast<std::size_t>(decimals) + 1)
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::size_t start = digits.find_first_not_of('0');
    bool zero = start == std::string::npos;
    std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    std::size_t firstInt = std::min(digits.find_first_not_of('0'), intLen - 1);
    std::string out;
    if (negative && !zero) out.push_back('-');
    out.append(digits, firstInt, intLen - firstInt);
    if (decimals > 0) {
        out.push_back('.');
        out.append(digits, intLen, std::string::npos);
    }
    return formatText(out, width);
}

long long roundHalfEven(double value) {
    return static_cast<long long>(std::nearbyint(value));  // default mode: to nearest, ties to even
}

}  // namespace nuva

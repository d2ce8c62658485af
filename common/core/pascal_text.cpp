#include "pascal_text.h"

#include <algorithm>
#include <bit>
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

TextReader::TextReader(std::string bytes) : TextReader(std::make_shared<const std::string>(std::move(bytes))) {}

TextReader::TextReader(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
    if (bytes_) data_ = *bytes_;
}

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

namespace {

bool isDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
// The digit's value, 10 or more for any other byte.
unsigned digitValue(char c) { return static_cast<unsigned char>(c) - unsigned{'0'}; }

// The powers of ten a double holds exactly.
constexpr double kExactPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// mantissa * 10^scale of a number of `digits` digits, where one
// multiplication or division of exact values rounds as correctly as strtod
// does: at most 19 digits, no more than 2^53, and a power of ten a double
// holds. Most numbers of the files are such; nullopt for the others.
std::optional<double> shortDecimal(std::uint64_t mantissa, long long digits, long long scale, bool negative) {
    if (digits > 19 || mantissa > (1ULL << 53) || scale < -22 || scale > 22) return std::nullopt;
    const auto m = static_cast<double>(mantissa);
    const double v = scale >= 0 ? m * kExactPowersOf10[scale] : m / kExactPowersOf10[-scale];
    return negative ? -v : v;
}

}  // namespace

const char* TextReader::skipSeparators() const {
    // The NUL after the data is a separator too: the end is checked only
    // on separators.
    const char* p = data_.data() + pos_;
    const char* const end = data_.data() + data_.size();
    while (isSeparator(*p) && p != end) ++p;
    return p;
}

const char* TextReader::lineEnd() const {
    const char* p = data_.data() + pos_;
    const char* const end = data_.data() + data_.size();
    for (;; ++p) {
        // Bytes above CR are never line ends: one comparison for each of the
        // line's usual bytes. The NUL after the data stops the scan too.
        while (static_cast<unsigned char>(*p) > '\r') ++p;
        if (*p == '\r' || *p == '\n' || p == end) return p;
    }
}

int TextReader::readInt() {
    // The usual token, read while it is found: a sign and at most 9 digits.
    // The bytes end in the string's terminating NUL, a separator, so the
    // scan stops at the end without looking for it.
    const char* const first = skipSeparators();
    const char* p = first;
    const bool negative = *p == '-';
    if (negative || *p == '+') ++p;
    const char* const digits = p;
    std::uint32_t value = 0;  // wraps only for tokens read the long way
    for (unsigned digit; (digit = digitValue(*p)) < 10; ++p) value = value * 10 + digit;
    if (p > digits && p - digits <= 9 && isSeparator(*p)) {
        pos_ = static_cast<std::size_t>(p - data_.data());
        const auto v = static_cast<std::int32_t>(value);
        return negative ? -v : v;
    }
    return readIntToken();
}

int TextReader::readIntToken() {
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
    // The usual token, read while it is found: a sign, at most 15 digits and
    // a point, no exponent (the NUL at the end stops the scan). As an
    // integer its digits are exact in a double, and so is the power of ten
    // of its decimals: one division rounds as strtod does, as parseReal
    // reads it.
    const char* const first = skipSeparators();
    const char* p = first;
    const bool negative = *p == '-';
    if (negative || *p == '+') ++p;
    // The most usual of them, a digit, a point and a digit ("0.8"), at once.
    // (Each byte tested is before the end, so the next one may be read.)
    if (const unsigned whole = digitValue(p[0]), tenth = whole < 10 && p[1] == '.' ? digitValue(p[2]) : 10;
        tenth < 10 && isSeparator(p[3])) {
        pos_ = static_cast<std::size_t>(p + 3 - data_.data());
        const double v = static_cast<double>(whole * 10 + tenth) / kExactPowersOf10[1];
        return negative ? -v : v;
    }
    const char* const intStart = p;
    std::uint64_t mantissa = 0;  // wraps only beyond 19 digits, read the long way
    for (unsigned digit; (digit = digitValue(*p)) < 10; ++p) mantissa = mantissa * 10 + digit;
    std::ptrdiff_t digits = p - intStart, fractionDigits = 0;
    if (*p == '.') {
        const char* const fractionStart = ++p;
        for (unsigned digit; (digit = digitValue(*p)) < 10; ++p) mantissa = mantissa * 10 + digit;
        fractionDigits = p - fractionStart;
        digits += fractionDigits;
    }
    if (digits > 0 && digits <= 15 && isSeparator(*p)) {
        pos_ = static_cast<std::size_t>(p - data_.data());
        const double v = static_cast<double>(mantissa) / kExactPowersOf10[fractionDigits];
        return negative ? -v : v;
    }
    return readRealToken();
}

double TextReader::readRealToken() {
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
    const char* const start = data_.data() + pos_;
    const char* const limit = start + std::min(maxLength, data_.size() - pos_);
    const char* p = start;
    while (p != limit && !isLineEnd(*p)) ++p;
    pos_ += static_cast<std::size_t>(p - start);
    return std::string(start, p);
}

std::string TextReader::readRestOfLine() {
    return readText(std::numeric_limits<std::size_t>::max());
}

void TextReader::readLn() {
    const char* p = lineEnd();
    // Past CR LF, LF or a lone CR. At the end *p is the NUL after the data
    // and p stays; after a CR before the end, p[1] is at worst that NUL.
    if (*p == '\r' && p[1] == '\n') p += 2;
    else if (isLineEnd(*p)) ++p;
    pos_ = static_cast<std::size_t>(p - data_.data());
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
    const char* p = t.data();
    const char* const last = p + t.size();
    bool negative = false;
    if (p < last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // The digits as one integer (it holds 19 of them) and where the point was.
    std::uint64_t mantissa = 0;
    long long intDigits = 0, fractionDigits = 0;
    const auto take = [&](char c) { mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0'); };
    const char* const intStart = p;
    for (; p < last && isDigit(*p); ++p, ++intDigits) take(*p);
    if (p < last && *p == '.')
        for (++p; p < last && isDigit(*p); ++p, ++fractionDigits) take(*p);
    const long long allDigits = intDigits + fractionDigits;
    if (allDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < last && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        const char* expStart = p;
        for (; p < last && isDigit(*p); ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1000000000LL);  // far beyond any double
        if (p == expStart) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (p != last) return std::nullopt;
    if (const std::optional<double> v = shortDecimal(mantissa, allDigits, exponent - fractionDigits, negative))
        return v;
    // from_chars reads the C locale's form whatever the program's locale and
    // rounds to nearest as strtod does, without its slow path for the short
    // numbers of our files. It takes no '+'.
    double v = 0.0;
    const auto [end, error] = std::from_chars(t.data() + (t[0] == '+' ? 1 : 0), last, v, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Beyond the doubles: too large is no number (strtod's infinity);
        // too small is zero with its sign, as strtod gives it. The weight of
        // the first digit that is not 0, with the exponent, tells which.
        long long leadingZeros = 0;
        for (const char* d = intStart; d < last && (*d == '0' || *d == '.'); ++d) leadingZeros += *d == '0';
        if (intDigits - 1 - leadingZeros + exponent >= 0) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last) return std::nullopt;
    return v;
}

namespace {

// text right-aligned in width, appended to out.
void appendText(std::string& out, std::string_view text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        out.append(static_cast<std::size_t>(width) - text.size(), ' ');
    out.append(text);
}

// The decimal digits of value, written into digits (room for 20 and a sign).
std::string_view intDigits(long long value, char (&digits)[24]) {
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return {digits, static_cast<std::size_t>(end - digits)};
}

}  // namespace

std::string formatText(std::string_view text, int width) {
    std::string out;
    out.reserve(std::max(text.size(), static_cast<std::size_t>(std::max(width, 0))));
    appendText(out, text, width);
    return out;
}

std::string padRight(std::string_view text, std::size_t length) {
    std::string out(std::max(text.size(), length), ' ');
    text.copy(out.data(), text.size());
    return out;
}

std::string separatedField(std::string_view number, std::size_t width, bool afterNumber) {
    const bool blank = number.size() > width || (afterNumber && number.size() == width);
    std::string out(blank ? 1 : width - number.size(), ' ');
    out.append(number);
    return out;
}

std::string formatInt(long long value, int width) {
    char digits[24];
    return formatText(intDigits(value, digits), width);
}

TextWriter& TextWriter::text(std::string_view s, int width) {
    appendText(data_, s, width);
    return *this;
}

TextWriter& TextWriter::integer(long long v, int width) {
    char digits[24];
    appendText(data_, intDigits(v, digits), width);
    return *this;
}

namespace {

__extension__ typedef unsigned __int128 Wide;  // GCC's 128-bit integers

// "00" to "99", for writing two digits at a time.
constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr char kSixteenBlanks[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

constexpr std::uint64_t kPowersOf10[20] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL,
    10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL, 100000000000000ULL,
    1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL, 1000000000000000000ULL,
    10000000000000000000ULL,
};

constexpr std::uint64_t kPowersOf5[28] = {
    1ULL, 5ULL, 25ULL, 125ULL, 625ULL, 3125ULL, 15625ULL, 78125ULL, 390625ULL, 1953125ULL, 9765625ULL,
    48828125ULL, 244140625ULL, 1220703125ULL, 6103515625ULL, 30517578125ULL, 152587890625ULL,
    762939453125ULL, 3814697265625ULL, 19073486328125ULL, 95367431640625ULL, 476837158203125ULL,
    2384185791015625ULL, 11920928955078125ULL, 59604644775390625ULL, 298023223876953125ULL,
    1490116119384765625ULL, 7450580596923828125ULL,
};

// The 17 significant digits of a > 0, correctly rounded (ties to even) as
// to_chars writes them, as an integer in [10^16, 10^17), and the decimal
// exponent of the first digit. a is m * 2^q exactly; a * 10^k is then
// m * 5^k * 2^(q + k), which 128 bits hold for the values from about 1e-11
// to 1e17, where the tables' numbers lie. False outside them.
bool seventeenDigits(double a, std::uint64_t& digits, int& exp10) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);  // a > 0: no sign bit
    if (biased == 0) return false;                     // subnormal
    const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int q = biased - 1075;
    // floor(log10(2^(q + 52))): the exponent of the first digit, or one less.
    int e = ((q + 52) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 16 - e;
        if (k < 0 || k > 27) return false;
        const Wide n = Wide(m) * kPowersOf5[k];
        const int shift = q + k;
        Wide whole = 0;
        bool up = false;  // the bits shifted out are above half, or half with an odd last digit
        if (shift >= 0) {
            if (shift > 8) return false;
            whole = n << shift;
        } else {
            if (-shift > 120) return false;
            whole = n >> -shift;
            const Wide rest = n & ((Wide(1) << -shift) - 1);
            const Wide half = Wide(1) << (-shift - 1);
            up = rest > half || (rest == half && (whole & 1) != 0);
        }
        if (whole >= kPowersOf10[17]) {
            ++e;
            continue;
        }
        if (whole < kPowersOf10[16]) {
            --e;
            continue;
        }
        if (up) ++whole;
        if (whole == kPowersOf10[17]) {  // 9.99...95 rounds up to the next power
            whole = kPowersOf10[16];
            ++e;
        }
        digits = static_cast<std::uint64_t>(whole);
        exp10 = e;
        return true;
    }
    return false;
}

// The integer of |value| * 10^decimals, rounded on the 17 digits; nullopt
// where seventeenDigits does not reach or the result would not fit.
std::optional<std::uint64_t> scaledDigits(double a, int decimals) {
    if (a == 0) return 0;
    std::uint64_t digits = 0;
    int exp10 = 0;
    if (decimals > 18 || !seventeenDigits(a, digits, exp10)) return std::nullopt;
    const int keep = exp10 + 1 + decimals;  // digits kept of the 17
    if (keep > 19) return std::nullopt;
    if (keep >= 17) return digits * kPowersOf10[keep - 17];
    if (keep < 0) return 0;
    if (keep == 0) return digits >= 5 * kPowersOf10[16] ? 1 : 0;
    const std::uint64_t unit = kPowersOf10[17 - keep];
    return digits / unit + (digits % unit >= unit / 2 ? 1 : 0);  // the first digit dropped is 5 or more
}

// scaledDigits where a * 10^decimals, taken in doubles, lies clearly away
// from a half: below 2^40 the product is within 2e-4 of the 17 digits'
// value times 10^decimals (those digits are within 5e-17 of a, the product
// within 2^-53), so both round to the same integer. nullopt near a half
// (the decimal ties among them) and beyond, for scaledDigits to decide.
std::optional<std::uint64_t> nearScaled(double a, int decimals) {
    if (decimals > 22) return std::nullopt;
    const double scaled = a * kExactPowersOf10[decimals];
    if (!(scaled < 0x1p40)) return std::nullopt;
    // scaled >= 0: its integer part (a signed one converts without checks)
    const auto whole = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);  // exact below 2^52
    if (std::fabs(fraction - 0.5) < 1e-3) return std::nullopt;
    return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// formatReal by the digit string of to_chars, for every value.
std::string formatRealByDigitString(bool negative, double a, int width, int decimals) {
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

// scaled / 10^decimals in fixed point, right-aligned in width, appended to
// out: the digits in integer arithmetic, two at a time from the end, the
// decimals first.
void appendScaled(std::string& out, bool negative, std::uint64_t scaled, int width, int decimals) {
    char buf[64];
    char* const end = buf + sizeof buf;
    char* p = end;
    const auto twoDigits = [&](std::uint64_t pair) {
        p -= 2;
        std::memcpy(p, kTwoDigits + 2 * pair, 2);
    };
    std::uint64_t rest = scaled;
    int left = decimals;
    for (; left >= 2; left -= 2, rest /= 100) twoDigits(rest % 100);
    if (left == 1) {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (decimals > 0) *--p = '.';
    for (; rest >= 100; rest /= 100) twoDigits(rest % 100);
    if (rest >= 10) twoDigits(rest);
    else *--p = static_cast<char>('0' + rest);
    if (negative && scaled != 0) *--p = '-';
    // Right-aligned in width: up to 16 blanks in the buffer, stored at once
    // (the number takes at most 25 of its 64 bytes), more before it.
    std::ptrdiff_t blanks = width - (end - p);
    if (blanks > 16) {
        out.append(static_cast<std::size_t>(blanks - 16), ' ');
        blanks = 16;
    }
    if (blanks > 0) {
        std::memcpy(p - 16, kSixteenBlanks, 16);
        p -= blanks;
    }
    out.append(p, static_cast<std::size_t>(end - p));
}

// appendReal for the values nearScaled leaves: infinities, NaN, ties and
// the very large and small. Out of line, so that the usual way stays short.
[[gnu::noinline]] void appendRealTheLongWay(std::string& out, double value, int width, int decimals) {
    if (!std::isfinite(value)) {
        appendText(out, std::isnan(value) ? "Nan" : (value > 0 ? "+Inf" : "-Inf"), width);
        return;
    }
    const bool negative = std::signbit(value);
    const double a = std::fabs(value);
    if (const std::optional<std::uint64_t> scaled = scaledDigits(a, decimals))
        appendScaled(out, negative, *scaled, width, decimals);
    else
        out += formatRealByDigitString(negative, a, width, decimals);
}

// formatReal appended to out.
void appendReal(std::string& out, double value, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    // nearScaled takes no infinity or NaN: a * 10^decimals is not below 2^40.
    if (const std::optional<std::uint64_t> scaled = nearScaled(std::fabs(value), decimals))
        appendScaled(out, std::signbit(value), *scaled, width, decimals);
    else
        appendRealTheLongWay(out, value, width, decimals);
}

}  // namespace

std::string formatReal(double value, int width, int decimals) {
    std::string out;
    appendReal(out, value, width, decimals);
    return out;
}

void TextWriter::handPiecesTo(std::function<void(std::string_view)> sink, std::size_t pieceSize) {
    sink_ = std::move(sink);
    pieceSize_ = sink_ ? pieceSize : std::numeric_limits<std::size_t>::max();
}

void TextWriter::handOn() {
    sink_(data_);
    data_.clear();  // the room stays for the next piece
}

TextWriter& TextWriter::real(double v, int width, int decimals) {
    appendReal(data_, v, width, decimals);
    return *this;
}

long long roundHalfEven(double value) {
    // Beyond the integers a long long holds, the nearest one it holds (no
    // value of a file overflows the conversion); no number at all is 0.
    if (std::isnan(value)) return 0;
    if (value >= 0x1p63) return std::numeric_limits<long long>::max();
    if (value <= -0x1p63) return std::numeric_limits<long long>::min();
    return static_cast<long long>(std::nearbyint(value));  // default mode: to nearest, ties to even
}

}  // namespace nuva

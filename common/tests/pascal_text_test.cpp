#include "common/core/pascal_text.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <stdlib.h>
#include <string>
#include <tuple>
#include <vector>

using nuva::TextReader;

TEST(TextReader, NumbersSkipBlanksTabsAndLineEnds) {
    TextReader r("  12\t-7\r\n\r\n  3.5e2 $1F +4\r\n");
    EXPECT_EQ(r.readInt(), 12);
    EXPECT_EQ(r.readInt(), -7);
    EXPECT_DOUBLE_EQ(r.readReal(), 350.0);  // taken from a later line
    EXPECT_EQ(r.readInt(), 31);
    EXPECT_EQ(r.readInt(), 4);
    EXPECT_FALSE(r.failed());
    r.readLn();
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(r.readInt(), 0);  // end of file: 0 without a failure
    EXPECT_EQ(r.readReal(), 0.0);
    EXPECT_EQ(r.readText(10), "");
    EXPECT_FALSE(r.failed());
}

TEST(TextReader, MalformedNumberFailsButLaterReadsGoOn) {
    struct Case { const char* token; bool ok; double value; };
    const Case reals[] = {
        {"1.5", true, 1.5}, {"-.5", true, -0.5}, {"7.", true, 7.0}, {"1e3", true, 1000.0},
        {"1,5", false, 0}, {"abc", false, 0}, {"1e", false, 0}, {"--1", false, 0}, {".", false, 0},
        {"2a", false, 0},
    };
    for (const Case& c : reals) {
        TextReader r(std::string(c.token) + " 9\r\n");
        double v = r.readReal();
        EXPECT_EQ(!r.failed(), c.ok) << c.token;
        EXPECT_DOUBLE_EQ(v, c.value) << c.token;
        EXPECT_EQ(r.readInt(), 9) << c.token;  // the next read of the line still works
    }
    const std::pair<const char*, bool> ints[] = {
        {"2147483647", true}, {"-2147483648", true}, {"2147483648", false},
        {"1.0", false}, {"12x", false}, {"$FF", true}, {"+", false},
        {"123456789012345678901234567890123", false},  // 33 characters
        {"0", true}, {"-0", true}, {"+7", true}, {"999999999", true}, {"-999999999", true},
        {"1000000000", true}, {"-1000000000", true}, {"0000000000012", true}, {"-", false}, {"5-", false},
        {"+-5", false}, {"12$", false}, {"-$10", true},
    };
    // The reader reads the usual integers as it scans them: the same values
    // as the parser's.
    for (auto [token, ok] : ints) {
        TextReader r(std::string(token) + "\r\n");
        const int v = r.readInt();
        EXPECT_EQ(r.failed() ? std::nullopt : std::optional<std::int32_t>(v), nuva::parseInteger(token)) << token;
    }
    for (auto [token, ok] : ints) {
        TextReader r(std::string(token) + "\r\n");
        r.readInt();
        EXPECT_EQ(r.takeFailure(), !ok) << token;
        EXPECT_FALSE(r.failed());  // taking the status clears it
    }
    // Where the data ends after the token, or a NUL byte follows it.
    for (auto [token, ok] : ints)
        for (const std::string& bytes : {std::string(token), std::string(token) + std::string(1, '\0') + "7"}) {
            TextReader r(bytes);
            const int v = r.readInt();
            EXPECT_EQ(r.failed() ? std::nullopt : std::optional<std::int32_t>(v), nuva::parseInteger(token)) << token;
        }
}

namespace {

// The reals' parser as it was before it took from_chars: the same syntax,
// strtod in the C locale for the arithmetic. The reference the new one must
// agree with, value for value and failure for failure.
std::optional<double> strtodReal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string s(t);
    char* end = nullptr;
    const double v = ::strtod_l(s.c_str(), &end, c);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Same failure, or the same bits (the sign of a zero included).
::testing::AssertionResult sameReal(const std::string& token, std::optional<double> now, std::optional<double> before) {
    if (now.has_value() != before.has_value())
        return ::testing::AssertionFailure() << token << ": " << (now ? "read" : "failed") << " but was "
                                             << (before ? "read" : "failed");
    if (now && std::memcmp(&*now, &*before, sizeof(double)) != 0)
        return ::testing::AssertionFailure() << token << std::setprecision(17) << ": " << *now << " but was "
                                             << *before;
    return ::testing::AssertionSuccess();
}

// A reader's real of one token, read the way the tables read it.
std::optional<double> readerReal(const std::string& token) {
    TextReader r(token + "\r\n");
    const double v = r.readReal();
    if (r.failed()) return std::nullopt;
    return v;
}

// The same token where the data ends after it, or a NUL byte follows it:
// both end it as a line end does.
::testing::AssertionResult sameAtTheEnd(const std::string& token, std::optional<double> expected) {
    for (const std::string& bytes : {token, token + std::string(1, '\0') + "7"}) {
        TextReader r(bytes);
        const double v = r.readReal();
        ::testing::AssertionResult same = sameReal(token + " (at the end)", r.failed() ? std::nullopt : std::optional(v), expected);
        if (!same) return same;
    }
    return ::testing::AssertionSuccess();
}

// parseReal against strtod; and where the token is one token the reader
// takes, the reader (which reads the usual numbers as it scans them) against
// parseReal.
::testing::AssertionResult sameAsStrtod(const std::string& token) {
    const std::optional<double> now = nuva::parseReal(token);
    ::testing::AssertionResult parsed = sameReal(token, now, strtodReal(token));
    const bool oneToken = !token.empty() && token.size() <= 64 &&
                          std::none_of(token.begin(), token.end(), [](char c) { return c <= ' '; });
    if (!parsed || !oneToken) return parsed;
    ::testing::AssertionResult read = sameReal(token + " (reader)", readerReal(token), now);
    if (!read) return read;
    return sameAtTheEnd(token, now);
}

}  // namespace

TEST(ParseReal, AgreesWithStrtodOnTrickyTokens) {
    const char* tokens[] = {
        // plain, Pascal and C forms, signs
        "0", "-0", "+0", "0.0", "-0.0", "1", "+1", "-1", ".5", "-.5", "+.5", "5.", "-5.", "5.e3", ".5e-3", "1.5E+03",
        "1E5", "1e05", "00012.5000", "0.1", "0.2", "0.3", "2.675", "1234567.125", "120.5", "0.85", "1e0", "1e-0",
        // ties and near-ties of the last bit
        "9007199254740993", "9007199254740995", "9007199254740993.0000000001", "4503599627370496.5",
        "4503599627370497.5", "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124",
        "1.00000000000000011102230246251565404236316680908203126", "0.30000000000000004", "2.2250738585072012e-308",
        "2.2250738585072011e-308", "7.2057594037927933e16", "8.98846567431158e307",
        // many digits
        "3.14159265358979323846264338327950288419716939937510582097494459",
        "123456789012345678901234567890123456789012345678901234567890",
        "0.000000000000000000000000000000000000000000000000000000000001",
        "00000000000000000000000000000000000000000000000000000000000001e-20",
        // about the 15 digits the reader takes as it scans them
        "999999999999999", "9999999999999999", "-99999999999999.9", "0.00000000000001", "0.000000000000001",
        "123456789.123456", "12345678.1234567", "9007199254740992.5", "1844674407370955161.5", "18446744073709551616",
        "000000000000000000001", ".000000000000000000009", "1234567890123456789012.",
        // the ends of the doubles, and beyond them
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "-1.7976931348623159e308",
        "1e308", "1e309", "1e400", "-1e400", "10000000000000000000000000000000000000000000000000e300",
        "0.0000000000000000000000000000000000000000000000001e400", "4.9406564584124654e-324", "4e-320",
        "2.4703282292062328e-324", "2.4703282292062327e-324", "1e-324", "1e-400", "-1e-400", "1e-310",
        "1000000000000000000000000000000e-340", "1e99999999999999999999", "1e-99999999999999999999",
        "-1e-99999999999999999999", "0e999999999", "0.000e-99999999999",
        // no numbers
        "", "+", "-", ".", "+.", "-.e1", "e5", "E5", "1e", "1e+", "1e-", "1.2.3", "1,5", "1 5", "0x10", "0X1p3",
        "$10", "inf", "-inf", "nan", "infinity", "1d5", "1e5.0", "--1", "+-1", "1-", "5e3x", " 1", "1 ", "１",
    };
    for (const char* token : tokens) EXPECT_TRUE(sameAsStrtod(token));
}

TEST(ParseReal, AgreesWithStrtodOnGeneratedTokens) {
    // Numbers built from their parts: a sign, digit runs of every length
    // (many digits, zeros in front), a point, an exponent up to the ends of
    // the doubles; now and then one character made wrong.
    std::mt19937 random(20);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const auto digits = [&](std::size_t most) {
        std::string run;
        for (std::size_t k = pick(most + 1); k > 0; --k) run.push_back("0123456789"[pick(10)]);
        return run;
    };
    for (int n = 0; n < 200000; ++n) {
        std::string token = std::string(1, "+- "[pick(3)]);
        if (token == " ") token.clear();
        token += std::string(pick(4) == 0 ? pick(30) : 0, '0') + digits(20);
        if (pick(3) > 0) token += "." + digits(20);
        if (pick(2) == 0) {
            token += "eE"[pick(2)];
            if (pick(2) == 0) token += "+-"[pick(2)];
            token += pick(3) == 0 ? std::to_string(280 + pick(60)) : digits(3);
        }
        if (!token.empty() && pick(10) == 0) token[pick(token.size())] = "0.eE+-x,"[pick(8)];
        ASSERT_TRUE(sameAsStrtod(token));
    }
}

TEST(TextReader, NumberEndsAtBlankOrControlCharacter) {
    TextReader r("12<>x\r\n5\x01");
    r.readInt();
    EXPECT_TRUE(r.takeFailure());  // "12<>x" is one token
    EXPECT_EQ(r.readInt(), 5);
    EXPECT_FALSE(r.failed());
}

TEST(TextReader, TextFieldsStopAtLineEndAndLineEndsOfEveryKind) {
    TextReader r("abcdefgh\r\nxy\nlone\rlast");
    EXPECT_EQ(r.readText(5), "abcde");
    EXPECT_EQ(r.readText(5), "fgh");  // stops at the line end
    EXPECT_TRUE(r.eoln());
    r.readLn();
    EXPECT_EQ(r.readRestOfLine(), "xy");
    r.readLn();
    EXPECT_EQ(r.lineNumber(), 3u);
    EXPECT_EQ(r.readRestOfLine(), "lone");
    r.readLn();
    EXPECT_EQ(r.readText(100), "last");
    r.readLn();
    EXPECT_TRUE(r.eof());
    r.readLn();  // further line ends at the end of the file are harmless
    EXPECT_FALSE(r.failed());
}

TEST(TextReader, ReadLnSkipsTheRestOfTheLine) {
    TextReader r("1 2 3 4\r\n5\r\n");
    EXPECT_EQ(r.readInt(), 1);
    r.readLn();
    EXPECT_EQ(r.readInt(), 5);
}

namespace {

// What readText(maxLength) then readLn() take from each line, written the
// plain way: a text stops at CR or LF, a line end is CR LF, LF or a lone CR.
std::vector<std::string> plainLines(const std::string& s, std::size_t maxLength) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    const auto lineEnd = [&](std::size_t k) { return k < s.size() && (s[k] == '\r' || s[k] == '\n'); };
    while (i < s.size()) {
        std::string text;
        for (; i < s.size() && !lineEnd(i) && text.size() < maxLength; ++i) text.push_back(s[i]);
        while (i < s.size() && !lineEnd(i)) ++i;
        if (i < s.size() && s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') i += 2;
        else if (i < s.size()) ++i;
        lines.push_back(text);
    }
    return lines;
}

}  // namespace

TEST(TextReader, LinesAgreeWithThePlainRuleOnEveryMixOfLineEnds) {
    // Short texts of letters, blanks, tabs, NUL bytes and line ends of every
    // kind, at the end of the data too; texts cut short or read whole.
    std::mt19937 random(20);
    const std::string bytes("ab \t\r\n\0\x7f", 8);
    for (int n = 0; n < 20000; ++n) {
        std::string s;
        for (auto k = random() % 13; k > 0; --k) s.push_back(bytes[random() % bytes.size()]);
        const std::size_t maxLength = n % 5 == 4 ? std::string::npos : n % 5;
        TextReader r(s);
        std::vector<std::string> read;
        while (!r.eof()) {
            read.push_back(r.readText(maxLength));
            r.readLn();
        }
        ASSERT_EQ(read, plainLines(s, maxLength)) << ::testing::PrintToString(s) << " to " << maxLength;
    }
}

TEST(TextReader, RestOfLineBlankLooksOnlyAtTheCurrentLine) {
    TextReader r(" \t \r\n7 x\r\n  \r\n");
    EXPECT_TRUE(r.restOfLineBlank());
    EXPECT_EQ(r.lineNumber(), 1u);  // nothing was read
    r.readLn();
    EXPECT_FALSE(r.restOfLineBlank());
    EXPECT_EQ(r.readInt(), 7);
    EXPECT_FALSE(r.restOfLineBlank());  // " x" is left
    r.readLn();
    EXPECT_TRUE(r.restOfLineBlank());
    r.readLn();
    EXPECT_TRUE(r.eof());
    EXPECT_TRUE(r.restOfLineBlank());
}

TEST(TextReader, RestOfFileBlankLooksToTheEndAndReadsNothing) {
    TextReader r("1\r\n \t\r\n\r\n2\r\n  \r\n\r\n");
    EXPECT_FALSE(r.restOfFileBlank());
    r.readLn();
    EXPECT_FALSE(r.restOfFileBlank());  // blank lines, then 2
    EXPECT_EQ(r.lineNumber(), 2u);
    EXPECT_EQ(r.readInt(), 2);
    EXPECT_TRUE(r.restOfFileBlank());
    r.readLn();
    r.readLn();
    r.readLn();
    EXPECT_TRUE(r.eof());
    EXPECT_TRUE(r.restOfFileBlank());
}

TEST(TextReader, OpenReportsAMissingFile) {
    EXPECT_FALSE(TextReader::open("/nonexistent/folder/file.in").has_value());
}

TEST(TextWriter, IntegersAndTextsRightAlignedWiderValuesPush) {
    struct Case { long long v; int w; const char* out; };
    const Case cases[] = {{5, 4, "   5"}, {-12, 4, " -12"}, {12345, 4, "12345"}, {0, 0, "0"}, {7, 1, "7"}};
    for (const Case& c : cases) EXPECT_EQ(nuva::formatInt(c.v, c.w), c.out);
    EXPECT_EQ(nuva::formatText("ab", 5), "   ab");
    EXPECT_EQ(nuva::formatText("abcdef", 3), "abcdef");
    // The writer's fields are the same, appended to what is there.
    for (const Case& c : cases) EXPECT_EQ(nuva::TextWriter().text("x").integer(c.v, c.w).bytes(), "x" + std::string(c.out));
    const long long most = std::numeric_limits<long long>::max(), least = std::numeric_limits<long long>::min();
    EXPECT_EQ(nuva::TextWriter().integer(least, 25).integer(most, -1).bytes(),
              "     -9223372036854775808" "9223372036854775807");
    EXPECT_EQ(nuva::TextWriter().text("ab", 30).text("c", 0).text("d", -2).bytes(), std::string(28, ' ') + "abcd");
}

TEST(TextWriter, PadRightFillsWithBlanksAndKeepsLongerTexts) {
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"ab", 5, "ab   "}, {"abc", 3, "abc"}, {"abcdef", 3, "abcdef"}, {"", 2, "  "}, {"", 0, ""},
        {"set DUGA1(DUGA);", 20, "set DUGA1(DUGA);    "},
    };
    for (auto [text, length, out] : cases) EXPECT_EQ(nuva::padRight(text, length), out) << text << ":" << length;
}

TEST(TextWriter, RealsFixedPointWithTiesAwayFromZero) {
    struct Case { double v; int w; int d; const char* out; };
    const Case cases[] = {
        {1.5, 8, 3, "   1.500"},
        {0.125, 6, 2, "  0.13"},     // exact tie: away from zero
        {-0.125, 6, 2, " -0.13"},
        {2.675, 6, 2, "  2.67"},     // 2.675 is stored below the tie
        {0.5, 3, 0, "  1"},
        {2.5, 3, 0, "  3"},
        {-0.001, 6, 2, "  0.00"},    // zero carries no sign
        {9.999, 5, 2, "10.00"},
        {10000000.0, 8, 2, "10000000.00"},  // wider than its field
        {123.456, 0, 1, "123.5"},
        {0.0086400000000000001, 8, 4, "  0.0086"},
        {1e-7, 10, 6, "  0.000000"},
        {0.0625, 6, 3, " 0.063"},
        {0.6, 2, 0, " 1"},
        {0.04, 3, 0, "  0"},
        {1234567.0, 12, 0, "     1234567"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nuva::formatReal(c.v, c.w, c.d), c.out) << c.v << ":" << c.w << ":" << c.d;
}

namespace {

// The rule of formatReal written the plain way, as the reference for its
// integer arithmetic: printf's 17 significant digits placed on a decimal
// grid, cut after the decimals, one added when the next digit is 5 or more.
std::string realByPrintf(double v, int width, int decimals) {
    if (!std::isfinite(v)) return nuva::formatText(std::isnan(v) ? "Nan" : (v > 0 ? "+Inf" : "-Inf"), width);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(v));
    const std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 16);
    const int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
    // grid[i] has the weight 10^(400 - i): 400 places before the point.
    std::string grid(800 + static_cast<std::size_t>(decimals), '0');
    grid.replace(static_cast<std::size_t>(400 - exp10), digits.size(), digits);
    const std::size_t cut = 401 + static_cast<std::size_t>(decimals);
    std::string kept = grid.substr(0, cut);
    if (grid[cut] >= '5')
        for (std::size_t i = kept.size(); i-- > 0;) {
            if (kept[i] != '9') {
                ++kept[i];
                break;
            }
            kept[i] = '0';
        }
    std::string whole = kept.substr(0, 401);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string text = whole + (decimals > 0 ? "." + kept.substr(401) : "");
    if (std::signbit(v) && kept.find_first_not_of('0') != std::string::npos) text.insert(0, "-");
    return nuva::formatText(text, width);
}

}  // namespace

TEST(TextWriter, RealsAgreeWithThePlainRuleOnTiesAndEveryMagnitude) {
    std::vector<double> values{0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 2.675, 1.005, 1.015, 9.9995, 99.995,
                               0.00005, 0.00015, 999999.9995, 1e16, 1e17, 9.999999999999999e16, 1e-11, 9.99e-12,
                               1e-12, 5e-324, 1e300, -1e300, 1.7976931348623157e308, 123456789012.3456,
                               2251799813685247.25, 2251799813685246.75, 4503599627370495.5, 0.1, 0.2, 0.3, 0.7,
                               1.0 / 3, 2.0 / 3, 1e-5, 5e-5, 4.9999999999999996e-5, 0.00049999999999999999,
                               99999999999999999.0, 9007199254740993.0, std::nan(""), INFINITY, -INFINITY};
    // Quarters and eighths near 2^53 end on a tie of the 17th digit.
    for (double m = 9007199254740991; m > 9007199254740900; m -= 7) values.insert(values.end(), {m / 4, m / 8, m / 2});
    std::mt19937_64 random(20);
    for (int n = 0; n < 10000; ++n) {
        const double mantissa = static_cast<double>(random() % 100000000) / 1000;  // tables' kind of value
        values.push_back((n % 2 ? -1 : 1) * mantissa * std::pow(10.0, static_cast<int>(random() % 24) - 14));
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    // Just off a half of the last decimal kept, on either side of the margin
    // where the short way hands over to the 17 digits.
    std::vector<std::pair<double, int>> nearHalves;
    for (int n = 0; n < 2000; ++n) {
        const int decimals = static_cast<int>(random() % 12);
        const double offsets[] = {0, 1e-2, 1.1e-3, 1e-3, 9e-4, 1e-6, 1e-12};
        const double offset = offsets[random() % 7] * (n % 2 ? -1 : 1);
        const double whole = static_cast<double>(random() % (n % 3 ? 1000 : 1000000000000ULL));
        nearHalves.push_back({(whole + 0.5 + offset) / std::pow(10.0, decimals), decimals});
    }
    for (const auto& [v, decimals] : nearHalves)
        ASSERT_EQ(nuva::formatReal(v, 10, decimals), realByPrintf(v, 10, decimals))
            << std::setprecision(17) << v << " to " << decimals;
    for (double v : values)
        for (int decimals : {0, 1, 2, 3, 4, 6, 9, 13, 18, 22})
            ASSERT_EQ(nuva::formatReal(v, 10, decimals), realByPrintf(v, 10, decimals))
                << std::setprecision(17) << v << " to " << decimals;
    // Fields of every width, about the blanks written with the number and
    // those written before it.
    for (std::size_t n = 0; n < 3000; ++n)
        for (int width : {-3, 0, 1, 5, 15, 16, 17, 18, 21, 26, 40})
            for (int decimals : {0, 3, 22}) {
                nuva::TextWriter w;
                w.text("|").real(values[n], width, decimals);
                ASSERT_EQ(w.bytes(), "|" + realByPrintf(values[n], width, decimals))
                    << std::setprecision(17) << values[n] << " in " << width << " to " << decimals;
            }
}

namespace {

// Switches to a locale whose decimal separator is a comma, as a program does
// when Qt takes the user's locale; builds one with localedef when none is
// installed. False when the system cannot give one.
bool useCommaLocale(const nuva::test::TempDir& dir) {
    auto comma = [] { return std::string(std::localeconv()->decimal_point) == ","; };
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name) && comma()) return true;
    const std::string built = (dir / "de_DE.UTF-8").string();
    const std::string command = "localedef -i de_DE -f UTF-8 '" + built + "' >/dev/null 2>&1";
    [[maybe_unused]] int status = std::system(command.c_str());  // warnings give a nonzero status
    if (!std::filesystem::exists(built)) return false;
    ::setenv("LOCPATH", dir.path().c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") && comma();
}

}  // namespace

TEST(TextWriter, NumbersIgnoreTheUserLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    nuva::test::TempDir dir;
    const bool comma = useCommaLocale(dir);
    std::string written = nuva::formatReal(1.25, 6, 2) + nuva::formatReal(-0.125, 0, 3);
    nuva::TextReader r("3.5 2,5 7\r\n");
    const double first = r.readReal();
    const bool firstFailed = r.takeFailure();
    r.readReal();
    const bool commaFailed = r.takeFailure();
    const int last = r.readInt();
    std::setlocale(LC_ALL, saved.c_str());
    ::unsetenv("LOCPATH");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma on this system";
    EXPECT_EQ(written, "  1.25-0.125");
    EXPECT_DOUBLE_EQ(first, 3.5);
    EXPECT_FALSE(firstFailed);
    EXPECT_TRUE(commaFailed);  // "2,5" is no number in these files
    EXPECT_EQ(last, 7);
}

TEST(TextWriter, LinesEndInCrLf) {
    nuva::TextWriter w;
    w.integer(3, 4).text(" => ").real(1.0, 6, 2).endLine().line("x");
    EXPECT_EQ(w.bytes(), "   3 =>   1.00\r\nx\r\n");
}

TEST(Round, HalvesGoToTheEvenInteger) {
    const std::pair<double, long long> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}, {101.5, 102}};
    for (auto [v, r] : cases) EXPECT_EQ(nuva::roundHalfEven(v), r) << v;
    // Values no integer holds round to the nearest end of the range, without overflow.
    constexpr long long top = std::numeric_limits<long long>::max(), bottom = std::numeric_limits<long long>::min();
    const std::pair<double, long long> wide[] = {{1e39, top},
                                                 {-1e39, bottom},
                                                 {0x1p63, top},
                                                 {-0x1p63, bottom},
                                                 {std::numeric_limits<double>::infinity(), top},
                                                 {-std::numeric_limits<double>::infinity(), bottom},
                                                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (auto [v, r] : wide) EXPECT_EQ(nuva::roundHalfEven(v), r) << v;
}

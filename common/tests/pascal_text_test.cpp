#include "common/core/pascal_text.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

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
    };
    for (auto [token, ok] : ints) {
        TextReader r(std::string(token) + "\r\n");
        r.readInt();
        EXPECT_EQ(r.takeFailure(), !ok) << token;
        EXPECT_FALSE(r.failed());  // taking the status clears it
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
}

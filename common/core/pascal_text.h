#pragma once
// Text files of the suite: CR LF lines, free-format numbers, fixed-width
// fields. The rules follow the way these files have always been read and
// written, so that files kept for years read and write the same bytes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace nuva {

// Sequential reader over the bytes of one text file.
//  - A number skips blanks, tabs, line ends and other control characters
//    before it (so it may come from a later line) and ends at the next blank
//    or control character. At the end of the file a number is 0, no failure.
//  - A malformed number gives 0 and sets the failure status; later reads go on.
//  - Texts stop at the line end; at the end of the file they are empty.
//  - Line ends are CR LF, LF or a lone CR.
class TextReader {
public:
    TextReader() = default;
    explicit TextReader(std::string bytes);
    // Over bytes shared with others (several passes over one file), not copied.
    explicit TextReader(std::shared_ptr<const std::string> bytes);

    // nullopt when the file does not open.
    static std::optional<TextReader> open(const std::filesystem::path& file);

    bool eof() const { return pos_ >= data_.size(); }
    bool eoln() const;

    int readInt();          // at most 32 characters, 32-bit range
    double readReal();      // at most 64 characters
    std::string readText(std::size_t maxLength);  // up to maxLength or the line end
    std::string readRestOfLine();                 // up to the line end
    void readLn();          // skips the rest of the line and its line end
    // True when the rest of the current line holds nothing but blanks, tabs
    // and other control characters (also at the end of the file); reads nothing.
    bool restOfLineBlank() const;
    // The same for the whole rest of the file: only blank lines are left.
    bool restOfFileBlank() const;

    // The failure status of the reads since the last takeFailure().
    bool failed() const { return failed_; }
    // Returns the status and clears it, as the programs test it after a line.
    bool takeFailure() { return std::exchange(failed_, false); }

    // 1-based number of the line the next read starts in.
    std::size_t lineNumber() const;

private:
    std::string_view nextToken();
    // The first byte from the read position that is no separator, or the end.
    const char* skipSeparators() const;
    // The first CR or LF from the read position, or the end.
    const char* lineEnd() const;
    // The numbers the usual way does not read: by their token.
    int readIntToken();
    double readRealToken();

    std::shared_ptr<const std::string> bytes_;  // keeps data_ alive
    // All of bytes_ (or an empty literal), so data_.data()[data_.size()] is
    // the terminating NUL that ends the number scans.
    std::string_view data_ = "";
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Moves past blank lines; true when a record follows. A blank line or the
// end of the file is never a record.
bool skipBlankLines(TextReader& in);

// The next free-format token of text from pos: blanks and control characters
// before it are skipped, and it ends at the next one; pos moves past it.
// Empty when only separators are left.
std::string_view nextToken(std::string_view text, std::size_t& pos);

// Parsers of one free-format token; nullopt when it is not a valid number.
std::optional<std::int32_t> parseInteger(std::string_view token);
std::optional<double> parseReal(std::string_view token);

// Integer right-aligned in width; a wider value takes what it needs.
std::string formatInt(long long value, int width = 0);
// A number's text right-aligned in its fixed field, never touching the number
// before it: one that needs more than its field gets one blank in front, and
// so does one that exactly fills it when a number stands right before it.
// Numbers that touch would be read back as one.
std::string separatedField(std::string_view number, std::size_t width, bool afterNumber);
// Fixed-point real right-aligned in width with the given decimals. Exact
// decimal ties round away from zero (0.125 to 2 decimals gives 0.13), taken
// on the value's 17 significant digits; a result of zero carries no sign.
std::string formatReal(double value, int width, int decimals);
// Text right-aligned in width (shorter texts get blanks in front).
std::string formatText(std::string_view text, int width);
// Text left-aligned in length (shorter texts get blanks after them).
std::string padRight(std::string_view text, std::size_t length);

// Rounds halves to the even integer. A value beyond the range of long long
// gives the nearest end of it, and NaN gives 0.
long long roundHalfEven(double value);

// Builds the bytes of one text file; every line ends in CR LF.
class TextWriter {
public:
    TextWriter& text(std::string_view s) { data_.append(s); return *this; }
    TextWriter& text(std::string_view s, int width);  // as formatText
    TextWriter& integer(long long v, int width = 0);  // as formatInt
    TextWriter& real(double v, int width, int decimals);  // as formatReal
    TextWriter& endLine() {
        data_.append("\r\n");
        if (data_.size() >= pieceSize_) handOn();
        return *this;
    }
    TextWriter& line(std::string_view s) { return text(s).endLine(); }

    // From now on the text goes to `sink` at a line end whenever `pieceSize`
    // bytes or more are held, so that a long text is never held whole;
    // bytes() is then what was not handed on yet.
    void handPiecesTo(std::function<void(std::string_view)> sink, std::size_t pieceSize);

    const std::string& bytes() const { return data_; }
    std::string take() { return std::move(data_); }

private:
    void handOn();

    std::string data_;
    std::function<void(std::string_view)> sink_;
    std::size_t pieceSize_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace nuva

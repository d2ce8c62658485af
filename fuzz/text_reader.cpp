// The free-format text reader every program reads its files with: reads of
// every kind in an order the input itself chooses, and the token parsers
// and number formats on every token.
#include "common/core/pascal_text.h"
#include "fuzz/fuzz_support.h"

#include <string>

using namespace nuva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    TextReader in{std::string(bytes)};
    // Reads that move nothing (at the end of a line) are bounded by the guard.
    for (std::size_t step = 0; step < 4 * size + 16 && !in.eof(); ++step) {
        const unsigned char choice = size ? data[step % size] : 0;
        const int width = choice % 24;
        switch (choice % 8) {
        case 0: formatInt(in.readInt(), width); break;
        case 1: formatReal(in.readReal(), width, choice % 13); break;
        case 2: in.readText(static_cast<std::size_t>(width) * 4); break;
        case 3: in.readRestOfLine(); break;
        case 4: in.readLn(); break;
        case 5: in.restOfLineBlank(), in.lineNumber(); break;
        case 6: skipBlankLines(in); break;
        default: in.takeFailure(); break;
        }
    }
    in.restOfFileBlank();
    std::size_t pos = 0;
    for (std::string_view token = nextToken(bytes, pos); !token.empty(); token = nextToken(bytes, pos)) {
        if (std::optional<std::int32_t> i = parseInteger(token)) formatInt(*i, 12);
        if (std::optional<double> r = parseReal(token)) {
            formatReal(*r, 12, 3);
            formatReal(*r, 0, 0);
        }
        formatText(token, 30);
        padRight(token, 30);
    }
    return 0;
}

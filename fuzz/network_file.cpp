// The network file as the editors and the task builders read it, the owner
// list, and what the network creator does with a file it opened: draw it,
// test the pointer over it and write it back.
#include "common/ui/canvas.h"
#include "common/ui/node_glyphs.h"
#include "fuzz/fuzz_support.h"
#include "network/core/connection_table.h"
#include "network/core/creator.h"
#include "network/core/network_file.h"
#include "network/core/owner_list.h"
#include "network/core/selection.h"

using namespace nuva;
using namespace nuva::network;

namespace {

void drawAndPoint(const ConnectionTable& table) {
    static ui::Canvas canvas(640, 480);
    static const ui::GlyphTable glyphs = ui::GlyphTable::standard();
    canvas.clear();
    for (int slot = 1; slot <= table.count(); ++slot) {
        const Connection& c = table[slot];
        canvas.rectangleAround(c.start.x, c.start.y, 9);
        canvas.ellipseAround(c.midx, c.midy, 3);
        ui::drawNodeGlyph(canvas, glyphs, c.start.type, c.start.x, c.start.y);
        canvas.line(c.start.x, c.start.y, c.finish.x, c.finish.y);
        ui::drawNodeGlyph(canvas, glyphs, c.finish.type, c.finish.x, c.finish.y);
        // The pointer on the ends and beside them, as the editors test it.
        hoverTest(c, c.start.x, c.start.y);
        hoverTest(c, c.finish.x, c.finish.y);
        snapEnd(table, c.midx, c.midy);
    }
    selectionAt(table, 320, 240);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    readNetworkFreeFormat(bytes, 500);
    ownerListFromText(bytes);
    for (Editor editor : {Editor::Creator, Editor::Corrector}) {
        ConnectionTable table = editor == Editor::Creator ? ConnectionTable::creator() : ConnectionTable::corrector();
        readNetworkText(bytes, "klav.out", table, editor);
        drawAndPoint(table);
        networkFileText(table, editor, ownerListFromText(bytes));
    }
    return 0;
}

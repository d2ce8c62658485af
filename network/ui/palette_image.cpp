/*
 * A palette image draws its node glyph once, centred on a silver pixmap. A left press starts a
 * copy drag whose MIME data is the node type written as decimal text; NetworkPicture::dropEvent
 * reads that text back.
 */
#include "palette_image.h"

#include "common/ui/canvas.h"
#include "common/ui/node_glyphs.h"
#include "network/core/connection_table.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace nuva::network {

PaletteImage::PaletteImage(int nodeType, int width, int height, QWidget* parent)
    : QLabel(parent), nodeType_(nodeType) {
    setFixedSize(width, height);
    // The glyph is drawn with a black pen and a blue brush, the same colours the editor uses for
    // nodes.
    ui::Canvas picture(width, height, QColor(192, 192, 192));
    picture.setPen(QColor(0, 0, 0));
    picture.setBrush(QColor(0, 0, 255));
    // The supply glyph sits two pixels lower.
    const int y = height / 2 + (nodeType == NodeType::Supply ? 2 : 0);
    ui::drawNodeGlyph(picture, ui::GlyphTable::standard(), nodeType, width / 2, y);
    setPixmap(QPixmap::fromImage(picture.image()));
    setCursor(Qt::OpenHandCursor);
}

// The drag starts at the press, like an automatic drag.
void PaletteImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    auto* mime = new QMimeData;
    // For example, type 3 is carried as the text "3", and toInt reads it back on the drop.
    mime->setData(kNodeTypeMime, QByteArray::number(nodeType_));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap());
    drag->setHotSpot(QPoint(width() / 2, height() / 2));
    // exec blocks until the drop or the cancel, so the press handler returns only after the drag
    // ends.
    drag->exec(Qt::CopyAction);
}

// Moves are ignored, because the drag already began at the press.
void PaletteImage::mouseMoveEvent(QMouseEvent*) {}

}  // namespace nuva::network

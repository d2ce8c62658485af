/*
 * Shows the editor's canvas image and forwards mouse events and palette drops, in canvas pixel
 * coordinates, to std::function callbacks. An editor fills these callbacks through handTo. An
 * event whose callback is unset is ignored. The widget only reads the canvas it holds by
 * reference, so whatever the window draws there appears at the next update.
 */
#include "network_picture.h"

#include "network/ui/palette_image.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace nuva::network {

NetworkPicture::NetworkPicture(const ui::Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // The fixed size equals the canvas size, so widget coordinates are canvas pixels and the
    // scroll area scrolls over the whole picture.
    setFixedSize(canvas.width(), canvas.height());
    // Tracking delivers moves even with no button held, which is what hover selection needs.
    setMouseTracking(true);
    setAcceptDrops(true);
    // The canvas image covers every pixel, so Qt does not need to clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NetworkPicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    QRect r = event->rect();
    // Only the exposed rectangle is copied from the image.
    p.drawImage(r, canvas_.image(), r);
}

void NetworkPicture::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onPress) onPress(event->button(), p.x(), p.y());
}

void NetworkPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onMove) onMove(p.x(), p.y(), event->modifiers().testFlag(Qt::ShiftModifier));
}

void NetworkPicture::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (onRelease) onRelease(event->button(), p.x(), p.y());
}

// The picture accepts every drag; only a palette image's drop does something.
void NetworkPicture::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void NetworkPicture::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void NetworkPicture::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasFormat(kNodeTypeMime)) return;
    bool ok = false;
    // A payload that is not a number leaves ok false, and the drop is then accepted without
    // calling onDrop.
    int type = event->mimeData()->data(kNodeTypeMime).toInt(&ok);
    const QPoint p = event->position().toPoint();
    if (ok && onDrop) onDrop(type, p.x(), p.y());
    event->acceptProposedAction();
}

}  // namespace nuva::network

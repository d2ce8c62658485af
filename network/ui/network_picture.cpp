#include "network_picture.h"

#include "network/ui/palette_image.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace nuva::network {

NetworkPicture::NetworkPicture(const ui::Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setFixedSize(canvas.width(), canvas.height());
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NetworkPicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    QRect r = event->rect();
    p.drawImage(r, canvas_.image(), r);
}

void NetworkPicture::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(event);
}

void NetworkPicture::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event);
}

void NetworkPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(event);
}

// The picture accepts every drag; only a palette image's drop does something.
void NetworkPicture::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void NetworkPicture::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void NetworkPicture::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasFormat(kNodeTypeMime)) return;
    bool ok = false;
    int type = event->mimeData()->data(kNodeTypeMime).toInt(&ok);
    if (ok && onDrop) onDrop(type, event->position().toPoint());
    event->acceptProposedAction();
}

}  // namespace nuva::network

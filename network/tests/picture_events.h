#pragma once
// The hand on a network picture, as both editors' tests use it: presses,
// moves, releases and palette drops at picture pixels.

#include "network/ui/palette_image.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

namespace nuva::test {

inline void pressOn(QWidget* picture, int x, int y, Qt::MouseButton b) {
    QTest::mousePress(picture, b, Qt::NoModifier, QPoint(x, y));
}

inline void releaseOn(QWidget* picture, int x, int y, Qt::MouseButton b) {
    QTest::mouseRelease(picture, b, Qt::NoModifier, QPoint(x, y));
}

// A move with the buttons held as they are.
inline void moveOn(QWidget* picture, int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QPoint p(x, y);
    QMouseEvent e(QEvent::MouseMove, p, picture->mapToGlobal(p), Qt::NoButton, QApplication::mouseButtons(),
                  modifiers);
    QApplication::sendEvent(picture, &e);
}

// A palette image of this NodeType dropped at (x, y).
inline void dropOn(QWidget* picture, int type, int x, int y) {
    QMimeData mime;
    mime.setData(network::kNodeTypeMime, QByteArray::number(type));
    QPointF p(x, y);
    QDragEnterEvent enter(p.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &enter);
    QDropEvent event(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
}

}  // namespace nuva::test

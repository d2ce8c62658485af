#pragma once
// The picture a network editor draws on: it shows the canvas and hands its
// mouse events and palette drops to the window.

#include "common/ui/canvas.h"

#include <QPoint>
#include <QWidget>

#include <functional>

namespace nuva::network {

// Coordinates are picture pixels; a drop hands over the NodeType it carries.
class NetworkPicture : public QWidget {
    Q_OBJECT
public:
    NetworkPicture(const ui::Canvas& canvas, QWidget* parent);

    std::function<void(QMouseEvent*)> onPress, onMove, onRelease;
    std::function<void(int type, QPoint at)> onDrop;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const ui::Canvas& canvas_;
};

}  // namespace nuva::network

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

    std::function<void(Qt::MouseButton button, int x, int y)> onPress, onRelease;
    std::function<void(int x, int y, bool shift)> onMove;
    std::function<void(int type, int x, int y)> onDrop;

    // Hands the mouse and the drops to an editor window's handlers.
    template <class Window>
    void handTo(Window* window, void (Window::*drop)(int, int, int)) {
        onPress = [window](Qt::MouseButton b, int x, int y) { window->Image2MouseDown(b, x, y); };
        onMove = [window](int x, int y, bool shift) { window->Image2MouseMove(x, y, shift); };
        onRelease = [window](Qt::MouseButton b, int x, int y) { window->Image2MouseUp(b, x, y); };
        onDrop = [window, drop](int type, int x, int y) { (window->*drop)(type, x, y); };
    }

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

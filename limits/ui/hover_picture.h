#pragma once
// The network picture of the constraint editors and the results viewers:
// a canvas in a scroll box (ScrollBox1 with Image2). A left click switches
// the hover selection on and a right click off (freezing the choice); while
// it is on, every mouse move finds the first item whose midpoint is within
// reach of the pointer.

#include "common/core/midpoints.h"
#include "common/ui/canvas.h"

#include <QScrollArea>

#include <functional>
#include <vector>

namespace nuva::network {
class NetworkPicture;
}

namespace nuva::limits {

class HoverPicture : public QScrollArea {
    Q_OBJECT
public:
    // A picture of width x height pixels in a scroll box of boxWidth x boxHeight;
    // the hover finds a midpoint within reach pixels in both directions.
    HoverPicture(int width, int height, int boxWidth, int boxHeight, int reach, QWidget* parent = nullptr);

    ui::Canvas& canvas() { return canvas_; }
    const ui::Canvas& canvas() const { return canvas_; }
    QWidget* picture() const;

    // The midpoints searched, in search order; an item is their index.
    void setMidpoints(std::vector<Midpoint> midpoints) { midpoints_ = std::move(midpoints); }
    const std::vector<Midpoint>& midpoints() const { return midpoints_; }
    // The first midpoint within reach of (x, y); -1 when none is.
    int itemAt(int x, int y) const { return firstWithinReach(midpoints_, x, y, reach_); }

    bool tracking() const { return tracking_; }
    void setTracking(bool on) { tracking_ = on; }

    // A mouse button pressed at (x, y) of the picture: the left button
    // switches tracking on, the right one off, before the handler runs.
    void pointerPress(Qt::MouseButton button, int x, int y);
    // The pointer moved to (x, y): the handler runs only while tracking,
    // with the item found there (-1 for none).
    void pointerMove(int x, int y);

    std::function<void(Qt::MouseButton button, int x, int y)> onPress;
    std::function<void(int x, int y, int item)> onHover;

    // Shows what was drawn on the canvas since the last call.
    void refresh();

private:
    ui::Canvas canvas_;
    network::NetworkPicture* image_ = nullptr;
    std::vector<Midpoint> midpoints_;
    int reach_;
    bool tracking_ = false;
};

}  // namespace nuva::limits

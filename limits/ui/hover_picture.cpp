/*
 * Wraps a NetworkPicture over canvas_ in a fixed-size scroll box and turns the picture's press and
 * move callbacks into a hover selection. pointerPress sets or clears tracking_ and then calls
 * onPress. pointerMove, only while tracking_ is set, looks up the item under the pointer among
 * midpoints_ and hands it to onHover.
 */
#include "hover_picture.h"

#include "network/ui/network_picture.h"

namespace nuva::limits {

HoverPicture::HoverPicture(int width, int height, int boxWidth, int boxHeight, int reach, QWidget* parent)
    : QScrollArea(parent), canvas_(width, height), reach_(reach) {
    setObjectName("ScrollBox1");
    image_ = new network::NetworkPicture(canvas_, this);
    image_->setObjectName("Image2");
    image_->setAcceptDrops(false);
    setWidget(image_);
    setFixedSize(boxWidth, boxHeight);
    image_->onPress = [this](Qt::MouseButton button, int x, int y) { pointerPress(button, x, y); };
    image_->onMove = [this](int x, int y, bool) { pointerMove(x, y); };
}

QWidget* HoverPicture::picture() const { return image_; }

void HoverPicture::pointerPress(Qt::MouseButton button, int x, int y) {
    if (button == Qt::LeftButton) tracking_ = true;
    if (button == Qt::RightButton) tracking_ = false;
    // Tracking changes before onPress runs, so the handler already sees the new state through
    // tracking(); other buttons leave it as it was.
    if (onPress) onPress(button, x, y);
}

void HoverPicture::pointerMove(int x, int y) {
    if (!tracking_) return;
    if (onHover) onHover(x, y, itemAt(x, y));
}

void HoverPicture::refresh() { image_->update(); }

}  // namespace nuva::limits

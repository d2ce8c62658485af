#pragma once
// One image of the node palette: dragged onto the network picture, it
// retypes the node it is dropped on.

#include <QLabel>
#include <QPoint>

namespace nuva::network {

// The drag of a palette image carries its NodeType in this format.
inline constexpr const char* kNodeTypeMime = "application/x-nuva-nodetype";

// A palette image: shows a node glyph and starts a drag carrying its NodeType.
class PaletteImage : public QLabel {
    Q_OBJECT
public:
    PaletteImage(int nodeType, int width, int height, QWidget* parent);
    int nodeType() const { return nodeType_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int nodeType_;
    QPoint pressedAt_;
};

}  // namespace nuva::network

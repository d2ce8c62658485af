#include "help_form.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuva::netmaker {

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TForm2");
    setWindowTitle("HELP");
    resize(571, 477);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel("How to create a NETWORK", this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);
    auto* text = new QLabel(this);
    text->setWordWrap(true);
    text->setText(
        "To draw a connection, press the left mouse button at the START point of the connection, "
        "move the mouse and release the button at the FINISH point. The water flows from START to "
        "FINISH. A connection begun or ended near an existing node is joined to that node.\n\n"
        "The node under the mouse pointer is shown in the fields on the right: its name, its owner "
        "and its type.\n\n"
        "To change the type, the owner or the name of a node, point at the node and press the right "
        "mouse button. Then choose the type and the owner, type the name and press \"UPDATE\" to "
        "store the changes, or press \"DELETE\" to delete the node with all its connections. "
        "\"RETURN\" goes back to drawing without changes. Pointing at the middle of a connection and "
        "pressing the right button, \"INSERT\" splits the connection there.\n\n"
        "A type can also be given by dragging one of the pictures on the right onto a node. "
        "\"CHEKING\" rings in red the nodes whose ends disagree in type or owner.\n\n"
        "Saving the network makes backup copies of the old network file and, if you wish, of the "
        "task's input files.");
    layout->addWidget(text);
    layout->addStretch(1);
}

}  // namespace nuva::netmaker

/*
 * Builds the network editors' help windows. HelpWindow sets up a separate top-level window with a
 * bold, enlarged heading above a word-wrapped body text on a silver background. Each of the two
 * TForm2 classes, one for the creator and one for the corrector, passes its own heading and
 * instructions to that constructor and adds nothing else. Both kinds share the same object name,
 * window title and size.
 */
#include "help_form.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuva::network {

// Qt::Window makes this a top-level window even though it has a parent, so it moves and closes by
// itself but is still destroyed with its parent.
HelpWindow::HelpWindow(const QString& title, const QString& text, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("TForm2");
    setWindowTitle("HELP");
    resize(571, 477);
    // With this off, closing the help window is never taken as the last window closing, so the
    // application keeps running. Since WA_DeleteOnClose is not set, a close only hides it, and the
    // same window can be shown again.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Auto-fill makes the widget paint its palette's Window role as its background, which is how
    // the silver set below shows up.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    QFont f = heading->font();
    f.setBold(true);
    // The heading is four points larger than the label's default font.
    f.setPointSize(f.pointSize() + 4);
    heading->setFont(f);
    heading->setAlignment(Qt::AlignHCenter);
    layout->addWidget(heading);
    auto* body = new QLabel(text, this);
    // Wrapping lets each paragraph break at the window's width instead of stretching the window to
    // fit one long line.
    body->setWordWrap(true);
    layout->addWidget(body);
    // The trailing stretch keeps both labels at the top when the window is taller than the text.
    layout->addStretch(1);
}

}  // namespace nuva::network

namespace nuva::netmaker {

// The quoted names, CHEKING included, are the captions of the creator window's buttons, so the
// user can find each button by its name.
TForm2::TForm2(QWidget* parent)
    : HelpWindow("How to create a NETWORK",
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
                 "task's input files.",
                 parent) {}

}  // namespace nuva::netmaker

namespace nuva::regimes {

// The 10-pixel spacing and the use of owner.lst are only stated in this text; nothing in this
// window enforces them.
TForm2::TForm2(QWidget* parent)
    : HelpWindow("Information about how to correct your NETWORK",
                 "Open the network file with \"Open...\" in the File menu. Every connection is drawn with "
                 "the direction of its flow: a row of dots on the line that narrows towards the node the "
                 "water flows to.\n\n"
                 "To move a node to a better place, press the left mouse button on it, drag it and release "
                 "the button at the new place. A node is not put closer than 10 pixels to any node, its own "
                 "old place included.\n\n"
                 "The name, the owner and the type of the node under the mouse pointer are shown in the "
                 "fields below the picture.\n\n"
                 "A red marker at the middle of a line shows the connection under the pointer: press the "
                 "right mouse button there to change the direction of flow of that connection.\n\n"
                 "To change the type of a node, drag one of the pictures on the right onto the node.\n\n"
                 "Save the corrected network with \"Save as...\"; the names of the owners are taken from "
                 "owner.lst.",
                 parent) {}

}  // namespace nuva::regimes

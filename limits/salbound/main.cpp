/*
 * Runs salbound: the shapes editor built on the kSalbound profile, shown in a Qt application until
 * its event loop ends.
 */
#include "limits/ui/editor_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("salbound");
    nuva::limits::editor::TShapesForm form(nuva::limits::kSalbound);
    form.show();
    return QApplication::exec();
}

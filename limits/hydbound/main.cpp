/*
 * Runs the hydbound editor, the shared editor form built for kHydbound, in a Qt event loop.
 */
#include "limits/ui/editor_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("hydbound");
    nuva::limits::editor::TShapesForm form(nuva::limits::kHydbound);
    form.show();
    return QApplication::exec();
}

/*
 * Runs the hydviz results window, built from its profile, until Qt's event loop returns its exit
 * code.
 */
#include "results/ui/results_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("hydviz");
    nuva::results::TShapesForm form(nuva::results::kHydviz);
    form.show();
    return QApplication::exec();
}

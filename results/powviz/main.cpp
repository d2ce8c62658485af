/*
 * Runs the powviz results window, built from its profile, until Qt's event loop returns its exit
 * code.
 */
#include "results/ui/results_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("powviz");
    nuva::results::TShapesForm form(nuva::results::kPowviz);
    form.show();
    return QApplication::exec();
}

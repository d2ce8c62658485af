/*
 * Starts the network corrector, showing its main window and its help window together.
 */
#include "network/ui/corrector_form.h"
#include "network/ui/help_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("regimes");
    nuva::regimes::TShapesForm form;
    form.show();
    form.helpForm()->show();
    return QApplication::exec();
}

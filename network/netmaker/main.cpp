/*
 * Starts the network creator, showing its main window and its help window together.
 */
#include "network/ui/help_form.h"
#include "network/ui/shapes_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("netmaker");
    nuva::netmaker::TShapesForm form;
    form.show();
    form.helpForm()->show();
    return QApplication::exec();
}

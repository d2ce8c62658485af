/*
 * Runs the powbound editor, its own energy form, shown until the Qt event loop ends.
 */
#include "limits/ui/energy_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("powbound");
    nuva::powbound::TShapesForm form;
    form.show();
    return QApplication::exec();
}

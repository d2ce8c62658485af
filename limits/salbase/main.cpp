/*
 * Runs salbase: a Qt application that shows one TForm1 window until its event loop ends.
 */
#include "limits/ui/salbase_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("salbase");
    nuva::limits::TForm1 window;
    window.show();
    return QApplication::exec();
}

/*
 * Starts dirkeep, shows the file manager window for the process's current folder and runs until
 * the window closes.
 */
#include "folders/core/startup.h"
#include "folders/ui/fm_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("dirkeep");
    nuva::folders::TFMForm window(nuva::folders::currentStartupFolder());
    window.show();
    return QApplication::exec();
}

/*
 * Runs the task window for the hydtask program in a Qt application until its event loop ends.
 */
#include "taskbuild/ui/task_form.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("hydtask");
    nuva::taskbuild::TForm1 window(nuva::taskbuild::Program::hydtask);
    window.show();
    return QApplication::exec();
}

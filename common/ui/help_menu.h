#pragma once
// The Help menu of the editors and viewers (About, then Help) and the help
// window it opens: made on first use, then brought to the front.

#include <QMenuBar>
#include <QString>

#include <utility>

namespace nuva::ui {

template <class Window>
void addHelpMenu(Window* window, const QString& title = "&Help") {
    QMenu* help = window->menuBar()->addMenu(title);
    help->addAction("&About ", window, &Window::AboutClick)->setObjectName("About");
    help->addAction("Help", window, &Window::HELP2Click)->setObjectName("HELP2");
}

template <class HelpWindow, class... Args>
void showHelpWindow(HelpWindow*& help, Args&&... args) {
    if (!help) help = new HelpWindow(std::forward<Args>(args)...);
    help->show();
    help->raise();
}

}  // namespace nuva::ui

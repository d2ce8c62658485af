#pragma once
// The main menu both network editors share: File with Open, Save as and
// Exit (the creator adds New first), Help with About and Help.

#include "common/ui/help_menu.h"

#include <QMainWindow>
#include <QMenuBar>

namespace nuva::network {

template <class Window>
void addEditorMenus(Window* window, void (Window::*newCommand)() = nullptr) {
    QMenu* file = window->menuBar()->addMenu("&File");
    if (newCommand) file->addAction("&New...", window, newCommand)->setObjectName("New1");
    file->addAction("&Open...", window, &Window::Load1Click)->setObjectName("Load1");
    file->addAction("Save &as...", window, &Window::Saveas1Click)->setObjectName("Saveas1");
    file->addSeparator();
    file->addAction("&Exit", window, &Window::Exit1Click)->setObjectName("Exit1");
    ui::addHelpMenu(window);
}

}  // namespace nuva::network

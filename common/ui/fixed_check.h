#pragma once
// A menu item that always shows its check mark: choosing it runs its
// command and never clears the mark.

#include <QAction>

namespace nuva::ui {

inline void keepChecked(QAction* action) {
    action->setCheckable(true);
    action->setChecked(true);
    QObject::connect(action, &QAction::toggled, action, [action] { action->setChecked(true); });
}

}  // namespace nuva::ui

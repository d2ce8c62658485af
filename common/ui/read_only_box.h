#pragma once
// Named line edits the program fills and the user only reads.

#include <QLineEdit>
#include <QString>

namespace nuva::ui {

inline QLineEdit* readOnlyBox(QWidget* parent, const char* name, const QString& text = {}) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

// A box of the limit editors' and viewers' info panel: read-only and greyed.
inline QLineEdit* panelBox(QWidget* parent, const char* name, const QString& text = {}) {
    QLineEdit* box = readOnlyBox(parent, name, text);
    box->setEnabled(false);
    return box;
}

}  // namespace nuva::ui

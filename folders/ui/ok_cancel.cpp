/*
 * Builds the OK and Cancel row that closes a dialog through accept or reject, shows a dialog
 * modally in the centre of its screen, and asks a Yes or No question whose default is No.
 */
#include "ok_cancel.h"

#include "common/ui/dialogs.h"
#include "common/ui/system_names.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

namespace nuva::folders {

// The buttons are children of the dialog, which owns them, but the row has no parent: the caller
// must add it to one of the dialog's layouts. The leading stretch pushes both buttons to the right
// edge.
QHBoxLayout* okCancelRow(QDialog* dialog) {
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton("OK", dialog);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", dialog);
    cancel->setObjectName("CancelBtn");
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

// Polishing and adjustSize come first so that the size being centred is the one the dialog will be
// shown with, not its size before styling.
int execCentred(QDialog* dialog) {
    dialog->ensurePolished();
    dialog->adjustSize();
    QRect area(QPoint(), dialog->size());
    area.moveCenter(dialog->screen()->availableGeometry().center());
    dialog->setGeometry(area);  // a placed dialog is not put over its parent again
    return dialog->exec();
}

// Every answer other than Yes gives false, so closing the box counts as No.
bool confirmedNoByDefault(QWidget* parent, const std::string& question) {
    return ui::dialogs().message(parent, "Confirm", ui::systemText(question), ui::Icon::Question, ui::Buttons::YesNo,
                                 ui::Answer::No) == ui::Answer::Yes;
}

}  // namespace nuva::folders

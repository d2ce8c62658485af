/*
 * Builds the modal dialog that the main window fills before a Move, Copy or Rename: a folder label
 * across both columns, then From and To rows of label and line edit, then the button row.
 */
#include "change_dlg.h"

#include "folders/ui/ok_cancel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace nuva::folders {

TChangeDlg::TChangeDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("ChangeDlg");
    setModal(true);
    resize(420, 140);
    auto* grid = new QGridLayout(this);
    currentDir_ = new QLabel(this);
    currentDir_->setObjectName("CurrentDir");
    grid->addWidget(currentDir_, 0, 0, 1, 2);
    auto* from = new QLabel("From:", this);
    from->setObjectName("Label1");
    fromFileName_ = new QLineEdit(this);
    fromFileName_->setObjectName("FromFileName");
    auto* to = new QLabel("To:", this);
    to->setObjectName("Label2");
    toFileName_ = new QLineEdit(this);
    toFileName_->setObjectName("ToFileName");
    grid->addWidget(from, 1, 0);
    grid->addWidget(fromFileName_, 1, 1);
    grid->addWidget(to, 2, 0);
    grid->addWidget(toFileName_, 2, 1);

    // Row 3 spans both columns; the main window reads the two line edits only when execCentred
    // reports the dialog accepted.
    grid->addLayout(okCancelRow(this), 3, 0, 1, 2);
}

}  // namespace nuva::folders

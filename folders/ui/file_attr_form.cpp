/*
 * Builds the modal Properties dialog: three empty labels stacked for the name, folder and change
 * time, then a group of four attribute check boxes, then the OK/Cancel row. The main window fills
 * every label and box before showing it, and reads back only Read Only.
 */
#include "file_attr_form.h"

#include "folders/ui/ok_cancel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuva::folders {

TFileAttrForm::TFileAttrForm(QWidget* parent) : QDialog(parent) {
    setObjectName("FileAttrForm");
    setWindowTitle("File attributes");
    setModal(true);
    resize(360, 260);
    auto* column = new QVBoxLayout(this);
    auto label = [&](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        column->addWidget(l);
        return l;
    };
    fileDirName_ = label("FileDirName");
    filePathName_ = label("FilePathName");
    changeDate_ = label("ChangeDate");

    auto* group = new QGroupBox("Attributes", this);
    group->setObjectName("GroupBox1");
    auto* boxes = new QVBoxLayout(group);
    auto box = [&](const char* name, const char* text, bool changeable) {
        auto* b = new QCheckBox(text, group);
        b->setObjectName(name);
        // Only Read Only is built enabled; the other three only display a state, and
        // Properties1Click never reads them back.
        b->setEnabled(changeable);
        boxes->addWidget(b);
        return b;
    };
    readOnly_ = box("ReadOnly", "&Read Only", true);
    archive_ = box("Archive", "&Archive", false);
    system_ = box("System", "&System", false);
    hidden_ = box("Hidden", "&Hidden", false);
    column->addWidget(group);

    column->addLayout(okCancelRow(this));
}

}  // namespace nuva::folders

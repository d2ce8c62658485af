#pragma once
// The Properties dialog: a file's name, folder and change time, and its
// attributes. On this system only "Read Only" can be changed: it is the
// owner's write permission. "Hidden" shows a name starting with "."; archive
// and system do not exist here.

#include <QDialog>

class QCheckBox;
class QLabel;

namespace nuva::folders {

class TFileAttrForm : public QDialog {
    Q_OBJECT
public:
    explicit TFileAttrForm(QWidget* parent = nullptr);

    QLabel* fileDirName() const { return fileDirName_; }
    QLabel* filePathName() const { return filePathName_; }
    QLabel* changeDate() const { return changeDate_; }
    QCheckBox* readOnly() const { return readOnly_; }
    QCheckBox* archive() const { return archive_; }
    QCheckBox* system() const { return system_; }
    QCheckBox* hidden() const { return hidden_; }

private:
    QLabel* fileDirName_;
    QLabel* filePathName_;
    QLabel* changeDate_;
    QCheckBox* readOnly_;
    QCheckBox* archive_;
    QCheckBox* system_;
    QCheckBox* hidden_;
};

}  // namespace nuva::folders

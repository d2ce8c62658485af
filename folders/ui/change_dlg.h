#pragma once
// The Move, Copy and Rename dialog: the folder names resolve in, and the
// names from and to.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace nuva::folders {

class TChangeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TChangeDlg(QWidget* parent = nullptr);

    QLabel* currentDir() const { return currentDir_; }
    QLineEdit* fromFileName() const { return fromFileName_; }
    QLineEdit* toFileName() const { return toFileName_; }

private:
    QLabel* currentDir_;
    QLineEdit* fromFileName_;
    QLineEdit* toFileName_;
};

}  // namespace nuva::folders

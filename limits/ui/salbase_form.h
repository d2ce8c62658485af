#pragma once
// salbase's one window: the warning, EXECUTION, which builds the salinity
// limitation base in the core, and Exit.

#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

namespace nuva::limits {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    const std::string& workingPrefix() const { return prefix_; }

public slots:
    void Button1Click();  // Exit
    void Button2Click();  // EXECUTION

private:
    void buildControls();
    void FormCreate();

    std::string prefix_;
    QString dialogFolder_;  // OpenDialog1's initial folder: the working folder
    QPushButton* execution_ = nullptr;
    QLabel* doneImage_ = nullptr;   // Image1
    QLabel* readyImage_ = nullptr;  // Image2
};

}  // namespace nuva::limits

#pragma once
// The new-subfolder window: a name and one button. Each "create new folder"
// opens another one; it creates the folder in the folder chosen at the time
// of the click and closes.

#include <QWidget>
#include <filesystem>
#include <functional>

class QLineEdit;

namespace nuva::folders {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(std::function<std::filesystem::path()> currentFolder, QWidget* parent = nullptr);

public slots:
    void Button1Click();

private:
    std::function<std::filesystem::path()> currentFolder_;
    QLineEdit* edit1_;
};

}  // namespace nuva::folders

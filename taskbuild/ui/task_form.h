#pragma once
// The main window of the three task builders (water, salinity and
// water-energy): the command panel, the count board, the warning panels and
// the repeat-solver count. The commands run in the core; this window is the
// TaskView they write to, finding each control by its name.

#include "taskbuild/core/commands.h"
#include "taskbuild/core/task_data.h"
#include "taskbuild/core/task_view.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;

namespace nuva::taskbuild {

class TForm2;

// What a line edit has for its text: its contents inside the frame, less
// the margin it keeps on either side of the text.
int textRoom(const QLineEdit* edit);
// What a line edit needs to show `text` unscrolled: the text, the cursor
// after it and the font's overhang on either side.
int textWidthNeeded(const QLineEdit* edit, const QString& text);

class TForm1 : public QWidget, public TaskView {
    Q_OBJECT
public:
    explicit TForm1(Program program, QWidget* parent = nullptr);
    ~TForm1() override;

    Program program() const { return program_; }
    TaskState& state() { return state_; }
    const std::string& workingPrefix() const { return prefix_; }
    TForm2* helpWindow() const { return help_; }

    // TaskView
    void message(std::string_view text) override;
    void plainMessage(std::string_view text) override;
    void errorMessage(std::string_view text) override;
    void warningMessage(std::string_view text) override;
    void closeProgram() override;
    void setText(std::string_view control, std::string_view text) override;
    std::string text(std::string_view control) const override;
    void setVisible(std::string_view control, bool visible) override;
    bool isChecked(std::string_view control) const override;
    void standardOutput(std::string_view line) override;
    using QWidget::setVisible;

public slots:
    void BitBtn1Click();  // INPUT
    void BitBtn2Click();  // EQUATIONS
    void Button1Click();  // ALL MODEL
    void Button2Click();  // HELP
    void Button4Click();  // ABOUT
    void Button3Click();  // EXIT

protected:
    // The two working commands; a test may stand in for them.
    virtual CommandEnd runInputCommand();
    virtual CommandEnd runEquationsCommand();

private:
    void FormCreate();
    void buildControls();
    QWidget* control(std::string_view name) const;
    // Runs one command of the buttons, with its word on the files it met.
    void runCommand(const std::function<void()>& command);

    Program program_;
    TaskState state_;
    std::string prefix_;
    TForm2* help_ = nullptr;
    bool closeAfterCommand_ = false;  // the command running ends the program
};

// The help window: the structure of the GAMS program the builder writes.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(Program program, QWidget* parent = nullptr);
};

}  // namespace nuva::taskbuild

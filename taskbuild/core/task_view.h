#pragma once
// What the task builders' commands do to their window, as data: the core
// names a control of TForm1 by its name ("Edit19", "Label17") and the window
// finds the widget of that objectName. Tests use MemoryView
// (taskbuild/tests/memory_view.h).

#include <string>
#include <string_view>

namespace nuva::taskbuild {

class TaskView {
public:
    virtual ~TaskView() = default;
    // An information box with one OK button.
    virtual void message(std::string_view text) = 0;
    // A plain message box (no icon) with one OK button.
    virtual void plainMessage(std::string_view text) { message(text); }
    // An error box: a failure that ended the command.
    virtual void errorMessage(std::string_view text) { message(text); }
    // A warning box with one OK button: the command goes on.
    virtual void warningMessage(std::string_view text) { message(text); }
    // Closes the main window once the running command is over, which ends
    // the program.
    virtual void closeProgram() {}
    virtual void setText(std::string_view control, std::string_view text) = 0;
    virtual std::string text(std::string_view control) const = 0;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    // The command panel's picture: the hourglass (Image3) while a command
    // works, the river (Image1) when none does.
    void showBusy(bool busy) {
        setVisible("Image1", !busy);
        setVisible("Image3", busy);
    }
    virtual bool isChecked(std::string_view control) const = 0;
    // A line on standard output.
    virtual void standardOutput(std::string_view line) = 0;
};

}  // namespace nuva::taskbuild

#pragma once
// What the task builders' commands do to their window, as data: the core
// names a control of TForm1 by its name ("Edit19", "Label17") and the window
// finds the widget of that objectName. Tests use MemoryView.

#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    virtual void setText(std::string_view control, std::string_view text) = 0;
    virtual std::string text(std::string_view control) const = 0;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual bool isChecked(std::string_view control) const = 0;
    // A line on standard output.
    virtual void standardOutput(std::string_view line) = 0;
};

// A window held in memory: texts, visibility and ticks by control name, and
// everything shown in the order it was shown.
class MemoryView : public TaskView {
public:
    void message(std::string_view text) override { messages.emplace_back(text); events.push_back("message:" + std::string(text)); }
    void plainMessage(std::string_view text) override { messages.emplace_back(text); events.push_back("plain:" + std::string(text)); }
    void errorMessage(std::string_view text) override { messages.emplace_back(text); events.push_back("error:" + std::string(text)); }
    void setText(std::string_view control, std::string_view value) override {
        texts[std::string(control)] = std::string(value);
        events.push_back(std::string(control) + "=" + std::string(value));
    }
    std::string text(std::string_view control) const override {
        auto it = texts.find(std::string(control));
        return it == texts.end() ? std::string() : it->second;
    }
    void setVisible(std::string_view control, bool v) override {
        visible[std::string(control)] = v;
        events.push_back(std::string(v ? "show:" : "hide:") + std::string(control));
    }
    bool isChecked(std::string_view control) const override {
        auto it = checked.find(std::string(control));
        return it != checked.end() && it->second;
    }
    void standardOutput(std::string_view line) override { output.emplace_back(line); }

    std::vector<std::string> messages;
    std::vector<std::string> output;
    std::vector<std::string> events;
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> visible;
    std::map<std::string, bool> checked;
};

}  // namespace nuva::taskbuild

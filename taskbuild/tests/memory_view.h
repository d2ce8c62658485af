#pragma once
// The task builders' window held in memory, for the tests and the benchmark.

#include "taskbuild/core/task_view.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::taskbuild {

// A window held in memory: texts, visibility and ticks by control name, and
// everything shown in the order it was shown.
class MemoryView : public TaskView {
public:
    void message(std::string_view text) override { messages.emplace_back(text); events.push_back("message:" + std::string(text)); }
    void plainMessage(std::string_view text) override { messages.emplace_back(text); events.push_back("plain:" + std::string(text)); }
    void errorMessage(std::string_view text) override { messages.emplace_back(text); events.push_back("error:" + std::string(text)); }
    void warningMessage(std::string_view text) override { messages.emplace_back(text); events.push_back("warning:" + std::string(text)); }
    void closeProgram() override {
        closing = true;
        events.push_back("close");
    }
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
    bool closing = false;  // the program was asked to end
};

}  // namespace nuva::taskbuild

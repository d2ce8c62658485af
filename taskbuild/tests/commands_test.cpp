#include "taskbuild/core/commands.h"
#include "taskbuild/tests/memory_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nuva::taskbuild;

TEST(AllModel, OrderWhatFollowsAStopOrAFailureAndItsOk) {
    using E = CommandEnd;
    struct Case { Program p; E in, eq; std::vector<std::string> ran; E end; };
    const Case cases[] = {
        {Program::hydtask, E::Completed, E::Completed, {"INPUT", "EQUATIONS"}, E::Completed},
        {Program::powtask, E::Completed, E::Completed, {"INPUT", "EQUATIONS"}, E::Completed},
        {Program::saltask, E::Completed, E::Completed, {"EQUATIONS", "INPUT"}, E::Completed},
        {Program::hydtask, E::Stopped, E::Completed, {"INPUT", "EQUATIONS"}, E::Stopped},  // a stop ends only INPUT
        {Program::saltask, E::Stopped, E::Completed, {"EQUATIONS", "INPUT"}, E::Stopped},
        {Program::hydtask, E::Completed, E::Stopped, {"INPUT", "EQUATIONS"}, E::Stopped},
        {Program::hydtask, E::Failed, E::Completed, {"INPUT"}, E::Failed},  // a failure ends ALL MODEL
        {Program::saltask, E::Completed, E::Failed, {"EQUATIONS"}, E::Failed},
        {Program::powtask, E::Stopped, E::Failed, {"INPUT", "EQUATIONS"}, E::Failed},
    };
    for (const Case& c : cases) {
        MemoryView view;
        view.visible["Label20"] = true;  // an earlier run's OK goes first
        std::vector<std::string> ran;
        auto command = [&](const char* name, E end) {
            ran.push_back(std::string(name) + (view.visible["Image3"] && !view.visible["Image1"] ? "" : "(idle)"));
            return end;
        };
        TaskState state;
        const E end = runAllModel(state, c.p, view, [&] { return command("INPUT", c.in); },
                                  [&] { return command("EQUATIONS", c.eq); });
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(view.visible["Label20"], c.end == E::Completed);
        EXPECT_TRUE(view.visible["Image1"]);
        EXPECT_FALSE(view.visible["Image3"]);
    }
}

TEST(AllModel, ASilentStopOfInputIsShownAgainAfterEquations) {
    MemoryView view;
    TaskState state;
    state.inputStop = {"Edit19", "TOO SMALL"};
    runAllModel(state, Program::powtask, view, [] { return CommandEnd::Stopped; }, [&] {
        view.setText("Edit19", "NOT USE");
        return CommandEnd::Completed;
    });
    EXPECT_EQ(view.text("Edit19"), "TOO SMALL");
}

/*
 * Tests runAllModel, which runs INPUT and EQUATIONS as one command. The first test drives it with
 * stub commands, to pin down the order per program, what a stop or a failure of either command
 * does to the rest, and the OK label and pictures left behind. The second test checks that a stop
 * text of INPUT survives EQUATIONS. The last test runs the real commands over a copy of the
 * example folder, with a folder placed where the model file must go, and checks how a failed write
 * is reported.
 */
#include "taskbuild/core/commands.h"
#include "taskbuild/core/task_profile.h"
#include "taskbuild/tests/memory_view.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva::taskbuild;
using nuva::test::TempDir;

namespace {

const fs::path kExample = fs::path(NUVA_SOURCE_DIR) / "examples" / "work";

}  // namespace

// hydtask and powtask run INPUT and then EQUATIONS, while saltask runs them the other way round. A
// stop of the first command still lets the second run, and the end is Stopped. A failure ends the
// run at once, and a later failure outranks an earlier stop: in powtask, Stopped then Failed ends
// Failed.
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
        // Label20 starts visible and must be visible afterwards only when the end is Completed, so
        // runAllModel has to hide it for every other end.
        view.visible["Label20"] = true;  // an earlier run's OK goes first
        std::vector<std::string> ran;
        // Each stub records its name and adds "(idle)" when the busy picture is not showing at the
        // moment it is called. The expected lists never contain "(idle)", so runAllModel must show
        // busy around every command it runs.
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
        // Whatever the end, the river picture is back and the hourglass hidden.
        EXPECT_TRUE(view.visible["Image1"]);
        EXPECT_FALSE(view.visible["Image3"]);
    }
}

// INPUT stops with Edit19 reading "TOO SMALL", and EQUATIONS then overwrites Edit19. The test
// expects the stop text again, so runAllModel writes the stored inputStop back after EQUATIONS.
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

namespace {

// A window that, once the model file is being built (the supply count is
// shown), finds a folder put where the model file goes: the temporary file
// cannot be renamed into place.
struct FolderInTheWay : MemoryView {
    fs::path modelFile;
    // create_directories turns modelFile itself into a folder, with one entry inside it. It does
    // this the moment Edit9 is set, before the model file is put in place.
    void setText(std::string_view control, std::string_view value) override {
        MemoryView::setText(control, value);
        if (control == "Edit9") fs::create_directories(modelFile / "in the way");
    }
};

}  // namespace

// Runs once per program over a fresh copy of the example folder, with the owner count and Edit26
// set the way the example basin is run.
TEST(AllModel, NoOkForAModelFileThatCouldNotBePutInPlace) {
    for (Program p : {Program::hydtask, Program::saltask, Program::powtask}) {
        const TaskProfile& profile = taskProfile(p);
        SCOPED_TRACE(profile.model.modelFile);
        TempDir dir;
        nuva::test::copyFolder(kExample, dir.path());
        FolderInTheWay view;
        view.modelFile = dir / profile.model.modelFile;
        view.texts["Edit26"] = "1";
        TaskState state;
        state.ownerCount = 2;
        const std::string prefix = dir.prefix();
        const CommandEnd end = runAllModel(state, p, view, [&] { return runInput(state, p, view, prefix); },
                                           [&] { return runEquations(state, p, view, prefix); });
        EXPECT_EQ(end, CommandEnd::Failed);
        // The failure is shown as after any other write error, and nothing
        // says the file is done.
        ASSERT_EQ(view.messages.size(), 1u);
        // The single message names the model file that could not be written.
        EXPECT_NE(view.messages.back().find(profile.model.modelFile), std::string::npos) << view.messages.back();
        // Only the idle picture's show and hide events may follow the error box; any other event
        // after it means the command went on.
        const auto error = std::find(view.events.begin(), view.events.end(), "error:" + view.messages.back());
        for (auto after = error; after != view.events.end(); ++after)
            EXPECT_TRUE(after == error || *after == "show:Image1" || *after == "hide:Image3") << *after;
        EXPECT_FALSE(view.visible["Label16"]);
        // Edit23 stays " ready " rather than showing the all-OK text.
        EXPECT_EQ(view.text("Edit23"), " ready ");
        EXPECT_NE(view.text("Edit12"), profile.model.creationFinished);
        EXPECT_FALSE(view.visible["Label20"]);
        // INPUT runs first but in saltask: there ALL MODEL ends after it.
        EXPECT_EQ(dir.exists(profile.model.equationFile), p == Program::saltask);
    }
}

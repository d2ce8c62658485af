/*
 * Runs the first stage of INPUT: the step file, the network file and the node listing go into
 * TaskState, and their results go onto the count board. readMainFiles calls readStepFile,
 * readConnections and readListingFile in that order, then showCountBoard. Each reader turns its
 * parser's failure into the profile's text through failureMessage and report, and report sets
 * errorFlag. showCountBoard reads that flag to show the error note, and readMainFiles then clears
 * it for the table stage. Only a listing without lakes, where the profile refuses one, ends the
 * stage early.
 */
#include "main_files.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"
#include "network/core/network_file.h"
#include "steps_file.h"

#include <optional>

namespace nuva::taskbuild {

namespace {

std::string numbered(const char* start, long long number, const char* end) {
    std::string text = std::string(start) + std::to_string(number) + end;
    if (text.size() > 100) text.resize(100);
    return text;
}

// A main file failed: its message now, the error note at the count board.
void report(TaskState& state, TaskView& view, std::string_view message) {
    view.message(message);
    state.errorFlag = true;
}

std::optional<std::string> failureMessage(const StepsRead& read, const MainFileTexts& t) {
    switch (read.failure) {
    case StepsFailure::None: break;
    case StepsFailure::FirstLine: return t.stepsFirstLine;
    // A bad step line and one step too many both name the failed step.
    case StepsFailure::StepLine:
    case StepsFailure::TooMany: return numbered(t.stepsLineStart, read.failedStep, t.stepsLineEnd);
    }
    return std::nullopt;
}

std::optional<std::string> failureMessage(const network::FreeFormatRead& read, const MainFileTexts& t) {
    // A missing header gives the empty-file text; otherwise only a positive failedRecord names a
    // record.
    if (!read.headerRead) return t.networkEmpty;
    if (read.failedRecord > 0) return numbered(t.networkLineStart, read.failedRecord, t.networkLineEnd);
    return std::nullopt;
}

std::optional<std::string> failureMessage(const ListingRead& read, const MainFileTexts& t) {
    switch (read.failure) {
    case ListingFailure::None: break;
    case ListingFailure::CountsLine: return t.listingFirstLine;
    case ListingFailure::TopTable: return t.listingTopTable;
    case ListingFailure::Record: return numbered(t.listingLineStart, read.failedRecord, t.listingLineEnd);
    }
    return std::nullopt;
}

}  // namespace

const MainFileTexts& mainFileTexts(Program program) { return taskProfile(program).texts; }

double stepCoefficient(double length, int unitCode) {
    // Example: 2 days under unit 1 give 2*24*3600*1e-6 = 0.1728; 5 hours under unit 4 give 0.018.
    switch (unitCode) {
    case 1:
    case 2:
    case 3: return length * 24 * 3600 * 0.000001;
    case 4: return length * 3600 * 0.000001;
    default: return length;
    }
}

void startInput(TaskState& state, Program program, TaskView& view) {
    view.showBusy(true);
    view.setText("Edit23", " ready ");
    view.setText("Edit21", "  ");
    view.setText("Edit22", "  ");
    state.errorFlag = false;
    state.inputStop = {};
    // The step tables are 1-based and run 1..kMaxSteps; element 0 is left alone.
    for (int k = 1; k <= kMaxSteps; ++k) {
        state.steps.ee[k] = 0.0;
        state.steps.time[k] = 1.0;
    }
    // Without a preset, n and unitCode keep whatever they held before.
    if (const std::optional<StepPreset>& preset = taskProfile(program).input.presetSteps) {
        state.steps.n = preset->count;
        state.steps.unitCode = preset->unitCode;
    }
}

void readStepFile(TaskState& state, Program program, TaskView& view, const CommandFiles& files) {
    const MainFileTexts& t = mainFileTexts(program);
    StepData& steps = state.steps;
    if (const std::string* bytes = files.bytes("STEPs.IN")) {
        const StepsRead read = readSteps(*bytes, kMaxSteps);
        // Count and unit are taken even from a failed read; lines fill 1..k only, so later entries
        // keep the values startInput gave them, and lastLineCode ends as the last line's code.
        steps.n = read.count;
        steps.unitCode = read.unitCode;
        int k = 0;
        for (const StepLine& line : read.lines) {
            ++k;
            steps.lastLineCode = line.lineCode;
            steps.time[static_cast<std::size_t>(k)] = line.length;
            steps.ee[static_cast<std::size_t>(k)] = line.evaporation;
        }
        if (std::optional<std::string> message = failureMessage(read, t)) report(state, view, *message);
    } else {
        report(state, view, t.stepsNotFound);
    }

    // A step count beyond the tables (too many steps, a failed first line)
    // is kept within them.
    if (steps.n > kMaxSteps) steps.n = kMaxSteps;
    // A count of exactly 1 leaves Edit19 unchanged.
    if (steps.n > 1) view.setText("Edit19", kStepsEnough);
    else if (steps.n < 1) view.setText("Edit19", kStepsNotEnough);
    // Step lengths are turned into coefficients in place, once per read. A count of 0 or less
    // converts none.
    for (int k = 1; k <= steps.n; ++k) steps.time[k] = stepCoefficient(steps.time[k], steps.unitCode);
}

void readConnections(TaskState& state, Program program, TaskView& view, const CommandFiles& files) {
    const MainFileTexts& t = mainFileTexts(program);
    // Cleared first, so a missing file leaves no connections from an earlier run.
    state.connections.clear();
    if (std::optional<TextReader> in = files.reader("KLAV.out")) {
        network::FreeFormatRead read = network::readNetworkFreeFormat(std::move(*in), kMaxConnections);
        // Records read before a failure are kept.
        state.connections = std::move(read.records);
        if (std::optional<std::string> message = failureMessage(read, t)) report(state, view, *message);
    } else {
        report(state, view, t.networkNotFound);
    }
    // The read text is shown whatever the outcome.
    view.setText("Edit1", t.networkRead);
}

bool readListingFile(TaskState& state, Program program, TaskView& view, const CommandFiles& files) {
    const MainFileTexts& t = mainFileTexts(program);
    state.nodes.clear();
    if (std::optional<TextReader> in = files.reader("out.out")) {
        ListingRead read = readListing(std::move(*in), t.nameLetters, kMaxNodes);
        // Counts are stored even from an unsound counts line.
        state.counts = read.counts.counts;
        const char* noLakes = taskProfile(program).input.noLakesMessage;
        // Only a sound counts line with zero lakes ends the program; an unreadable line does not
        // count as zero lakes.
        if (noLakes && read.counts.sound && state.counts[Lake] == 0) {
            view.plainMessage(noLakes);
            view.closeProgram();
            return false;
        }
        // Added in 64 bits: the board shows the true total of any counts read.
        if (read.counts.sound) state.total = state.counts.sum();
        state.nodes = std::move(read.nodes);
        if (std::optional<std::string> message = failureMessage(read, t)) report(state, view, *message);
    } else {
        report(state, view, t.listingNotFound);
    }
    // Edit12 is cleared on every path that does not end the program.
    view.setText("Edit1", t.listingRead);
    view.setText("Edit12", "");
    return true;
}

void showCountBoard(const TaskState& state, Program program, TaskView& view) {
    const MainFileTexts& t = mainFileTexts(program);
    view.setText("Edit7", std::to_string(state.counts[Simple]));
    view.setText("Edit8", std::to_string(state.counts[Control]));
    view.setText("Edit10", std::to_string(state.nodeTotal()));
    for (const BoardEdit& status : kStatusEdits)
        view.setText(status.edit, state.counts[status.type] > 0 ? kEnough : std::string_view(t.notEnough));

    // A total equal to simpleNetBound leaves Edit13 unchanged.
    if (state.nodeTotal() > t.simpleNetBound) view.setText("Edit13", kEnough);
    else if (state.nodeTotal() < t.simpleNetBound) view.setText("Edit13", kNetTooSimple);

    // When the flag is clear, the note labels are not touched.
    if (state.errorFlag) {
        view.setText("Label17", t.noteLine1);
        view.setText("Label18", t.noteLine2);
    }
}

bool readMainFiles(TaskState& state, Program program, TaskView& view, const CommandFiles& files) {
    readStepFile(state, program, view, files);
    readConnections(state, program, view, files);
    // On false, the count board is not shown and the state keeps what was read.
    if (!readListingFile(state, program, view, files)) return false;
    showCountBoard(state, program, view);
    // The note has told of the failures; the table stage starts afresh.
    state.errorFlag = false;
    return true;
}

}  // namespace nuva::taskbuild

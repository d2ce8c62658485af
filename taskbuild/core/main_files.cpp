#include "main_files.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"

#include <optional>

namespace nuva::taskbuild {

namespace {

constexpr MainFileTexts kHydtask{
    "File: STEPS.IN not found",
    "File: STEPS.IN has incorrect format in first line",
    "File: STEPS.IN has incorrect format in line ",
    " and below ",
    "File: KLAV.OUT not found",
    "File: KLAV.OUT is empty",
    "File: KLAV.OUT has incorrect format in line ",
    " and below ",
    "File: KLAV.OUT was read",
    "File: OUT.OUT not found",
    "File: OUT.OUT has incorrect format in first line",
    "File: OUT.OUT has incorrect format in top table",
    "File: OUT.OUT has incorrect format in ",
    " table line and below ",
    "Main files were read",
    "In files: STEPS.IN, KLAV.OUT, OUT.OUT exist errors",
    "and all actions will be stoped",
    "  not enough     ",
    "CGIKPRTUV",
    5,
};

constexpr MainFileTexts kSaltask{
    "File \"STEPs.IN\"  not found",
    "File \"STEPs.IN\"  has incorrect format in first line",
    "File \"STEPs.IN\"  has incorrect format in ",
    " line and below ",
    "File \"klav.out\"  not found",
    "File \"KLAV.OUT\"  is EMPTY",
    "File \"KLAV.OUT\"  has incorrect format in ",
    " line and below ",
    "klav.out read",
    "File \"OUT.OUT\"  not found",
    "File \"OUT.OUT\" has incorrect format in first line",
    "File \"OUT.OUT\" has incorrect format in top table",
    "File \"OUT.OUT\"  has incorrect format in ",
    " table line and below ",
    "main files read",
    "In files \"steps.in \",\"klav.out\",\"out.out\" exist errors",
    "and  all actions  will be stop",
    "  not  enough     ",
    "CIKPRTUV",
    2,
};

constexpr MainFileTexts kPowtask{
    "File: STEPS.IN not found",
    "File: STEPs.IN has incorrect format in first line",
    "File: STEPS.IN has incorrect format in ",
    " line and below ",
    "File: KLAV.OUT not found",
    "File: KLAV.OUT is empty",
    "File: KLAV.OUT has incorrect format in ",
    " line and below ",
    "File: \"klav.out\" was read",
    "File: OUT.OUT not found",
    "File: OUT.OUT has incorrect format in first line",
    "File: OUT.OUT has incorrect format in top table",
    "File: OUT.OUT has incorrect format in ",
    " table line and below ",
    "main files were read",
    "In files \"steps.in \",\"klav.out\",\"out.out\" exist errors",
    "and all actions will be stopped",
    "  not  enough     ",
    "CIKPRTUV",
    5,
};

std::string numbered(const char* start, long long number, const char* end) {
    std::string text = std::string(start) + std::to_string(number) + end;
    if (text.size() > 100) text.resize(100);
    return text;
}

std::optional<TextReader> openTaskFile(const std::string& prefix, std::string_view name) {
    return TextReader::open(taskFile(prefix, name));
}

// Moves past blank lines; true when a record follows. A blank line or the
// end of the file is never a record.
bool atRecord(TextReader& in) {
    while (!in.eof() && in.restOfLineBlank()) in.readLn();
    return !in.eof();
}

}  // namespace

const MainFileTexts& mainFileTexts(Program program) {
    switch (program) {
    case Program::saltask: return kSaltask;
    case Program::powtask: return kPowtask;
    case Program::hydtask: break;
    }
    return kHydtask;
}

std::string internalName(std::string_view rest, std::string_view letters) {
    rest = rest.substr(0, 100);
    std::size_t end = rest.find("<>");
    if (end != std::string_view::npos) rest = rest.substr(0, end);
    std::string name;
    for (char c : rest) {
        bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z' && letters.find(c) != std::string_view::npos);
        if (keep) name.push_back(c);
        if (name.size() == static_cast<std::size_t>(kMaxInternalName)) break;
    }
    return name;
}

std::vector<const NodeRecord*> nodesAt(const std::vector<NodeRecord>& nodes, int x, int y) {
    std::vector<const NodeRecord*> found;
    for (const NodeRecord& node : nodes)
        if (node.x == x && node.y == y) found.push_back(&node);
    return found;
}

double stepCoefficient(double length, int unitCode) {
    switch (unitCode) {
    case 1:
    case 2:
    case 3: return length * 24 * 3600 * 0.000001;
    case 4: return length * 3600 * 0.000001;
    default: return length;
    }
}

void startInput(TaskState& state, Program program, TaskView& view) {
    view.setVisible("Image1", false);
    view.setVisible("Image3", true);
    view.setText("Edit23", " ready ");
    view.setText("Edit21", "  ");
    view.setText("Edit22", "  ");
    state.errorFlag = false;
    for (int k = 1; k <= kMaxSteps; ++k) {
        state.steps.ee[k] = 0.0;
        state.steps.time[k] = 1.0;
    }
    // The salinity task goes on with 36 one-day steps when steps.in is missing.
    if (program == Program::saltask) {
        state.steps.n = kMaxSteps;
        state.steps.unitCode = 1;
    }
}

void readStepFile(TaskState& state, Program program, TaskView& view, const std::string& prefix) {
    const MainFileTexts& t = mainFileTexts(program);
    StepData& steps = state.steps;
    if (std::optional<TextReader> in = openTaskFile(prefix, "STEPs.IN")) {
        steps.n = in->readInt();
        steps.unitCode = in->readInt();
        in->readLn();
        if (in->takeFailure()) {
            view.message(t.stepsFirstLine);
            state.errorFlag = true;
        } else {
            for (int k = 1; k <= steps.n; ++k) {
                if (k > kMaxSteps) {
                    // More steps than the tables hold: keep the first 36.
                    view.message(numbered(t.stepsLineStart, k, t.stepsLineEnd));
                    state.errorFlag = true;
                    steps.n = kMaxSteps;
                    break;
                }
                steps.lastLineCode = in->readInt();
                steps.time[k] = in->readReal();
                steps.ee[k] = in->readReal();
                in->readLn();
                if (in->takeFailure()) {
                    view.message(numbered(t.stepsLineStart, k, t.stepsLineEnd));
                    state.errorFlag = true;
                    break;
                }
            }
        }
    } else {
        view.message(t.stepsNotFound);
        state.errorFlag = true;
    }

    // A step count beyond the tables (a failed first line) is kept within them.
    if (steps.n > kMaxSteps) steps.n = kMaxSteps;
    if (steps.n > 1) view.setText("Edit19", kStepsEnough);
    else if (steps.n < 1) view.setText("Edit19", kStepsNotEnough);
    for (int k = 1; k <= steps.n; ++k) steps.time[k] = stepCoefficient(steps.time[k], steps.unitCode);
}

void readNetworkFile(TaskState& state, Program program, TaskView& view, const std::string& prefix) {
    const MainFileTexts& t = mainFileTexts(program);
    state.connections.clear();
    if (std::optional<TextReader> in = openTaskFile(prefix, "KLAV.out")) {
        bool header = true;
        for (int line = 0; line < 15 && header; ++line) {
            in->readLn();
            header = !in->takeFailure();
        }
        if (!header) {
            view.message(t.networkEmpty);
            state.errorFlag = true;
        } else {
            while (atRecord(*in)) {
                const long long j = static_cast<long long>(state.connections.size()) + 1;
                if (state.connections.size() == static_cast<std::size_t>(kMaxConnections)) {
                    // The table is full: a longer file is refused from here on.
                    view.message(numbered(t.networkLineStart, j, t.networkLineEnd));
                    state.errorFlag = true;
                    break;
                }
                ConnectionRecord r;
                r.n = in->readInt();
                r.x1 = in->readInt();
                r.y1 = in->readInt();
                r.x2 = in->readInt();
                r.y2 = in->readInt();
                r.type1 = in->readInt();
                r.type2 = in->readInt();
                r.owner1 = in->readInt();
                r.owner2 = in->readInt();
                in->readLn();
                if (in->takeFailure()) {
                    view.message(numbered(t.networkLineStart, j, t.networkLineEnd));
                    state.errorFlag = true;
                    break;
                }
                state.connections.push_back(r);
            }
        }
    } else {
        view.message(t.networkNotFound);
        state.errorFlag = true;
    }
    view.setText("Edit1", t.networkRead);
}

void readListingFile(TaskState& state, Program program, TaskView& view, const std::string& prefix) {
    const MainFileTexts& t = mainFileTexts(program);
    state.nodes.clear();
    std::optional<TextReader> in = openTaskFile(prefix, "out.out");
    if (!in) {
        view.message(t.listingNotFound);
        state.errorFlag = true;
    } else {
        for (int& count : state.counts.byType) count = in->readInt();
        in->readLn();
        if (in->takeFailure()) {
            view.message(t.listingFirstLine);
            state.errorFlag = true;
        } else {
            int total = 0;
            for (int count : state.counts.byType) total += count;
            state.total = total;
            in->readLn();
            if (in->takeFailure()) {
                view.message(t.listingTopTable);
                state.errorFlag = true;
            } else {
                while (atRecord(*in)) {
                    const long long c = static_cast<long long>(state.nodes.size()) + 1;
                    if (state.nodes.size() == static_cast<std::size_t>(kMaxNodes)) {
                        // The table is full: a longer file is refused from here on.
                        view.message(numbered(t.listingLineStart, c, t.listingLineEnd));
                        state.errorFlag = true;
                        break;
                    }
                    NodeRecord r;
                    r.n = in->readInt();
                    r.x = in->readInt();
                    r.y = in->readInt();
                    r.type = in->readInt();
                    r.owner = in->readInt();
                    r.number = in->readInt();
                    std::string rest = in->readRestOfLine();
                    in->readLn();
                    if (in->takeFailure()) {
                        view.message(numbered(t.listingLineStart, c, t.listingLineEnd));
                        state.errorFlag = true;
                        break;
                    }
                    r.name = internalName(rest, t.nameLetters);
                    state.nodes.push_back(std::move(r));
                }
            }
        }
    }
    view.setText("Edit1", t.listingRead);
    view.setText("Edit12", "");
}

void showCountBoard(const TaskState& state, Program program, TaskView& view) {
    const MainFileTexts& t = mainFileTexts(program);
    const auto& c = state.counts;
    view.setText("Edit7", std::to_string(c[Simple]));
    view.setText("Edit8", std::to_string(c[Control]));
    view.setText("Edit10", std::to_string(state.nodeTotal()));

    struct Status { const char* edit; int count; };
    const Status statuses[] = {{"Edit15", c[User]}, {"Edit16", c[Mouth]}, {"Edit17", c[Simple]}, {"Edit25", c[Control]}, {"Edit14", c[Supply]}};
    for (const Status& s : statuses) view.setText(s.edit, s.count > 0 ? kEnough : std::string_view(t.notEnough));

    if (state.nodeTotal() > t.simpleNetBound) view.setText("Edit13", kEnough);
    else if (state.nodeTotal() < t.simpleNetBound) view.setText("Edit13", kNetTooSimple);

    if (state.errorFlag) {
        view.setText("Label17", t.noteLine1);
        view.setText("Label18", t.noteLine2);
    }
}

void readMainFiles(TaskState& state, Program program, TaskView& view, const std::string& prefix) {
    readStepFile(state, program, view, prefix);
    readNetworkFile(state, program, view, prefix);
    readListingFile(state, program, view, prefix);
    showCountBoard(state, program, view);
    // The note has told of the failures; the table stage starts afresh.
    state.errorFlag = false;
}

}  // namespace nuva::taskbuild

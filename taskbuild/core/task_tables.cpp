/*
 * Reads the node tables that INPUT and the model file need (time lag, gates, users, lakes, losses)
 * into TaskState, showing each failure through TaskView with the wording from the TaskProfile.
 * Every reader works on a TextReader whose failure is checked and cleared with takeFailure after
 * each line, and loops over the counts taken from OUT.OUT, capped by records(). The GAMS table
 * passes are read in two stages: readTableFields gathers the raw numbers of every whole record
 * into one flat array, and tableRows turns them into scaled step rows. TableReadings caches those
 * flat readings so that passes reading the same file the same way share one reading; readUserTable
 * can fill that cache while it checks user.in.
 */
#include "task_tables.h"

#include "common/core/pascal_text.h"

#include <algorithm>
#include <optional>

namespace nuva::taskbuild {

namespace {

// Messages made of pieces are cut to the 100 characters they always had.
std::string cut100(std::string s) {
    // Only an overlong text is cut, so a 130-character message keeps its first 100 characters and
    // a 40-character one is returned whole.
    if (s.size() > 100) s.resize(100);
    return s;
}

std::string number(long long v) { return std::to_string(v); }

// A count of line 1 of the listing can be no larger than the listing's 500
// nodes; a larger one is a damaged file, and reading (and writing a table
// row for) millions of records past the end of a table would exhaust memory.
// INPUT stops before the tables at such a count (tableLimitFailure); a
// reader called on its own keeps to the limit all the same.
int records(int count) { return std::min(count, kMaxNodes); }

// Label17 and Label18 together form the two-line note under the board.
void note(TaskView& view, const std::string& line1, const std::string& line2) {
    view.setText("Label17", line1);
    view.setText("Label18", line2);
}

}  // namespace

std::optional<std::string> tableLimitFailure(const NodeCounts& counts) {
    struct Table {
        NodeType type;
        const char* file;
        const char* records;
        int limit;
    };
    static constexpr Table tables[] = {
        {Supply, "SUPPLIES.IN", "supplies", kMaxNodes},  {Lake, "LAKES.IN", "lakes", kMaxLakes},
        {User, "USER.IN", "users", kMaxUsers},           {Mouth, "MOUTH.IN", "mouths", kMaxNodes},
        {Losses, "LOSSES.IN", "loss nodes", kMaxLossNodes}, {TimeLag, "LAGTIME.IN", "time lag nodes", kMaxLagNodes},
        {Gates, "GATES.IN", "gates", kMaxGates},
    };
    for (const Table& t : tables)
        if (counts[t.type] > t.limit)
            return std::string("File: ") + t.file + " has incorrect format: OUT.OUT counts " +
                   number(counts[t.type]) + " " + t.records + ", its table holds at most " + number(t.limit);
    return std::nullopt;
}

// The result is capped at 1, and it is also 1 when b is not positive or the unit code is not 1 to
// 4. Example: b = 100 with unit code 1 gives 1000/100/3600 ≈ 0.00278, and unit code 2 divides that
// by 24 again. Example: b = 0.1 with unit code 1 gives about 2.78, which is capped to 1.
double lagCoefficient(double b, int unitCode) {
    double c = 1.0;
    if (b > 0) {
        switch (unitCode) {
        case 1: c = 1000 / b / 3600; break;
        case 2: c = 1000 / b / 3600 / 24; break;
        case 3: c = 1000 / b / 3600 / 24 / 10; break;
        case 4: c = 1000 / b / 3600 / 24 / 30; break;
        default: break;
        }
    }
    return c > 1 ? 1.0 : c;
}

void readLagTable(TaskState& state, const TaskProfile& p, TaskView& view, const CommandFiles& files) {
    state.lag.fill(1.0);
    const int count = state.counts[TimeLag];
    if (count <= 0 || state.steps.lastLineCode != 1) return;

    std::optional<TextReader> f = files.reader("lagtime.IN");
    if (!f) {
        view.message(p.model.lagNotFound);
        state.errorFlag = true;
    } else {
        int written = f->readInt();
        f->readLn();
        if (f->takeFailure()) {
            view.message(p.model.lagEmpty);
            state.errorFlag = true;
        } else {
            if (written != count) {
                note(view, p.model.lagCountNote1, p.model.lagCountNote2);
                view.setText("Edit1", p.model.lagCheck + number(count));
            }
            for (int k = 1; k <= records(count); ++k) {
                f->readLn();
                if (f->takeFailure()) {
                    view.message(p.model.lagFirstTopLine);
                    state.errorFlag = true;
                    break;
                }
                f->readLn();
                if (f->takeFailure()) {
                    view.message(p.model.lagSecondTopLine);
                    state.errorFlag = true;
                    break;
                }
                f->readReal();  // read but never used
                double b = f->readReal();
                f->readLn();
                if (f->takeFailure()) {
                    view.message(cut100(p.model.lagFormat + number(k) + " table (first line)"));
                    state.errorFlag = true;
                    break;
                }
                // The coefficient is worked out before the record's last line is read, but it is
                // stored only when that line reads without failure.
                double c = lagCoefficient(b, state.steps.unitCode);
                f->readLn();
                if (f->takeFailure()) {
                    view.message(cut100(p.model.lagFormat + number(k) + " table (second line) "));
                    state.errorFlag = true;
                    break;
                }
                // Records past kMaxLagNodes are still read, so the lines that follow stay in step,
                // but their coefficients are not stored.
                if (k <= kMaxLagNodes) state.lag[static_cast<std::size_t>(k)] = c;
            }
        }
    }
    if (state.errorFlag) note(view, p.model.lagErrorNote, p.model.errorNote2);
}

// Gate errors use fixed texts and never set errorFlag. Each record is two skipped lines, then
// friction and manage on one line. Both values are stored before that line's failure is checked.
void readGateTable(TaskState& state, const TaskProfile&, TaskView& view, const CommandFiles& files) {
    const int count = state.counts[Gates];
    if (count <= 0) return;
    std::optional<TextReader> f = files.reader("gates.IN");
    if (!f) {
        view.message("File: GATES.IN not found");
        return;
    }
    f->readLn();
    if (f->takeFailure()) {
        view.message("File: GATES.IN with errors");
        return;
    }
    for (int g = 1; g <= records(count); ++g) {
        f->readLn();
        f->readLn();
        double friction = f->readReal();
        double manage = f->readReal();
        if (g <= kMaxGates) {
            state.friction[static_cast<std::size_t>(g)] = friction;
            state.manage[static_cast<std::size_t>(g)] = manage;
        }
        f->readLn();
        if (f->takeFailure()) {
            view.message("File: GATES.IN with errors");
            return;
        }
    }
}

namespace {

// The GAMS table reqr reads user.in again, as this check does with one
// value more per step line: the record's name, the flag line, 36 step lines,
// the comment and two more lines. While both readings keep to the same lines
// (each line holds what both read of it), the numbers read here are what
// the table's own pass would read, and are kept for it.
class UserTableFollower {
public:
    // The pass is held by reference, so it must outlive the follower; readUserTable passes the
    // profile's userPass.
    UserTableFollower(const TablePass& pass, int records, TableReadings* readings, const CommandFiles& files)
        : pass_(pass), records_(records), readings_(readings) {
        // Following is attempted only when the table pass reads user.in line for line as this
        // check does. That means one skipped line, then the flag line, then three lines after the
        // steps, with step fields "ir" or "irr". It also requires that the pass's file is the very
        // same buffer as user.IN.
        following_ = readings != nullptr && pass.skipBefore == 1 && pass.flagLine && pass.skipAfter == 3 &&
                     (pass.stepFields == "ir" || pass.stepFields == "irr") &&
                     files.bytes("user.IN") != nullptr && files.bytes("user.IN") == files.bytes(pass.fileName);
        if (!following_) return;
        reading_.fieldsPerLine = pass.stepFields.size();
        // Space is reserved for every record of every step line up front, so the pushes below do
        // not reallocate.
        reading_.fields.reserve(static_cast<std::size_t>(std::max(records, 0)) * kMaxSteps * reading_.fieldsPerLine);
    }

    // Before a read of the check that the table's pass skips with its line:
    // the two readings part where the check's read would leave the line.
    void checkReadsOnLine(const TextReader& f) {
        // A blank rest of line means the check's read would move on to the next line while the
        // table's readLn would not; from that point the two readings no longer match, so following
        // stops.
        if (following_ && f.restOfLineBlank()) following_ = false;
    }
    // The flag is held here until the whole record has been read, so that flags and records stay
    // paired.
    void flag(int value) { flag_ = value; }
    // After the check's two values of a step line, read without failure: the
    // table's own fields, the third read here where the line holds it.
    void stepLine(TextReader& f, int first, double second) {
        if (!following_) return;
        reading_.fields.push_back(first);
        reading_.fields.push_back(second);
        if (reading_.fieldsPerLine < 3) return;
        if (f.restOfLineBlank()) {
            following_ = false;
            return;
        }
        const double third = f.readReal();
        if (f.takeFailure()) following_ = false;  // the table's pass fails here; the check reads on
        reading_.fields.push_back(third);
    }
    // A flag is pushed only after a complete record, so the number of flags equals the number of
    // whole records gathered.
    void recordRead() { reading_.flags.push_back(flag_); }
    // After a check that read every record.
    void keep() {
        // The reading is handed over only if both readings stayed together to the end; otherwise
        // the table pass later reads user.in on its own.
        if (following_) readings_->keep(pass_, records_, std::move(reading_));
    }

private:
    const TablePass& pass_;
    int records_;
    TableReadings* readings_;
    bool following_ = false;
    int flag_ = 0;
    TableReading reading_;
};

}  // namespace

// errorFlag is cleared at the start, so it reports this table alone. Each record is a name line, a
// flag line (flag and one more integer), 36 step lines, a comment line and two bottom lines. The
// real of each bottom line goes into users[u][37] and users[u][38].
void readUserTable(TaskState& state, const TaskProfile& p, TaskView& view, const CommandFiles& files,
                   TableReadings* readings) {
    state.errorFlag = false;
    const int count = state.counts[User];
    std::optional<TextReader> f = files.reader("user.IN");
    if (!f) {
        view.message(p.model.userNotFound);
        state.errorFlag = true;
    } else {
        UserTableFollower table(p.model.userPass, count, readings, files);
        // The header line is skipped by the table's pass, so the count read here must not reach
        // into the next line.
        table.checkReadsOnLine(*f);
        int written = f->readInt();
        f->readLn();
        if (f->takeFailure()) {
            view.message(p.model.userFirstLine);
            state.errorFlag = true;
        } else {
            if (written != count) {
                note(view, p.model.userCountNote1, p.model.userCountNote2);
                view.setText("Edit1", p.model.userCheck + number(count));
            }
            auto fail = [&](const std::string& text) {
                view.message(cut100(text));
                state.errorFlag = true;
            };
            // The !errorFlag condition ends the loop once an inner step has already failed.
            for (int u = 1; u <= records(count) && !state.errorFlag; ++u) {
                f->readLn();
                if (f->takeFailure()) {
                    fail(p.model.userFormat + number(u) + "top table (first line) ");
                    break;
                }
                table.flag(f->readInt());
                f->readInt();
                f->readLn();
                if (f->takeFailure()) {
                    fail(p.model.userFormat + number(u) + "top table (second line) ");
                    break;
                }
                // The step lines are checked here; table reqr takes them later.
                for (int k = 1; k <= 36; ++k) {
                    const int first = f->readInt();
                    const double second = f->readReal();
                    // The follower gets only pairs that both read without failure; a failed pair
                    // is reported just below.
                    if (!f->failed()) table.stepLine(*f, first, second);
                    f->readLn();
                    if (f->takeFailure()) {
                        fail(p.model.userFormat + number(k) + " line " + "table" + number(u));
                        break;
                    }
                }
                if (state.errorFlag) break;
                f->readLn();
                if (f->takeFailure()) {
                    fail(p.model.userComments + number(u));
                    break;
                }
                for (int i = 1; i <= 2; ++i) {
                    // The table's pass skips these bottom lines, so each read on them is checked
                    // for crossing into the next line.
                    table.checkReadsOnLine(*f);
                    f->readInt();
                    table.checkReadsOnLine(*f);
                    double v = f->readReal();
                    if (u <= kMaxUsers) state.users[static_cast<std::size_t>(u)][i == 1 ? 37 : 38] = v;
                    f->readLn();
                    if (f->takeFailure()) {
                        fail(p.model.userFormat + number(i) + " line in bottom table " + number(u));
                        break;
                    }
                }
                if (!state.errorFlag) table.recordRead();
            }
            // Readings are kept only when every record was checked without error.
            if (!state.errorFlag) table.keep();
        }
    }
    if (state.errorFlag) note(view, p.model.userErrorNote, p.model.errorNote2);
    // Edit1 always ends with userRead, replacing any count-check text set above.
    view.setText("Edit3", number(count));
    view.setText("Edit1", p.model.userRead);
    view.setText("Edit12", "");
}

// errorFlag is cleared at the start, so a failure from an earlier table does not show here. Each
// record is two skipped lines, then 7 rows of two reals, stored in lakeA and lakeB by lake and
// row. Any failure stops the reading and shows the same lakeFailure message.
void readLakeTable(TaskState& state, const TaskProfile& p, TaskView& view, const CommandFiles& files) {
    state.errorFlag = false;
    const int count = state.counts[Lake];
    std::optional<TextReader> f = files.reader("lakes.in");
    if (!f) {
        view.message(p.model.lakeFailure);
        state.errorFlag = true;
    } else {
        f->readLn();
        bool failed = f->takeFailure();
        for (int k = 1; k <= records(count) && !failed; ++k) {
            f->readLn();
            f->readLn();
            failed = f->takeFailure();
            for (int row = 1; row <= 7 && !failed; ++row) {
                double a = f->readReal();
                double b = f->readReal();
                if (k <= kMaxLakes) {
                    state.lakeA[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)] = a;
                    state.lakeB[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)] = b;
                }
                f->readLn();
                failed = f->takeFailure();
            }
        }
        if (failed) {
            view.message(p.model.lakeFailure);
            state.errorFlag = true;
        }
    }
    if (state.errorFlag) note(view, p.model.lakeErrorNote, p.model.errorNote2);
    view.setText("Edit4", number(count));
}

// The order matters. The lag table relies on the step data, and readUserTable and then
// readLakeTable each clear errorFlag, so after this call errorFlag reflects only the lake table.
// Passing readings lets the check of user.in fill the cache for the later reqr pass.
void readTablesBeforeModel(TaskState& state, const TaskProfile& profile, TaskView& view,
                           const CommandFiles& files, TableReadings& readings) {
    readLagTable(state, profile, view, files);
    readGateTable(state, profile, view, files);
    readUserTable(state, profile, view, files, &readings);
    readLakeTable(state, profile, view, files);
}

// With no loss nodes the loss values are left untouched; otherwise they are zeroed first. A
// failure stops the reading with a message but does not set errorFlag. Each value is a·b·0.001, so
// a = 200 and b = 5 give 1.0.
void readLossTable(TaskState& state, const TaskProfile& p, TaskView& view, const CommandFiles& files) {
    const int count = state.counts[Losses];
    if (count <= 0) return;
    state.loss.fill(0.0);
    std::optional<TextReader> f = files.reader("losses.IN");
    if (!f) {
        view.message(p.model.lossFailure);
        return;
    }
    f->readLn();
    if (f->takeFailure()) {
        view.message(p.model.lossFailure);
        return;
    }
    for (int k = 1; k <= records(count); ++k) {
        f->readLn();
        f->readLn();
        if (f->takeFailure()) {
            view.message(p.model.lossFailure);
            return;
        }
        double a = f->readReal();
        double b = f->readReal();
        f->readLn();
        if (f->takeFailure()) {
            view.message(p.model.lossDataFailure);
            return;
        }
        if (k <= kMaxLossNodes) state.loss[static_cast<std::size_t>(k)] = a * b * 0.001;
        f->readLn();
        if (f->takeFailure()) {
            view.message(p.model.lossDataFailure);
            return;
        }
    }
}

// The fields are laid out per record as kMaxSteps step lines of fieldsPerLine values each, with
// integers stored as doubles. The header line is skipped, and the first unreadable number sets
// failure with the reader's line number.
TableReading readTableFields(const TablePass& pass, int count, const CommandFiles& files) {
    TableReading out;
    out.fieldsPerLine = pass.stepFields.size();
    std::optional<TextReader> f = files.reader(pass.fileName);
    if (!f) {
        out.failure = "File: " + pass.messageName + " not found";
        return out;
    }
    // A number that cannot be read ends the pass at once, as it always did.
    auto failedHere = [&]() {
        if (!f->takeFailure()) return false;
        out.failure = "File: " + pass.messageName + " has incorrect format in line " +
                      number(static_cast<long long>(f->lineNumber()));
        return true;
    };
    f->readLn();
    const std::size_t recordSize = kMaxSteps * out.fieldsPerLine;
    out.fields.reserve(static_cast<std::size_t>(std::max(records(count), 0)) * recordSize);
    for (int j = 1; j <= records(count); ++j) {
        for (int i = 0; i < pass.skipBefore; ++i) f->readLn();
        int flag = 0;
        if (pass.flagLine) {
            flag = f->readInt();
            if (failedHere()) break;
            f->readInt();
            if (failedHere()) break;
            f->readLn();
        }
        bool failed = false;
        for (std::size_t k = 1; k <= kMaxSteps && !failed; ++k) {
            for (char field : pass.stepFields) {
                out.fields.push_back(field == 'i' ? f->readInt() : f->readReal());
                if ((failed = failedHere())) break;
            }
            f->readLn();
        }
        if (failed) {
            // If a failure hits during record 3, flags holds 2 entries, so fields is cut back to
            // 2·recordSize values and the partial record is dropped.
            out.fields.resize(out.flags.size() * recordSize);  // only whole records count
            break;
        }
        for (int i = 0; i < pass.skipAfter; ++i) f->readLn();
        out.flags.push_back(flag);
    }
    return out;
}

// Row index 0 stays 0 and steps fill indexes 1 to kMaxSteps. A valueField outside the line's
// fields leaves the row at zero. A flag of 2 scales the row under FlagAboveZero but not under
// FlagIsOne. The failure text is copied through, so the rows gathered before a failure are still
// returned.
TableRows tableRows(const TableReading& reading, const TablePass& pass, const StepData& steps) {
    TableRows out;
    out.failure = reading.failure;
    out.rows.reserve(reading.flags.size());
    const auto field = static_cast<std::size_t>(pass.valueField);
    const double* values = reading.fields.data();
    for (int flag : reading.flags) {
        std::array<double, kMaxSteps + 1> row{};
        // Each step moves the pointer on by one line's fields, so the loop relies on fields
        // holding only whole records.
        for (std::size_t k = 1; k <= kMaxSteps; ++k, values += reading.fieldsPerLine)
            if (field < reading.fieldsPerLine) row[k] = values[field];
        bool scale = (pass.scaling == Scaling::FlagIsOne && flag == 1) ||
                     (pass.scaling == Scaling::FlagAboveZero && flag > 0);
        if (scale)
            for (std::size_t k = 1; k <= kMaxSteps; ++k) row[k] *= steps.time[k];
        out.rows.push_back(row);
    }
    return out;
}

// This reads the file afresh each time, without consulting any TableReadings cache.
TableRows readTablePass(const TablePass& pass, int count, const StepData& steps, const CommandFiles& files) {
    return tableRows(readTableFields(pass, count, files), pass, steps);
}

// Readings are matched on the count and on every setting that affects which lines are read.
// valueField and scaling are not compared, since they only matter in tableRows.
const TableReading& TableReadings::read(const TablePass& pass, int count, const CommandFiles& files) {
    const auto sameWay = [&](const Known& known) {
        const TablePass& p = known.pass;
        return known.records == count && p.fileName == pass.fileName && p.messageName == pass.messageName &&
               p.skipBefore == pass.skipBefore && p.flagLine == pass.flagLine && p.stepFields == pass.stepFields &&
               p.skipAfter == pass.skipAfter;
    };
    for (const Known& known : known_)
        if (sameWay(known)) return known.reading;
    known_.push_back({pass, count, readTableFields(pass, count, files)});
    return known_.back().reading;
}

// No check for duplicates is made; read returns the first match in known_, so an earlier entry
// wins.
void TableReadings::keep(const TablePass& pass, int records, TableReading reading) {
    known_.push_back({pass, records, std::move(reading)});
}

// The file counts as readable when its second line yields one character of text and five reals
// without failure; the values themselves are discarded.
bool priorityFileReadable(const CommandFiles& files) {
    std::optional<TextReader> f = files.reader(kPriorityFile);
    if (!f) return false;
    f->readLn();
    f->readText(1);
    for (int i = 0; i < 5; ++i) f->readReal();
    f->readLn();
    return !f->takeFailure();
}

}  // namespace nuva::taskbuild

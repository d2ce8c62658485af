#pragma once
// The task tables of the working folder (user.in, supplies.in, mouth.in,
// lakes.in, losses.in, lagtime.in, gates.in, digits.in) as INPUT reads them.
// Record j of a table belongs to the j-th listing node of its type, and the
// listing's count says how many records are read, whatever the table says.

#include "command_files.h"
#include "task_data.h"
#include "task_profile.h"
#include "task_view.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuva::taskbuild {

// The time-lag coefficient of a node from the second value b of its table
// line: 1000 / b / 3600 and the step unit's further divisors, at most 1.
double lagCoefficient(double b, int unitCode);

// A count of the listing's first line beyond what the task tables hold (the
// listing's own limit): the message that stops INPUT before any table is
// read, naming the table and its limit; nullopt when every count fits.
std::optional<std::string> tableLimitFailure(const NodeCounts& counts);

// Tables read before the model file (with user.in's check, below).
void readLagTable(TaskState& state, const TaskProfile& profile, TaskView& view, const CommandFiles& files);
void readGateTable(TaskState& state, const TaskProfile& profile, TaskView& view, const CommandFiles& files);
void readLakeTable(TaskState& state, const TaskProfile& profile, TaskView& view, const CommandFiles& files);

// losses.in, read while the model file is written.
void readLossTable(TaskState& state, const TaskProfile& profile, TaskView& view, const CommandFiles& files);

// One pass over a table for a GAMS table: the step values of each record, as
// far as the records could be read. A missing file or a number that cannot
// be read ends the pass; failure then says so, naming the file and the line.
struct TableRows {
    std::vector<std::array<double, kMaxSteps + 1>> rows;  // [1..36] per record
    std::string failure;                                 // empty when all were read
};
TableRows readTablePass(const TablePass& pass, int records, const StepData& steps, const CommandFiles& files);

// The same pass in two steps: what it reads of the table (every field of
// every whole step line and each record's flag, or the failure that ended
// it), then the rows of its value field, scaled as the pass says.
struct TableReading {
    std::size_t fieldsPerLine = 0;
    std::vector<int> flags;      // per whole record
    std::vector<double> fields;  // per whole record: 36 step lines of fieldsPerLine values
    std::string failure;
};
TableReading readTableFields(const TablePass& pass, int records, const CommandFiles& files);
TableRows tableRows(const TableReading& reading, const TablePass& pass, const StepData& steps);

// The readings of one command: a pass that reads a table the way an earlier
// pass did (a salinity column after the values' column of the same lines)
// reads the same numbers and meets the same failure, so it takes that
// reading instead of reading the numbers again.
class TableReadings {
public:
    const TableReading& read(const TablePass& pass, int records, const CommandFiles& files);
    // What another pass read the same way, for the passes that follow.
    void keep(const TablePass& pass, int records, TableReading reading);

private:
    struct Known {
        TablePass pass;
        int records = 0;
        TableReading reading;
    };
    std::deque<Known> known_;  // a few per command; deque: references stay valid
};

// user.in's check, which keeps what the GAMS table reqr will read of the
// file in `readings` where it could read it on the way.
void readUserTable(TaskState& state, const TaskProfile& profile, TaskView& view, const CommandFiles& files,
                   TableReadings* readings = nullptr);

// The four tables read before the model file, in this order.
void readTablesBeforeModel(TaskState& state, const TaskProfile& profile, TaskView& view,
                           const CommandFiles& files, TableReadings& readings);

// The priority file as INPUT reads it; the model includes it as "DIGITS.IN".
inline constexpr std::string_view kPriorityFile = "digits.in";

// digits.in: true when it opens and its line 2 reads as a character and five
// numbers. The values are not used; GAMS includes the file itself.
bool priorityFileReadable(const CommandFiles& files);

// The line INPUT writes to standard output without a readable digits.in.
inline constexpr const char* kDefaultPriority = "                                    DEFAULT PRIORITY";

}  // namespace nuva::taskbuild

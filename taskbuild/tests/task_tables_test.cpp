/*
 * Tests the readers of the task input tables (lag times, users, lakes, losses, gates, supplies and
 * the priority file) against small files written into a temporary directory. Each test builds a
 * Tables fixture, writes CRLF-joined lines made by the helpers below, and calls a reader with a
 * CommandFiles built from the directory prefix. It then checks the values stored in TaskState and
 * the texts, events and messages left on the MemoryView. Several tests compare a reading shared
 * through TableReadings with what readTablePass or readTableFields gives alone, so sharing a
 * reading must never change rows, fields or failures. The last test checks that one CommandFiles
 * reads a file once, whatever the case of the name.
 */
#include "common/core/pascal_text.h"
#include "taskbuild/core/task_profile.h"
#include "taskbuild/core/task_tables.h"
#include "taskbuild/tests/memory_view.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace nuva::taskbuild;
using nuva::test::crlf;
using nuva::test::TempDir;

namespace {

// Fixture for one test. Members initialise in declaration order, so dir exists before prefix is
// taken from it. The profile is the hydtask one unless a test picks another.
struct Tables {
    TempDir dir;
    std::string prefix = dir.prefix();
    TaskState state;
    MemoryView view;
    const TaskProfile& profile = taskProfile(Program::hydtask);
};

// A table record of n lines: two lines that are skipped, then `data`, then the rest.
std::vector<std::string> record(const std::string& data, int after = 1) {
    // These two lines come first and are skipped, so the data line is the record's third line.
    std::vector<std::string> lines{"  9   300   600", "  head"};
    lines.push_back(data);
    for (int i = 0; i < after; ++i) lines.push_back("tail");
    return lines;
}

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A user record: position line, flag line, 36 step lines, comment, ret, reb.
std::vector<std::string> userRecord(int flag, double q, double ret, double reb) {
    std::vector<std::string> lines{"  1   10   20", std::to_string(flag) + " 0"};
    for (int k = 1; k <= 36; ++k) lines.push_back(std::to_string(k) + " " + std::to_string(q) + " 0.5");
    lines.push_back("* comment");
    lines.push_back("1 " + std::to_string(ret));
    lines.push_back("2 " + std::to_string(reb));
    return lines;
}

}  // namespace

// b is the record's second value and unit is the step unit code. For example, b=2 with unit 1
// gives 1000/2/3600 = 0.13889, written as 0.1389, and unit 2 gives that value divided by 24,
// written as 0.0058. The cases expect 1.0 where the quotient would exceed one (b=0.1), for b of
// zero or below, and for unit 5.
TEST(LagTable, CoefficientFromTheSecondValueAndTheStepUnit) {
    struct Case { double b; int unit; const char* written; };
    const Case cases[] = {
        {2, 1, "  0.1389"}, {0.1, 1, "  1.0000"}, {0, 1, "  1.0000"}, {-4, 1, "  1.0000"},
        {2, 2, "  0.0058"}, {0.01, 3, "  0.1157"}, {0.01, 4, "  0.0386"}, {2, 5, "  1.0000"},
    };
    // formatReal(x, 8, 4) writes x in 8 characters with 4 decimals, so the expected strings carry
    // two leading blanks.
    for (const Case& c : cases)
        EXPECT_EQ(nuva::formatReal(lagCoefficient(c.b, c.unit), 8, 4), c.written) << c.b << " unit " << c.unit;
}

TEST(LagTable, ReadsTheListingsCountOfRecordsAndNotesADifferentCount) {
    Tables t;
    // The listing count is 3 while the file's first line says 2 and holds three records. All three
    // are read and lag[4], past the count, stays 1.0. The mismatch is only a note on Label17,
    // Label18 and Edit1, with the count appended to Edit1. It adds no message and sets no error
    // flag.
    t.state.counts[nuva::TimeLag] = 3;
    t.state.steps.unitCode = 1;
    t.state.steps.lastLineCode = 1;
    t.dir.write("lagtime.in", crlf(join({{"2"}, record("5 2"), record("5 0.1"), record("5 4")})));
    readLagTable(t.state, t.profile, t.view, CommandFiles(t.prefix));
    EXPECT_NEAR(t.state.lag[1], 1000.0 / 2 / 3600, 1e-12);
    EXPECT_EQ(t.state.lag[2], 1.0);
    EXPECT_NEAR(t.state.lag[3], 1000.0 / 4 / 3600, 1e-12);
    EXPECT_EQ(t.state.lag[4], 1.0);
    EXPECT_EQ(t.view.text("Label17"), "Strange situation in File: LAGTIME.IN, number of ");
    EXPECT_EQ(t.view.text("Label18"), "time lag nodes not the same as in File: OUT.OUT");
    EXPECT_EQ(t.view.text("Edit1"), "check File: LAGTIME.IN3");
    EXPECT_TRUE(t.view.messages.empty());
    EXPECT_FALSE(t.state.errorFlag);
}

// With a last step line code other than 1 the file is not opened. The lag is still reset to 1.0,
// overwriting the earlier 0.5, and no message appears even though no file exists.
TEST(LagTable, ReadOnlyWhenTheLastStepLineCodeIsOne) {
    Tables t;
    t.state.counts[nuva::TimeLag] = 1;
    t.state.lag[1] = 0.5;  // from an earlier INPUT
    t.state.steps.lastLineCode = 2;
    readLagTable(t.state, t.profile, t.view, CommandFiles(t.prefix));  // no file, and no message
    EXPECT_EQ(t.state.lag[1], 1.0);
    EXPECT_TRUE(t.view.messages.empty());

    // With code 1 the same missing file is now an error, reported both as a message and on the
    // labels.
    t.state.steps.lastLineCode = 1;
    readLagTable(t.state, t.profile, t.view, CommandFiles(t.prefix));
    EXPECT_EQ(t.view.messages, std::vector<std::string>{"File: LAGTIME.IN not found"});
    EXPECT_EQ(t.view.text("Label17"), "Errors exist in File: LAGTIME.IN ");
    EXPECT_EQ(t.view.text("Label18"), "and all actions will be stopped");
}

TEST(LagTable, FailuresNameTheRecord) {
    Tables t;
    t.state.counts[nuva::TimeLag] = 2;
    t.state.steps.unitCode = 1;
    t.state.steps.lastLineCode = 1;
    // The second record's data line "5 two" fails. The message names table 2 and "first line"
    // because the data line is the first line the reader takes from a record, and lag[2] keeps its
    // default of 1.0.
    t.dir.write("lagtime.in", crlf(join({{"2"}, record("5 2"), record("5 two")})));
    readLagTable(t.state, t.profile, t.view, CommandFiles(t.prefix));
    EXPECT_EQ(t.view.messages, std::vector<std::string>{"File: LAGTIME.IN has incorrect format in 2 table (first line)"});
    EXPECT_EQ(t.view.text("Label17"), "Errors exist in File: LAGTIME.IN ");
    EXPECT_EQ(t.state.lag[2], 1.0);

    Tables empty;
    empty.state.counts[nuva::TimeLag] = 1;
    empty.state.steps.lastLineCode = 1;
    // The upper-case file name is found as well. A first line that is not a count is reported as
    // an empty file.
    empty.dir.write("LAGTIME.IN", crlf({"one"}));
    readLagTable(empty.state, empty.profile, empty.view, CommandFiles(empty.prefix));
    EXPECT_EQ(empty.view.messages, std::vector<std::string>{"File: LAGTIME.IN is empty"});
}

TEST(UserTable, ReturnValuesOfTheListingsCountOfUsers) {
    Tables t;
    t.state.counts[nuva::User] = 2;
    // The header says 4 and the listing count is 2, so only two users are read. Columns 37 and 38
    // receive each record's ret and reb values.
    t.dir.write("USER.IN", crlf(join({{"4"}, userRecord(1, 2.5, 0.25, 1.5), userRecord(0, 1, 0.5, 0)})));
    readUserTable(t.state, t.profile, t.view, CommandFiles(t.prefix));
    EXPECT_EQ(t.state.users[1][37], 0.25);
    EXPECT_EQ(t.state.users[1][38], 1.5);
    EXPECT_EQ(t.state.users[2][37], 0.5);
    EXPECT_EQ(t.view.text("Label17"), "Strange situation: in File: USER.IN number of ");
    EXPECT_EQ(t.view.text("Label18"), "user ndes not the same as in File: OUT.OUT");
    // The count note's Edit1 text is replaced at the end of the table.
    auto& e = t.view.events;
    // The count note is searched for in the event log because Edit1 is overwritten with "files
    // *.in was read" by the time the table is finished.
    EXPECT_NE(std::find(e.begin(), e.end(), "Edit1=check File: USER.IN 2"), e.end());
    EXPECT_EQ(t.view.text("Edit1"), "files *.in was read");
    EXPECT_EQ(t.view.text("Edit3"), "2");
    EXPECT_EQ(t.view.text("Edit12"), "");
    EXPECT_TRUE(t.view.messages.empty());
}

TEST(UserTable, MessagesNameTheLineAndTheUser) {
    struct Case { int user; int line; std::string text; std::string message; };
    // line: 2 flag line, 3..38 step lines, 39 comment (cannot fail), 40 ret, 41 reb
    const Case cases[] = {
        {1, 2, "x 0", "File: USER.IN has incorrect format in 1top table (second line) "},
        {3, 7, "5 bad", "File: USER.IN has incorrect format in 5 line table3"},
        {2, 41, "2 none", "File: USER.IN has incorrect format in 2 line in bottom table 2"},
    };
    for (const Case& c : cases) {
        Tables t;
        t.state.counts[nuva::User] = 3;
        std::vector<std::vector<std::string>> users{userRecord(0, 1, 0, 0), userRecord(0, 1, 0, 0), userRecord(0, 1, 0, 0)};
        // Users and lines are 1-based in the cases, so both indices drop by one here.
        users[static_cast<std::size_t>(c.user - 1)][static_cast<std::size_t>(c.line - 1)] = c.text;
        t.dir.write("user.in", crlf(join({{"3"}, users[0], users[1], users[2]})));
        readUserTable(t.state, t.profile, t.view, CommandFiles(t.prefix));
        EXPECT_EQ(t.view.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(t.view.text("Label17"), "Errors exist in File: USER.IN ");
        EXPECT_EQ(t.view.text("Label18"), "and all actions will be stopped");
        EXPECT_EQ(t.view.text("Edit1"), "files *.in was read");
    }
    Tables missing;
    missing.state.counts[nuva::User] = 1;
    // No file is written, so the reader reports it as not found, yet Edit3 still shows the listing
    // count.
    readUserTable(missing.state, missing.profile, missing.view, CommandFiles(missing.prefix));
    EXPECT_EQ(missing.view.messages, std::vector<std::string>{"File: USER.IN not found"});
    EXPECT_EQ(missing.view.text("Edit3"), "1");

    Tables badCount;
    badCount.state.counts[nuva::User] = 1;
    // A first line that is not a number fails the record count itself, before any user is read.
    badCount.dir.write("user.in", crlf({"one"}));
    readUserTable(badCount.state, badCount.profile, badCount.view, CommandFiles(badCount.prefix));
    EXPECT_EQ(badCount.view.messages, std::vector<std::string>{"File: USER.IN has error in first line"});
    EXPECT_EQ(badCount.view.text("Label17"), "Errors exist in File: USER.IN ");
}

// The check of user.in keeps the numbers of table reqr where it could read
// them on its way; what the table then takes must be what its own pass
// reads, also where the file's lines part the two readings.
TEST(UserTable, TheTableTakesWhatItsOwnPassWouldRead) {
    // Some texts hold "\r\n", which splits one entry into two lines and shifts every later line of
    // the file. Others hold blanks, tabs or signs. Each case is run under three program profiles.
    struct Case { const char* name; int user; int line; std::string text; };
    // line: 1 position, 2 flag, 3..38 step lines, 39 comment, 40 ret, 41 reb
    const Case cases[] = {
        {"plain", 1, 1, "  1   10   20"},
        {"no third value", 2, 5, "3 4.5"},
        {"a bad third value", 1, 9, "7 4.5 x"},
        {"the values over two lines", 2, 12, "10"},
        {"ret over two lines", 1, 40, "1"},
        {"a blank reb line", 2, 41, ""},
        {"reb over two lines", 1, 41, "2\r\n1.5"},
        {"the third value alone on the next line", 1, 8, "6 4.5\r\n1"},
        {"a bad step value", 2, 4, "2 bad 0.5"},
        {"tabs and a signed third value", 1, 6, "\t4\t+2.25\t-1e1\t"},
    };
    for (Program program : {Program::hydtask, Program::saltask, Program::powtask}) {
        for (const Case& c : cases) {
            Tables t;
            t.state.counts[nuva::User] = 2;
            std::vector<std::vector<std::string>> users{userRecord(1, 2.5, 0.25, 1.5), userRecord(2, 1.25, 0, 0)};
            users[static_cast<std::size_t>(c.user - 1)][static_cast<std::size_t>(c.line - 1)] = c.text;
            // The trailing "end" line means the second record is never the last line of the file.
            t.dir.write("user.in", crlf(join({{"2"}, users[0], users[1], {"end"}})));
            const TaskProfile& profile = taskProfile(program);
            const TablePass& pass = profile.model.userPass;
            // The reference reading is the user pass read alone from a fresh CommandFiles over the
            // same directory.
            const TableReading own = readTableFields(pass, 2, CommandFiles(t.prefix));

            CommandFiles files(t.prefix);
            TableReadings readings;
            // Passing readings lets the user check store what it read. readings.read then returns
            // that stored reading instead of reading the file again.
            readUserTable(t.state, profile, t.view, files, &readings);
            const TableReading& taken = readings.read(pass, 2, files);
            EXPECT_EQ(taken.flags, own.flags) << c.name;
            EXPECT_EQ(taken.fields, own.fields) << c.name;
            EXPECT_EQ(taken.failure, own.failure) << c.name;

            // The check itself reads as it does without keeping anything.
            Tables alone;
            alone.state.counts[nuva::User] = 2;
            // This run reads the same files through t.prefix but keeps nothing. Its messages,
            // error flag and ret/reb columns must match the run that kept its readings.
            readUserTable(alone.state, profile, alone.view, CommandFiles(t.prefix));
            EXPECT_EQ(t.view.messages, alone.view.messages) << c.name;
            EXPECT_EQ(t.state.errorFlag, alone.state.errorFlag) << c.name;
            for (std::size_t u : {1, 2})
                for (std::size_t column : {37, 38}) EXPECT_EQ(t.state.users[u][column], alone.state.users[u][column]) << c.name;
        }
    }
    // The file a first line of nothing but blanks: the check reads its count
    // from the next line, the table skips the line.
    Tables blankFirst;
    blankFirst.state.counts[nuva::User] = 1;
    // The file's first line is only blanks, and the count 1 follows on the second line.
    blankFirst.dir.write("user.in", crlf(join({{"   ", "1"}, userRecord(1, 2.5, 0.25, 1.5)})));
    const TablePass& pass = blankFirst.profile.model.userPass;
    const TableReading own = readTableFields(pass, 1, CommandFiles(blankFirst.prefix));
    CommandFiles files(blankFirst.prefix);
    TableReadings readings;
    readUserTable(blankFirst.state, blankFirst.profile, blankFirst.view, files, &readings);
    const TableReading& taken = readings.read(pass, 1, files);
    // Only fields and failure are compared here. Flags are not compared in this case.
    EXPECT_EQ(taken.fields, own.fields);
    EXPECT_EQ(taken.failure, own.failure);
}

TEST(LakeTable, SevenRowsPerLakeAndOneMessageForEveryFailure) {
    Tables t;
    t.state.counts[nuva::Lake] = 1;
    // The layout is a title line, a "1 V1" line, a head line, then seven lines of two values. The
    // first values go to lakeA and the second to lakeB, indexed [lake][row 1..7].
    t.dir.write("lakes.in", crlf({"lakes", "1 V1", "head", "10.5 0.3", "20 2", "1.5 0.02", "300 0.9", "0.1 0.2",
                                  "0.3 0.4", "0.5 0.6"}));
    readLakeTable(t.state, t.profile, t.view, CommandFiles(t.prefix));
    EXPECT_EQ(t.state.lakeA[1][1], 10.5);
    EXPECT_EQ(t.state.lakeB[1][1], 0.3);
    EXPECT_EQ(t.state.lakeA[1][4], 300);
    EXPECT_EQ(t.state.lakeB[1][7], 0.6);
    EXPECT_TRUE(t.view.messages.empty());
    EXPECT_EQ(t.view.text("Edit4"), "1");

    // The empty string stands for no file at all, because the guard below skips the write. Both a
    // missing file and a bad value in the first row give the same single message, and Edit4 still
    // shows the count.
    for (const char* bytes : {"", "lakes\r\n1 V1\r\nhead\r\n10.5 x\r\n"}) {
        Tables bad;
        bad.state.counts[nuva::Lake] = 2;
        if (*bytes) bad.dir.write("lakes.in", bytes);
        readLakeTable(bad.state, bad.profile, bad.view, CommandFiles(bad.prefix));
        EXPECT_EQ(bad.view.messages, std::vector<std::string>{"File \"lakes.in\" is empty in first line"});
        EXPECT_EQ(bad.view.text("Label17"), "Errors exist in file \"lakes.in \" ");
        EXPECT_EQ(bad.view.text("Label18"), "and all actions will be stopped");
        EXPECT_EQ(bad.view.text("Edit4"), "2");
    }
}

TEST(LossTable, CoefficientIsTheProductOfBothValuesInThousandths) {
    Tables t;
    t.state.counts[nuva::Losses] = 2;
    t.state.loss[2] = 7;  // from an earlier INPUT
    // The loss is the product of the two values divided by 1000: 50*0.2/1000 = 0.01 and 10*3/1000
    // = 0.03. The 7 left from an earlier INPUT is replaced.
    t.dir.write("losses.in", crlf(join({{"losses"}, record("50 0.2"), record("10 3")})));
    readLossTable(t.state, t.profile, t.view, CommandFiles(t.prefix));
    EXPECT_EQ(nuva::formatReal(t.state.loss[1], 8, 4), "  0.0100");
    EXPECT_NEAR(t.state.loss[2], 0.03, 1e-15);
    EXPECT_TRUE(t.view.messages.empty());

    Tables missing;
    missing.state.counts[nuva::Losses] = 1;
    missing.state.loss[1] = 7;
    // With no file, loss[1] is reset to 0 and the failure appears only as a message, leaving
    // Label17 empty.
    readLossTable(missing.state, missing.profile, missing.view, CommandFiles(missing.prefix));
    EXPECT_EQ(missing.state.loss[1], 0.0);
    EXPECT_EQ(missing.view.messages, std::vector<std::string>{"File \"losses.in\" is empty in first line"});
    EXPECT_EQ(missing.view.text("Label17"), "");
}

TEST(GateTable, EntriesInOrderAndZerosForMissingOnes) {
    Tables t;
    t.state.counts[nuva::Gates] = 3;
    // Each entry is a number line, a head line, then "friction manage". Gate 3 has no entry, so
    // both of its values are zero.
    t.dir.write("gates.in", crlf({"gates", "1", "head", "0.35 1", "2", "head", "1.5 0.2"}));
    readGateTable(t.state, t.profile, t.view, CommandFiles(t.prefix));
    EXPECT_EQ(t.state.friction[1], 0.35);
    EXPECT_EQ(t.state.manage[1], 1.0);
    EXPECT_EQ(t.state.manage[2], 0.2);
    EXPECT_EQ(t.state.friction[3], 0.0);
    EXPECT_TRUE(t.view.messages.empty());

    Tables bad;
    bad.state.counts[nuva::Gates] = 1;
    // The first call runs before any file exists and the second runs after a bad file is written.
    // Messages gather on the same view in call order.
    readGateTable(bad.state, bad.profile, bad.view, CommandFiles(bad.prefix));
    bad.dir.write("gates.in", crlf({"gates", "1", "head", "0.35 yes"}));
    readGateTable(bad.state, bad.profile, bad.view, CommandFiles(bad.prefix));
    EXPECT_EQ(bad.view.messages, (std::vector<std::string>{"File: GATES.IN not found", "File: GATES.IN with errors"}));
    EXPECT_EQ(bad.view.text("Label17"), "");
}

TEST(TablePass, RecordsOfTheListingsCountScaledByTheirFlag) {
    Tables t;
    StepData steps;
    steps.time.fill(1.0);
    // Step 1 lasts 2 and every other step lasts 1, so a scaled value doubles only in step 1.
    steps.time[1] = 2.0;
    auto supply = [](int flag, const char* q) {
        std::vector<std::string> lines{"position", std::to_string(flag) + " 0"};
        for (int k = 1; k <= 36; ++k) lines.push_back(std::string(q) + " 0.3");
        return lines;
    };
    t.dir.write("supplies.in", crlf(join({{"supplies"}, supply(1, "4"), supply(2, "5")})));
    const TablePass& pass = t.profile.model.supplyPass;
    // The count 3 exceeds the two records in the file. rows still holds three rows, indexed
    // [record][step], and the third is all zeros.
    TableRows rows = readTablePass(pass, 3, steps, CommandFiles(t.prefix));
    ASSERT_EQ(rows.rows.size(), 3u);
    EXPECT_EQ(rows.failure, "");
    EXPECT_EQ(rows.rows[0][1], 8.0);  // flag 1 scales
    EXPECT_EQ(rows.rows[0][2], 4.0);
    EXPECT_EQ(rows.rows[1][1], 5.0);  // flag 2 does not
    EXPECT_EQ(rows.rows[2][1], 0.0);  // past the end of the table

    // The user table scales with any flag above zero.
    std::vector<std::string> user{"users", "position", "2 0"};
    for (int k = 1; k <= 36; ++k) user.push_back(std::to_string(k) + " 3 0.1");
    t.dir.write("user.in", crlf(join({user, {"comment", "1 0", "2 0"}})));
    // The user record uses flag 2, which scales here: 3 times the step 1 time of 2 gives 6.
    EXPECT_EQ(readTablePass(t.profile.model.userPass, 1, steps, CommandFiles(t.prefix)).rows[0][1], 6.0);

    // A bad number ends the pass after the records before it.
    t.dir.write("supplies.in", crlf(join({{"supplies"}, supply(0, "4"), supply(0, "4,5")})));
    rows = readTablePass(pass, 2, steps, CommandFiles(t.prefix));
    EXPECT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.failure, "File: SUPPLIES.IN has incorrect format in line 42");
}

TEST(TablePass, ALaterPassReadingTheSameWayGetsWhatItsOwnReadingGives) {
    Tables t;
    StepData steps;
    steps.time.fill(3.0);
    auto supply = [](int flag, const char* bad) {
        std::vector<std::string> lines{"position", std::to_string(flag) + " 0"};
        for (int k = 1; k <= 36; ++k) lines.push_back(std::to_string(k) + ".5 " + (k == 20 ? bad : "0.25"));
        return lines;
    };
    // The four passes read the same lines in different ways: the plain supply values, the second
    // field unscaled, and another step field layout. values appears twice, so a pass is also
    // checked against a reading taken earlier for it.
    const TablePass values = t.profile.model.supplyPass;
    TablePass salinities = values;  // the second field, never scaled
    salinities.valueField = 1;
    salinities.scaling = Scaling::Never;
    TablePass other = values;  // another way of reading the same lines
    other.stepFields = "r";
    // Whole, failing in a record's step lines, failing in its flag line.
    for (const auto& table : {join({{"supplies"}, supply(1, "0.5"), supply(2, "0.75")}),
                              join({{"supplies"}, supply(1, "0.5"), supply(2, "x")}),
                              join({{"supplies"}, supply(1, "0.5"), {"position", "one 0"}})}) {
        t.dir.write("supplies.in", crlf(table));
        // A fresh TableReadings and CommandFiles serve each table, so readings never carry over
        // between the three files.
        const CommandFiles files(t.prefix);
        TableReadings readings;
        for (const TablePass* pass : std::vector<const TablePass*>{&values, &salinities, &other, &values}) {
            const TableRows shared = tableRows(readings.read(*pass, 3, files), *pass, steps);
            const TableRows own = readTablePass(*pass, 3, steps, CommandFiles(t.prefix));
            EXPECT_EQ(shared.rows, own.rows);
            EXPECT_EQ(shared.failure, own.failure);
        }
    }
}

TEST(PriorityFile, ACharacterAndFiveNumbersOnLineTwo) {
    Tables t;
    EXPECT_FALSE(priorityFileReadable(CommandFiles(t.prefix)));
    // The file is readable when line two holds a character followed by five numbers. A word among
    // the five makes it unreadable, as does a missing file.
    t.dir.write("DIGITS.in", crlf({"* p", "*  5 4 3 2 1", "p1=5;"}));
    EXPECT_TRUE(priorityFileReadable(CommandFiles(t.prefix)));
    t.dir.write("DIGITS.in", crlf({"* p", "*  5 4 three 2 1"}));
    EXPECT_FALSE(priorityFileReadable(CommandFiles(t.prefix)));
}

TEST(TablePass, ADamagedCountReadsNoMoreRecordsThanTheListingCanHold) {
    Tables t;
    t.dir.write("mouth.in", crlf({"mouths"}));
    StepData steps;
    // The damaged count 2000000000 yields 500 rows from the mouth pass, even though the file holds
    // no record.
    EXPECT_EQ(readTablePass(t.profile.model.mouthPass, 2000000000, steps, CommandFiles(t.prefix)).rows.size(), 500u);
    t.state.counts[nuva::User] = 2000000000;
    t.dir.write("user.in", crlf({"1"}));
    // The same damaged count read for users is shown unchanged in Edit3.
    readUserTable(t.state, t.profile, t.view, CommandFiles(t.prefix));
    EXPECT_EQ(t.view.text("Edit3"), "2000000000");
}

TEST(CommandFiles, AFileIsReadOnceACommandWhateverItsSpelling) {
    Tables t;
    t.dir.write("user.in", "first\r\n");
    const CommandFiles files(t.prefix);
    // bytes returns a pointer to the file's contents, or nullptr when no such file exists.
    ASSERT_NE(files.bytes("user.IN"), nullptr);
    EXPECT_EQ(*files.bytes("user.IN"), "first\r\n");
    t.dir.write("user.in", "second\r\n");
    // The file was rewritten, yet this CommandFiles still returns its first read under any
    // spelling of the name, and its reader sees that same first text.
    EXPECT_EQ(*files.bytes("USER.in"), "first\r\n");  // the same command keeps its first read
    ASSERT_TRUE(files.reader("user.in").has_value());
    EXPECT_EQ(files.reader("user.in")->readText(10), "first");
    // A new CommandFiles reads the file afresh and sees the rewritten contents.
    EXPECT_EQ(*CommandFiles(t.prefix).bytes("user.in"), "second\r\n");  // the next command reads anew
    EXPECT_EQ(files.bytes("mouth.in"), nullptr);
    EXPECT_FALSE(files.reader("mouth.in").has_value());
}

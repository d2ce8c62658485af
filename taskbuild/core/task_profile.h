#pragma once
// What sets one task builder's INPUT apart from another's once the main files
// are read: the wording of its table messages, the table columns it takes,
// and its model file as a list of blocks. The water task's profile is the
// reference; the salinity and water-energy builders change a few entries and
// add a few blocks of their own.

#include "task_data.h"

#include <string>
#include <vector>

namespace nuva::taskbuild {

struct ModelContext;

// How a block ends: go on, stop the command (its own "model creation
// impossible " stops), or fail with an error box.
enum class BlockEnd { Next, Stop, Fail };
using ModelBlock = BlockEnd (*)(ModelContext&);

// When a table record's values are multiplied by the step coefficients.
enum class Scaling { Never, FlagIsOne, FlagAboveZero };

// One pass over supplies.in, user.in or mouth.in for a GAMS table: a header
// line, then per record: lines skipped, perhaps the scaling-flag line, 36
// step lines, lines skipped after them.
struct TablePass {
    std::string fileName;     // as the program spells it
    std::string messageName;  // as the error box names it
    int skipBefore = 1;       // lines skipped before the flag line (or the step lines)
    bool flagLine = true;     // the scaling flag and a second integer
    std::string stepFields;   // per step line: 'i' an integer, 'r' a real
    int valueField = 0;       // which of them is the value
    Scaling scaling = Scaling::Never;
    int skipAfter = 0;        // lines skipped after the step lines
};

struct TaskProfile {
    Program program = Program::hydtask;

    // Time-lag table.
    std::string lagNotFound, lagEmpty, lagCountNote1, lagCountNote2, lagCheck;
    std::string lagFirstTopLine, lagSecondTopLine, lagFormat;
    std::string lagErrorNote;
    // User table, first pass.
    std::string userNotFound, userFirstLine, userCountNote1, userCountNote2, userCheck;
    std::string userFormat, userComments, userErrorNote, userRead;
    // Lake and loss tables.
    std::string lakeFailure, lakeErrorNote;
    std::string lossFailure, lossDataFailure;
    // Second line of every table error note.
    std::string errorNote2;

    // The model file.
    std::string modelFile, equationFile;
    std::string creationStart, creationFinished;
    bool stopMessage = true;           // "model creation impossible " box at a stop
    std::size_t backNameLength = 7;    // characters of a name in a back connection
    bool conecBackLines = true;        // conec_du/conec_ud carry the back connections
    bool sSetOnUnitCode = false;       // set s follows the StepUnitCode, not the StepLineCode
    bool udp1Always = false;           // conec_udp1 assigned also without lakes
    std::string udp1WithoutLakes;      // the line written instead without lakes (none when empty)
    std::string udpDeclaration;        // the conec_UDP declaration line
    bool tableStageTexts = true;       // supl and reqr show their stage after each group
    TablePass supplyPass, userPass, mouthPass;
    std::vector<ModelBlock> blocks;    // in the order of the file
};

// The profile of a program's INPUT.
const TaskProfile& taskProfile(Program program);

}  // namespace nuva::taskbuild

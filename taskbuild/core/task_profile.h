#pragma once
// Everything that sets one task builder apart from another, in named parts:
// the texts of the main files, the window, the start of INPUT, the model
// file (table messages, table columns, blocks) and the equation file. The
// water task's profile is the reference; the salinity and water-energy
// builders change a few entries and add a few blocks of their own.

#include "task_data.h"

#include "folders/core/startup.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nuva::taskbuild {

struct ModelContext;
struct EquationRow;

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

// The texts the builders show for the main files; they differ in wording
// only. A message "with a number" is start + number + end, cut to 100
// characters.
struct MainFileTexts {
    const char* stepsNotFound = "";
    const char* stepsFirstLine = "";
    const char* stepsLineStart = "";
    const char* stepsLineEnd = "";
    const char* networkNotFound = "";
    const char* networkEmpty = "";
    const char* networkLineStart = "";
    const char* networkLineEnd = "";
    const char* networkRead = "";  // Edit1
    const char* listingNotFound = "";
    const char* listingFirstLine = "";
    const char* listingTopTable = "";
    const char* listingLineStart = "";
    const char* listingLineEnd = "";
    const char* listingRead = "";  // Edit1
    const char* noteLine1 = "";    // Label17
    const char* noteLine2 = "";    // Label18
    const char* notEnough = "";    // count-board status
    const char* nameLetters = "";  // capital letters kept in internal names (with the digits)
    int simpleNetBound = 0;        // Edit13: enough above it, NET TOO SIMPLE below it
};

// The main window (TForm1) and its help window (TForm2).
struct WindowDesign {
    const char* caption = "";
    int width = 603, height = 505;
    std::array<const char*, 9> boardLabels{};  // time lag, user, lake, mouth, loss, simple, control, supply, total
    const char* repeatLabel = "";
    int upDownMin = 1, upDownMax = 10;
    bool repeatReadOnly = false;
    const char* locationNotFound = "";
    const char* locationIncorrect = "";
    folders::Program startupRow = folders::Program::hydtask;
    const char* additionalText = "additional equation";  // the additional-equation tick box
    const char* additionalName = "CheckBox1";
    bool linkBox = false;          // " Connect water and energy" (CheckBox1) on the count board
    bool readsOwnerCount = false;  // how_many.own at start
    bool helpAtStart = true;       // the help window is made (hidden) at start
    bool equationsFirst = false;   // ALL MODEL runs EQUATIONS before INPUT
    const char* helpCaption = "";
    const char* helpFilesNote = "";  // added to the help window's list of files
    const char* credits = "";        // ABOUT
};

// The start of INPUT.
struct StepPreset {
    int count = 0;
    int unitCode = 0;
};
struct InputStart {
    // The steps INPUT goes on with when steps.in cannot be read.
    std::optional<StepPreset> presetSteps;
    // A listing without lakes: this plain box, then the program ends (none:
    // the command goes on).
    const char* noLakesMessage = nullptr;
};

// The equation file.
struct EquationSettings {
    std::size_t solveCountWidth = 20;  // characters of Edit26 read as the repeat-solver count
    // The rows of the file.
    const std::vector<EquationRow>& (*rows)() = nullptr;
    // The counts line of out.out: its messages, and Edit1 once it is read.
    const char* listingNotFound = "File \"OUT.OUT\" not found";
    const char* listingFirstLine = "File \"OUT.OUT\" has incorrect format in first line";
    const char* listingRead = "out.out  was read";
    // The count edits in the order the board shows them, and after how many
    // of them a failed counts line notes "error in 1 line " and repeats its
    // message (after the whole board when there are not that many).
    std::vector<NodeType> countOrder{Simple, Supply, Lake, User, Mouth, Control, Losses, TimeLag};
    std::size_t noteAfterCounts = SIZE_MAX;
    // Edit10: C1..C9 of this read, not the node total of the last INPUT.
    bool totalOfThisRead = false;
    int pairNameLength = 20;  // characters of a lake name in the pairs of frwrd_back
    // The node lines are read too: the owners of the lakes and users, and the
    // node total of the count board.
    bool nodeOwners = false;
};

// The model file: table messages, table columns and blocks.
struct ModelSettings {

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
    std::string arcsNotEnough;         // Edit24 when set duga is empty
    std::vector<ModelBlock> blocks;    // in the order of the file
};

struct TaskProfile {
    MainFileTexts texts;
    WindowDesign window;
    InputStart input;
    ModelSettings model;
    EquationSettings equations;
};

// The profile of a program.
const TaskProfile& taskProfile(Program program);

}  // namespace nuva::taskbuild

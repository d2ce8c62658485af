#pragma once
// First stage of INPUT: the time-step file, the network file and the node
// listing, and the count board.

#include "command_files.h"
#include "listing_file.h"
#include "task_data.h"
#include "task_profile.h"
#include "task_view.h"

#include <string>
#include <string_view>
#include <vector>

namespace nuva::taskbuild {

// The profile's texts of the main files.
const MainFileTexts& mainFileTexts(Program program);

// Count-board status texts shared by the three builders.
inline constexpr std::string_view kEnough = "    enough     ";
inline constexpr std::string_view kNetTooSimple = " NET TOO SIMPLE";
inline constexpr std::string_view kStepsEnough = "   enough ";
inline constexpr std::string_view kStepsNotEnough = "not enough";

// A control of the count board that shows something of one node type.
struct BoardEdit {
    std::string_view edit;
    NodeType type;
};
// Each node type's count (the gates have none).
inline constexpr BoardEdit kCountEdits[] = {{"Edit7", Simple}, {"Edit9", Supply}, {"Edit4", Lake},
                                            {"Edit3", User},   {"Edit5", Mouth},  {"Edit8", Control},
                                            {"Edit6", Losses}, {"Edit2", TimeLag}};
// "enough" or "not enough" by a node type's count.
inline constexpr BoardEdit kStatusEdits[] = {
    {"Edit15", User}, {"Edit16", Mouth}, {"Edit17", Simple}, {"Edit25", Control}, {"Edit14", Supply}};

// Step length in days (hours for unit code 4) to the step coefficient in
// 10^6 s; other unit codes leave the value as read.
double stepCoefficient(double length, int unitCode);

// The start of INPUT: busy picture, " ready ", the step arrays reset.
void startInput(TaskState& state, Program program, TaskView& view);
// Reads steps.in, klav.out and out.out and fills the count board. Nothing
// here stops the command but a listing without lakes where the profile
// refuses one (false: the command ends there, the program with it); the
// error note tells the user what failed, and the error flag is clear again
// afterwards.
bool readMainFiles(TaskState& state, Program program, TaskView& view, const CommandFiles& files);

// The three files one by one into the state: each shows its failure's
// message and sets state.errorFlag.
void readStepFile(TaskState& state, Program program, TaskView& view, const CommandFiles& files);
void readConnections(TaskState& state, Program program, TaskView& view, const CommandFiles& files);
// False when the listing has no lakes and the profile ends the program then.
bool readListingFile(TaskState& state, Program program, TaskView& view, const CommandFiles& files);
// The count board, and the error note when a reader failed.
void showCountBoard(const TaskState& state, Program program, TaskView& view);

}  // namespace nuva::taskbuild

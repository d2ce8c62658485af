/*
 * Builds the three task profiles: the water profile, and the salinity and energy profiles, which
 * start as copies of it. Each profile gathers the texts, window, equation and model settings that
 * one builder program reads. The two derived profiles replace the texts, window and equations
 * structs whole, then overwrite single model fields and the block list. Any model field they leave
 * alone keeps the water value. taskProfile builds all three once and hands out a reference chosen
 * by Program.
 */
#include "task_profile.h"

#include "energy_equations.h"
#include "energy_model.h"
#include "equation_file.h"
#include "model_file.h"
#include "salinity_blocks.h"
#include "salinity_equations.h"

#include "common/core/pascal_text.h"

namespace nuva::taskbuild {

namespace {

// This is the base of both other profiles. Each field set here and not overwritten there carries
// over. For example, the salinity profile keeps conecBackLines true and udp1Always false, and the
// energy profile keeps tableStageTexts true, backNameLength 7, the water supplyPass and the water
// lakeFailure and lossFailure texts.
TaskProfile waterProfile() {
    TaskProfile p;
    // Designated initializers must name the fields in their declaration order, or the code does
    // not compile. Every field not named takes its default member value, not any earlier value.
    p.texts = {
        .stepsNotFound = "File: STEPS.IN not found",
        .stepsFirstLine = "File: STEPS.IN has incorrect format in first line",
        .stepsLineStart = "File: STEPS.IN has incorrect format in line ",
        .stepsLineEnd = " and below ",
        .networkNotFound = "File: KLAV.OUT not found",
        .networkEmpty = "File: KLAV.OUT is empty",
        .networkLineStart = "File: KLAV.OUT has incorrect format in line ",
        .networkLineEnd = " and below ",
        .networkRead = "File: KLAV.OUT was read",
        .listingNotFound = "File: OUT.OUT not found",
        .listingFirstLine = "File: OUT.OUT has incorrect format in first line",
        .listingTopTable = "File: OUT.OUT has incorrect format in top table",
        .listingLineStart = "File: OUT.OUT has incorrect format in ",
        .listingLineEnd = " table line and below ",
        .listingRead = "Main files were read",
        .noteLine1 = "In files: STEPS.IN, KLAV.OUT, OUT.OUT exist errors",
        .noteLine2 = "and all actions will be stoped",
        .notEnough = "  not enough     ",
        .nameLetters = "CGIKPRTUV",
        .simpleNetBound = 5,
    };
    // The water window names neither helpAtStart nor equationsFirst, so both keep their defaults;
    // the salinity profile sets them explicitly.
    p.window = {
        .caption = "NUVA Program - WATER TASK CREATION MODULE",
        .width = 603,
        .height = 505,
        .boardLabels = {"Time Lag Nodes", "User Nodes", "Lake Nodes", "Mouth Nodes", "Loss Nodes", "Simple Nodes",
                        "Control Nodes", "Supply Nodes", "TOTAL  NODES"},
        .repeatLabel = "repeat solver",
        .upDownMin = 1,
        .upDownMax = 10,
        .repeatReadOnly = false,
        .locationNotFound = "File: \"location.in\" not found",
        .locationIncorrect = "File: \"location.in\" has incorrect format",
        .startupRow = folders::Program::hydtask,
        .helpCaption = "Help for Water Model Build Module",
        .credits = "NUVA Program - water task creation module\nWater allocation in a shared river basin",
    };
    // rows holds the function itself, not its result, so the equation rows are produced only when
    // a later stage calls it.
    p.equations = {.solveCountWidth = 20, .rows = waterEquationRows};
    // This is a copy of the texts value as set just above. The salinity and energy profiles copy
    // it again after replacing texts; without that they would keep this water spelling.
    p.model.arcsNotEnough = p.texts.notEnough;

    p.model.lagNotFound = "File: LAGTIME.IN not found";
    p.model.lagEmpty = "File: LAGTIME.IN is empty";
    p.model.lagCountNote1 = "Strange situation in File: LAGTIME.IN, number of ";
    p.model.lagCountNote2 = "time lag nodes not the same as in File: OUT.OUT";
    p.model.lagCheck = "check File: LAGTIME.IN";
    p.model.lagFirstTopLine = "in first top table line ";
    p.model.lagSecondTopLine = "in second top table line ";
    p.model.lagFormat = "File: LAGTIME.IN has incorrect format in ";
    p.model.lagErrorNote = "Errors exist in File: LAGTIME.IN ";

    p.model.userNotFound = "File: USER.IN not found";
    p.model.userFirstLine = "File: USER.IN has error in first line";
    p.model.userCountNote1 = "Strange situation: in File: USER.IN number of ";
    p.model.userCountNote2 = "user ndes not the same as in File: OUT.OUT";
    p.model.userCheck = "check File: USER.IN ";
    p.model.userFormat = "File: USER.IN has incorrect format in ";
    p.model.userComments = "File: USER.IN has incorrect comments in bottom of table ";
    p.model.userErrorNote = "Errors exist in File: USER.IN ";
    p.model.userRead = "files *.in was read";

    p.model.lakeFailure = "File \"lakes.in\" is empty in first line";
    p.model.lakeErrorNote = "Errors exist in file \"lakes.in \" ";
    p.model.lossFailure = "File \"losses.in\" is empty in first line";
    // The copy takes the value lossFailure has at this point, so a later change to lossFailure
    // does not reach it. The salinity profile sets both fields again, and the energy profile
    // replaces only this one.
    p.model.lossDataFailure = p.model.lossFailure;
    p.model.errorNote2 = "and all actions will be stopped";

    p.model.modelFile = "riv_new.gms";
    p.model.equationFile = "equation";
    p.model.creationStart = "creation start";
    p.model.creationFinished = "creation finished ";
    p.model.stopMessage = true;
    p.model.backNameLength = 7;
    p.model.conecBackLines = true;
    p.model.sSetOnUnitCode = false;
    p.model.udp1Always = false;
    p.model.udpDeclaration = "Set  conec_UDP(N1,DUGA)  ;";
    // The literal is 26 characters, so resize pads it with 45 blanks to 71. The energy profile
    // keeps this padded text, while the salinity profile replaces it with a 30-character literal.
    p.model.udpDeclaration.resize(71, ' ');
    p.model.tableStageTexts = true;

    // TablePass is filled by position, so its values follow the struct's field order. The sixth
    // value is valueField, which salinityColumn also sets: 0 takes the first number of each step
    // line and 1 the second. For example, userPass reads the requirement after the step number.
    p.model.supplyPass = {"supplies.in", "SUPPLIES.IN", 1, true, "rr", 0, Scaling::FlagIsOne, 0};
    p.model.userPass = {"user.in", "USER.IN", 1, true, "irr", 1, Scaling::FlagAboveZero, 3};
    p.model.mouthPass = {"mouth.in", "MOUTH.IN", 2, false, "r", 0, Scaling::Never, 0};

    // The model file's blocks in list order. The other profiles give whole lists of their own
    // rather than editing this one, so a block added here reaches only the water file.
    p.model.blocks = {
        nodeSetNt, nodeSetN1, supplySet, userSet, gateSet, mouthSet, simpleControlSet, controlSupplySet,
        lagSet, lossSet, lakeSet, startVolumes, arcSet, gateArcs, arcCountBoard, arcsEntering, arcsLeaving,
        powerArcs, priorities, stepNodeSet, stepSetMt, stepSetM, lagCoefficients, lossTable, lossCoefficients,
        lakeParameters, curveCoefficients, levelEfficiency, evaporation, stepLengths, userReturnCoefficients,
        userReturnConstants, scalarCek, supplyTable, userTable, mouthTable, priorityCheck, mouthSigns,
        equationInclude,
    };
    return p;
}

// The salinity builder: the water task's reading and blocks with its own
// wording, a few blocks changed, moved or added, and an equation file of its
// own.
TaskProfile salinityProfile() {
    // Starts from a full copy of the water profile, so every model field not set below keeps its
    // water value.
    TaskProfile p = waterProfile();
    // The whole texts struct is replaced, so none of the water texts survive here. simpleNetBound
    // and nameLetters also change: the letter list has no G, and the bound drops from 5 to 2.
    p.texts = {
        .stepsNotFound = "File \"STEPs.IN\"  not found",
        .stepsFirstLine = "File \"STEPs.IN\"  has incorrect format in first line",
        .stepsLineStart = "File \"STEPs.IN\"  has incorrect format in ",
        .stepsLineEnd = " line and below ",
        .networkNotFound = "File \"klav.out\"  not found",
        .networkEmpty = "File \"KLAV.OUT\"  is EMPTY",
        .networkLineStart = "File \"KLAV.OUT\"  has incorrect format in ",
        .networkLineEnd = " line and below ",
        .networkRead = "klav.out read",
        .listingNotFound = "File \"OUT.OUT\"  not found",
        .listingFirstLine = "File \"OUT.OUT\" has incorrect format in first line",
        .listingTopTable = "File \"OUT.OUT\" has incorrect format in top table",
        .listingLineStart = "File \"OUT.OUT\"  has incorrect format in ",
        .listingLineEnd = " table line and below ",
        .listingRead = "main files read",
        .noteLine1 = "In files \"steps.in \",\"klav.out\",\"out.out\" exist errors",
        .noteLine2 = "and  all actions  will be stop",
        .notEnough = "  not  enough     ",
        .nameLetters = "CIKPRTUV",
        .simpleNetBound = 2,
    };
    // Replaced whole like texts. upDownMin 0 and upDownMax 100 widen the range from the water
    // window's 1 to 10.
    p.window = {
        .caption = "MODUL FOR BUILDING SALINITY TASK ",
        .width = 998,
        .height = 743,
        .boardLabels = {"Time lag nodes", "User nodes", "Lake nodes", "Mouth nodes", "Loss nodes", "Simple nodes",
                        "Control nodes", "Supply nodes", "Total Nodes"},
        .repeatLabel = "solver repeating",
        .upDownMin = 0,
        .upDownMax = 100,
        .repeatReadOnly = true,
        .locationNotFound = "File \"location.in\" not found",
        .locationIncorrect = "File \"location.in\" has incorrect format",
        .startupRow = folders::Program::saltask,
        .helpAtStart = false,
        .equationsFirst = true,
        .helpCaption = "HELP FOR SALINITY MODULE",
        .credits = "NUVA Program - salinity task creation module\n"
                   "Water and salinity allocation in a shared river basin",
    };
    // Without steps.in the salinity task goes on with 36 one-day steps.
    p.input.presetSteps = StepPreset{.count = kMaxSteps, .unitCode = 1};
    // Replaced whole as well, so solveCountWidth must be named again even though it equals the
    // water value of 20.
    p.equations = {
        .solveCountWidth = 20,
        .rows = salinityEquationRows,
        .listingNotFound = "File \"OUT.OUT\"  not found",
        .listingRead = "out.out read",
        .countOrder = {TimeLag, Losses, Lake, User, Mouth, Simple, Control, Supply},
        .noteAfterCounts = 3,
        .totalOfThisRead = true,
    };

    // A reference into p, so each assignment below changes the profile that is returned, not a
    // copy.
    ModelSettings& m = p.model;
    // Copied again because texts was replaced above; this picks up the salinity spelling "  not
    // enough     ".
    m.arcsNotEnough = p.texts.notEnough;
    m.lagNotFound = "File \"lagtime.in\"  not found";
    m.lagEmpty = "File \"lagtime.in\"  is empty";
    m.lagCountNote1 = "Strange situation: in \"lagtime.in\" quantity ";
    m.lagCountNote2 = "knots-time_lag not equal same in \"out.out\"";
    m.lagCheck = "check \"lagtime.in\"";
    m.lagFormat = "File \"lagtime.in\"  has incorrect format in ";
    m.lagErrorNote = "In files \"lagtime.in \" exist errors";

    m.userNotFound = "File \"user.in\"  not found";
    m.userFirstLine = "File \"user.in\"  has error in top line";
    m.userCountNote1 = "Strange situation: in \"user.in\" quantity ";
    m.userCountNote2 = "knots-user not equal same in \"out.out\"";
    m.userCheck = "check  \"user.in\"";
    m.userFormat = "File \"user.in\"  has incorrect format in ";
    m.userComments = "File \"user.in\"  has incorrect format comments in bottom of table ";
    m.userErrorNote = "In files \"user.in \" exist errors";
    m.userRead = "Files: *.in read";

    m.lakeFailure = "File \"lakes.in\"  is empty in first line";
    m.lakeErrorNote = "In files \"lakes.in \" exist errors";
    m.lossFailure = "File \"losses.in\"  is empty in first line";
    m.lossDataFailure = m.lossFailure;
    m.errorNote2 = "and  all actions  will be stop";

    m.modelFile = "riv_news.gms";
    m.equationFile = "equatios";
    m.creationStart = "creation  start";
    m.creationFinished = "creation finish ";
    // Unlike the water profile, no stop message is set to show here.
    m.stopMessage = false;
    // Back connections and gate arcs carry the lake names whole.
    m.backNameLength = kMaxInternalName;
    // The water profile leaves this false; here it is true.
    m.sSetOnUnitCode = true;
    // A plain 30-character literal; the 71-character padding of the water text does not carry
    // over.
    m.udpDeclaration = "Set  conec_UDP(N1,DUGA)  ;    ";
    // Only this profile sets the line; "conec_udp1(N1,duga)=no;" has 23 characters and is widened
    // to 36.
    m.udp1WithoutLakes = padRight("conec_udp1(N1,duga)=no;", 36);
    // The salinity tables show the stages after their last groups instead.
    m.tableStageTexts = false;
    // Only the scaling changes here; the file names, value field and other settings of the water
    // supplyPass stay.
    m.supplyPass.scaling = Scaling::FlagAboveZero;
    // Compared with the water list, startSalinities follows startVolumes, arcAlias follows
    // arcCountBoard, gateArcs moves after arcsLeaving, gateSet is dropped, and each salinity table
    // follows the water table it pairs with.
    m.blocks = {
        nodeSetNt, nodeSetN1, supplySet, userSet, mouthSet, simpleControlSet, controlSupplySet, lagSet, lossSet,
        lakeSet, startVolumes, startSalinities, arcSet, arcCountBoard, arcAlias, arcsEntering, arcsLeaving, gateArcs,
        powerArcs, priorities, stepNodeSet, stepSetMt, stepSetM, lagCoefficients, lossTable, lossCoefficients,
        lakeParameters, curveCoefficients, levelEfficiency, evaporation, stepLengths, userReturnCoefficients,
        userReturnConstants, scalarCek, supplyTable, supplySalinityTable, userTable, userSalinityTable, mouthTable,
        priorityCheck, mouthSigns, equationInclude,
    };
    return p;
}

// The water-energy builder: the water task's reading with its own texts and
// window, the energy blocks around the water blocks of the model file, and
// an equation file of its own.
TaskProfile energyProfile() {
    // Again a full copy of the water profile, so model fields not set below keep their water
    // values.
    TaskProfile p = waterProfile();
    // Replaced whole; noteLine1 and notEnough take the salinity spelling, while simpleNetBound
    // stays at the water value 5.
    p.texts = {
        .stepsNotFound = "File: STEPS.IN not found",
        .stepsFirstLine = "File: STEPs.IN has incorrect format in first line",
        .stepsLineStart = "File: STEPS.IN has incorrect format in ",
        .stepsLineEnd = " line and below ",
        .networkNotFound = "File: KLAV.OUT not found",
        .networkEmpty = "File: KLAV.OUT is empty",
        .networkLineStart = "File: KLAV.OUT has incorrect format in ",
        .networkLineEnd = " line and below ",
        .networkRead = "File: \"klav.out\" was read",
        .listingNotFound = "File: OUT.OUT not found",
        .listingFirstLine = "File: OUT.OUT has incorrect format in first line",
        .listingTopTable = "File: OUT.OUT has incorrect format in top table",
        .listingLineStart = "File: OUT.OUT has incorrect format in ",
        .listingLineEnd = " table line and below ",
        .listingRead = "main files were read",
        .noteLine1 = "In files \"steps.in \",\"klav.out\",\"out.out\" exist errors",
        .noteLine2 = "and all actions will be stopped",
        .notEnough = "  not  enough     ",
        .nameLetters = "CIKPRTUV",
        .simpleNetBound = 5,
    };
    // The window keeps the water range of 1 to 10 but adds an additional-equation check box, a
    // link box and a help note naming the price and demand files. readsOwnerCount is set only for
    // this program.
    p.window = {
        .caption = "NUVA Program - ENERGY MODEL BUILD MODULE",
        .width = 999,
        .height = 748,
        .boardLabels = {"Time lag nodes", "User nodes", "Lake nodes", "Mouth nodes", "Loss nodes", "Simple nodes",
                        "Control nodes", "Supply nodes", "Total Nodes"},
        .repeatLabel = "solver repeating",
        .upDownMin = 1,
        .upDownMax = 10,
        .repeatReadOnly = false,
        .locationNotFound = "File: location.in not found",
        .locationIncorrect = "File: location.in has incorrect format",
        .startupRow = folders::Program::powtask,
        .additionalText = "addtitional equation",
        .additionalName = "CheckBox2",
        .linkBox = true,
        .readsOwnerCount = true,
        .helpCaption = "HELP for ENERGY BUILD MODULE",
        .helpFilesNote = "\n\nPrice and demand files money.in, demand.in",
        .credits = "NUVA Program - water-energy task creation module\n"
                   "Water and energy allocation in a shared river basin",
    };
    // Compared with the others, the solve count width is 15, and pair names and node owners are
    // added.
    p.equations = {
        .solveCountWidth = 15,
        .rows = energyEquationRows,
        .listingNotFound = "File \"OUT.OUT\"  not found",
        .pairNameLength = 15,
        .nodeOwners = true,
    };
    // Only this profile sets a message for a network without lakes.
    p.input.noLakesMessage = "Lakes not exist -> computation impossible ";

    p.model.lagNotFound = "File: lagtime.in not found";
    p.model.lagEmpty = "File \"lagtime.in\" is empty";
    p.model.lagCountNote1 = "Strange situation: in \"lagtime.in\" quantity ";
    p.model.lagCountNote2 = "time lag nodes not the same as in \"out.out\"";
    p.model.lagCheck = "check \"lagtime.in\"";
    p.model.lagFormat = "File \"lagtime.in\" has incorrect format in ";
    p.model.lagErrorNote = "In file \"lagtime.in \" exist errors";
    p.model.userNotFound = "File \"user.in\" not found";
    p.model.userFirstLine = "File \"user.in\" has error in top line";
    p.model.userCountNote1 = "Strange situation: in \"user.in\" quantity ";
    p.model.userCountNote2 = "user nodes not the same as in \"out.out\"";
    p.model.userCheck = "check \"user.in\"";
    p.model.userFormat = "File \"user.in\" has incorrect format in ";
    p.model.userComments = "File \"user.in\" has incorrect format comments in bottom of table ";
    p.model.userErrorNote = "In file \"user.in \" exist errors";
    p.model.lakeErrorNote = "In files \"lakes.in \" exist errors";
    // Only this field is replaced; lossFailure keeps the water text with its single blank before
    // "is".
    p.model.lossDataFailure = "File \"losses.in\"  is empty in first line";
    // Copied again because texts was replaced above.
    p.model.arcsNotEnough = p.texts.notEnough;

    p.model.modelFile = "riv_newe.gms";
    p.model.equationFile = "equatioe";
    p.model.creationStart = "creation  start";
    p.model.creationFinished = "creation finish ";
    p.model.stopMessage = false;    // the stops end INPUT silently
    // Changes the water value, which the salinity profile keeps as true.
    p.model.conecBackLines = false;
    // This profile sets udp1Always true, while the other two keep false.
    p.model.udp1Always = true;
    // A user's requirement is scaled only by the flag 1; a mouth's value is
    // the second number of its step line.
    p.model.userPass = {"user.in", "USER.IN", 1, true, "ir", 1, Scaling::FlagIsOne, 3};
    p.model.mouthPass = {"mouth.in", "MOUTH.IN", 2, false, "rr", 1, Scaling::Never, 0};

    // The energy declarations and the step sets open the file.
    p.model.blocks = {
        ownerBlock, stepSetMt, stepSetM, energyDemand, energyPrices, energyPrologueEnd,
        nodeSetNt, nodeSetN1, supplySet, userSet, gateSet, mouthSet, simpleControlSet, controlSupplySet,
        lagSet, lossSet, lakeSet, startVolumes, arcSet, gateArcs, arcCountBoard, arcsEntering, arcsLeaving,
        powerArcs, priorities, stepNodeSet, lagCoefficients, lossTable, lossCoefficients,
        lakeParameters, curveCoefficients, levelEfficiency, evaporation, stepLengths, userReturnCoefficients,
        userReturnConstants, scalarCek, supplyTable, userTable, mouthTable, priorityCheck, mouthSigns,
        equationInclude,
    };
    // The list leaves stepSetMt and stepSetM out of the water-block run, since they already come
    // right after ownerBlock at the start.
    return p;
}

}  // namespace

// The three profiles are function-local statics. All three are built on the first call, whatever
// program it asks for, with initialization made thread-safe by the language. The returned
// references stay valid until the program ends.
const TaskProfile& taskProfile(Program program) {
    static const TaskProfile water = waterProfile();
    static const TaskProfile salinity = salinityProfile();
    static const TaskProfile energy = energyProfile();
    switch (program) {
    case Program::saltask: return salinity;
    case Program::powtask: return energy;
    // hydtask breaks out to the final return, and so does any value outside the three enumerators,
    // so the water profile is the fallback.
    case Program::hydtask: break;
    }
    return water;
}

}  // namespace nuva::taskbuild

#include "task_profile.h"

#include "model_file.h"

namespace nuva::taskbuild {

namespace {

TaskProfile waterProfile() {
    TaskProfile p;
    p.program = Program::hydtask;

    p.lagNotFound = "File: LAGTIME.IN not found";
    p.lagEmpty = "File: LAGTIME.IN is empty";
    p.lagCountNote1 = "Strange situation in File: LAGTIME.IN, number of ";
    p.lagCountNote2 = "time lag nodes not the same as in File: OUT.OUT";
    p.lagCheck = "check File: LAGTIME.IN";
    p.lagFirstTopLine = "in first top table line ";
    p.lagSecondTopLine = "in second top table line ";
    p.lagFormat = "File: LAGTIME.IN has incorrect format in ";
    p.lagErrorNote = "Errors exist in File: LAGTIME.IN ";

    p.userNotFound = "File: USER.IN not found";
    p.userFirstLine = "File: USER.IN has error in first line";
    p.userCountNote1 = "Strange situation: in File: USER.IN number of ";
    p.userCountNote2 = "user ndes not the same as in File: OUT.OUT";
    p.userCheck = "check File: USER.IN ";
    p.userFormat = "File: USER.IN has incorrect format in ";
    p.userComments = "File: USER.IN has incorrect comments in bottom of table ";
    p.userErrorNote = "Errors exist in File: USER.IN ";
    p.userRead = "files *.in was read";

    p.lakeFailure = "File \"lakes.in\" is empty in first line";
    p.lakeErrorNote = "Errors exist in file \"lakes.in \" ";
    p.lossFailure = "File \"losses.in\" is empty in first line";
    p.lossDataFailure = p.lossFailure;
    p.errorNote2 = "and all actions will be stopped";

    p.modelFile = "riv_new.gms";
    p.equationFile = "equation";
    p.creationStart = "creation start";
    p.creationFinished = "creation finished ";
    p.stopMessage = true;
    p.backNameLength = 7;
    p.conecBackLines = true;
    p.sSetOnUnitCode = false;
    p.udp1Always = false;
    p.udpDeclaration = "Set  conec_UDP(N1,DUGA)  ;";
    p.udpDeclaration.resize(71, ' ');
    p.tableStageTexts = true;

    p.supplyPass = {"supplies.in", "SUPPLIES.IN", 1, true, "rr", 0, Scaling::FlagIsOne, 0};
    p.userPass = {"user.in", "USER.IN", 1, true, "irr", 1, Scaling::FlagAboveZero, 3};
    p.mouthPass = {"mouth.in", "MOUTH.IN", 2, false, "r", 0, Scaling::Never, 0};

    p.blocks = {
        nodeSetNt, nodeSetN1, supplySet, userSet, gateSet, mouthSet, simpleControlSet, controlSupplySet,
        lagSet, lossSet, lakeSet, startVolumes, arcSet, gateArcs, arcCountBoard, arcsEntering, arcsLeaving,
        powerArcs, priorities, stepNodeSet, stepSetMt, stepSetM, lagCoefficients, lossTable, lossCoefficients,
        lakeParameters, curveCoefficients, levelEfficiency, evaporation, stepLengths, userReturnCoefficients,
        userReturnConstants, scalarCek, supplyTable, userTable, mouthTable, priorityCheck, mouthSigns,
        equationInclude,
    };
    return p;
}

}  // namespace

const TaskProfile& taskProfile(Program program) {
    static const TaskProfile water = waterProfile();
    // saltask and powtask add their profiles with their model files.
    switch (program) {
    case Program::hydtask:
    default: return water;
    }
}

}  // namespace nuva::taskbuild

/*
 * Tests the energy limits task: the built-in table of owners and objects, picking an object by a
 * point on the map, and the Open and Save of a working folder. openEnergyTask reads LIMITALE, the
 * owner count, steps.in and demand.in into an EnergyLimits and returns its messages in a fixed
 * order. Edits change StepLimit values and flags in that table. saveEnergyTask then writes the
 * whole base back and a bound file with one statement per limit in use. energySaveQuestion asks
 * before a Save replaces a base that was not opened or not read whole.
 */
#include "limits/core/bound_file.h"
#include "limits/core/energy_base.h"
#include "limits/tests/energy_fixture.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nuva::limits;
using nuva::test::TempDir;
using nuva::test::crlf;
using nuva::test::readBytes;

namespace {

// Every bound file begins with these bytes, so a file holding only this head has no statement in
// it.
const std::string& kBoundHead = nuva::test::kEnergyBoundHead;
// Bytes of the default base; a Save straight after start writes exactly these bytes.
std::string startBase() { return nuva::test::energyStartBase(); }

// demand.in with 36 lines per owner.
std::string demand(int owners, int lines = 36) { return nuva::test::energyDemand(owners * lines); }

// A working folder with the three task files an Open reads besides the base.
struct Folder {
    // dir is declared before prefix, so it is built first and dir.prefix() already has a folder to
    // name.
    TempDir dir;
    std::string prefix = dir.prefix();
    // Defaults are two owners and 12 steps of kind 1.
    Folder(const std::string& owners = "2\r\n", const std::string& steps = "12 1\r\n") {
        dir.write("how_many.own", owners);
        dir.write("steps.in", steps);
        // Demand is written for five owners, 180 lines, so the demand read never fails for any
        // owner count from 1 to 5.
        dir.write("demand.in", demand(5));
    }
};

// Writes both the value and the in-use flag of one bound of one step; tests use 1-based owner,
// object and step numbers, and flag 1 marks the bound as in use.
void setLimit(EnergyLimits& l, int owner, int object, int step, Bound k, double value, int flag = 1) {
    StepLimit& s = l.table.item(owner, object).step(step);
    s.value[k] = value;
    s.flag[k] = flag;
}

}  // namespace

// Each object has a start and an end node of one owner, and its midpoint is the mean of the two
// node points rounded half to even.
TEST(EnergyNetwork, BuiltInObjectsNamesKindsAndMidpoints) {
    const EnergyTable t = builtInEnergyTable();
    struct Case { int owner, object; const char* start; const char* end; int startType, endType, midx, midy; };
    const Case cases[] = {
        {1, 1, "X1owner1", "X1owner1", 1, 1, 132, 17},
        {3, 5, "O1_all", "O1_all", 5, 5, 194, 133},
        {1, 6, "X1owner1", "F1owner1", 1, 6, 121, 38},
        {1, 8, "G1owner1", "F1owner1", 3, 6, 90, 78},    // 89.5 and 77.5 go to the even neighbour
        {1, 9, "F1owner1", "F2owner1", 6, 7, 126, 71},   // 126.5 goes down to 126
        {4, 10, "F2owner4", "A1owner4", 7, 4, 260, 162},  // 260, 162.5 to 162
        {5, 11, "F2owner5", "O1_all", 7, 5, 212, 112},    // 211.5 to 212, 112.5 to 112
    };
    for (const Case& c : cases) {
        const EnergyItem& item = t.item(c.owner, c.object);
        SCOPED_TRACE(std::to_string(c.owner) + "/" + std::to_string(c.object));
        EXPECT_EQ(item.start.internalName, c.start);
        EXPECT_EQ(item.end.internalName, c.end);
        EXPECT_EQ(item.start.type, c.startType);
        EXPECT_EQ(item.end.type, c.endType);
        EXPECT_EQ(item.start.owner, c.owner);
        EXPECT_EQ(item.end.owner, c.owner);
        EXPECT_EQ(item.midx, c.midx);
        EXPECT_EQ(item.midy, c.midy);
    }
    // External names keep their trailing blanks, and the same node can be spelled differently for
    // different owners.
    EXPECT_EQ(t.item(2, 6).start.externalName, "Heat station  (non calculated)");
    EXPECT_EQ(t.item(2, 7).start.externalName, "Heat station  (    calculated)");
    EXPECT_EQ(t.item(1, 7).end.externalName, "Node for collection of energy ");
    EXPECT_EQ(t.item(3, 7).end.externalName, "Node for collection of energy    ");
    // Objects 12 and 20 are placeholders: "unk" or "unknown" names and node type 0.
    EXPECT_EQ(t.item(1, 12).start.internalName, "unk");
    EXPECT_EQ(t.item(1, 20).end.externalName, "unknown");
    EXPECT_EQ(t.item(1, 20).start.type, 0);
    // Kind words are padded to seven characters, and kind 0 has an empty word.
    EXPECT_EQ(energyKindWord(3), "HYDRO  ");
    EXPECT_EQ(energyKindWord(7), "distrib");
    EXPECT_EQ(energyKindWord(0), "");
}

// The second argument is the number of owners in use; owners above it are skipped.
TEST(EnergyNetwork, HoverFindsObjectsInOrderAndOnlyOwnersInUse) {
    const EnergyTable t = builtInEnergyTable();
    // The outside systems stand at one point for all owners: owner 1 wins.
    auto hit = energyItemAt(t, 5, 194, 133);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, 5);
    EXPECT_EQ(hit->owner, 1);
    // 14 pixels off in both directions still hits, 15 does not.
    hit = energyItemAt(t, 3, 203 + 14, 284 - 14);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, 1);
    EXPECT_EQ(hit->owner, 3);
    EXPECT_FALSE(energyItemAt(t, 3, 203 + 15, 284));
    // Owner 3's small station is drawn but cannot be selected with two owners.
    EXPECT_FALSE(energyItemAt(t, 2, 203, 284));
    // With no owner in use, no object can be hit.
    EXPECT_FALSE(energyItemAt(t, 0, 194, 133));
}

// A Save before any Open writes the default base and a bound file with no statement.
TEST(EnergyBase, SaveRightAfterStartWritesTheWholeDefaultBaseAndABoundFileOfItsFirstLine) {
    Folder f;
    EnergyLimits limits;
    ASSERT_FALSE(saveEnergyTask(f.prefix, limits));
    EXPECT_EQ(f.dir.read("limitale"), startBase());
    EXPECT_EQ(f.dir.read("cnstr_e"), kBoundHead);
    // The energy equation file includes it as CNSTR_E.
    EXPECT_EQ(readBytes(f.dir / "CNSTR_E"), kBoundHead);
    // No step before an Open: a flag set gives no statement.
    setLimit(limits, 1, 1, 1, Lower, 5.0);
    // Even with a flag set, this second Save still writes only the head.
    ASSERT_FALSE(saveEnergyTask(f.prefix, limits));
    EXPECT_EQ(f.dir.read("cnstr_e"), kBoundHead);

    // Opened again, it reports nothing wrong with the base and restores it.
    EnergyLimits opened;
    // The limit set before the Save was kept in the base, so the Open restores it although no
    // statement was written for it.
    const auto messages = openEnergyTask(f.prefix, opened);
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    // The start base reads as 55 complete blocks.
    EXPECT_EQ(opened.completeBlocks, 55);
    EXPECT_TRUE(opened.baseKnown);
    EXPECT_EQ(opened.table.item(1, 1).step(1).value[Lower], 5.0);
    EXPECT_EQ(opened.table.item(1, 1).step(1).flag[Lower], 1);
    // The last step of the last item keeps the start base's Fixed value of 1.0.
    EXPECT_EQ(opened.table.item(5, 11).step(36).value[Fixed], 1.0);
}

TEST(EnergyBase, OpenEditSaveRoundTrip) {
    Folder f;
    EnergyLimits limits;
    f.dir.write("LIMITALE", startBase());
    ASSERT_TRUE(openEnergyTask(f.prefix, limits).empty());
    EXPECT_EQ(limits.ownerCount, 2);
    EXPECT_EQ(limits.nSteps, 12);
    EXPECT_EQ(limits.stepKind, 1);
    setLimit(limits, 1, 1, 1, Lower, 5.0);
    setLimit(limits, 1, 6, 12, Upper, 120.0);
    setLimit(limits, 2, 5, 3, Fixed, 7.5);
    setLimit(limits, 2, 9, 2, Lower, 1.234);
    setLimit(limits, 2, 9, 2, Upper, 1.0e7);  // wider than its field: still read back
    setLimit(limits, 1, 2, 30, Lower, 4.0);   // beyond the 12 steps: kept in the base only
    setLimit(limits, 3, 1, 1, Lower, 9.0);    // owner 3 is not in use
    // Only owners in use and steps up to nSteps give statements. Owner 3 and step 30 give none,
    // but both go into the base.
    ASSERT_FALSE(saveEnergyTask(f.prefix, limits));
    // Values are printed with two decimals in a right-aligned field; a longer number runs past the
    // field instead of being cut. Object 1 starts and ends at one node and is written as e.*,
    // while a link between two nodes is written as iii.* with its end node first.
    EXPECT_EQ(f.dir.read("cnstr_e"), kBoundHead + crlf({
        "e.lo('owner1','X1owner1','m1') =        5.00;",
        "iii.up('F1owner1','X1owner1','m12') =    120.00;",
        "e.fx('owner2','O1_all','m3') =        7.50;",
        "iii.lo('F2owner2','F1owner2','m2') =      1.23;",
        "iii.up('F2owner2','F1owner2','m2') =10000000.00;",
    }));
    const std::string base = f.dir.read("LIMITALE");
    // A base step line holds the lower, upper and fixed values with three decimals, then their
    // three flags, so 1.234 keeps its third decimal here while the bound file shows 1.23.
    EXPECT_NE(base.find("\r\nM2           1.234 10000000.000     1.000  1  1  0\r\n"), std::string::npos);
    // Each of the ten header values fills five characters, 50 in all plus CRLF; after an Open the
    // ninth value is written as 6.
    EXPECT_EQ(base.substr(0, 52), "    1    1    1    1    1    1    1    1    6    1\r\n");

    EnergyLimits again;
    ASSERT_TRUE(openEnergyTask(f.prefix, again).empty());
    // Every owner, object and step is compared, including owner 3 and step 30, so the base holds
    // limits that give no statement. The tolerance fits the base's three decimals.
    for (int owner = 1; owner <= kEnergyOwners; ++owner)
        for (int object = 1; object <= kEnergyObjects; ++object)
            for (int s = 1; s <= kSteps; ++s) {
                const StepLimit& a = limits.table.item(owner, object).step(s);
                const StepLimit& b = again.table.item(owner, object).step(s);
                ASSERT_EQ(a.flag, b.flag) << owner << "/" << object << "/" << s;
                for (std::size_t k = 0; k < 3; ++k) ASSERT_NEAR(a.value[k], b.value[k], 5e-4);
            }
}

// powbound's value box names its value by owner, object, step and bound in
// one filling of the table: an Open, or the data assigned anew as at start,
// leaves an editing begun before it nothing to write.
TEST(EnergyBase, AValueBoxEditingWritesNothingAfterTheBaseIsOpenedAgain) {
    Folder f;
    f.dir.write("LIMITALE", startBase());
    EnergyLimits limits;
    ASSERT_TRUE(openEnergyTask(f.prefix, limits).empty());
    // The box reaches its double only through editedValue, which checks the key against the
    // current filling of the table.
    const ValueAt valueAt = [&limits](const EditedValue& e) { return editedValue(limits, e); };
    auto key = [&limits] {
        // The key is rebuilt on each call, so it carries the filling number at the moment of the
        // call.
        return EditedValue{.filling = limits.filling.number(), .owner = 2, .item = 3, .step = 3, .bound = Upper};
    };
    double& upper = limits.table.item(2, 3).step(3).value[Upper];
    const double began = upper;

    EnergyLimits other = limits;
    setLimit(other, 2, 3, 3, Upper, 55.0);
    ValueBoxEditing editing;
    // Each change is written into the table at once; "12," still gives 12 there.
    for (const char* text : {"1", "12", "12,"}) editing.changed(text, key(), valueAt);
    EXPECT_EQ(upper, 12.0);
    ASSERT_FALSE(saveEnergyTask(f.prefix, other));
    // This Open starts a new filling, so the editing begun earlier no longer names a value.
    ASSERT_TRUE(openEnergyTask(f.prefix, limits).empty());
    // Ending with a stale key writes nothing; the value just read from the file, 55, stays.
    EXPECT_EQ(editing.ended("12,", valueAt), std::nullopt);
    EXPECT_EQ(upper, 55.0);
    EXPECT_NE(began, 55.0);

    editing.changed("12,", key(), valueAt);
    // Assigning fresh data also starts a new filling, so this editing ends with no write, and the
    // value reads as the default 1.0.
    limits = EnergyLimits{};
    EXPECT_EQ(editing.ended("12,", valueAt), std::nullopt);
    EXPECT_EQ(upper, 1.0);

    // Keys that name no object a box edits: placeholders and owners outside 1 to 5.
    const EditedValue none[] = {
        {.filling = limits.filling.number(), .owner = 0, .item = 3, .step = 3},
        {.filling = limits.filling.number(), .owner = kEnergyOwners + 1, .item = 3, .step = 3},
        {.filling = limits.filling.number(), .owner = 2, .item = kEnergyObjects + 1, .step = 3},
        {.filling = limits.filling.number(), .owner = 2, .item = 3, .step = kSteps + 1},
    };
    // Owner 0 or 6, an object past the table or a step past kSteps give no value to edit.
    for (const EditedValue& e : none) EXPECT_EQ(editedValue(limits, e), nullptr) << e.owner << "/" << e.item;
    // The bound is left out here and the Lower value is returned, so Lower is the default bound of
    // a key.
    EXPECT_EQ(editedValue(limits, {.filling = limits.filling.number(), .owner = 5, .item = 11, .step = 36}),
              &limits.table.item(5, 11).step(36).value[Lower]);
}

TEST(EnergyBase, HeaderIsWrittenAsReadWithSixAsItsNinthValue) {
    Folder f;
    std::string base = startBase();
    // Overwrites only the 50 header characters, setting the ninth value to 3.
    base.replace(0, 50, "    2    3    4    5    6    7    8    9    3   11");
    f.dir.write("LIMITALE", base);
    EnergyLimits limits;
    ASSERT_TRUE(openEnergyTask(f.prefix, limits).empty());
    // Every header value is written back as read except the ninth, which becomes 6.
    EXPECT_EQ(energyBaseBytes(limits).substr(0, 50), "    2    3    4    5    6    7    8    9    6   11");
}

// Messages always come in this order: the base, the steps, the demand, then the owner count. A
// failed read leaves the start values of 1 owner or 36 steps in place.
TEST(EnergyBase, OpenMessagesInOrder) {
    struct Case {
        const char* name;
        const char* base;     // nullptr: missing; "start": the default base
        const char* owners;
        const char* steps;
        int demandLines;      // per owner; -1 for a missing file
        std::vector<std::string> messages;
        int ownerCount, nSteps;
    };
    const Case cases[] = {
        {"all missing", nullptr, nullptr, nullptr, -1,
         {"File LIMITALE not found! Rerun DATABASE CREATION module.",
          "File: STEPS.IN not found! Rerun TIME STEP module.",
          "File: DEMAND.DEM not found! Rerun DEMAND module.",
          "File: HOW_MANY.OWN not found! Rerun LISTING module."}, 1, 36},
        {"all read", "start", "3\r\n", "24 2\r\n", 36, {}, 3, 24},
        // A count that is not 1 to 5 is named, and the count of the start stays.
        {"owner count no number", "start", "x\r\n", "12 1\r\n", 36,
         {"File: HOW_MANY.OWN not found! Rerun LISTING module."}, 1, 12},
        {"owner count with a tail", "start", "2x\r\n", "12 1\r\n", 36,
         {"File: HOW_MANY.OWN not found! Rerun LISTING module."}, 1, 12},
        {"empty owner count", "start", "", "12 1\r\n", 36,
         {"File: HOW_MANY.OWN not found! Rerun LISTING module."}, 1, 12},
        {"no owner", "start", "0\r\n", "12 1\r\n", 36,
         {"File: HOW_MANY.OWN not found! Rerun LISTING module."}, 1, 12},
        {"owner count beyond the tables", "start", "9\r\n", "12 1\r\n", 36,
         {"File: HOW_MANY.OWN not found! Rerun LISTING module."}, 1, 12},
        {"damaged steps", "start", "1\r\n", "twelve 1\r\n", 36,
         {"File: STEPS.IN has incorrect format! Rerun TIME STEP module."}, 1, 36},
        {"step count beyond the tables", "start", "1\r\n", "40 1\r\n", 36,
         {"File: STEPS.IN has incorrect format! Rerun TIME STEP module."}, 1, 36},
        {"empty steps", "start", "1\r\n", "", 36,
         {"File: STEPS.IN has incorrect format! Rerun TIME STEP module."}, 1, 36},
        {"short demand", "start", "2\r\n", "12 1\r\n", 20,
         {"File: DEMAND.DEM has incorrect format! Rerun DEMAND module."}, 2, 12},
        {"everything wrong", "damaged", "x\r\n", "?\r\n", 0,
         {"File LIMITALE has incorrect format! Rerun DATABASE CREATION module.",
          "File: STEPS.IN has incorrect format! Rerun TIME STEP module.",
          "File: DEMAND.DEM has incorrect format! Rerun DEMAND module.",  // owner 1's demand is read
          "File: HOW_MANY.OWN not found! Rerun LISTING module."}, 1, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // "damaged" stands for a one-line base that cannot be read.
        if (c.base) dir.write("LIMITALE", std::string(c.base) == "start" ? startBase() : "1 2 x\r\n");
        if (c.owners) dir.write("how_many.own", c.owners);
        if (c.steps) dir.write("STEPS.IN", c.steps);
        // With 36 lines per owner, four more owners are added so all five have demand; other
        // counts write only that many lines.
        if (c.demandLines >= 0) dir.write("demand.in", demand(1, c.demandLines) + (c.demandLines == 36 ? demand(4) : ""));
        EnergyLimits limits;
        // The folder path is given as a prefix ending in a slash.
        EXPECT_EQ(openEnergyTask(dir.path().string() + "/", limits), c.messages);
        EXPECT_EQ(limits.ownerCount, c.ownerCount);
        EXPECT_EQ(limits.nSteps, c.nSteps);
    }
}

// A count outside 1 to 5 never gives a bound file without the planner's
// limits: it is named, and the owners of the last count read stay in use.
TEST(EnergyBase, AnOwnerCountOutsideOneToFiveIsNamedAndTheOwnersInUseStay) {
    // Zero, empty, above five and not a number are all named in the same message.
    for (const char* bad : {"0\r\n", "", "7\r\n", "x\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(bad)));
        Folder f;  // two owners
        f.dir.write("LIMITALE", startBase());
        EnergyLimits limits;
        ASSERT_TRUE(openEnergyTask(f.prefix, limits).empty());
        f.dir.write("how_many.own", bad);
        EXPECT_EQ(openEnergyTask(f.prefix, limits),
                  std::vector<std::string>{"File: HOW_MANY.OWN not found! Rerun LISTING module."});
        // The failed read keeps the owner count of the earlier Open, so owner 2 still gives a
        // statement and owner 3 does not.
        EXPECT_EQ(limits.ownerCount, 2);
        setLimit(limits, 2, 1, 1, Lower, 5.0);
        setLimit(limits, 3, 1, 1, Lower, 6.0);  // owner 3 is not in use
        ASSERT_FALSE(saveEnergyTask(f.prefix, limits));
        EXPECT_EQ(f.dir.read("cnstr_e"), kBoundHead + "e.lo('owner2','X1owner2','m1') =        5.00;\r\n");
        // LIMITALE keeps all five owners whatever the count.
        EXPECT_EQ(f.dir.read("LIMITALE").size(), startBase().size());
    }
}

TEST(EnergyBase, DamagedBaseKeepsWhatWasReadAndNeverZeroFillsTheRest) {
    const std::string good = startBase();
    // Block 3 of owner 1 begins after the header and two blocks.
    std::size_t blockStart = 0;
    // Each find moves past one CRLF; skipping the header and two blocks of 48 lines each leaves
    // blockStart at owner 1's third block.
    for (int line = 0; line < 1 + 2 * 48; ++line) blockStart = good.find("\r\n", blockStart) + 2;
    struct Case { const char* name; std::string bytes; int complete; };
    std::string badStep = good;
    const std::size_t step5 = good.find("M5 ", blockStart);
    // A comma inside the number field makes that step line unreadable.
    badStep.replace(step5 + 8, 10, "     1,000");
    const Case cases[] = {
        {"a damaged step line", badStep, 2},
        {"a file that ends inside block 3", good.substr(0, good.find("M20", blockStart)), 2},
        {"a file that ends between blocks", good.substr(0, blockStart), 2},
        {"an empty file", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.dir.write("LIMITALE", c.bytes);
        EnergyLimits limits;
        // These limits are set before the Open, in blocks the damaged file never reaches, so their
        // surviving values show what the Open left alone.
        setLimit(limits, 1, 3, 30, Upper, 44.0);
        setLimit(limits, 4, 1, 1, Lower, 2.0);
        const auto messages = openEnergyTask(f.prefix, limits);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), "File LIMITALE has incorrect format! Rerun DATABASE CREATION module.");
        // Only blocks read whole are counted: a bad line or an end inside or after block 2 gives
        // 2, an empty file 0.
        EXPECT_EQ(limits.completeBlocks, c.complete);
        EXPECT_FALSE(limits.baseKnown);
        // What the file did not reach keeps its values; nothing reads as 0.
        EXPECT_EQ(limits.table.item(1, 3).step(30).value[Upper], 44.0);
        EXPECT_EQ(limits.table.item(4, 1).step(1).flag[Lower], 1);
        // The built-in node data of objects the Open did not reach stays in place.
        EXPECT_EQ(limits.table.item(1, 3).start.type, 3);
        EXPECT_EQ(energySaveQuestion(f.prefix, limits),
                  "File LIMITALE in the working folder has not been read whole. Replace it with the limits shown "
                  "here?");
        if (c.bytes.empty()) {
            // With no header read, the header written is the start base's own.
            EXPECT_EQ(energyBaseBytes(limits).substr(0, 50), startBase().substr(0, 50));
        }
    }
}

TEST(EnergyBase, CommentLineFollowsTheObjectWhereTheLastOpenStopped) {
    EnergyLimits limits;
    limits.nSteps = 1;
    limits.ownerCount = 2;
    limits.completeBlocks = 2;
    setLimit(limits, 2, 3, 1, Upper, 3.0);
    // With completeBlocks at 2, two comment lines come ahead of owner 2's statement for object 3.
    EXPECT_EQ(energyBoundBytes(limits), kBoundHead + crlf({
        "*_________________________________",
        "*_________________________________",
        "e.up('owner2','G1owner2','m1') =        3.00;",
    }));
}

// A warning needs both flags in use and a lower limit above the upper one by more than a small
// margin. It names owner and step, so two objects clashing in one step give two identical lines.
TEST(EnergyBase, WarningsPerOwnerObjectAndStepWithTheMargin) {
    EnergyLimits limits;
    setLimit(limits, 2, 1, 4, Lower, 3.1);
    setLimit(limits, 2, 1, 4, Upper, 3.0);
    setLimit(limits, 2, 7, 4, Lower, 3.1);
    setLimit(limits, 2, 7, 4, Upper, 3.0);
    // The 5e-10 excess is within the margin, so it gives no warning.
    setLimit(limits, 3, 2, 36, Lower, 3.0 + 5e-10);  // within the margin
    setLimit(limits, 3, 2, 36, Upper, 3.0);
    setLimit(limits, 4, 2, 5, Lower, 9.0);           // upper not in use
    // Flag 0 takes the upper bound out of use, so lower 9 above upper 3 is not checked.
    setLimit(limits, 4, 2, 5, Upper, 3.0, 0);
    const std::string w = " OWNER 2 IN TIME STEP 4 HAS LOWER LIMIT MORE THEN UPPER, COMPUTATION IMPOSSIBLE ";
    EXPECT_EQ(energyWarnings(limits), (std::vector<std::string>{w, w}));
}

TEST(EnergyBase, SaveKeepsTheNamesWhole) {
    Folder f;
    EnergyLimits limits;
    limits.ownerCount = 2;
    ASSERT_FALSE(saveEnergyTask(f.prefix, limits));
    const std::string first = f.dir.read("limitale");
    // Base lines hold the built-in names with every blank, then the owner number.
    EXPECT_NE(first.find("  Small station (not calculated) owner N  1\r\n"), std::string::npos);
    EXPECT_NE(first.find("  Heat station  (calculated    ) owner N  1\r\n"), std::string::npos);
    // A second Save, and a Save after an Open of what was saved, write the
    // same bytes; the names held are the built-in ones, every blank kept.
    ASSERT_FALSE(saveEnergyTask(f.prefix, limits));
    EXPECT_EQ(f.dir.read("limitale"), first);
    EXPECT_TRUE(openEnergyTask(f.prefix, limits).empty());
    ASSERT_FALSE(saveEnergyTask(f.prefix, limits));
    // (The header's ninth value marks that an Open has read a header.)
    const auto blocks = [](const std::string& base) { return base.substr(base.find("\r\n")); };
    EXPECT_EQ(blocks(f.dir.read("limitale")), blocks(first));
    const EnergyTable builtIn = builtInEnergyTable();
    for (int owner = 1; owner <= kEnergyOwners; ++owner)
        for (int object = 1; object <= kEnergyObjects; ++object) {
            EXPECT_EQ(limits.table.item(owner, object).start.externalName,
                      builtIn.item(owner, object).start.externalName);
            EXPECT_EQ(limits.table.item(owner, object).end.externalName, builtIn.item(owner, object).end.externalName);
        }
    EXPECT_EQ(limits.table.item(1, 1).start.externalName, "Small station (not calculated)");
}

TEST(EnergyBase, OwnerNamesFromOwnerListCutTo15) {
    TempDir dir;
    // A missing owner list gives the default names.
    EXPECT_EQ(readEnergyOwnerNames(dir / "owner.lst"), defaultEnergyOwnerNames());
    dir.write("owner.lst", "A very long owner name\r\nB\r\n");
    const EnergyOwnerNames names = readEnergyOwnerNames(dir / "owner.lst");
    // Names are cut to their first 15 characters; owners with no line in the list get an empty
    // name.
    EXPECT_EQ(names[0], "A very long own");
    EXPECT_EQ(names[1], "B");
    EXPECT_EQ(names[2], "");
}

TEST(EnergyBase, ReplacingAnUnreadBaseIsNoticed) {
    Folder f;
    EnergyLimits limits;
    // No question is asked while no base exists to replace.
    EXPECT_EQ(energySaveQuestion(f.prefix, limits), std::nullopt);  // no base there
    f.dir.write("LIMITALE", startBase());
    // A base that exists but was not opened in this run brings a question.
    EXPECT_EQ(energySaveQuestion(f.prefix, limits),
              "File LIMITALE in the working folder has not been opened. Replace it with the limits shown here?");
    openEnergyTask(f.prefix, limits);
    // After an Open reads it whole, no question is asked.
    EXPECT_EQ(energySaveQuestion(f.prefix, limits), std::nullopt);
    // A base that another program damaged after this run read it.
    f.dir.write("LIMITALE", startBase().substr(0, 3000));
    openEnergyTask(f.prefix, limits);
    EXPECT_EQ(energySaveQuestion(f.prefix, limits),
              "File LIMITALE in the working folder has not been read whole. Replace it with the limits shown here?");
    ASSERT_FALSE(saveEnergyTask(f.prefix, limits));  // the user answered Yes
    // A Save writes the whole base, so after it no question remains.
    EXPECT_EQ(energySaveQuestion(f.prefix, limits), std::nullopt);
}

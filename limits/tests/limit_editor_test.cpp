// The editors' Open, the rules behind their value boxes and buttons, and
// what Save checks, on the item table without a window.
#include "limits/core/bound_file.h"
#include "limits/core/limit_editor.h"
#include "common/core/pascal_text.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva::limits;
using nuva::test::TempDir;
using nuva::test::crlf;

namespace {

std::string dataFile(const std::string& name) { return nuva::test::readBytes(fs::path(NUVA_TEST_DATA) / name); }

// The example base's listing: K1, V1, U1 and the gate G1.
const std::vector<std::string> kListing = {
    "    1    0    1    1    0    0    0    0    1    4",
    "   N    X    Y TYPE OWNER NUMBER NAME",
    "    1  100  100    1    1    1  K1 <> Upper river",
    "    2  120  240    3    1    3  V1 <> Big lake",
    "    3  300  101    4    2    4  U1 <> Town intake",
    "    4  120  300    9    1    5  G1 <> Gate one",
};

std::string steps(int count, int unit, double length) {
    std::vector<std::string> l = {std::to_string(count) + " " + std::to_string(unit)};
    for (int k = 1; k <= count; ++k) l.push_back(std::to_string(k) + " " + std::to_string(length) + " 0.0");
    return crlf(l);
}

struct Folder {
    TempDir d;
    std::string prefix() const { return d.prefix(); }
};

}  // namespace

TEST(LimitEditorOpen, MessagesOfEachFileInOrderThenNotEnough) {
    struct Case {
        const char* name;
        const LimitProfile* profile;
        std::string base, listing, stepFile;  // "-": missing
        std::vector<std::string_view> messages;
    };
    const LimitProfile& h = kHydbound;
    const LimitProfile& s = kSalbound;
    const std::string damaged = "    1    x\r\n";
    const Case cases[] = {
        {"hydbound, nothing there", &h, "-", "-", "-",
         {h.messages.baseNotFound, h.messages.listingNotFound, h.messages.stepsNotFound, h.messages.notEnough}},
        {"salbound, nothing there", &s, "-", "-", "-",
         {s.messages.baseNotFound, s.messages.listingNotFound, s.messages.stepsNotFound, s.messages.notEnough}},
        {"hydbound, all damaged", &h, damaged, damaged, damaged,
         {h.messages.baseIncorrectFormat, h.messages.listingIncorrectFormat, h.messages.stepsIncorrectFormat,
          h.messages.notEnough}},
        {"salbound, all damaged", &s, damaged, damaged, damaged,
         {s.messages.baseIncorrectFormat, s.messages.listingIncorrectFormat, s.messages.stepsIncorrectFormat,
          s.messages.notEnough}},
        {"base alone", &h, dataFile("hydbound_base"), "-", "-",
         {h.messages.listingNotFound, h.messages.stepsNotFound}},
        {"all there", &h, dataFile("hydbound_base"), crlf(kListing), steps(12, 1, 30), {}},
        {"more steps than a block holds", &s, dataFile("hydbound_base"), crlf(kListing), steps(37, 4, 1),
         {s.messages.stepsIncorrectFormat}},
    };
    for (const Case& c : cases) {
        Folder f;
        if (c.base != "-") f.d.write(std::string(c.profile->files.baseName), c.base);
        if (c.listing != "-") f.d.write("out.out", c.listing);
        if (c.stepFile != "-") f.d.write("steps.in", c.stepFile);
        EditorData data;
        OpenResult r = openLimits(*c.profile, f.prefix(), data);
        EXPECT_EQ(r.messages, c.messages) << c.name;
        EXPECT_EQ(r.enough, c.messages.empty() || c.messages.back() != c.profile->messages.notEnough) << c.name;
        EXPECT_LE(data.steps.count, kSteps) << c.name;
    }
}

TEST(LimitEditorOpen, ListingNodesFollowTheBlocksAsManyAsTheBaseCounts) {
    Folder f;
    f.d.write("LIMITALL", dataFile("hydbound_base"));
    std::vector<std::string> listing = kListing;
    listing[0] = "    2    0    1    1    0    0    0    0    1    5";  // the listing's counts replace the base's
    f.d.write("out.out", crlf(listing));
    EditorData data;
    openLimits(kHydbound, f.prefix(), data);
    EXPECT_EQ(data.counts.items, 3);
    EXPECT_EQ(data.listingNodes, 4);  // 1 + 1 + 1 + 1 of the base's header
    EXPECT_EQ(data.counts.C(1), 2);
    EXPECT_EQ(data.counts.C(10), 2);  // the base's connection count stays
    const LimitItem& u1 = data.item(6);
    EXPECT_EQ(u1.midx, 300);
    EXPECT_EQ(u1.midy, 101);
    EXPECT_EQ(u1.first.nodeType, 4);
    EXPECT_EQ(u1.first.owner, 2);
    EXPECT_EQ(u1.listingNumber, 4);
    EXPECT_EQ(data.item(2).listingNumber, 0);

    // A lake count at the top of the integer range adds to the base's
    // connection count without overflow.
    listing[0] = "    2    1 2147483647    1    1    1    0    0    0    8";
    f.d.write("out.out", crlf(listing));
    EditorData wide;
    EXPECT_TRUE(openLimits(kHydbound, f.prefix(), wide).enough);
    EXPECT_EQ(wide.counts.C(3), 2147483647);

    // Nodes beyond the table: refused, the table never overrun.
    std::vector<std::string> header = {nuva::formatInt(kItemSlots, 5) + "    0    0    0    0    0    0    0    0    0",
                                       "   N    X    Y TYPE OWNER NUMBER NAME"};
    for (int j = 1; j <= kItemSlots; ++j) header.push_back("    1  100  100    1    1    1  K <> k");
    TempDir big;
    big.write("out.out", crlf(header));
    LimitCounts counts;
    ItemTable items = newItemTable();
    EXPECT_EQ(readListingNodes(big / "out.out", counts, items, 3, kItemSlots - 2), BaseStatus::IncorrectFormat);
    EXPECT_EQ(readListingNodes(big / "out.out", counts, items, 3, kItemSlots - 3), BaseStatus::Read);

    // A listing that ends before the nodes it counts is an incorrect
    // format: the missing nodes never become nodes of zeros at (0, 0).
    for (std::size_t kept : {std::size_t{1}, std::size_t{2}, std::size_t{4}}) {
        SCOPED_TRACE(kept);
        std::vector<std::string> cut(kListing.begin(), kListing.begin() + static_cast<std::ptrdiff_t>(kept));
        f.d.write("out.out", crlf(cut) + "\r\n\r\n");
        EditorData shortListing;
        EXPECT_EQ(openLimits(kHydbound, f.prefix(), shortListing).listing, BaseStatus::IncorrectFormat);
        int total = 0;
        EXPECT_EQ(readListingWithTotal(f.d / "out.out", counts, items, 3, total), BaseStatus::IncorrectFormat);
    }
}

TEST(LimitEditorOpen, StepCoefficientsComeOnlyFromTheLengthsOfThisOpen) {
    struct Case { int unit; double length, coefficient; };
    const Case cases[] = {{1, 30, 2.592}, {2, 10, 0.864}, {3, 1, 0.0036}, {4, 24, 0.000024}, {5, 7, 7}};
    for (const Case& c : cases) {
        TempDir d;
        d.write("steps.in", steps(3, c.unit, c.length));
        StepTable t;
        EXPECT_EQ(readEditorSteps(kHydbound, d / "steps.in", t), BaseStatus::Read);
        EXPECT_EQ(t.count, 3);
        EXPECT_NEAR(t.coefficientOf(3), c.coefficient, 1e-12) << c.unit;
        EXPECT_EQ(t.coefficientOf(4), 0.0);
    }
    // A second reading converts only what it reads: no slot is converted twice.
    TempDir d;
    d.write("steps.in", steps(12, 1, 30));
    StepTable t;
    readEditorSteps(kHydbound, d / "steps.in", t);
    d.write("steps.in", steps(6, 1, 30));
    readEditorSteps(kHydbound, d / "steps.in", t);
    EXPECT_NEAR(t.coefficientOf(6), 2.592, 1e-12);
    EXPECT_EQ(t.coefficientOf(7), 0.0);
    fs::remove(d / "steps.in");
    EXPECT_EQ(readEditorSteps(kHydbound, d / "steps.in", t), BaseStatus::NotFound);
    EXPECT_EQ(t.count, 6);  // hydbound keeps its steps
    EXPECT_EQ(t.coefficientOf(1), 0.0);

    // salbound: 36 hourly steps without a file; no lengths.
    StepTable s;
    EXPECT_EQ(readEditorSteps(kSalbound, d / "steps.in", s), BaseStatus::NotFound);
    EXPECT_EQ(s.count, 36);
    EXPECT_EQ(s.unitCode, 4);
    d.write("steps.in", crlf({"3 2", "1", "1", "x"}));
    EXPECT_EQ(readEditorSteps(kSalbound, d / "steps.in", s), BaseStatus::IncorrectFormat);
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.unitCode, 2);
}

TEST(LimitEditing, BoxTextsAndTheValuesABoxAccepts) {
    EXPECT_EQ(valueBoxText(1.236), "      1.24");
    EXPECT_EQ(valueBoxText(-5), "     -5.00");
    EXPECT_EQ(valueBoxText(-100000000), "-100000000.00");  // every accepted value whole
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"      1.24", 1.24}, {"7.5", 7.5}, {" 1   ", 1.0}, {"-0.05", -0.05}, {".25", 0.25}, {"+3", 3.0},
        {"-2e3", -2000.0}, {"1e-2", 0.01}, {"12345678.91", 12345678.91}, {"100000000", 1e8},
        {"", std::nullopt}, {"   ", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt},
        {".", std::nullopt}, {"1e", std::nullopt}, {"12,", std::nullopt}, {"1,5", std::nullopt},
        {"abc", std::nullopt}, {"1.234", std::nullopt}, {"1e-3", std::nullopt}, {"2e9", std::nullopt},
        {"100000000.01", std::nullopt}, {"-100000000.01", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(acceptedBoxValue(c.text), c.value) << c.text;
    EXPECT_EQ(roundedBoxValue(3.203712), 3.2);
    EXPECT_EQ(roundedBoxValue(-0.125), -0.13);  // ties away from zero, as the box shows them
    EXPECT_EQ(roundedBoxValue(1e8 + 0.004), 1e8);
    EXPECT_EQ(roundedBoxValue(1e8 + 0.01), std::nullopt);
    EXPECT_EQ(roundedBoxValue(std::nan("")), std::nullopt);
}

// A box's editing: each change stores an accepted number; when it ends, a
// text that holds none gives back the value held when it began.
TEST(LimitEditing, AValueBoxEditingGivesBackTheValueHeldWhenItBegan) {
    struct Case { std::vector<const char*> texts; double kept; std::optional<double> givenBack; };
    const Case cases[] = {
        {{"1", "12", "12,", "12,5"}, 120, 120},
        {{"1", "12", "123", "1234"}, 1234, std::nullopt},
        {{"-", "-5"}, -5, std::nullopt},
        {{"1", ""}, 120, 120},
        {{"2", "2e", "2e9"}, 120, 120},
    };
    for (const Case& c : cases) {
        double value = 120;
        const EditedValue edited{.item = 1, .step = 1};
        const ValueAt valueAt = [&](const EditedValue& e) { return e == edited ? &value : nullptr; };
        ValueBoxEditing editing;
        EXPECT_FALSE(editing.editing());
        for (const char* text : c.texts) editing.changed(text, edited, valueAt);
        EXPECT_TRUE(editing.editing());
        EXPECT_EQ(editing.ended(c.texts.back(), valueAt), c.givenBack) << c.texts.back();
        EXPECT_EQ(value, c.kept) << c.texts.back();
        EXPECT_FALSE(editing.editing());
        EXPECT_EQ(editing.ended("x", valueAt), std::nullopt);  // ended once
    }
}

// The editing names its value by item, step and bound in one filling of the
// table: an Open (or data assigned anew) before it ends leaves it nothing to
// write, and a change for another item first ends it where it began.
TEST(LimitEditing, AValueBoxEditingWritesOnlyIntoTheValueItBeganOn) {
    TempDir d;
    nuva::test::copyFolder(fs::path(NUVA_TEST_DATA) / "editor_hyd", d.path());
    EditorData data;
    ASSERT_TRUE(openLimits(kHydbound, d.prefix(), data).enough);
    ASSERT_GE(data.counts.items, 3);
    const ValueAt valueAt = [&data](const EditedValue& e) { return editedValue(data, e); };
    auto upperOf = [&data](int item) -> double& { return data.item(item).step(3).value[Upper]; };
    auto key = [&data](int item) {
        return EditedValue{.filling = data.filling.number(), .item = item, .step = 3, .bound = Upper};
    };
    const double item2 = upperOf(2);
    const double item3 = upperOf(3);
    ASSERT_NE(item2, 12.0);

    // The base in the folder changes, and is opened while the box of item 2
    // still holds "12,": the base read is what stays, everywhere.
    {
        EditorData other = data;
        other.item(2).step(3).value[Upper] = 55;
        ValueBoxEditing editing;
        for (const char* text : {"1", "12", "12,"}) editing.changed(text, key(2), valueAt);
        EXPECT_EQ(upperOf(2), 12.0);
        ASSERT_FALSE(saveEditor(kHydbound, d / "LIMITALL", d.prefix(), other));
        openLimits(kHydbound, d.prefix(), data);
        EXPECT_EQ(editing.ended("12,", valueAt), std::nullopt);
        EXPECT_FALSE(editing.editing());
        EditorData opened;
        openLimits(kHydbound, d.prefix(), opened);
        EXPECT_EQ(upperOf(2), 55.0);
        EXPECT_TRUE(data.items == opened.items);
        upperOf(2) = item2;
    }
    // The data assigned anew frees the old table: nothing is written there
    // (the sanitizer build sees any write) nor in the new one.
    {
        ValueBoxEditing editing;
        editing.changed("12,", key(2), valueAt);
        data = EditorData{};
        EXPECT_EQ(editing.ended("12,", valueAt), std::nullopt);
        EXPECT_EQ(upperOf(2), 1.0);
        openLimits(kHydbound, d.prefix(), data);
        upperOf(2) = item2;
    }
    // Item 3 made current while the box of item 2 holds "12,": item 2 gets
    // its value back, item 3 takes only what its own editing accepts.
    {
        ValueBoxEditing editing;
        for (const char* text : {"12", "12,"}) editing.changed(text, key(2), valueAt);
        editing.changed("12,5", key(3), valueAt);
        EXPECT_EQ(upperOf(2), item2);
        EXPECT_EQ(upperOf(3), item3);
        editing.changed("7", key(3), valueAt);
        EXPECT_EQ(editing.ended("7", valueAt), std::nullopt);
        EXPECT_EQ(upperOf(3), 7.0);
        EXPECT_EQ(upperOf(2), item2);
        // A change that was accepted stands when another item is edited.
        editing.changed("8", key(2), valueAt);
        editing.changed("9", key(3), valueAt);
        EXPECT_EQ(upperOf(2), 8.0);
        EXPECT_EQ(upperOf(3), 9.0);
    }
    // Keys that name no value of the table.
    const EditedValue none[] = {
        {.filling = data.filling.number(), .item = 0, .step = 3},
        {.filling = data.filling.number(), .item = kItemSlots + 1, .step = 3},
        {.filling = data.filling.number(), .item = 2, .step = 0},
        {.filling = data.filling.number(), .item = 2, .step = kSteps + 1},
        {.filling = data.filling.number(), .owner = 1, .item = 2, .step = 3},
        {.filling = data.filling.number(), .item = 2, .step = 3, .bound = static_cast<Bound>(3)},
        {.filling = data.filling.number() + 1, .item = 2, .step = 3},
    };
    for (const EditedValue& e : none) {
        SCOPED_TRACE(std::to_string(e.owner) + "/" + std::to_string(e.item) + "/" + std::to_string(e.step));
        EXPECT_EQ(editedValue(data, e), nullptr);
        ValueBoxEditing editing;
        editing.changed("12", e, valueAt);
        EXPECT_FALSE(editing.editing());
    }
    EXPECT_EQ(editedValue(data, {.filling = data.filling.number(), .item = kItemSlots, .step = kSteps}),
              &data.item(kItemSlots).step(kSteps).value[Lower]);
}

TEST(LimitEditing, UseInAllDropInAllAndTheCoefficient) {
    LimitItem item;
    item.step(3).value = {2, 8, 5};
    item.step(3).flag = {0, 1, 0};
    item.step(20).flag = {1, 1, 1};
    useInAllSteps(item.steps, 3, 12, {false, true, false});
    for (int t = 1; t <= 12; ++t) {
        EXPECT_EQ(item.step(t).flag, (std::array<int, 3>{0, 1, 0})) << t;
        EXPECT_EQ(item.step(t).value, (std::array<double, 3>{t == 3 ? 2.0 : 1.0, 8, t == 3 ? 5.0 : 1.0})) << t;
    }
    EXPECT_EQ(item.step(13).flag[Upper], 0);
    EXPECT_TRUE(inUse(item, 12));
    dropInAllSteps(item.steps, 12);
    EXPECT_FALSE(inUse(item, 12));
    EXPECT_TRUE(inUse(item, 20));  // a step beyond the task's keeps its flags
    EXPECT_EQ(item.step(3).value[Upper], 8);

    LimitItem m;
    m.step(2).value = {10, 20.5, 1.236};
    scaleByCoefficient(m, 2, 2.5, false);  // two decimals, as a box holds them
    EXPECT_EQ(m.step(2).value, (std::array<double, 3>{25, 51.25, 3.09}));
    EXPECT_FALSE(scaleByCoefficient(m, 2, 0, true));  // Divide by 0 changes nothing
    EXPECT_EQ(m.step(2).value, (std::array<double, 3>{25, 51.25, 3.09}));
    scaleByCoefficient(m, 2, 4, true);
    EXPECT_EQ(m.step(2).value, (std::array<double, 3>{6.25, 12.81, 0.77}));
    EXPECT_TRUE(scaleByCoefficient(m, 2, 0, false));  // Multiply by 0 gives 0
    EXPECT_EQ(m.step(2).value, (std::array<double, 3>{0, 0, 0}));
    // A result no box would accept stops there.
    m.step(2).value = {40000000, 50000000, 1};
    scaleByCoefficient(m, 2, 2.5, false);
    EXPECT_EQ(m.step(2).value, (std::array<double, 3>{1e8, 50000000, 1}));
    m.step(2).value = {-1, -40000001, 1};
    scaleByCoefficient(m, 2, 0.4, true);
    EXPECT_EQ(m.step(2).value, (std::array<double, 3>{-2.5, -40000001, 1}));
}

TEST(LimitEditing, ChartPointsAreTheStoredValuesInUse) {
    LimitItem item;
    item.step(1).value = {2.5, 0.3, 10};
    item.step(1).flag = {1, 1, 0};
    item.step(2).value = {-1.5, 4.125, 2};
    item.step(2).flag = {1, 2, 1};  // another flag multiplies too
    const auto series = chartSeries(item, 2);
    EXPECT_EQ(series[0], (std::vector<double>{0, 2}));        // Series1: fixed
    EXPECT_EQ(series[1], (std::vector<double>{0.3, 8.25}));   // Series2: upper, a salinity limit below 0.5
    EXPECT_EQ(series[2], (std::vector<double>{2.5, -1.5}));   // Series3: lower
    EXPECT_TRUE(chartSeries(item, 0)[0].empty());
    EXPECT_EQ(chartSeries(item, 1)[1], (std::vector<double>{0.3}));  // a task of one step
}

TEST(LimitSave, WarningsAndRefusal) {
    EditorData data;
    data.counts.items = 4;
    data.counts.C(3) = 1;
    data.item(4).step(2).value = {5, 3, 0};
    data.item(4).step(2).flag = {1, 1, 0};
    data.item(1).step(7).value = {3 + 5E-10, 3, 0};  // within the margin
    data.item(1).step(7).flag = {1, 1, 0};
    data.item(2).step(9).value = {5, 3, 0};  // the upper flag is off
    data.item(2).step(9).flag = {1, 0, 0};
    data.item(5).step(1).value = {5, 3, 0};  // item n + C3 is checked too
    data.item(5).step(1).flag = {1, 1, 1};
    EXPECT_EQ(lowerAboveUpper(data), (std::vector<std::pair<int, int>>{{4, 2}, {5, 1}}));
    EXPECT_EQ(lowerAboveUpperWarning(4, 2),
              " IN POINT 4 IN TIME STEP 2 HAS LOWER LIMIT MORE THEN UPPER, COMPUTATION IMPOSSIBLE ");
    data.counts.items = kItemSlots;  // n + C3 beyond the table: the check stays inside it
    EXPECT_EQ(lowerAboveUpper(data).back().first, 5);

    // Save writes nothing unless the last Open read the base whole.
    TempDir d;
    EditorData fresh;
    EXPECT_EQ(saveEditor(kHydbound, d / "limitall", d.path().string() + "/", fresh),
              std::string(kHydbound.messages.notSaved));
    EXPECT_FALSE(d.exists("limitall"));
    EXPECT_FALSE(d.exists("cnstr"));
}

TEST(LimitSave, NamesComeBackWholeAfterTwoSavesAndAnOpen) {
    // Single, double and longer runs of blanks, at the ends too, and a full
    // 50-character name: a Save changes none of them.
    const std::string names[] = {"Big  lake   north ", "Small station (not calculated)", "a  b c    d",
                                 " x", "", std::string(24, 'y') + "  " + std::string(24, 'z')};
    for (const LimitProfile* profile : {&kHydbound, &kSalbound}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(std::string(profile->files.baseName) + " |" + name + "|");
            TempDir d;
            nuva::test::copyFolder(fs::path(NUVA_TEST_DATA) / (profile == &kHydbound ? "editor_hyd" : "editor_sal"),
                                   d.path());
            EditorData data;
            openLimits(*profile, d.prefix(), data);
            ASSERT_TRUE(data.baseRead);
            for (int i = 1; i <= data.counts.items; ++i)
                data.item(i).first.externalName = data.item(i).second.externalName = name;
            const fs::path base = d / std::string(profile->files.baseName);
            ASSERT_FALSE(saveEditor(*profile, base, d.prefix(), data));
            const std::string first = d.read(std::string(profile->files.baseName));
            ASSERT_FALSE(saveEditor(*profile, base, d.prefix(), data));
            EXPECT_EQ(d.read(std::string(profile->files.baseName)), first);
            EditorData reopened;
            openLimits(*profile, d.prefix(), reopened);
            ASSERT_EQ(reopened.counts.items, data.counts.items);
            for (int i = 1; i <= data.counts.items; ++i) {
                EXPECT_EQ(reopened.item(i).first.externalName, name) << i;
                EXPECT_EQ(reopened.item(i).second.externalName, name) << i;
            }
        }
    }
}

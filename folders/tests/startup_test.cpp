/*
 * Checks how readStartup builds each program's window caption, working path and file-name prefix
 * from the first line of location.in in a start-up folder, and how writeLocationFile, locationLine
 * and createdPathCaption store a chosen folder so that readStartup finds it again. Each test
 * writes location.in into a fresh TempDir, calls readStartup with a Program and a design caption,
 * and compares status, caption, path and prefix. Content that is missing or rejected falls back to
 * the start-up folder itself. Whenever writeLocationFile returns a message, the existing
 * location.in is left unchanged.
 */
#include "folders/core/startup.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nuva::folders;
using nuva::test::TempDir;

namespace {
// Design caption shared by the hydtask cases; their expected caption appends nine spaces,
// "Directory: " and the path to it.
const std::string kHydCaption = "NUVA Program - WATER TASK CREATION MODULE";
}

TEST(Startup, EachProgramRowFormsCaptionAndPrefix) {
    TempDir start;
    start.write("location.in", "/data/basin/\r\n");
    // Separator text and prefix differ per program: netmaker and regimes keep the path as read,
    // dirkeep has an empty prefix and joins the path straight onto the design text, salbase
    // ignores the design caption and uses fixed text ending in an added slash, and the rest add a
    // second slash to the prefix.
    struct Case { Program p; std::string design; std::string caption; std::string prefix; };
    const Case cases[] = {
        {Program::hydbound, "NUVA Program - CONSTRAINT MODULE",
         "NUVA Program - CONSTRAINT MODULE     Directory: /data/basin/", "/data/basin//"},
        {Program::salbound, "NUVA Program - Salt Model Constraint Module",
         "NUVA Program - Salt Model Constraint Module         location:= /data/basin/", "/data/basin//"},
        {Program::powviz, "NUVA Program - Energy Model Graphic Results Module",
         "NUVA Program - Energy Model Graphic Results Module         Working directory: /data/basin/",
         "/data/basin//"},
        {Program::hydviz, "NUVA Program - Water Model Graphic Results",
         "NUVA Program - Water Model Graphic Results         location:= /data/basin/", "/data/basin//"},
        {Program::powtask, "NUVA Program - ENERGY MODEL BUILD MODULE",
         "NUVA Program - ENERGY MODEL BUILD MODULE         Working directory: /data/basin/", "/data/basin//"},
        {Program::saltask, "MODUL FOR BUILDING SALINITY TASK ",
         "MODUL FOR BUILDING SALINITY TASK          location:= /data/basin/", "/data/basin//"},
        {Program::hydtask, kHydCaption, kHydCaption + "         Directory: /data/basin/", "/data/basin//"},
        {Program::dirkeep, "File manager example", "File manager example/data/basin/", ""},
        {Program::powbound, "NUVA Program - Energy Constraints Module",
         "NUVA Program - Energy Constraints Module         Working directory: /data/basin/", "/data/basin//"},
        {Program::netmaker, "NUVA Program - NETWORK CREATOR",
         "NUVA Program - NETWORK CREATOR work way => /data/basin/", "/data/basin/"},
        {Program::regimes, "NUVA Program - NET CORRECTOR", "NUVA Program - NET CORRECTOR work way => /data/basin/",
         "/data/basin/"},
        {Program::salbase, "INTERNAL SALINITY DATABASE MODULE",
         "Inside limitation database creation module  location:/data/basin//", "/data/basin//"},
    };
    for (const Case& c : cases) {
        Startup s = readStartup(c.p, start.path(), c.design);
        // startupRow(c.p).name labels each failed expectation with the program it came from.
        EXPECT_EQ(s.status, LocationStatus::Read) << startupRow(c.p).name;
        EXPECT_EQ(s.caption, c.caption) << startupRow(c.p).name;
        EXPECT_EQ(s.prefix, c.prefix) << startupRow(c.p).name;
    }
}

TEST(Startup, TitleAndCaptionLengthsOfEachProgram) {
    TempDir start;
    const std::string path = "/" + std::string(299, 'p');
    start.write("location.in", path + "\r\n");
    const std::string design(250, 'T');
    // title is how many characters of the design caption survive, text the separator, cut the
    // total caption length; a 250-character design and a 300-character path go past the title and
    // cut limits of every row.
    struct Case { Program p; std::size_t title; std::string text; std::size_t cut; };
    const Case cases[] = {
        {Program::hydbound, 50, "     Directory: ", 166},
        {Program::salbound, 50, "         location:= ", 170},
        {Program::powviz, 50, "         Working directory: ", 178},
        {Program::hydviz, 50, "         location:= ", 170},
        {Program::powtask, 100, "         Working directory: ", 228},
        {Program::saltask, 100, "         location:= ", 220},
        {Program::hydtask, 100, "         Directory: ", 220},
        {Program::dirkeep, 200, "", 255},
        {Program::powbound, 50, "         Working directory: ", 255},
        {Program::netmaker, 200, " work way => ", 255},
        {Program::regimes, 200, " work way => ", 255},
    };
    for (const Case& c : cases) {
        Startup s = readStartup(c.p, start.path(), design);
        // For hydbound, 50 T's plus the 16-character separator plus the 300-character path make
        // 366 characters, cut to 166.
        EXPECT_EQ(s.caption, (design.substr(0, c.title) + c.text + path).substr(0, c.cut)) << startupRow(c.p).name;
        EXPECT_EQ(s.path, path) << startupRow(c.p).name;  // never cut
    }
    // salbase takes no design text: its fixed text, the path and a slash are cut to 153
    // characters, while the prefix keeps the whole path.
    Startup salbase = readStartup(Program::salbase, start.path(), design);
    EXPECT_EQ(salbase.caption, ("Inside limitation database creation module  location:" + path + "/").substr(0, 153));
    EXPECT_EQ(salbase.prefix, path + "/");
}

TEST(Startup, DesignCaptionAndWholeCaptionAreCutPathIsNot) {
    TempDir start;
    std::string longPath = "/" + std::string(149, 'p');  // 150 characters
    start.write("location.in", longPath + "/\r\n");
    // The 60-character design is cut to 50, then 50 + 16 + 151 = 217 characters are cut to 166.
    Startup hyd = readStartup(Program::hydbound, start.path(), std::string(60, 'T'));
    EXPECT_EQ(hyd.caption.size(), 166u);
    EXPECT_EQ(hyd.caption.substr(0, 51), std::string(50, 'T') + " ");
    EXPECT_EQ(hyd.prefix, longPath + "//");  // never cut
    // For netmaker, 30 + 13 + 151 = 194 characters stay under its 255 limit, so nothing is cut.
    Startup net = readStartup(Program::netmaker, start.path(), "NUVA Program - NETWORK CREATOR");
    EXPECT_EQ(net.caption, "NUVA Program - NETWORK CREATOR work way => " + longPath + "/");
}

TEST(Startup, MissingEmptyMultiLineAndUnsafeLocationFiles) {
    TempDir start;
    // With no location.in the path falls back to the start-up folder and the prefix gains one
    // slash, not two.
    Startup missing = readStartup(Program::hydtask, start.path(), kHydCaption);
    EXPECT_EQ(missing.status, LocationStatus::NotFound);
    EXPECT_EQ(missing.caption, kHydCaption + "         Directory: " + start.path().string());
    EXPECT_EQ(missing.prefix, start.path().string() + "/");

    // With no location.in, dirkeep appends a slash after the start-up folder in its caption.
    Startup dirkeep = readStartup(Program::dirkeep, start.path(), "File manager example");
    EXPECT_EQ(dirkeep.caption, "File manager example" + start.path().string() + "/");

    // Only the first line counts: an empty file or an empty first line is IncorrectFormat, an
    // LF-only ending and a backslash path are read as they stand, and a quote, double quote,
    // semicolon or tab rejects the line; each rejection falls back to the start-up folder.
    struct Case { std::string bytes; LocationStatus status; std::string path; };
    const Case cases[] = {
        {"", LocationStatus::IncorrectFormat, start.path().string()},
        {"\r\n/second/\r\n", LocationStatus::IncorrectFormat, start.path().string()},
        {"/first/\r\n/second/\r\n", LocationStatus::Read, "/first/"},
        {"/lf/only\n", LocationStatus::Read, "/lf/only"},
        {"C:\\WORK\\\r\n", LocationStatus::Read, "C:\\WORK\\"},
        {"/it's/\r\n", LocationStatus::IncorrectFormat, start.path().string()},
        {"/a\"b/\r\n", LocationStatus::IncorrectFormat, start.path().string()},
        {"/a;b/\r\n", LocationStatus::IncorrectFormat, start.path().string()},
        {"/a\tb/\r\n", LocationStatus::IncorrectFormat, start.path().string()},
    };
    for (const Case& c : cases) {
        // Overwrites location.in so each case starts from its own bytes.
        start.write("location.in", c.bytes);
        Startup s = readStartup(Program::hydtask, start.path(), kHydCaption);
        EXPECT_EQ(s.status, c.status) << c.bytes;
        EXPECT_EQ(s.path, c.path) << c.bytes;
        EXPECT_EQ(s.prefix, c.path + "/") << c.bytes;
    }
}

TEST(Startup, LocationFileFoundWithoutRegardToCase) {
    TempDir start;
    // Only an upper-case file exists, yet readStartup still reads its line.
    start.write("LOCATION.IN", "/w/\r\n");
    EXPECT_EQ(readStartup(Program::hydviz, start.path(), "x").path, "/w/");
}

TEST(Startup, AStartupFolderRemovedMeanwhileIsNeverTheRootFolder) {
    TempDir holder;
    std::filesystem::create_directories(holder / "gone");
    // The folder is made current and then deleted, so asking for the current folder afterwards
    // refers to a folder that no longer exists.
    nuva::test::ScopedCurrentFolder cwd(holder / "gone");
    std::filesystem::remove(holder / "gone");
    const std::filesystem::path start = currentStartupFolder();
    EXPECT_NE(start, std::filesystem::path("/"));
    Startup s = readStartup(Program::hydtask, start, kHydCaption);
    EXPECT_EQ(s.status, LocationStatus::NotFound);
    EXPECT_NE(s.prefix.front(), '/');  // names stay relative to the current folder
}

TEST(Startup, LocationLineForAChosenFolder) {
    // A slash is appended even after the root, then CRLF; this is the line format readStartup
    // reads back.
    EXPECT_EQ(locationLine("/data/work"), "/data/work/\r\n");
    EXPECT_EQ(locationLine("/"), "//\r\n");
}

TEST(CreatePath, WritesTheLineInTheStartupFolderWholeAndReadsBack) {
    TempDir start, work;
    start.write("location.in", "/old/\r\n/second line/\r\n");
    // No value means success; the old second line must be gone afterwards, so the whole file is
    // replaced.
    ASSERT_FALSE(writeLocationFile(start.path(), work.path()).has_value());
    EXPECT_EQ(start.read("location.in"), work.path().string() + "/\r\n");
    // The file is written in the start-up folder, never in the chosen folder.
    EXPECT_FALSE(work.exists("location.in"));
    EXPECT_EQ(createdPathCaption(work.path()), "File manager example" + work.path().string() + "/");
    // Every program then starts in the chosen folder.
    Startup hyd = readStartup(Program::hydtask, start.path(), kHydCaption);
    EXPECT_EQ(hyd.status, LocationStatus::Read);
    // The stored line ends in a slash, and hydtask's prefix adds another.
    EXPECT_EQ(hyd.prefix, work.path().string() + "//");
    EXPECT_EQ(readStartup(Program::dirkeep, start.path(), kDirkeepCaption).caption,
              createdPathCaption(work.path()));

    // The file of another spelling is the one rewritten.
    TempDir upper;
    upper.write("LOCATION.IN", "/old/\r\n");
    // When only LOCATION.IN exists, that file is rewritten and no second lower-case file is
    // created.
    ASSERT_FALSE(writeLocationFile(upper.path(), "/").has_value());
    EXPECT_EQ(upper.read("LOCATION.IN"), "//\r\n");
    EXPECT_FALSE(upper.exists("location.in"));
}

TEST(CreatePath, CaptionCutsThePathAndRefusesWhatNoProgramReadsBack) {
    const std::string longFolder = "/" + std::string(249, 'p');
    // After the fixed text, the 250-character folder is cut to its first 200 characters.
    EXPECT_EQ(createdPathCaption(longFolder), "File manager example" + longFolder.substr(0, 200));
    TempDir start;
    start.write("location.in", "/kept/\r\n");
    // The characters readStartup rejects are refused here before anything is written, so these
    // four names are never stored.
    for (const char* folder : {"/a;b", "/it's", "/a\"b", "/a\tb"}) {
        std::optional<std::string> refusal = writeLocationFile(start.path(), folder);
        ASSERT_TRUE(refusal) << folder;
        EXPECT_EQ(*refusal, "The folder " + std::string(folder) +
                                " cannot be the working folder: its name holds a quote, a double quote, a "
                                "semicolon or a control character");
    }
    // After four refusals the earlier line is still in place.
    EXPECT_EQ(start.read("location.in"), "/kept/\r\n");
    // A start-up folder that cannot be written: the message names the file.
    std::optional<std::string> failed = writeLocationFile(start / "missing", start.path());
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->find("location.in"), std::string::npos);
}

// A folder removed after it was chosen (or a file in its place) is never stored.
TEST(CreatePath, AFolderThatNoLongerExistsIsRefused) {
    TempDir start, work;
    start.write("location.in", "/kept/\r\n");
    fs::create_directories(work / "gone");
    work.write("file", "x");
    // Each pass removes gone again: the first case is a deleted folder, the second a plain file
    // where a folder is expected.
    for (const fs::path& folder : {work / "gone", work / "file"}) {
        fs::remove_all(work / "gone");
        std::optional<std::string> refusal = writeLocationFile(start.path(), folder);
        ASSERT_TRUE(refusal) << folder;
        // The refusal names the folder and states that location.in was not changed, which the next
        // check confirms.
        EXPECT_EQ(*refusal, "The folder " + folder.string() + " does not exist any more: location.in was not changed");
        EXPECT_EQ(start.read("location.in"), "/kept/\r\n");
    }
}

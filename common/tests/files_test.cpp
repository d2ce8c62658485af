#include "common/core/files.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using nuva::test::TempDir;

namespace {

// How many entries the folder holds: a temporary file left behind shows here.
int entryCount(const TempDir& d) {
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(d.path())) ++entries;
    return entries;
}

}  // namespace

// One name, one file: whatever spelling a program asks for, every program
// takes the same file, the one changed last when several different files
// match; a spelling link is its file, not a second one.
TEST(FindInFolder, EverySpellingTakesTheFileChangedLast) {
    struct File {
        const char* name;
        int minutesAgo;
        const char* linkTo = nullptr;  // a spelling link to that file
    };
    struct Case {
        const char* what;
        std::vector<File> files;
        const char* taken;                 // for every spelling of the name
        std::vector<std::string> twins;    // the different files met, the one taken first
        std::vector<std::string> sameTime = {};  // taken for its name among these, changed at one time
    };
    const std::vector<Case> cases = {
        {"one file, any spelling", {{"KLAV.out", 5}}, "KLAV.out", {}},
        {"the older exact spelling gives way", {{"klav.out", 9}, {"KLAV.OUT", 1}}, "KLAV.OUT", {"KLAV.OUT", "klav.out"}},
        {"three files", {{"Klav.Out", 3}, {"klav.out", 2}, {"KLAV.OUT", 7}}, "klav.out",
         {"klav.out", "KLAV.OUT", "Klav.Out"}},
        {"same time: the first name in byte order", {{"klav.out", 4}, {"KLAV.OUT", 4}}, "KLAV.OUT",
         {"KLAV.OUT", "klav.out"}, {"KLAV.OUT", "klav.out"}},
        {"two of three of one time", {{"klav.out", 4}, {"Klav.out", 4}, {"KLAV.OUT", 9}}, "Klav.out",
         {"Klav.out", "KLAV.OUT", "klav.out"}, {"Klav.out", "klav.out"}},
        {"dated in the future: the one dated last", {{"klav.out", -120}, {"KLAV.OUT", -60}}, "klav.out",
         {"klav.out", "KLAV.OUT"}},
        {"a spelling link and its file are one file", {{"klav.out", 6}, {"KLAV.OUT", 0, "klav.out"}}, nullptr, {}},
        {"a link to the older of two files", {{"klav.out", 6}, {"Klav.out", 2}, {"KLAV.OUT", 0, "klav.out"}},
         "Klav.out", {"Klav.out", "klav.out"}},
    };
    // One moment for every file, so that files of the same age are of one time.
    const auto now = fs::file_time_type::clock::now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        for (const File& f : c.files) {
            if (f.linkTo) fs::create_symlink(f.linkTo, d / f.name);
            else {
                d.write(f.name, f.name);
                fs::last_write_time(d / f.name, now - std::chrono::minutes(f.minutesAgo));
            }
        }
        for (const char* asked : {"klav.out", "KLAV.OUT", "KLAV.out", "Klav.Out"}) {
            SCOPED_TRACE(asked);
            nuva::CaseTwinsMet met;
            const fs::path found = nuva::findInFolder(d.path(), asked);
            if (c.taken) {
                // The file's own name, or the spelling asked when that is one of its names.
                EXPECT_EQ(d.read(found.filename()), c.taken);
                EXPECT_TRUE(found.filename() == c.taken || found.filename() == asked) << found;
            } else {
                EXPECT_EQ(found, d / (d.exists(asked) ? asked : "klav.out"));
            }
            EXPECT_EQ(nuva::FolderListing(d.path()).find(asked), found);
            if (c.twins.empty()) {
                EXPECT_TRUE(met.twins().empty());
            } else {
                ASSERT_EQ(met.twins().size(), 1u);
                std::vector<std::string> others(c.twins.begin() + 1, c.twins.end());
                std::sort(others.begin(), others.end());
                EXPECT_EQ(met.twins()[0], (nuva::CaseTwins{d.path(), c.twins[0], others, c.sameTime}));
            }
        }
    }
    // Nothing matches: the name as spelt, for creating it.
    TempDir d;
    EXPECT_EQ(nuva::findInFolder(d.path(), "steps.in"), d / "steps.in");
}

// A folder is no file of the name: the lookup passes over it without
// calling it a twin, and a name whose only match is a folder is given as
// spelt, so that it is written beside the folder.
TEST(FindInFolder, AFolderOfTheNameIsPassedOver) {
    TempDir d;
    d.write("riv_new.gms", "model");
    d.age("riv_new.gms", 10);
    fs::create_directory(d / "RIV_NEW.GMS");
    nuva::CaseTwinsMet met;
    EXPECT_EQ(nuva::findInFolder(d.path(), "RIV_NEW.GMS"), d / "riv_new.gms");
    EXPECT_TRUE(met.twins().empty());
    fs::remove(d / "riv_new.gms");
    EXPECT_EQ(nuva::findInFolder(d.path(), "riv_new.gms"), d / "riv_new.gms");
    EXPECT_EQ(nuva::FolderListing(d.path()).find("Riv_New.gms"), d / "Riv_New.gms");
    EXPECT_EQ(nuva::findInFolder(d.path(), "RIV_NEW.GMS"), d / "RIV_NEW.GMS") << "the exact name is the folder";
    // A name chosen in a save dialog is written as chosen, with no question.
    const nuva::SaveTarget target = nuva::saveTargetFor(d / "riv_new.gms");
    EXPECT_EQ(target.file, d / "riv_new.gms");
    EXPECT_FALSE(target.replaceQuestion.has_value());
    EXPECT_FALSE(nuva::writeFileAtomic(target.file, "written").has_value());
    EXPECT_EQ(d.read("riv_new.gms"), "written");
    EXPECT_TRUE(fs::is_directory(d / "RIV_NEW.GMS"));
    EXPECT_TRUE(met.twins().empty());
}

// A command says once what it met, however often it looked the name up; a
// command run inside another leaves the saying to the outer one; outside a
// command nothing is recorded.
// A command that writes a name says which files of that name it met, the
// one just written now taken by every program: the later word holds.
TEST(CaseTwinsMet, AWriteMakesTheFileWrittenTheOneTaken) {
    TempDir d;
    d.write("LIMITALE", "older, as the Open read it");
    d.age("LIMITALE", 60);
    d.write("limitale", "newer");
    nuva::CaseTwinsMet save;
    EXPECT_EQ(nuva::findInFolder(d.path(), "LIMITALE"), d / "limitale");
    EXPECT_FALSE(nuva::writeFileAtomic(d / "LIMITALE", "saved").has_value());
    EXPECT_EQ(save.twins(), (std::vector<nuva::CaseTwins>{{d.path(), "LIMITALE", {"limitale"}}}));
    EXPECT_EQ(nuva::findInFolder(d.path(), "limitale"), d / "LIMITALE");
    // Written with no lookup before it, the name is said all the same.
    nuva::CaseTwinsMet another;
    EXPECT_FALSE(nuva::writeFileAtomic(d / "limitale", "saved again").has_value());
    EXPECT_TRUE(another.twins().empty()) << "only the outermost command records";
    EXPECT_EQ(save.twins(), (std::vector<nuva::CaseTwins>{{d.path(), "limitale", {"LIMITALE"}}}));
}

TEST(CaseTwinsMet, EachMeetingIsSaidOnceByTheOutermostCommand) {
    TempDir d;
    d.write("out.out", "old");
    d.age("out.out", 60);
    d.write("OUT.OUT", "new");
    d.write("steps.in", "a");
    d.write("STEPS.IN", "b");
    d.age("STEPS.IN", 5);
    nuva::findInFolder(d.path(), "out.out");  // no command: nothing kept
    nuva::CaseTwinsMet command;
    {
        nuva::CaseTwinsMet inner;
        for (int i = 0; i < 3; ++i) nuva::findInFolder(d.path(), "OUT.out");
        nuva::FolderListing(d.path()).find("out.out");
        nuva::findInFolder(d.path(), "STEPs.IN");
        EXPECT_TRUE(inner.twins().empty());
        EXPECT_TRUE(inner.message().empty());
    }
    const std::string folder = d.path().string();
    EXPECT_EQ(command.message(),
              "Folder " + folder + " holds different files whose names differ only in letter case: OUT.OUT and "
              "out.out. Every program takes OUT.OUT, the one changed last; remove the file that is stale.\n\n"
              "Folder " + folder + " holds different files whose names differ only in letter case: STEPS.IN and "
              "steps.in. Every program takes steps.in, the one changed last; remove the file that is stale.");
    EXPECT_EQ(nuva::caseTwinsMessage({{"/w", "b", {"A", "c"}}}),
              "Folder /w holds different files whose names differ only in letter case: A, b and c. Every program "
              "takes b, the one changed last; remove the files that are stale.");
    EXPECT_EQ(nuva::caseTwinsMessage({}), "");
    // Of one time, the file is taken for its name, and the notice says so.
    EXPECT_EQ(nuva::caseTwinsMessage({{"/w", "KLAV.OUT", {"klav.out"}, {"KLAV.OUT", "klav.out"}}}),
              "Folder /w holds different files whose names differ only in letter case: KLAV.OUT and klav.out. "
              "Every program takes KLAV.OUT: KLAV.OUT and klav.out were changed at the same time, and its name "
              "comes first in byte order; remove the file that is stale.");
}

// A write leaves the file written the one every program takes, also beside
// a file dated in the future (copied from a machine whose clock is ahead)
// or of the same time: the notice never calls the file just written stale.
TEST(CaseTwinsMet, TheFileWrittenStaysTakenBesideOneDatedAhead) {
    TempDir d;
    const auto now = fs::file_time_type::clock::now();
    d.write("LIMITALE", "other");
    fs::last_write_time(d / "LIMITALE", now + std::chrono::minutes(60));
    d.write("limitale", "opened");
    fs::last_write_time(d / "limitale", now + std::chrono::minutes(120));
    {
        nuva::CaseTwinsMet save;
        EXPECT_EQ(nuva::findInFolder(d.path(), "LIMITALE"), d / "limitale");
        EXPECT_FALSE(nuva::writeFileAtomic(d / "limitale", "saved").has_value());
        for (const char* asked : {"LIMITALE", "limitale", "Limitale"})
            EXPECT_EQ(nuva::findInFolder(d.path(), asked), d / "limitale") << asked;
        EXPECT_EQ(save.twins(), (std::vector<nuva::CaseTwins>{{d.path(), "limitale", {"LIMITALE"}}}));
        EXPECT_EQ(d.read("LIMITALE"), "other");
    }
    // Of one time, the file made the one taken is so whatever its name.
    fs::last_write_time(d / "LIMITALE", now);
    fs::last_write_time(d / "limitale", now);
    ASSERT_EQ(nuva::findInFolder(d.path(), "limitale"), d / "LIMITALE");
    nuva::makeTaken(d / "limitale");
    EXPECT_EQ(nuva::findInFolder(d.path(), "LIMITALE"), d / "limitale");
    // Beside older files only, a file keeps the time of its writing.
    d.write("CNSTR_E", "older");
    d.age("CNSTR_E", 30);
    const auto before = fs::file_time_type::clock::now();
    EXPECT_FALSE(nuva::writeFileAtomic(d / "cnstr_e", "new").has_value());
    EXPECT_LE(fs::last_write_time(d / "cnstr_e"), fs::file_time_type::clock::now());
    EXPECT_GE(fs::last_write_time(d / "cnstr_e"), before - std::chrono::seconds(1));
}

TEST(FindInFolder, OneListingGivesTheSameAnswers) {
    TempDir d;
    d.write("KLAV.out", "a");
    d.write("Klav.Out", "b");
    d.write("user.in", "c");
    const nuva::FolderListing listing(d.path());
    for (const char* name : {"klav.out", "KLAV.OUT", "KLAV.out", "User.IN", "user.in", "steps.in"})
        EXPECT_EQ(listing.find(name), nuva::findInFolder(d.path(), name)) << name;
    // A name made after the listing, asked as spelt, comes out as spelt.
    d.write("STEPS.IN", "d");
    EXPECT_EQ(listing.find("STEPS.IN"), d / "STEPS.IN");
}

TEST(FindInFolder, PrefixWithAnySeparatorsAtItsEnd) {
    TempDir d;
    d.write("STEPS.IN", "1");
    for (std::string prefix : {d.path().string() + "/", d.path().string() + "//", d.path().string() + "\\",
                               d.path().string()})
        EXPECT_EQ(nuva::taskFile(prefix, "steps.in"), d / "STEPS.IN") << prefix;
    EXPECT_EQ(nuva::folderOfPrefix("/"), fs::path("/"));
    EXPECT_EQ(nuva::folderOfPrefix("//"), fs::path("/"));
}

TEST(WriteFileAtomic, WritesWholeAndOverwritesTheMatchInsteadOfASecondSpelling) {
    TempDir d;
    d.write("LIMITALL", "old");
    auto target = nuva::taskFile(d.path().string() + "/", "limitall");
    EXPECT_FALSE(nuva::writeFileAtomic(target, "new\r\n").has_value());
    EXPECT_EQ(d.read("LIMITALL"), "new\r\n");
    EXPECT_FALSE(d.exists("limitall"));
    EXPECT_EQ(entryCount(d), 1);  // no temporary file left behind
}

// A write that fails on the file itself, at the sync or as it is put in
// place, leaves its old bytes and no temporary file, and names it.
TEST(WriteFileAtomic, FailureLeavesTheOldFileAndNamesIt) {
    for (const nuva::FileStep failing : {nuva::FileStep::Sync, nuva::FileStep::Place}) {
        SCOPED_TRACE(static_cast<int>(failing));
        TempDir d;
        d.write("klav.out", "old contents");
        nuva::setFileStepFault([&](nuva::FileStep step, const fs::path& file) {
            return step == failing && file == d / "klav.out" ? EIO : 0;
        });
        const std::optional<std::string> err = nuva::writeFileAtomic(d / "klav.out", "new");
        nuva::setFileStepFault({});
        ASSERT_TRUE(err.has_value());
        EXPECT_EQ(*err, "File: " + (d / "klav.out").string() + ": " + std::strerror(EIO));
        EXPECT_EQ(d.read("klav.out"), "old contents");
        EXPECT_EQ(entryCount(d), 1);
    }
    // A folder that is not there cannot take the temporary file.
    TempDir d;
    std::optional<std::string> err = nuva::writeFileAtomic(d / "missing" / "klav.out", "new");
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("klav.out"), std::string::npos);
    EXPECT_EQ(entryCount(d), 0);
}

TEST(WriteFileAtomic, AFolderThatTakesNoFileLeavesTheOldOne) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a folder without write permission";
    TempDir d;
    d.write("klav.out", "old contents");
    fs::permissions(d.path(), fs::perms::owner_write, fs::perm_options::remove);
    const std::optional<std::string> err = nuva::writeFileAtomic(d / "klav.out", "new");
    fs::permissions(d.path(), fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("klav.out"), std::string::npos);
    EXPECT_EQ(d.read("klav.out"), "old contents");
    EXPECT_EQ(entryCount(d), 1);
}

TEST(WriteFileAtomic, AWriteCutShortLeavesTheOldFileAndNoTemporary) {
    // A file-size limit stops the write part-way, as a full disk does, for
    // every user (root included).
    TempDir d;
    d.write("riv_new.gms", "old model");
    std::optional<std::string> err;
    {
        nuva::test::FileSizeLimit fullDisk(4);
        err = nuva::writeFileAtomic(d / "riv_new.gms", std::string(100, 'x'));
    }
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("riv_new.gms"), std::string::npos) << *err;
    EXPECT_NE(err->find(std::strerror(EFBIG)), std::string::npos) << *err;  // the system's error
    EXPECT_EQ(d.read("riv_new.gms"), "old model");
    EXPECT_EQ(entryCount(d), 1);
}

// A file marked Read Only (no write permission for its owner) is refused as
// a write into it would be, for root too, though the folder would let a
// rename replace it; also when it is one of several replaced together, and
// when a spelling link leads to it.
TEST(WriteFileAtomic, AWriteProtectedFileIsRefusedAndKept) {
    TempDir d;
    d.write("riv_new.gms", "old model");
    d.write("LIMITALS.bak", "old backup");
    nuva::linkSpelling(d.path(), "riv_new.gms", "RIV_NEW.GMS");
    for (const char* name : {"riv_new.gms", "LIMITALS.bak"})
        fs::permissions(d / name, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    const std::string refused = std::string(": ") + std::strerror(EACCES);
    for (const char* name : {"riv_new.gms", "RIV_NEW.GMS"}) {
        const std::optional<std::string> err = nuva::writeFileAtomic(d / name, "new model");
        ASSERT_TRUE(err.has_value()) << name;
        EXPECT_EQ(*err, "File: " + (d / name).string() + refused);
    }
    const std::string base = "new base", backup = "new backup";
    const nuva::FileContents files[] = {{d / "LIMITALS.bak", backup}, {d / "LIMITALS", base}};
    const std::optional<std::string> err = nuva::replaceTogether(files);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(*err, "File: " + (d / "LIMITALS.bak").string() + refused);
    EXPECT_EQ(d.read("riv_new.gms"), "old model");
    EXPECT_EQ(d.read("LIMITALS.bak"), "old backup");
    EXPECT_FALSE(d.exists("LIMITALS"));
    EXPECT_EQ(entryCount(d), 3);  // no temporary file left behind
}

TEST(ReplacingFile, TheOldFileStaysWholeUntilACommitSucceeds) {
    TempDir d;
    d.write("riv_new.gms", "old model");
    auto names = [&] {
        std::vector<std::string> found;
        for (auto& e : fs::directory_iterator(d.path())) found.push_back(e.path().filename().string());
        return found;
    };
    {
        nuva::ReplacingFile file;
        ASSERT_FALSE(file.open(d / "riv_new.gms"));
        EXPECT_EQ(d.read("riv_new.gms"), "old model");  // open touches nothing
        EXPECT_EQ(names().size(), 2u);                    // the temporary beside it
    }
    EXPECT_EQ(names(), std::vector<std::string>{"riv_new.gms"}) << "no commit: nothing left behind";
    {
        nuva::ReplacingFile file;
        ASSERT_FALSE(file.open(d / "riv_new.gms"));
        nuva::test::FileSizeLimit fullDisk(4);
        EXPECT_TRUE(file.commit(std::string(100, 'x')));
    }
    EXPECT_EQ(d.read("riv_new.gms"), "old model");
    EXPECT_EQ(names(), std::vector<std::string>{"riv_new.gms"});
    nuva::ReplacingFile file;
    ASSERT_FALSE(file.open(d / "riv_new.gms"));
    EXPECT_FALSE(file.commit("new model"));
    EXPECT_EQ(d.read("riv_new.gms"), "new model");
    EXPECT_EQ(names(), std::vector<std::string>{"riv_new.gms"});
}

TEST(ReplacingFile, PartsWrittenAheadAreCommittedWithTheRestOrNotAtAll) {
    TempDir d;
    d.write("riv_new.gms", "old model");
    nuva::ReplacingFile file;
    ASSERT_FALSE(file.open(d / "riv_new.gms"));
    file.append("new ");
    file.append("model ");
    EXPECT_EQ(d.read("riv_new.gms"), "old model");
    EXPECT_FALSE(file.commit("file"));
    EXPECT_EQ(d.read("riv_new.gms"), "new model file");
    {
        ASSERT_FALSE(file.open(d / "riv_new.gms"));
        nuva::test::FileSizeLimit fullDisk(4);
        file.append(std::string(100, 'x'));  // fails here: the commit says so
        std::optional<std::string> err = file.commit("end");
        ASSERT_TRUE(err.has_value());
        EXPECT_NE(err->find(std::strerror(EFBIG)), std::string::npos) << *err;
    }
    EXPECT_EQ(d.read("riv_new.gms"), "new model file");
    // Opened again, the file starts empty and without the old failure.
    ASSERT_FALSE(file.open(d / "riv_new.gms"));
    EXPECT_FALSE(file.commit("again"));
    EXPECT_EQ(d.read("riv_new.gms"), "again");
    EXPECT_EQ(entryCount(d), 1);
}

TEST(WriteFileAtomic, WritesThroughASpellingLink) {
    TempDir d;
    d.write("cnstr", "a");
    nuva::linkSpelling(d.path(), "cnstr", "CNSTR");
    EXPECT_TRUE(fs::is_symlink(d / "CNSTR"));
    EXPECT_FALSE(nuva::writeFileAtomic(d / "CNSTR", "b").has_value());
    EXPECT_TRUE(fs::is_symlink(d / "CNSTR"));
    EXPECT_EQ(d.read("cnstr"), "b");
    // A file of exactly the link's name is never replaced.
    d.write("X", "keep");
    d.write("x", "other");
    nuva::linkSpelling(d.path(), "x", "X");
    EXPECT_FALSE(fs::is_symlink(d / "X"));
}

// A base kept in another folder, reached through a chain of links: the
// write replaces the file at the chain's end, and every link stays a link.
// A chain that comes back on itself is refused, nothing written.
TEST(WriteFileAtomic, WritesThroughAChainOfLinksToTheFileAtItsEnd) {
    TempDir d;
    fs::create_directory(d / "kept");
    d.write("kept/base", "old base");
    fs::create_symlink(d / "kept" / "base", d / "mid");
    fs::create_symlink("mid", d / "LIMITALL");
    EXPECT_FALSE(nuva::writeFileAtomic(nuva::findInFolder(d.path(), "limitall"), "new base").has_value());
    EXPECT_EQ(d.read("kept/base"), "new base");
    EXPECT_TRUE(fs::is_symlink(d / "LIMITALL"));
    EXPECT_TRUE(fs::is_symlink(d / "mid"));
    EXPECT_EQ(fs::read_symlink(d / "mid"), d / "kept" / "base");
    const std::string together = "together";
    const nuva::FileContents files[] = {{d / "LIMITALL", together}};
    EXPECT_FALSE(nuva::replaceTogether(files).has_value());
    EXPECT_EQ(d.read("kept/base"), "together");
    EXPECT_TRUE(fs::is_symlink(d / "mid"));

    fs::create_symlink("loop2", d / "loop1");
    fs::create_symlink("loop1", d / "loop2");
    const std::optional<std::string> err = nuva::writeFileAtomic(d / "loop1", "x");
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(*err, "File: " + (d / "loop1").string() + ": " + std::strerror(ELOOP));
    EXPECT_TRUE(fs::is_symlink(d / "loop1"));
    EXPECT_EQ(entryCount(d), 5);
}

// When a file cannot be put back after a failure, its old contents are not
// lost: the error names the hidden file that still holds them, and the
// other files are put back all the same.
TEST(ReplaceTogether, AnOldFileThatCannotBePutBackStaysUnderTheNameTheErrorGives) {
    TempDir d;
    d.write("a", "old a");
    d.write("b", "old b");
    const std::string newA = "new a", newB = "new b", newC = "new c";
    const nuva::FileContents files[] = {{d / "a", newA}, {d / "b", newB}, {d / "c", newC}};
    nuva::setFileStepFault([](nuva::FileStep step, const fs::path& file) {
        if (step == nuva::FileStep::Place && file.filename() == "c") return EACCES;
        if (step == nuva::FileStep::PutBack && file.filename() == "a") return EIO;
        return 0;
    });
    const std::optional<std::string> error = nuva::replaceTogether(files);
    nuva::setFileStepFault({});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->rfind("File: " + (d / "c").string() + ": " + std::strerror(EACCES), 0), 0u) << *error;
    const std::string kept = "; the old a is kept as ";
    const std::size_t at = error->find(kept);
    ASSERT_NE(at, std::string::npos) << *error;
    const fs::path hidden = error->substr(at + kept.size());
    EXPECT_EQ(hidden.parent_path(), d.path());
    EXPECT_EQ(nuva::test::readBytes(hidden), "old a");
    EXPECT_EQ(d.read("a"), "new a");
    EXPECT_EQ(d.read("b"), "old b");
    EXPECT_FALSE(d.exists("c"));
    EXPECT_EQ(entryCount(d), 3);  // a, b and the hidden old a
}

TEST(LinkSpelling, ALinkThatLeadsElsewhereOrNowhereIsMadeAgainAndNothingElseIsTouched) {
    TempDir d;
    d.write("Digits.in", "old spelling");
    nuva::linkSpelling(d.path(), "Digits.in", "DIGITS.IN");
    ASSERT_EQ(fs::read_symlink(d / "DIGITS.IN"), "Digits.in");
    // The file renamed: the link leads nowhere until it is made again.
    fs::rename(d / "Digits.in", d / "digits.in");
    EXPECT_TRUE(nuva::isSpellingLink(d / "DIGITS.IN"));
    nuva::linkSpelling(d.path(), "digits.in", "DIGITS.IN");
    EXPECT_EQ(fs::read_symlink(d / "DIGITS.IN"), "digits.in");
    EXPECT_EQ(d.read("DIGITS.IN"), "old spelling");
    // Another spelling beside it: the link follows the file it is asked for.
    d.write("DIGITS.in", "other");
    nuva::linkSpelling(d.path(), "DIGITS.in", "DIGITS.IN");
    EXPECT_EQ(d.read("DIGITS.IN"), "other");
    // Never touched: a file of the link's name, a link that is no spelling
    // link (elsewhere, or to another name).
    d.write("CNSTR", "keep");
    nuva::linkSpelling(d.path(), "cnstr", "CNSTR");
    EXPECT_FALSE(fs::is_symlink(d / "CNSTR"));
    EXPECT_EQ(d.read("CNSTR"), "keep");
    fs::create_symlink("/nonexistent/cnstr_e", d / "CNSTR_E");
    fs::create_symlink("energy.inc", d / "cnstr_s");
    nuva::linkSpelling(d.path(), "cnstr_e", "CNSTR_E");
    nuva::linkSpelling(d.path(), "CNSTR_S", "cnstr_s");
    EXPECT_EQ(fs::read_symlink(d / "CNSTR_E"), "/nonexistent/cnstr_e");
    EXPECT_EQ(fs::read_symlink(d / "cnstr_s"), "energy.inc");
    EXPECT_FALSE(nuva::isSpellingLink(d / "CNSTR_E"));
    // Nothing but the files and links named here is left in the folder.
    EXPECT_EQ(entryCount(d), 6);
}

// An include line leads to the file every program takes for its name: by
// its own spelling where that is the file or a spelling link can be made to
// it, else by the name of the file taken.
TEST(IncludeSpelling, TheIncludeLeadsToTheFileTaken) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> make;
        const char* given;        // the include's name
        const char* leadsTo;      // the bytes GAMS reads through it; null: nothing there
        const char* linkTo = nullptr;  // the include's spelling a link to this afterwards
    };
    const auto file = [](const TempDir& d, const char* name, int minutesAgo) {
        d.write(name, name);
        d.age(name, minutesAgo);
    };
    const Case cases[] = {
        {"no file of the name", [](const TempDir&) {}, "DIGITS.IN", nullptr},
        {"the file itself", [&](const TempDir& d) { file(d, "DIGITS.IN", 5); }, "DIGITS.IN", "DIGITS.IN"},
        {"another spelling only: linked", [&](const TempDir& d) { file(d, "digits.in", 5); }, "DIGITS.IN",
         "digits.in", "digits.in"},
        {"an older file of the spelling", [&](const TempDir& d) { file(d, "DIGITS.IN", 60), file(d, "digits.in", 5); },
         "digits.in", "digits.in"},
        {"a link to a path that is gone",
         [&](const TempDir& d) { file(d, "digits.in", 5), fs::create_symlink("/nonexistent/x", d / "DIGITS.IN"); },
         "digits.in", "digits.in", "/nonexistent/x"},
        {"a spelling link to the older of two: made again",
         [&](const TempDir& d) {
             file(d, "Digits.in", 60), file(d, "digits.in", 5), fs::create_symlink("Digits.in", d / "DIGITS.IN");
         },
         "DIGITS.IN", "digits.in", "digits.in"},
        {"only a folder of another spelling", [](const TempDir& d) { fs::create_directory(d / "digits.in"); },
         "DIGITS.IN", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        c.make(d);
        const std::string given =
            nuva::includeSpelling(d.path(), "DIGITS.IN", nuva::findInFolder(d.path(), "DIGITS.IN"));
        EXPECT_EQ(given, c.given);
        if (c.leadsTo) EXPECT_EQ(d.read(given), c.leadsTo);
        else EXPECT_FALSE(fs::exists(d / given));
        if (c.linkTo) EXPECT_EQ(fs::read_symlink(d / "DIGITS.IN"), c.linkTo);
        else EXPECT_FALSE(fs::is_symlink(d / "DIGITS.IN"));
    }
}

TEST(FindInFolder, ASpellingLinkThatLeadsNowhereGivesWayToTheFile) {
    TempDir d;
    d.write("digits.in", "priorities");
    nuva::linkSpelling(d.path(), "digits.in", "DIGITS.IN");
    fs::rename(d / "digits.in", d / "Digits.in");
    for (const char* name : {"digits.in", "DIGITS.IN"}) {
        EXPECT_EQ(nuva::findInFolder(d.path(), name), d / "Digits.in") << name;
        EXPECT_EQ(nuva::FolderListing(d.path()).find(name), d / "Digits.in") << name;
    }
    // With no file left, the name is still found as the link it is.
    fs::remove(d / "Digits.in");
    EXPECT_EQ(nuva::findInFolder(d.path(), "digits.in"), d / "DIGITS.IN");
}

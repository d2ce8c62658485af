// The file manager's commands on a temporary folder: what each asks, what it
// refuses, and the bytes it leaves.
#include "common/core/files.h"
#include "folders/core/file_commands.h"
#include "folders/core/volumes.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace nuva::folders;
using nuva::test::TempDir;

TEST(FileChangePlan, TargetsQuestionsAndRefusals) {
    TempDir d;
    d.write("a.txt", "alpha");
    d.write("b.txt", "beta");
    fs::create_directories(d / "sub");
    fs::create_directories(d / "sub2" / "a.txt");
    const std::string w = d.path().string();
    struct Case {
        FileOperation op;
        std::string from, to;
        std::string target;    // full name changed to
        std::string question;  // empty: refused
        bool replaces;
    };
    const Case cases[] = {
        {FileOperation::Copy, "a.txt", "c.txt", w + "/c.txt", "Copy " + w + "/a.txt to " + w + "/c.txt?", false},
        // An existing folder takes the file under its own name.
        {FileOperation::Copy, w + "/a.txt", "sub", w + "/sub/a.txt", "Copy " + w + "/a.txt to " + w + "/sub/a.txt?",
         false},
        {FileOperation::Move, "a.txt", w + "/sub", w + "/sub/a.txt", "Move " + w + "/a.txt to " + w + "/sub/a.txt?",
         false},
        // Copy, Move and Rename ask again before replacing.
        {FileOperation::Copy, "a.txt", "b.txt", w + "/b.txt", "Copy " + w + "/a.txt to " + w + "/b.txt?", true},
        {FileOperation::Move, "a.txt", "b.txt", w + "/b.txt", "Move " + w + "/a.txt to " + w + "/b.txt?", true},
        {FileOperation::Rename, "a.txt", "b.txt", w + "/b.txt", "Rename " + w + "/a.txt to " + w + "/b.txt?", true},
        {FileOperation::Rename, w + "/a.txt", "new name", w + "/new name",
         "Rename " + w + "/a.txt to " + w + "/new name?", false},
        // Refused before anything is asked.
        {FileOperation::Copy, "a.txt", "a.txt", w + "/a.txt", "", false},
        {FileOperation::Copy, "a.txt", ".", w + "/./a.txt", "", false},
        {FileOperation::Move, "a.txt", w, w + "/a.txt", "", false},
        {FileOperation::Move, "a.txt", "sub2", w + "/sub2/a.txt", "", false},
        {FileOperation::Rename, "a.txt", "sub/x", "", "", false},
        {FileOperation::Rename, "a.txt", "..", "", "", false},
        {FileOperation::Rename, "a.txt", "tab\there", "", "", false},
        {FileOperation::Rename, "a.txt", "sub", "", "", false},
    };
    for (const Case& c : cases) {
        FileChange change = planFileChange(c.op, d.path(), c.from, c.to);
        const std::string label = std::string(operationName(c.op)) + " " + c.from + " -> " + c.to;
        EXPECT_EQ(!change.refusal, !c.question.empty()) << label << ": " << change.refusal.value_or("");
        if (!c.target.empty()) {
            EXPECT_EQ(change.to.string(), c.target) << label;
        }
        if (!c.question.empty()) {
            EXPECT_EQ(change.question(), c.question) << label;
        }
        EXPECT_EQ(change.replaces, c.replaces) << label;
    }
    EXPECT_EQ(*planFileChange(FileOperation::Copy, d.path(), "a.txt", "a.txt").refusal,
              "Cannot copy " + w + "/a.txt onto itself");
    EXPECT_EQ(*planFileChange(FileOperation::Rename, d.path(), "a.txt", "x/y").refusal,
              "\"x/y\" is not a plain name: no \"/\", not \".\" or \"..\", no control characters");
    // Nothing was touched by planning.
    EXPECT_EQ(d.read("a.txt"), "alpha");
    EXPECT_EQ(d.read("b.txt"), "beta");
}

// The programs take a name that differs only in letter case from a file
// there for that file (the one changed last, where there are several): a
// Copy, Move or Rename to it replaces that file under its own name, asked
// as a replace; a Rename or Move to another case of the file's own name
// renames it; a folder is no file of the name.
TEST(FileChangePlan, ANameDifferingOnlyInCaseFromAFileIsThatFile) {
    TempDir d;
    d.write("a.txt", "alpha");
    d.write("KLAV.OUT", "network");
    fs::create_directories(d / "sub");
    d.write("sub/A.TXT", "other");
    fs::create_directories(d / "Work");
    d.write("b.txt", "older");
    d.age("b.txt", 60);
    d.write("B.TXT", "newer");
    d.write("cnstr", "bounds");
    nuva::linkSpelling(d.path(), "cnstr", "CNSTR");
    const std::string w = d.path().string();
    struct Case {
        FileOperation op;
        std::string from, to;
        std::string target;  // the file the change makes or replaces
        bool replaces;
    };
    const Case cases[] = {
        {FileOperation::Copy, "a.txt", "klav.out", w + "/KLAV.OUT", true},
        {FileOperation::Move, "a.txt", "Klav.Out", w + "/KLAV.OUT", true},
        {FileOperation::Rename, "a.txt", "klav.OUT", w + "/KLAV.OUT", true},
        {FileOperation::Copy, "a.txt", "sub", w + "/sub/A.TXT", true},
        {FileOperation::Move, "a.txt", "sub", w + "/sub/A.TXT", true},
        {FileOperation::Copy, "a.txt", "KLAV.OUT", w + "/KLAV.OUT", true},
        // Of two spellings, the one the programs take, also for the other's exact name.
        {FileOperation::Copy, "a.txt", "b.txt", w + "/B.TXT", true},
        {FileOperation::Rename, "a.txt", "b.TXT", w + "/B.TXT", true},
        // A spelling link is its file, which is replaced, the link kept.
        {FileOperation::Move, "a.txt", "CNSTR", w + "/cnstr", true},
        {FileOperation::Rename, "a.txt", "Cnstr", w + "/cnstr", true},
        // A folder is no file of the name; the file's own name in other letters renames it.
        {FileOperation::Copy, "a.txt", "WORK", w + "/WORK", false},
        {FileOperation::Rename, "a.txt", "A.txt", w + "/A.txt", false},
        {FileOperation::Move, "a.txt", "A.TXT", w + "/A.TXT", false},
        {FileOperation::Copy, "a.txt", "other.txt", w + "/other.txt", false},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(operationName(c.op)) + " " + c.from + " -> " + c.to;
        const FileChange change = planFileChange(c.op, d.path(), c.from, c.to);
        EXPECT_FALSE(change.refusal) << label << ": " << change.refusal.value_or("");
        EXPECT_EQ(change.to.string(), c.target) << label;
        EXPECT_EQ(change.replaces, c.replaces) << label;
        EXPECT_FALSE(change.twin) << label;
        if (c.replaces) {
            EXPECT_EQ(change.replaceQuestion(), "File " + c.target + " already exists. Replace it?") << label;
        }
    }
    // A copy onto its own name in other letters is a copy onto itself.
    EXPECT_EQ(planFileChange(FileOperation::Copy, d.path(), "a.txt", "A.TXT").refusal.value_or(""),
              "Cannot copy " + w + "/a.txt onto itself");
    // The file's own name in other letters beside another file of the name: that one is asked about.
    const FileChange own = planFileChange(FileOperation::Rename, d.path(), "B.TXT", "B.txt");
    EXPECT_EQ(own.to.string(), w + "/B.txt");
    EXPECT_EQ(own.twin.value_or("").string(), w + "/b.txt");
    EXPECT_EQ(own.twinQuestion(), w + "/B.txt differs only in letter case from " + w +
                                      "/b.txt, which exists: the programs take both names for the same file. Go on?");
    // New subfolders are asked about beside any entry of the name.
    EXPECT_EQ(caseTwin(d.path(), "work").value_or("").string(), w + "/Work");
    EXPECT_EQ(caseTwin(d.path(), "Sub").value_or("").string(), w + "/sub");
    EXPECT_FALSE(caseTwin(d.path(), "sub"));
    EXPECT_FALSE(caseTwin(d.path(), "new"));
    EXPECT_FALSE(caseTwin(d / "gone", "a.txt"));
}

// Moved onto a file of three spellings, the file made keeps the source's
// older time, yet it is the one every program takes; a Move or Rename onto
// a file marked Read Only is refused, the source kept.
TEST(FileChangePlan, TheFileAChangeMakesIsTheOneTakenAndReadOnlyHolds) {
    TempDir d;
    d.write("x.txt", "moved");
    d.age("x.txt", 120);
    d.write("t.txt", "older");
    d.age("t.txt", 60);
    d.write("T.TXT", "newer");
    d.age("T.TXT", 30);
    const FileChange move = planFileChange(FileOperation::Move, d.path(), "x.txt", "t.Txt");
    ASSERT_EQ(move.to, d / "T.TXT");
    EXPECT_FALSE(carryOut(move).has_value());
    for (const char* name : {"t.txt", "T.TXT", "T.txt"}) EXPECT_EQ(nuva::findInFolder(d.path(), name), d / "T.TXT");
    EXPECT_EQ(d.read("T.TXT"), "moved");
    EXPECT_EQ(d.read("t.txt"), "older");
    EXPECT_FALSE(d.exists("x.txt"));

    d.write("klav.out", "protected");
    fs::permissions(d / "klav.out", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    d.write("a.txt", "alpha");
    const std::string w = d.path().string();
    for (const FileOperation op : {FileOperation::Copy, FileOperation::Move, FileOperation::Rename}) {
        const FileChange change = planFileChange(op, d.path(), "a.txt", "KLAV.OUT");
        ASSERT_EQ(change.to, d / "klav.out") << operationName(op);
        ASSERT_TRUE(change.replaces);
        const std::string denied = std::strerror(EACCES);
        EXPECT_EQ(carryOut(change).value_or(""),
                  op == FileOperation::Copy ? "Cannot create file " + w + "/klav.out: " + denied
                  : op == FileOperation::Move
                      ? "Cannot move file " + w + "/a.txt to " + w + "/klav.out: " + denied
                      : "Cannot rename " + w + "/a.txt to " + w + "/klav.out: " + denied);
        EXPECT_EQ(d.read("klav.out"), "protected");
        EXPECT_EQ(d.read("a.txt"), "alpha");
        EXPECT_FALSE(d.exists("KLAV.OUT"));
    }
}

TEST(CopyOneFile, BytesIntoNewFileAndFolderAndItsErrors) {
    TempDir d;
    const std::string block(8192, 'k');  // one whole buffer, then an empty read
    d.write("block.bin", block);
    d.write("empty", "");
    d.write("crlf.txt", "a\r\nb\r\n\x1a");
    fs::create_directories(d / "sub");
    for (const char* name : {"block.bin", "empty", "crlf.txt"}) {
        FileChange c = planFileChange(FileOperation::Copy, d.path(), name, "sub");
        ASSERT_FALSE(carryOut(c).has_value()) << name;
        EXPECT_EQ(nuva::test::readBytes(d / "sub" / name), d.read(name)) << name;
    }
    EXPECT_FALSE(copyOneFile(d / "block.bin", d / "copy.bin").has_value());
    EXPECT_EQ(d.read("copy.bin"), block);
    // Copy replaces an existing file whole.
    EXPECT_FALSE(copyOneFile(d / "empty", d / "copy.bin").has_value());
    EXPECT_EQ(d.read("copy.bin"), "");

    const std::string w = d.path().string();
    std::optional<std::string> missing = copyOneFile(d / "none", d / "x");
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, "Cannot open file " + w + "/none: No such file or directory");
    std::optional<std::string> folder = copyOneFile(d / "sub", d / "x");
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, "Cannot open file " + w + "/sub: Is a directory");
    std::optional<std::string> noFolder = copyOneFile(d / "empty", d / "gone" / "x");
    ASSERT_TRUE(noFolder);
    EXPECT_EQ(noFolder->rfind("Cannot create file " + w + "/gone/x\n", 0), 0u) << *noFolder;
    EXPECT_FALSE(d.exists("x"));
}

TEST(MoveAndRename, ReplaceOnlyWhenAskedAndFailuresLeaveTheSource) {
    TempDir d;
    d.write("a.txt", "alpha");
    d.write("b.txt", "beta");
    // Not asked: an existing file is kept and the rename fails naming it.
    std::optional<std::string> kept = moveOneFile(d / "a.txt", d / "b.txt", false);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, "Cannot move file " + (d / "a.txt").string() + " to " + (d / "b.txt").string() +
                         ": File exists");
    EXPECT_EQ(d.read("b.txt"), "beta");
    FileChange rename = planFileChange(FileOperation::Rename, d.path(), "a.txt", "b.txt");
    rename.replaces = false;  // a target that appeared after the question is never replaced
    EXPECT_TRUE(carryOut(rename).has_value());
    EXPECT_EQ(d.read("a.txt"), "alpha");
    // Copy the same: a file that appeared after the question is kept.
    FileChange copy = planFileChange(FileOperation::Copy, d.path(), "b.txt", "c.txt");
    d.write("c.txt", "meanwhile");
    std::optional<std::string> copyKept = carryOut(copy);
    ASSERT_TRUE(copyKept);
    EXPECT_EQ(*copyKept, "Cannot copy " + (d / "b.txt").string() + " to " + (d / "c.txt").string() +
                             ": File exists");
    EXPECT_EQ(d.read("c.txt"), "meanwhile");
    // Asked and answered: replaced.
    EXPECT_FALSE(carryOut(planFileChange(FileOperation::Copy, d.path(), "b.txt", "c.txt")).has_value());
    EXPECT_EQ(d.read("c.txt"), "beta");
    EXPECT_FALSE(carryOut(planFileChange(FileOperation::Rename, d.path(), "a.txt", "b.txt")).has_value());
    EXPECT_EQ(d.read("b.txt"), "alpha");
    EXPECT_FALSE(d.exists("a.txt"));
    std::optional<std::string> gone = carryOut(planFileChange(FileOperation::Move, d.path(), "a.txt", "c.txt"));
    ASSERT_TRUE(gone);
    EXPECT_NE(gone->find("No such file or directory"), std::string::npos);
}

// A file marked Read Only is never replaced, not even by root (the tests
// run as root): Copy, Move and Rename are refused after the questions, the
// source kept where it was and the target kept with its bytes and its mark.
TEST(MoveCopyAndRename, AReadOnlyTargetIsRefusedAndKept) {
    TempDir d;
    const std::string w = d.path().string();
    struct Case {
        FileOperation op;
        std::string to;      // typed
        std::string target;  // the read-only file, in the folder
        std::string message;
    };
    const Case cases[] = {
        {FileOperation::Copy, "b.txt", "b.txt", "Cannot create file " + w + "/b.txt: Permission denied"},
        {FileOperation::Move, "b.txt", "b.txt",
         "Cannot move file " + w + "/a.txt to " + w + "/b.txt: Permission denied"},
        {FileOperation::Rename, "b.txt", "b.txt",
         "Cannot rename " + w + "/a.txt to " + w + "/b.txt: Permission denied"},
        // Into a folder, as a drop on a folder moves.
        {FileOperation::Move, "sub", "sub/a.txt",
         "Cannot move file " + w + "/a.txt to " + w + "/sub/a.txt: Permission denied"},
        {FileOperation::Copy, "sub", "sub/a.txt", "Cannot create file " + w + "/sub/a.txt: Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(operationName(c.op)) + " a.txt -> " + c.to);
        for (const auto& entry : fs::directory_iterator(d.path())) fs::remove_all(entry.path());
        fs::create_directories(d / "sub");
        d.write("a.txt", "alpha\r\n");
        d.write(c.target, "protected");
        ASSERT_FALSE(setReadOnly(d / c.target, true).has_value());
        const fs::perms marked = fs::status(d / c.target).permissions();
        const FileChange change = planFileChange(c.op, d.path(), "a.txt", c.to);
        ASSERT_FALSE(change.refusal) << *change.refusal;
        EXPECT_TRUE(change.replaces);
        EXPECT_EQ(carryOut(change).value_or("(carried out)"), c.message);
        EXPECT_EQ(d.read("a.txt"), "alpha\r\n");
        EXPECT_EQ(d.read(c.target), "protected");
        EXPECT_EQ(fs::status(d / c.target).permissions(), marked);
        EXPECT_TRUE(readAttributes(d / c.target)->readOnly);
    }
    // The helpers on their own keep it too.
    EXPECT_TRUE(moveOneFile(d / "a.txt", d / "sub" / "a.txt", true).has_value());
    EXPECT_TRUE(copyOneFile(d / "a.txt", d / "sub" / "a.txt").has_value());
    EXPECT_EQ(d.read("sub/a.txt"), "protected");
    EXPECT_EQ(d.read("a.txt"), "alpha\r\n");
    // Marked writable again, the same commands replace it.
    ASSERT_FALSE(setReadOnly(d / "sub" / "a.txt", false).has_value());
    EXPECT_FALSE(carryOut(planFileChange(FileOperation::Move, d.path(), "a.txt", "sub")).has_value());
    EXPECT_EQ(d.read("sub/a.txt"), "alpha\r\n");
    EXPECT_FALSE(d.exists("a.txt"));
}

TEST(MoveOneFile, AcrossFileSystemsCopiesChecksThenDeletes) {
    // Memory-backed /dev/shm lies on another device than the temporary folder.
    struct stat tmp {}, shm {};
    if (::stat(fs::temp_directory_path().c_str(), &tmp) != 0 || ::stat("/dev/shm", &shm) != 0 ||
        tmp.st_dev == shm.st_dev || ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second file system to move to";
    TempDir d;
    char pattern[] = "/dev/shm/nuva-test-XXXXXX";
    ASSERT_TRUE(::mkdtemp(pattern));
    const fs::path other = pattern;
    const std::string bytes(100000, 'm');
    d.write("big.bin", bytes);
    EXPECT_FALSE(carryOut(planFileChange(FileOperation::Move, d.path(), "big.bin", other.string())).has_value());
    EXPECT_EQ(nuva::test::readBytes(other / "big.bin"), bytes);
    EXPECT_FALSE(d.exists("big.bin"));
    // A copy that cannot be made leaves the source.
    d.write("keep.txt", "keep");
    fs::create_directories(other / "blocked");
    fs::create_directories(other / "blocked" / "keep.txt" / "inner");
    std::optional<std::string> failed = moveOneFile(d / "keep.txt", other / "blocked" / "keep.txt", true);
    EXPECT_TRUE(failed.has_value());
    EXPECT_EQ(d.read("keep.txt"), "keep");
    fs::remove_all(other);
}

TEST(DeleteOneFile, FilesOnlyAndFailuresNamed) {
    TempDir d;
    d.write("a.txt", "x");
    fs::create_directories(d / "sub");
    EXPECT_FALSE(deleteRefusal(d / "a.txt").has_value());
    EXPECT_FALSE(deleteOneFile(d / "a.txt").has_value());
    EXPECT_FALSE(d.exists("a.txt"));
    EXPECT_EQ(*deleteRefusal(d / "sub"), (d / "sub").string() + " is a folder: Delete removes files only");
    EXPECT_TRUE(deleteOneFile(d / "sub").has_value());
    EXPECT_TRUE(fs::is_directory(d / "sub"));
    EXPECT_EQ(*deleteOneFile(d / "a.txt"), "Cannot delete file " + (d / "a.txt").string() +
                                               ": No such file or directory");
}

TEST(Subfolder, CreatedOnceThenTheMessageOnlyForAnExistingFolder) {
    TempDir d;
    d.write("plain.txt", "x");
    EXPECT_FALSE(createSubfolder(d.path(), "new").has_value());
    EXPECT_TRUE(fs::is_directory(d / "new"));
    EXPECT_EQ(*createSubfolder(d.path(), "new"), "subfolder with this name already exist");
    EXPECT_EQ(*createSubfolder(d.path(), "plain.txt"),
              "Cannot create folder " + (d / "plain.txt").string() + ": File exists");
    for (const char* bad : {"a/b", ".", "..", "x\ny"}) {
        std::optional<std::string> refusal = createSubfolder(d.path(), bad);
        ASSERT_TRUE(refusal) << bad;
        EXPECT_NE(refusal->find("is not a plain name"), std::string::npos) << bad;
    }
    EXPECT_EQ(*plainNameRefusal("x\ny"),
              "\"x?y\" is not a plain name: no \"/\", not \".\" or \"..\", no control characters");
}

TEST(TypedName, BlanksOnlyAreNoName) {
    struct Case { const char* typed; bool blank; };
    const Case cases[] = {
        {"", true}, {" ", true}, {"   ", true}, {"\t", true}, {" \t ", true},
        {"a", false}, {" a", false}, {"a ", false}, {" . ", false}, {"\n", false}, {"\xc2\xa0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isBlankName(c.typed), c.blank) << "[" << c.typed << "]";
}

TEST(Attributes, ReadOnlyIsTheOwnersWritePermissionHiddenIsTheDot) {
    TempDir d;
    d.write("a.txt", "x");
    d.write(".hidden", "x");
    EXPECT_FALSE(readAttributes(d / "a.txt")->readOnly);
    EXPECT_FALSE(readAttributes(d / "a.txt")->hidden);
    EXPECT_TRUE(readAttributes(d / ".hidden")->hidden);
    EXPECT_FALSE(setReadOnly(d / "a.txt", true).has_value());
    EXPECT_EQ(fs::status(d / "a.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_TRUE(readAttributes(d / "a.txt")->readOnly);
    EXPECT_FALSE(setReadOnly(d / "a.txt", false).has_value());
    EXPECT_FALSE(readAttributes(d / "a.txt")->readOnly);
    EXPECT_FALSE(readAttributes(d / "none").has_value());
    EXPECT_TRUE(setReadOnly(d / "none", true).has_value());
}

TEST(StatusBar, SizeOfFilesAndMinusOneForTheRest) {
    TempDir d;
    d.write("a.txt", "12345");
    fs::create_directories(d / "sub");
    EXPECT_EQ(fileStatusText("a.txt", fileSizeOf(d / "a.txt")), "a.txt, 5 bytes");
    EXPECT_EQ(fileStatusText("sub", fileSizeOf(d / "sub")), "sub, -1 bytes");
    EXPECT_EQ(fileSizeOf(d / "none"), -1);
}

TEST(Volumes, PseudoFileSystemsGetNoTabOthersTheirKind) {
    struct Case { const char* mount; const char* type; bool removable; std::optional<VolumeKind> kind; };
    const Case cases[] = {
        {"/", "ext4", false, VolumeKind::Fixed},
        {"/", "overlay", false, VolumeKind::Fixed},
        {"/home", "btrfs", false, VolumeKind::Fixed},
        {"/media/usb", "vfat", false, VolumeKind::Removable},
        {"/run/media/anna/STICK", "exfat", false, VolumeKind::Removable},
        {"/mnt/stick", "vfat", true, VolumeKind::Removable},
        {"/mnt/share", "nfs4", false, VolumeKind::Network},
        {"/mnt/win", "cifs", false, VolumeKind::Network},
        {"/media/cdrom", "iso9660", true, VolumeKind::Optical},
        {"/tmp", "tmpfs", false, VolumeKind::Memory},
        {"/proc", "proc", false, std::nullopt},
        {"/sys/fs/cgroup", "cgroup2", false, std::nullopt},
        {"/dev/shm", "tmpfs", false, std::nullopt},
        {"/run/user/1000", "tmpfs", false, std::nullopt},
        {"/snap/core/1", "squashfs", false, std::nullopt},
        {"/runner", "ext4", false, VolumeKind::Fixed},
    };
    for (const Case& c : cases) EXPECT_EQ(volumeKind(c.mount, c.type, c.removable), c.kind) << c.mount;
    EXPECT_FALSE(isRemovableDevice("overlay"));
}

#include "common/core/files.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using nuva::test::TempDir;

TEST(FindInFolder, ExactSpellingFirstThenOneCaseInsensitiveMatch) {
    TempDir d;
    d.write("KLAV.out", "a");
    EXPECT_EQ(nuva::findInFolder(d.path(), "klav.out"), d / "KLAV.out");
    d.write("klav.out", "b");
    EXPECT_EQ(nuva::findInFolder(d.path(), "klav.out"), d / "klav.out");
    d.write("Klav.Out", "c");
    // Several spellings and none exact: the first in byte order.
    EXPECT_EQ(nuva::findInFolder(d.path(), "KLAV.OUT"), d / "KLAV.out");
    // Nothing matches: the name as spelt, for creating it.
    EXPECT_EQ(nuva::findInFolder(d.path(), "steps.in"), d / "steps.in");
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
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(d.path())) ++files;
    EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST(WriteFileAtomic, FailureLeavesTheOldFileAndNamesIt) {
    if (::geteuid() == 0) {
        // root writes into read-only folders; a full device fails the same way.
        if (!fs::exists("/dev/full")) GTEST_SKIP();
    }
    TempDir d;
    d.write("klav.out", "old contents");
    std::optional<std::string> err;
    if (::geteuid() != 0) {
        fs::permissions(d.path(), fs::perms::owner_write, fs::perm_options::remove);
        err = nuva::writeFileAtomic(d / "klav.out", "new");
        fs::permissions(d.path(), fs::perms::owner_write, fs::perm_options::add);
    } else {
        // A folder that is not there cannot take the temporary file either.
        err = nuva::writeFileAtomic(d / "missing" / "klav.out", "new");
        ASSERT_TRUE(err.has_value());
        EXPECT_NE(err->find("klav.out"), std::string::npos);
        return;
    }
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("klav.out"), std::string::npos);
    EXPECT_EQ(d.read("klav.out"), "old contents");
}

TEST(WriteFileAtomic, AWriteCutShortLeavesTheOldFileAndNoTemporary) {
    // A file-size limit stops the write part-way, as a full disk does, for
    // every user (root included).
    TempDir d;
    d.write("riv_new.gms", "old model");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::optional<std::string> err = nuva::writeFileAtomic(d / "riv_new.gms", std::string(100, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("riv_new.gms"), std::string::npos) << *err;
    EXPECT_NE(err->find(std::strerror(EFBIG)), std::string::npos) << *err;  // the system's error
    EXPECT_EQ(d.read("riv_new.gms"), "old model");
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(d.path())) ++files;
    EXPECT_EQ(files, 1);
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

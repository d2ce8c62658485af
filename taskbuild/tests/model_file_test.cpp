#include "taskbuild/core/commands.h"
#include "taskbuild/core/model_file.h"
#include "taskbuild/core/task_tables.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace nuva::taskbuild;
using nuva::test::crlf;
using nuva::test::TempDir;

namespace {

const fs::path kData = fs::path(NUVA_TEST_DATA) / "model";
const fs::path kExample = fs::path(NUVA_SOURCE_DIR) / "examples" / "work";

// An expected model file: the working-folder prefix stands as <W>.
std::string expected(const fs::path& file, const std::string& prefix) {
    std::string text = nuva::test::readBytes(file);
    for (std::size_t at; (at = text.find("<W>")) != std::string::npos;) text.replace(at, 3, prefix);
    return text;
}

struct Work {
    TempDir dir;
    std::string prefix = dir.path().string() + "/";
    TaskState state;
    MemoryView view;

    CommandEnd input() { return runInput(state, Program::hydtask, view, prefix); }
    std::string model() const { return dir.read("riv_new.gms"); }
};

}  // namespace

TEST(ModelFile, ExampleBasinWritesTheWholeFileWithoutAMessage) {
    Work w;
    nuva::test::copyFolder(kExample, w.dir.path());
    EXPECT_EQ(w.input(), CommandEnd::Completed);
    EXPECT_EQ(w.model(), expected(kData / "basin" / "riv_new.gms", w.prefix));
    EXPECT_TRUE(w.view.messages.empty()) << w.view.messages.front();
    EXPECT_TRUE(w.view.output.empty());
    EXPECT_EQ(w.view.text("Edit23"), "A L L    OK");
    EXPECT_EQ(w.view.text("Edit12"), "creation finished ");
    EXPECT_EQ(w.view.text("Edit1"), "creation start");
    EXPECT_EQ(w.view.text("Edit11"), "10");
    EXPECT_EQ(w.view.text("Edit24"), "   enough     ");
    EXPECT_TRUE(w.view.visible["Label16"]);
    EXPECT_TRUE(w.view.visible["Image1"]);
    EXPECT_FALSE(w.view.visible["Image3"]);
}

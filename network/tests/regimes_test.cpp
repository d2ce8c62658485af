// regimes driven as a user drives it: Open, the mouse on the network
// picture, palette drops, Save, and the answers given to its questions.
#include "network/ui/corrector_form.h"
#include "network/ui/help_form.h"
#include "network/ui/palette_image.h"
#include "network/tests/picture_events.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace nuva;
using network::Connection;
using test::crlf;
using test::TempDir;
using ui::Answer;

namespace {

const std::string kData = NUVA_TEST_DATA "/regimes";

// A network file of 15 header lines; its records follow.
std::string networkHeader() {
    std::string text;
    for (int line = 0; line < 15; ++line) text += "header\r\n";
    return text;
}

class RegimesTest : public ::testing::Test {
protected:
    RegimesTest() {
        start.write("location.in", work.path().string() + "/\r\n");
        work.write("klav.out", test::readBytes(kData + "/klav.out"));
        form = std::make_unique<regimes::TShapesForm>(start.path());
        form->show();
    }

    QWidget* image2() { return form->findChild<QWidget*>("Image2"); }
    QString edit(const char* name) { return test::text(*form, name); }
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { test::pressOn(image2(), x, y, b); }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton) { test::releaseOn(image2(), x, y, b); }
    void move(int x, int y) { test::moveOn(image2(), x, y); }
    // A drag as the hand makes it: press, moves on the way, release.
    void drag(int x1, int y1, int x2, int y2) {
        press(x1, y1);
        move((x1 + x2) / 2, (y1 + y2) / 2);
        move(x2, y2);
        release(x2, y2);
    }
    void drop(int type, int x, int y) { test::dropOn(image2(), type, x, y); }
    void open(const std::string& name = "klav.out") {
        dialogs.files.push_back(QString::fromStdString((work / name).string()));
        form->Load1Click();
    }
    void save(const std::string& name) {
        dialogs.files.push_back(QString::fromStdString((work / name).string()));
        form->Saveas1Click();
    }
    network::ConnectionTable& table() { return form->table(); }
    QRgb pixel(int x, int y) { return form->canvas().image().pixel(x, y) & 0xFFFFFF; }

    TempDir start, work;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<regimes::TShapesForm> form;
};

}  // namespace

TEST_F(RegimesTest, StartsLockedUntilTheFirstOpen) {
    EXPECT_EQ(form->windowTitle().toStdString(), "NUVA Program - NET CORRECTOR work way => " + work.path().string() + "/");
    EXPECT_TRUE(form->locked());
    EXPECT_EQ(table().slotCount(), 200);
    EXPECT_EQ(table()[200].start.name, "unknown");
    EXPECT_EQ(edit("Edit1"), "name");
    EXPECT_EQ(edit("Edit2"), "1");
    EXPECT_EQ(edit("Edit3"), "Type =");
    EXPECT_EQ(edit("Edit4"), " N");
    for (const char* name : {"Image1", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "ScrollBox1",
                             "Panel1"})
        EXPECT_TRUE(form->findChild<QWidget*>(name)) << name;
    EXPECT_EQ(image2()->width(), 2000);
    EXPECT_EQ(image2()->height(), 2000);
    // Before Open the picture ignores the mouse.
    move(300, 100);
    press(300, 100);
    release(300, 100);
    EXPECT_FALSE(form->modified());
    EXPECT_EQ(edit("Edit1"), "name");
    EXPECT_EQ(form->windowTitle().left(13), "NUVA Program ");
    // A cancelled Open dialog still unlocks the picture.
    form->Load1Click();
    EXPECT_FALSE(form->locked());
    move(300, 100);
    EXPECT_EQ(form->windowTitle(), "NET CORRECTOR (x=300, y=100)");
}

TEST_F(RegimesTest, OpenDragReverseRetypeAndSaveWriteTheCorrectorsFile) {
    open();
    ASSERT_EQ(table().count(), 5);
    EXPECT_FALSE(form->modified());
    // Drag the node at (300,300) from a press 6 and 8 pixels off it.
    drag(306, 292, 320, 360);
    // Reverse connection 5 from its midpoint.
    move(400, 100);
    EXPECT_EQ(form->selectedConnection(), 5);
    EXPECT_EQ(edit("Edit1"), "connection");
    press(400, 100, Qt::RightButton);
    release(400, 100, Qt::RightButton);
    // Its new start end, dropped on 3 pixels off, becomes a simple node.
    drop(1, 498, 103);
    // owner.lst is read at the save, not before.
    work.write("owner.lst", test::readBytes(kData + "/owner.lst"));
    save("corrected.out");
    EXPECT_TRUE(dialogs.messages().empty());
    // Both dialogs start in the working folder; the save offers klav.out.
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].kind, test::DialogCall::Open);
    EXPECT_EQ(dialogs.calls[0].folder.toStdString(), work.path().string() + "/");
    EXPECT_EQ(dialogs.calls[1].kind, test::DialogCall::Save);
    EXPECT_EQ(dialogs.calls[1].folder.toStdString(), work.path().string() + "/");
    EXPECT_EQ(dialogs.calls[1].fileName, "klav.out");
    EXPECT_EQ(work.read("corrected.out"), test::readBytes(kData + "/expected/klav.out"));
    EXPECT_FALSE(form->modified());
    // The file reads back as it was saved: a second save writes the same bytes.
    open("corrected.out");
    save("again.out");
    EXPECT_EQ(work.read("again.out"), test::readBytes(kData + "/expected/klav.out"));
}

TEST_F(RegimesTest, LooksRight) {
    open();
    drag(306, 292, 320, 360);
    move(300, 100);  // over the control node (300,100)
    // The name as the save writes it: its first 45 characters.
    EXPECT_EQ(edit("Edit1"), " Toktogul gate" + QString(31, '_'));
    EXPECT_EQ(edit("Edit2"), "    1");
    EXPECT_EQ(edit("Edit3"), "    control ");
    EXPECT_EQ(edit("Edit4"), "  6");
    if (const char* dir = std::getenv("NUVA_SCREENSHOTS")) {
        QApplication::processEvents();
        form->grab().save(QString(dir) + "/regimes.png");
        form->helpForm()->grab().save(QString(dir) + "/regimes_help.png");
        // The arrows before the control node, five times as large.
        form->canvas().image().copy(240, 70, 100, 60).scaled(500, 300).save(QString(dir) + "/regimes_arrows.png");
    }
}

TEST_F(RegimesTest, ADragLandsOnlyWhereNoEndIsCloserThan10Pixels) {
    struct Case {
        int toX, toY;
        bool moves;
        const char* why;
    } cases[] = {
        {109, 100, false, "9 pixels: its own old place is too close"},
        {110, 100, true, "10 pixels from its old place"},
        {100, 91, false, "9 pixels up"},
        {291, 100, false, "9 pixels from the control node"},
        {100, 2000, false, "below the picture"},
        {100, 0, false, "on the picture's first row, where no press can pick it again"},
        {-20, 100, false, "left of the picture"},
    };
    for (const Case& k : cases) {
        open();
        ASSERT_EQ(table()[1].start.x, 100);
        drag(100, 100, k.toX, k.toY);
        EXPECT_EQ(table()[1].start.x == k.toX && table()[1].start.y == k.toY, k.moves) << k.why;
        EXPECT_EQ(table()[1].start.x == 100 && table()[1].start.y == 100, !k.moves) << k.why;
        EXPECT_TRUE(form->modified()) << "every press and release counts as a change";
        form->table().setCount(0);  // so the next Open asks nothing
        dialogs.answers = {Answer::Yes};
    }
}

TEST_F(RegimesTest, ANodeMovesWithAllItsConnections) {
    open();
    drag(300, 100, 300, 40);  // the control node: three connections start or end there
    for (auto [slot, isStart] : {std::pair{1, false}, {2, true}, {3, false}, {5, true}}) {
        const network::NodeEnd& e = isStart ? table()[slot].start : table()[slot].finish;
        EXPECT_EQ(e.x, 300) << slot;
        EXPECT_EQ(e.y, 40) << slot;
    }
    EXPECT_EQ(table()[1].midx, 200);
    EXPECT_EQ(table()[1].midy, 70);
    EXPECT_EQ(table()[5].midy, 70);
}

TEST_F(RegimesTest, OpenAsksBeforeDroppingChanges) {
    open();
    drag(300, 300, 320, 360);
    ASSERT_TRUE(form->modified());
    dialogs.calls.clear();
    // No keeps the network, and so does a cancelled file dialog.
    dialogs.answers = {Answer::No};
    form->Load1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Delete current image?"});
    EXPECT_EQ(dialogs.calls.size(), 1u) << "no file dialog after No";
    dialogs.answers = {Answer::Yes};
    form->Load1Click();
    EXPECT_EQ(table()[4].start.x, 320);
    EXPECT_TRUE(form->modified()) << "the network is still unsaved";
    // Yes and a file: the file replaces the network.
    dialogs.calls.clear();
    dialogs.answers = {Answer::Yes};
    open();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Delete current image?"});
    EXPECT_EQ(table()[4].start.x, 300);
    EXPECT_FALSE(form->modified());
    // Without changes Open asks nothing.
    dialogs.calls.clear();
    open();
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(RegimesTest, SavingWithoutAConnectionSaysSo) {
    form->Load1Click();  // cancelled: nothing opened
    save("empty.out");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Not even one point exists for saving!"});
    EXPECT_EQ(dialogs.calls.back().kind, test::DialogCall::Message) << "no file dialog";
    EXPECT_FALSE(work.exists("empty.out"));
}

TEST_F(RegimesTest, SavingWithoutOwnerListWritesNoOwnerNames) {
    open();
    save("no_owners.out");
    const std::string text = work.read("no_owners.out");
    EXPECT_NE(text.find("\xB3  owners: 1 \r\n"), std::string::npos);
    EXPECT_NE(text.find("\xB3          5 \r\n"), std::string::npos);
}

TEST_F(RegimesTest, ANameShowsAsTheSaveWritesIt) {
    // A name that fills the creator's field: read back with its blank, one
    // character more than the corrector's field holds.
    const std::string r45(45, 'r');
    work.write("long.out", networkHeader() + crlf({"   1   100   100   400   100     2     5     1     1 => " + r45 +
                                                   " <> Aral" + std::string(41, '_') + " <="}));
    open("long.out");
    move(100, 100);
    EXPECT_EQ(edit("Edit1").toStdString(), " " + r45.substr(0, 44));
    move(400, 100);
    EXPECT_EQ(edit("Edit1").toStdString(), " Aral" + std::string(40, '_'));
    save("saved.out");
    const std::string saved = work.read("saved.out");
    const std::string record = "   1   100   100   400   100     2     5     1     1 => " + r45.substr(0, 44) +
                               " <> Aral" + std::string(40, '_') + " <=\r\n";
    ASSERT_GE(saved.size(), record.size());
    EXPECT_EQ(saved.substr(saved.size() - record.size()), record);
}

TEST_F(RegimesTest, ThePointerShowsWhatLiesUnderIt) {
    open();
    move(700, 700);
    EXPECT_EQ(edit("Edit1"), "empty");
    EXPECT_EQ(edit("Edit2"), "5");
    EXPECT_EQ(edit("Edit3"), "    ?");
    EXPECT_EQ(edit("Edit4"), "    ?");
    EXPECT_EQ(form->selectedConnection(), network::kNoConnection);
    move(202, 98);  // the midpoint of connection 1
    EXPECT_EQ(edit("Edit1"), "connection");
    EXPECT_EQ(form->selectedConnection(), 1);
    // A finish end of NodeType 8.
    drop(8, 500, 300);
    move(497, 303);
    EXPECT_EQ(edit("Edit1"), " Aral" + QString(40, '_'));
    EXPECT_EQ(edit("Edit2"), "    2");
    EXPECT_EQ(edit("Edit3"), "    time_lag");
    EXPECT_EQ(edit("Edit4"), "  8");
}

TEST_F(RegimesTest, ARightPressOnAMidpointReversesTheConnection) {
    open();
    // Without a selected midpoint a right press reverses nothing.
    move(700, 700);
    press(700, 700, Qt::RightButton);
    release(700, 700, Qt::RightButton);
    EXPECT_EQ(table()[1].start.x, 100);
    move(200, 100);
    press(200, 100, Qt::RightButton);
    release(200, 100, Qt::RightButton);
    EXPECT_EQ(table()[1].start.x, 300);
    EXPECT_EQ(table()[1].finish.x, 100);
    EXPECT_EQ(table()[1].start.type, 6);
    EXPECT_EQ(table()[1].finish.type, 2);
    EXPECT_EQ(table()[1].midx, 200);
    // The release draws the arrow before (100,100) now, outlined blue, and none before (300,100).
    EXPECT_EQ(pixel(110, 95), 0x0000FFu);
    EXPECT_EQ(pixel(110, 105 - 1), 0x0000FFu);
    EXPECT_EQ(pixel(289, 95), 0xFFFFFFu);
}

TEST_F(RegimesTest, ClosingAsksUnlessASavedNetworkIsShown) {
    // Nothing opened: the close asks, and No keeps the window.
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Are you sure you want to close without saving the current image?"});
    // An opened, unchanged network closes without a question.
    open();
    dialogs.calls.clear();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs.messages().empty());
    // Exit with changes reminds, then asks.
    form->show();
    drag(300, 300, 320, 360);
    dialogs.answers = {Answer::Ok, Answer::No};
    form->Exit1Click();
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"Did you save your changes?",
                                                            "Are you sure you want to close without saving the current image?"}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(table()[4].start.x, 320);
}

TEST_F(RegimesTest, ANodeRetypedFromThePaletteIsAChangeToSave) {
    open();
    ASSERT_FALSE(form->modified());
    drop(1, 700, 700);  // on no node: nothing changes
    EXPECT_FALSE(form->modified());
    drop(4, 502, 98);
    EXPECT_EQ(table()[5].finish.type, 4);
    EXPECT_TRUE(form->modified());
    // So closing does not drop the new type without asking.
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"Are you sure you want to close without saving the current image?"});
}

TEST_F(RegimesTest, OpenDrawsTheArrowsBeforeEachFinishNode) {
    open();
    // Connection 1 runs from (100,100) to the control node at (300,100):
    // black dots 6 to 13 pixels before it, cut back by the two farthest,
    // which are white, leave the tip of an arrow on each side of the line.
    EXPECT_EQ(pixel(289, 95), 0x000000u);
    EXPECT_EQ(pixel(289, 104), 0x000000u);
    EXPECT_EQ(pixel(285, 97), 0xFFFFFFu);
    EXPECT_EQ(pixel(285, 100), 0x000000u) << "the line";
    EXPECT_EQ(pixel(110, 95), 0xFFFFFFu) << "nothing before the start node";
}


TEST_F(RegimesTest, AConnectionToAPointFarOffThePictureIsShownAtOnce) {
    // A damaged file: the finish lies two thousand million pixels away.
    std::string text = networkHeader();
    text += "   1   100   100 2000000000   100     1     1     1     1 => a <> b <=\r\n";
    text += "   2   100   100 100 -2147483647     1     1     1     1 => a <> c <=\r\n";
    work.write("far.out", text);
    open("far.out");
    ASSERT_EQ(table().count(), 2);
    EXPECT_EQ(pixel(1999, 100), 0x000000u) << "the line runs to the picture's edge";
    EXPECT_EQ(pixel(100, 0), 0x000000u);
    move(300, 100);
    press(100, 100);
    move(150, 150);
    release(150, 150);
    EXPECT_EQ(table()[1].start.x, 150);
    EXPECT_EQ(table()[2].start.y, 150);
}

TEST_F(RegimesTest, EveryOpenStartsFromEmptySlots) {
    open();  // five named connections
    ASSERT_EQ(table()[1].start.name, " Naryn" + std::string(40, '_'));
    // A file whose records carry no names: their ends get the default name,
    // never a name of the network opened before.
    std::string text = networkHeader();
    text += "   1   100   100   300   100     2     6     1     1\r\n";
    text += "   2   300   100   500   100     6     3     1     1 no separators\r\n";
    work.write("bare.out", text);
    open("bare.out");
    ASSERT_EQ(table().count(), 2);
    move(300, 100);
    EXPECT_EQ(edit("Edit1"), "unknown");
    save("saved.out");
    const std::string saved = work.read("saved.out");
    const std::string unknown = "unknown" + std::string(37, '_');
    const std::string records =
        crlf({"   1   100   100   300   100     2     6     1     1 =>" + unknown + " <>" + unknown + " <=",
              "   2   300   100   500   100     6     3     1     1 =>" + unknown + " <>" + unknown + " <="});
    ASSERT_GE(saved.size(), records.size());
    EXPECT_EQ(saved.substr(saved.size() - records.size()), records);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 17) << "15 header lines and two records";
}

TEST_F(RegimesTest, AFileBeyondThe200ConnectionsIsRefusedWithAMessage) {
    open();
    std::string text = networkHeader();
    for (int n = 1; n <= 201; ++n)
        text += std::to_string(n) + " " + std::to_string(n) + " 10 " + std::to_string(n) + " 500 1 1 1 1 => a <> b <=\r\n";
    work.write("big.out", text);
    dialogs.calls.clear();
    open("big.out");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("big.out"), std::string::npos);
    EXPECT_EQ(table().count(), 5) << "the network shown stays";
    EXPECT_EQ(table()[1].start.x, 100);
}

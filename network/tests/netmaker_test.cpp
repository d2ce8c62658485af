// netmaker driven as a user drives it: mouse events on the network picture,
// clicks on the buttons, and the answers given to its questions.
#include "network/core/creator.h"
#include "network/core/owner_list.h"
#include "network/ui/help_form.h"
#include "network/ui/owners_form.h"
#include "network/ui/palette_image.h"
#include "network/ui/shapes_form.h"
#include "network/tests/picture_events.h"
#include "tests/support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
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

// Builds a run of n copies of c. The saves pad each name to a 45-character field with underscores,
// so "unknown" takes s(38, '_') and "Naryn" takes s(40, '_').
std::string s(std::size_t n, char c) { return std::string(n, c); }

// Each test gets two fresh temporary folders, a scripted dialog recorder and its own form. The
// start folder holds only location.in, and the work folder is where that file points; the tests
// expect klav.out, owner.lst and the backups there. Tests queue file names and answers in dialogs
// before a command and read its recorded calls afterwards. The form is declared last, so it is
// destroyed before the dialogs and folders it used.
class NetmakerTest : public ::testing::Test {
protected:
    NetmakerTest() {
        // location.in must exist before the form is built, because the form takes its working
        // folder from it at construction. StartUp expects that path, with the slash written here,
        // in the window title.
        start.write("location.in", work.path().string() + "/\r\n");
        form = std::make_unique<netmaker::TShapesForm>(start.path());
        // The form is shown so that the visibility checks on it, and on the windows it opens,
        // follow real show and close calls.
        form->show();
    }

    // Image2 is the network picture. Every mouse event and palette drop in these tests goes to it,
    // in its own coordinates.
    QWidget* image2() { return form->findChild<QWidget*>("Image2"); }
    template <class T = QWidget>
    T* widget(const char* name) { return test::child<T>(*form, name); }
    QString edit(const char* name) { return test::text(*form, name); }
    // isHidden depends only on whether the widget itself was hidden, not on its ancestors as
    // isVisible would.
    bool visible(const char* name) { return !widget(name)->isHidden(); }
    // A real left click on the named button, so its clicked handler runs as it would for the user
    // rather than being called directly.
    void click(const char* name) { QTest::mouseClick(widget<QPushButton>(name), Qt::LeftButton); }
    // The checked item of a radio group, -1 for none.
    int item(const char* group) {
        // The index follows the order findChildren returns the group's radio buttons. RadioGroup2
        // item k is node type k + 1 and RadioGroup1 item k is owner k + 1, as setNode and the
        // hover test use them.
        const auto buttons = widget<QGroupBox>(group)->findChildren<QRadioButton*>();
        for (int k = 0; k < buttons.size(); ++k)
            if (buttons[k]->isChecked()) return k;
        return -1;
    }
    void choose(const char* group, int index) {
        // Checking one radio button unchecks the others in its group, because Qt radio buttons
        // sharing a parent are exclusive by default.
        widget<QGroupBox>(group)->findChildren<QRadioButton*>()[index]->setChecked(true);
    }

    // Thin wrappers that send a press, release or move to the picture at picture coordinates; move
    // can also carry keyboard modifiers.
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { test::pressOn(image2(), x, y, b); }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton) { test::releaseOn(image2(), x, y, b); }
    void move(int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        test::moveOn(image2(), x, y, modifiers);
    }
    // A stroke as the hand makes it: press, a move on the way, release.
    void draw(int x1, int y1, int x2, int y2) {
        press(x1, y1);
        // The middle move gives the form pointer motion between press and release, at integer
        // halves: a stroke from (100,100) to (300,100) passes (200,100).
        move((x1 + x2) / 2, (y1 + y2) / 2);
        release(x2, y2);
        // After the release the pointer moves one pixel on, as a hand leaving the point would.
        // Each stroke therefore ends with the form having handled a move with no button held.
        move(x2 + 1, y2 + 1);
    }
    // Drops a palette node of the given type onto the picture. As PaletteDropRetypesTheNode shows,
    // a drop 5 pixels off an end does nothing, and one 4 off in each axis retypes the node.
    void drop(int type, int x, int y) { test::dropOn(image2(), type, x, y); }
    // A chain of four connections with every node kind a save needs.
    void drawSavableBasin() {
        // A chain on y = 100 with nodes at x = 100, 300, 500, 700 and 900.
        draw(100, 100, 300, 100);
        draw(300, 100, 500, 100);
        draw(500, 100, 700, 100);
        draw(700, 100, 900, 100);
        // The node at 700 keeps type 1, so the chain also has the simple node that the last save
        // check asks for; the drops supply the supply, user, control and mouth.
        drop(NodeType::Supply, 100, 100);
        drop(NodeType::User, 300, 100);
        drop(NodeType::Control, 500, 100);
        drop(NodeType::Mouth, 900, 100);
    }
    // Names a node as a user does: point at it, right button, fields, Update.
    void setNode(int x, int y, const char* name, int type, int owner) {
        // The move comes first so the hover selects the end under the pointer. The right click
        // then enters edit mode, which freezes that selection while the fields are set.
        move(x, y);
        press(x, y, Qt::RightButton);
        release(x, y, Qt::RightButton);
        widget<QLineEdit>("Edit1")->setText(name);
        // Radio items are the value minus one: type 3 is item 2 and owner 2 is item 1.
        choose("RadioGroup2", type - 1);
        choose("RadioGroup1", owner - 1);
        // Button1 is Update. It writes the fields into every end at the node and returns to draw
        // mode.
        click("Button1");
    }
    // A reference into the form's own table. Writes through it change the network the form draws
    // and saves, without going through any mouse handling.
    network::ConnectionTable& table() { return form->table(); }
    // Writes a slot directly, recomputes its midpoint and raises the count to the slot if it was
    // lower. The count is never lowered: put(1, ...) on a table of three keeps three. Slots are
    // numbered from 1.
    void put(int slot, network::NodeEnd from, network::NodeEnd to) {
        table()[slot].start = from;
        table()[slot].finish = to;
        table()[slot].updateMidpoint();
        table().setCount(std::max(table().count(), slot));
    }
    // The image pixels carry alpha in the top byte. Masking with 0xFFFFFF leaves plain RGB, so
    // colours compare as 0xRRGGBB, with blue as 0x0000FF.
    QRgb pixel(int x, int y) { return form->canvas().image().pixel(x, y) & 0xFFFFFF; }
    // klav.out in the working folder, as the file dialog gives it.
    QString klavOut() const { return QString::fromStdString((work / "klav.out").string()); }
    // The saved klav.out ends with these record lines.
    void expectSavedRecords(const std::string& records) {
        const std::string saved = work.read("klav.out");
        // Guards the substr below. With a shorter file the unsigned subtraction would wrap, and
        // substr would throw on the huge start position.
        ASSERT_GE(saved.size(), records.size());
        // Compares only the tail, so the 15-line header and anything before the records is
        // ignored.
        EXPECT_EQ(saved.substr(saved.size() - records.size()), records);
    }

    // start holds only location.in; work is the folder the form saves to and reads from.
    TempDir start, work;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<netmaker::TShapesForm> form;
};

}  // namespace

// A fresh form is in draw mode with nothing modified or drawn and no connection selected (-100),
// and the name and owner fields hold their starting text.
TEST_F(NetmakerTest, StartUp) {
    EXPECT_EQ(form->windowTitle().toStdString(), "NUVA Program - NETWORK CREATOR work way => " + work.path().string() + "/");
    EXPECT_TRUE(form->drawMode());
    EXPECT_FALSE(form->modified());
    EXPECT_FALSE(form->drawn());
    EXPECT_EQ(form->selectedConnection(), -100);
    EXPECT_EQ(edit("Edit1"), "name");
    EXPECT_EQ(edit("Edit2"), "1");
    EXPECT_FALSE(visible("Button4"));
    EXPECT_TRUE(visible("DELETE"));
    // The table reaches slot 2000. Slots untouched by drawing hold a name with four leading
    // spaces, unlike the plain "unknown" that drawn ends get.
    EXPECT_EQ(table()[2000].finish.name, "    unknown");
    // The default names cut to 20 characters: the third loses its last letter.
    auto* list = widget<QListWidget>("ListBox1");
    // Each line is "ownerN -> " (10 characters) plus the name, cut to 20 characters in all, so 10
    // letters of a name show. "Uzbekistan" fits exactly, "Tadgikistan" shows as "Tadgikista" and
    // "Turkmenistan" as "Turkmenist".
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->text(), "owner1 -> Uzbekistan");
    EXPECT_EQ(list->item(2)->text(), "owner3 -> Tadgikista");
    EXPECT_EQ(list->item(4)->text(), "owner5 -> Turkmenist");
    // The pointers are thrown away; the loop is there only for the lookup that test::child makes
    // for each name.
    for (const char* name : {"Image1", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "ScrollBox1",
                             "RadioGroup1", "RadioGroup2", "Button1", "BitBtn1", "Button2", "Button3"})
        widget(name);
    // The picture is 1980 by 2000. Its last pixels, x = 1979 and y = 1999, are where a stroke
    // released beyond the corner ends.
    EXPECT_EQ(image2()->width(), 1980);
    EXPECT_EQ(image2()->height(), 2000);
}

TEST_F(NetmakerTest, OwnerNamesFromOwnerList) {
    // owner.lst in the work folder replaces the default names when a form is built. The fixture's
    // form was built before this file existed, so a second form is made from the same start
    // folder.
    work.write("owner.lst", crlf({"Amu", "Syr", "Tajikistan and more than twenty"}));
    netmaker::TShapesForm other(start.path());
    // Three lines give five names: the missing two are empty, and the third is cut to 20
    // characters, ending in a space.
    EXPECT_EQ(other.ownerNames(), (network::OwnerNames{"Amu", "Syr", "Tajikistan and more ", "", ""}));
    auto* list = other.findChild<QListWidget*>("ListBox1");
    // The list line keeps 10 letters of the 20-character name, and the empty fourth name leaves
    // just "owner4 -> ".
    EXPECT_EQ(list->item(2)->text(), "owner3 -> Tajikistan");
    EXPECT_EQ(list->item(3)->text(), "owner4 -> ");
}

TEST_F(NetmakerTest, StrokesCancelBelow50AndCompleteFrom50) {
    struct Case {
        int dx, dy;
        bool made;
    } cases[] = {{49, 0, false}, {0, 49, false}, {30, 40, true}, {51, 0, true}, {36, 36, true}, {35, 35, false}};
    int x = 100;
    for (const Case& k : cases) {
        const int before = table().count();
        // Each stroke starts 200 pixels right of the last, far outside the 15-pixel snap box, so
        // no press snaps to an earlier end; the first starts at x = 300.
        x += 200;
        draw(x, 500, x + k.dx, 500 + k.dy);
        EXPECT_EQ(table().count(), before + (k.made ? 1 : 0)) << k.dx << "," << k.dy;
        if (k.made) {
            // Slots count from 1, so the slot numbered by count() is the newest connection.
            const Connection& c = table()[table().count()];
            EXPECT_EQ(c.finish.x, x + k.dx);
            EXPECT_EQ(c.finish.y, 500 + k.dy);
            EXPECT_EQ(c.start.type, 1);
            EXPECT_EQ(c.finish.name, "unknown");
        }
    }
    // Even with cancelled strokes among them, the strokes that were made mark the network both
    // modified and drawn.
    EXPECT_TRUE(form->modified());
    EXPECT_TRUE(form->drawn());
}

TEST_F(NetmakerTest, AStrokeReleasedBeyondThePictureEndsOnItsEdgeAndIsSaved) {
    // The hand leaves the picture to the left and lets go there.
    press(100, 300);
    move(20, 300);
    move(-10, 300);
    // The pointer leaves the picture to the left and the button is let go at x = -10. The finish
    // lands at x = 1, one pixel inside, not at 0 or -10.
    release(-10, 300);
    ASSERT_EQ(table().count(), 1);
    EXPECT_EQ(table()[1].finish.x, 1);
    // The next stroke starts at the edge node it snaps to.
    draw(3, 300, 300, 600);
    draw(300, 600, 600, 600);
    // Released beyond the bottom right corner.
    press(600, 600);
    move(1979, 1999);
    // The last move reaches (1979,1999) and the release is far beyond it. Slot 4 ends at
    // (1979,1999), the picture's last pixel in each direction.
    release(2500, 2600);
    ASSERT_EQ(table().count(), 4);
    // Each drop falls inside its node's box, the one at x = 1 exactly. The records therefore show
    // types 2, 4, 6 and 5, with a simple 1 at the far corner.
    drop(NodeType::Supply, 100, 300);
    drop(NodeType::User, 1, 300);
    drop(NodeType::Control, 300, 600);
    drop(NodeType::Mouth, 600, 600);
    dialogs.files = {klavOut()};
    form->Saveas1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    const std::string unknown = "unknown" + s(38, '_');
    // Record columns are the number, the start x and y, the finish x and y, the two types, the two
    // owners, then the start and finish names each padded to 45 characters.
    const std::string records = crlf({
        "   1   100   300     1   300     2     4     1     1 => " + unknown + " <> " + unknown + " <=",
        "   2     1   300   300   600     4     6     1     1 => " + unknown + " <> " + unknown + " <=",
        "   3   300   600   600   600     6     5     1     1 => " + unknown + " <> " + unknown + " <=",
        "   4   600   600  1979  1999     5     1     1     1 => " + unknown + " <> " + unknown + " <=",
    });
    expectSavedRecords(records);
}

TEST_F(NetmakerTest, RightPressDuringAStrokeCancelsIt) {
    draw(100, 100, 300, 100);
    press(400, 400);
    move(470, 400);
    // A right press while the left button is still down, mid-stroke, cancels the stroke and
    // switches to edit mode. The left release that follows then makes nothing.
    press(470, 400, Qt::RightButton);
    release(470, 400, Qt::RightButton);
    release(470, 400);
    EXPECT_EQ(table().count(), 1);
    EXPECT_FALSE(form->drawMode());
    // In EditMode a left press makes nothing.
    press(600, 600);
    release(700, 700);
    EXPECT_EQ(table().count(), 1);
}

TEST_F(NetmakerTest, Snapping) {
    draw(100, 100, 300, 100);  // slot 1: (100,100) -> (300,100)
    // 14 pixels away snaps, 15 does not.
    draw(114, 86, 114, 300);
    EXPECT_EQ(table()[2].start.x, 100);
    EXPECT_EQ(table()[2].start.y, 100);
    draw(285, 100, 285, 300);
    EXPECT_EQ(table()[3].start.x, 285);
    // The finish end snaps too and takes the end's type, owner and name.
    table()[1].finish.type = 5;
    table()[1].finish.owner = 3;
    table()[1].finish.name = "Aral";
    // The finish at (300,110) is 10 off the end at (300,100). It takes that end's position and, as
    // set just above, its type, owner and name.
    draw(300, 300, 300, 110);
    const Connection& c = table()[4];
    EXPECT_EQ(c.finish.x, 300);
    EXPECT_EQ(c.finish.y, 100);
    EXPECT_EQ(c.finish.type, 5);
    EXPECT_EQ(c.finish.owner, 3);
    EXPECT_EQ(c.finish.name, "Aral");
}

TEST_F(NetmakerTest, SnapLastMatchWinsAndFinishOverStart) {
    // Slot 1 ends at (200,200); slot 2 starts at (210,200): both within 15 of (205,205).
    put(1, {200, 400, 1, 1, "a"}, {200, 200, 1, 1, "first"});
    put(2, {210, 200, 1, 1, "second"}, {210, 500, 1, 1, "b"});
    draw(205, 205, 205, 700);
    EXPECT_EQ(table()[3].start.x, 210) << "the later slot wins";
    EXPECT_EQ(table()[3].start.name, "second");
    // Within one slot the finish end wins over the start end.
    put(4, {600, 600, 1, 1, "start"}, {600, 620, 1, 1, "finish"});
    draw(605, 612, 800, 800);
    EXPECT_EQ(table()[5].start.name, "finish");
    EXPECT_EQ(table()[5].start.y, 620);
}

TEST_F(NetmakerTest, HoverShowsInsertOrDeleteAndTheNode) {
    draw(100, 100, 300, 101);  // midpoint (200, 100): 100.5 rounds to the even 100
    // Writing the finish end directly gives it type 5 (a mouth), owner 4 and a name.
    table()[1].finish = {300, 101, 5, 4, "Aral"};
    move(700, 700);
    EXPECT_EQ(edit("Edit1"), "empty");
    EXPECT_EQ(edit("Edit2"), "1");
    // (203,97) is 3 off the midpoint in each axis. The hover selects the connection, shows Insert
    // (Button4) and hides DELETE, and keeps the midpoint as the split point; no start end is
    // selected (-1).
    move(203, 97);
    EXPECT_TRUE(visible("Button4"));
    EXPECT_FALSE(visible("DELETE"));
    EXPECT_EQ(form->selectedConnection(), 1);
    EXPECT_EQ(form->selectedStart(), -1);
    EXPECT_EQ(form->splitPoint(), QPoint(200, 100));
    // Empty picture changes neither button.
    move(700, 700);
    EXPECT_TRUE(visible("Button4"));
    EXPECT_EQ(edit("Edit1"), "empty");
    // Onto an end: DELETE, the end's name, owner and type.
    move(304, 97);
    EXPECT_FALSE(visible("Button4"));
    EXPECT_TRUE(visible("DELETE"));
    EXPECT_EQ(form->selectedConnection(), -100);
    EXPECT_EQ(form->selectedFinish(), 1);
    EXPECT_EQ(edit("Edit1"), "Aral");
    // The owner field shows the owner with a leading space. The radio items are the type and owner
    // minus one: type 5 is item 4 and owner 4 is item 3.
    EXPECT_EQ(edit("Edit2"), " 4");
    EXPECT_EQ(item("RadioGroup2"), 4);
    EXPECT_EQ(item("RadioGroup1"), 3);
    EXPECT_EQ(form->selectionPoint(), QPoint(300, 101));
    // 5 pixels off is outside the hover box.
    move(305, 101);
    EXPECT_EQ(edit("Edit1"), "empty");
    // Off every end, Edit1 goes back to "empty" and the title shows the pointer's coordinates.
    EXPECT_EQ(form->windowTitle(), "NUVA Program - NETWORK CREATOR (x=305, y=101)");
    // The picture: the finish glyph (a mouth) in blue, the line in blue.
    EXPECT_EQ(pixel(300, 101), 0x0000FFu);
    EXPECT_EQ(pixel(150, 100), 0x0000FFu);
}

TEST_F(NetmakerTest, TheRubberBandLeavesNoTrace) {
    draw(300, 100, 300, 500);  // the band will cross this line at (300, 300)
    // A stroke as a hand makes it: many small moves, across the other line.
    press(100, 300);
    // y = 300 + (x % 30) - 15 zigzags between 285 and 314: x = 110 gives 305 and x = 120 gives
    // 285. The moves cross the vertical line at x = 300.
    for (int x = 110; x <= 500; x += 10) move(x, 300 + (x % 30) - 15);
    release(500, 300);
    ASSERT_EQ(table().count(), 2);
    move(700, 700);
    // No green of the band is left away from the nodes, and the crossed
    // line is whole again.
    const QImage& image = form->canvas().image();
    // The node glyphs may be green, so a box of 10 pixels each way around each of the four nodes
    // is left out of the search.
    const QPoint nodes[] = {{300, 100}, {300, 500}, {100, 300}, {500, 300}};
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 700; ++x) {
            bool nearNode = std::any_of(std::begin(nodes), std::end(nodes), [&](QPoint n) {
                return std::abs(n.x() - x) <= 10 && std::abs(n.y() - y) <= 10;
            });
            if (!nearNode) {
                // ASSERT stops at the first green pixel found rather than reporting every one of
                // the 490,000 pixels scanned.
                ASSERT_NE(image.pixel(x, y) & 0xFFFFFF, 0x008000u) << x << "," << y;
            }
        }
    // The vertical line is sampled every 20 pixels, including y = 300 where the band crossed it.
    for (int y = 120; y <= 480; y += 20) EXPECT_EQ(pixel(300, y), 0x0000FFu) << y;
    for (int x = 120; x <= 480; x += 20) {
        // The horizontal line is sampled away from x = 300, where the two lines cross.
        if (std::abs(x - 300) > 4) {
            EXPECT_EQ(pixel(x, 300), 0x0000FFu) << x;
        }
    }
}

TEST_F(NetmakerTest, EditModeFreezesTheSelection) {
    draw(100, 100, 300, 100);
    // Hovering the start end at (100,100) shows its default name.
    move(100, 100);
    EXPECT_EQ(edit("Edit1"), "unknown");
    press(100, 100, Qt::RightButton);
    release(100, 100, Qt::RightButton);
    EXPECT_FALSE(form->drawMode());
    // In edit mode, moving onto empty picture leaves both the selection and the name field as they
    // were.
    move(700, 700);
    EXPECT_EQ(edit("Edit1"), "unknown");
    EXPECT_EQ(form->selectedStart(), 1);
    click("BitBtn1");  // Return
    EXPECT_TRUE(form->drawMode());
    // Back in draw mode, the same move selects nothing.
    move(700, 700);
    EXPECT_EQ(edit("Edit1"), "empty");
}

TEST_F(NetmakerTest, UpdateChangesEveryEndAtTheNode) {
    // Slots 1 and 2 end at (300,300) and slot 3 starts there; slot 4 lies apart.
    draw(100, 100, 300, 300);
    draw(500, 100, 300, 300);
    draw(300, 300, 300, 600);
    draw(800, 800, 900, 900);
    // Update writes the name, type and owner into all three ends at (300,300). The other end of
    // each connection stays as drawn.
    setNode(300, 300, "Toktogul", 3, 2);
    EXPECT_TRUE(form->drawMode());
    for (const Connection* c : {&table()[1], &table()[2]}) {
        EXPECT_EQ(c->finish.name, "Toktogul");
        EXPECT_EQ(c->finish.type, 3);
        EXPECT_EQ(c->finish.owner, 2);
    }
    EXPECT_EQ(table()[3].start.name, "Toktogul");
    EXPECT_EQ(table()[3].start.type, 3);
    EXPECT_EQ(table()[1].start.name, "unknown");
    EXPECT_EQ(table()[4].start.type, 1);

    // Update with no end under the pointer only returns to drawing.
    move(1500, 1500);
    press(1500, 1500, Qt::RightButton);
    release(1500, 1500, Qt::RightButton);
    widget<QLineEdit>("Edit1")->setText("nothing");
    click("Button1");
    EXPECT_TRUE(form->drawMode());
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_NE(table()[slot].start.name, "nothing");
        EXPECT_NE(table()[slot].finish.name, "nothing");
    }
}

TEST_F(NetmakerTest, DeleteANode) {
    draw(100, 100, 300, 300);  // 1 touches the node
    draw(600, 100, 700, 100);  // 2 stays
    draw(300, 300, 300, 600);  // 3 touches it
    draw(800, 800, 900, 900);  // 4 stays
    table()[2].start.name = "kept";
    // DELETE in DrawMode deletes nothing.
    move(300, 300);
    // In draw mode the DELETE click leaves all four connections.
    click("DELETE");
    EXPECT_EQ(table().count(), 4);
    press(300, 300, Qt::RightButton);
    release(300, 300, Qt::RightButton);
    // After the right click, DELETE removes both connections touching (300,300), slots 1 and 3.
    // The survivors move up in order: old slot 2 becomes 1, and old slot 4 becomes 2 with its
    // midpoint (800+900)/2 = 850.
    click("DELETE");
    EXPECT_TRUE(form->drawMode());
    ASSERT_EQ(table().count(), 2);
    EXPECT_EQ(table()[1].start.name, "kept");
    EXPECT_EQ(table()[1].start.x, 600);
    EXPECT_EQ(table()[2].start.x, 800);
    EXPECT_EQ(table()[2].midx, 850);
    // Freed slots are reset to the name "    UNKNOWN" and midpoint -100, up to slot 2000. These
    // capitals differ from the "    unknown" a fresh form holds.
    EXPECT_EQ(table()[3].start.name, "    UNKNOWN");
    EXPECT_EQ(table()[3].midx, -100);
    EXPECT_EQ(table()[2000].finish.name, "    UNKNOWN");
    // The deletion resets the start and finish selections to 0 and returns to draw mode.
    EXPECT_EQ(form->selectedStart(), 0);
    EXPECT_EQ(form->selectedFinish(), 0);
    EXPECT_TRUE(form->modified());
    // The node every connection touches: nothing left, a white picture.
    draw(900, 900, 1200, 900);
    move(900, 900);
    press(900, 900, Qt::RightButton);
    release(900, 900, Qt::RightButton);
    click("DELETE");
    click("Button1");  // the finish end was table slot 2: with the selection gone, nothing changes
    ASSERT_EQ(table().count(), 1);
    EXPECT_EQ(table()[1].start.x, 600);
}

TEST_F(NetmakerTest, DeletingTheLastNodeLeavesAWhitePicture) {
    draw(100, 100, 300, 300);
    draw(300, 300, 500, 100);
    move(300, 300);
    press(300, 300, Qt::RightButton);
    release(300, 300, Qt::RightButton);
    click("DELETE");
    // Both connections touch (300,300), so the count falls to 0.
    EXPECT_EQ(table().count(), 0);
    const QImage& image = form->canvas().image();
    // A grid every 3 pixels over both lines and all three nodes must be white: the lines and
    // glyphs are erased from the picture, not only removed from the table.
    for (int y = 80; y < 320; y += 3)
        for (int x = 80; x < 520; x += 3) ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
}

TEST_F(NetmakerTest, InsertSplitsAtTheMidpoint) {
    draw(100, 100, 301, 203);  // midpoint (201, 152): 200.5 and 151.5 go to the even 200 and 152
    table()[1].start = {100, 100, 2, 3, "Spring"};
    table()[1].finish = {301, 203, 5, 4, "Aral"};
    // The direct writes do not recompute the midpoint, so it is updated here before the hover
    // looks for it.
    table()[1].updateMidpoint();
    EXPECT_EQ(table()[1].midx, 200);
    EXPECT_EQ(table()[1].midy, 152);
    // Hovering the midpoint (200,152) is what makes Insert available.
    move(200, 152);
    ASSERT_TRUE(visible("Button4"));
    press(200, 152, Qt::RightButton);
    release(200, 152, Qt::RightButton);
    // Insert keeps slot 1 as the first half, from the old start to the split point, and appends
    // the second half as slot 2 to the old finish. The new node between them is simple, owner 1,
    // named "unknown".
    click("Button4");
    ASSERT_EQ(table().count(), 2);
    const Connection& a = table()[1];
    const Connection& b = table()[2];
    EXPECT_EQ(a.start.name, "Spring");
    EXPECT_EQ(a.finish.x, 200);
    EXPECT_EQ(a.finish.y, 152);
    EXPECT_EQ(a.finish.type, 1);
    EXPECT_EQ(a.finish.owner, 1);
    EXPECT_EQ(a.finish.name, "unknown");
    EXPECT_EQ(b.start.x, 200);
    EXPECT_EQ(b.start.y, 152);
    EXPECT_EQ(b.start.name, "unknown");
    EXPECT_EQ(b.finish.x, 301);
    EXPECT_EQ(b.finish.type, 5);
    EXPECT_EQ(b.finish.owner, 4);
    EXPECT_EQ(b.finish.name, "Aral");
    EXPECT_EQ(a.midx, 150);  // 150 exactly
    // (100+152)/2 = 126, a whole number, so no rounding happens here.
    EXPECT_EQ(a.midy, 126);
    EXPECT_EQ(b.midx, 250);  // 250.5 to the even 250
    EXPECT_EQ(b.midy, 178);  // 177.5 to the even 178
    // After the split the selection is cleared and the form is back in draw mode with DELETE
    // showing.
    EXPECT_EQ(form->selectedConnection(), -100);
    EXPECT_FALSE(visible("Button4"));
    EXPECT_TRUE(visible("DELETE"));
    EXPECT_TRUE(form->drawMode());
    EXPECT_TRUE(form->modified());
    EXPECT_TRUE(form->drawn());
}

TEST_F(NetmakerTest, InsertAtTheLimitChangesNothing) {
    draw(100, 100, 300, 100);
    move(200, 100);
    press(200, 100, Qt::RightButton);
    release(200, 100, Qt::RightButton);
    // The count is raised to the limit after the midpoint was selected, so Insert meets a full
    // table. It shows the limit message and leaves slot 1 whole.
    table().setCount(network::kCreatorLimit);
    click("Button4");
    EXPECT_EQ(table().count(), network::kCreatorLimit);
    EXPECT_EQ(table()[1].finish.x, 300);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"all more then 1999 connection will be delete!"});
}

TEST_F(NetmakerTest, InsertIsRefusedWhereThePartsWouldBeTooShortToSave) {
    draw(100, 100, 160, 100);  // 60 pixels: parts of 30 would be left out by the save
    draw(160, 100, 400, 100);
    draw(400, 100, 600, 100);
    draw(600, 100, 800, 100);
    drop(NodeType::Supply, 100, 100);  // the only supply node: only the short connection reaches it
    drop(NodeType::User, 400, 100);
    drop(NodeType::Control, 600, 100);
    drop(NodeType::Mouth, 800, 100);
    // (130,100) is the midpoint of the 60-pixel connection. Insert there shows kShortSplitMessage
    // and leaves all four connections.
    move(130, 100);
    ASSERT_TRUE(visible("Button4"));
    press(130, 100, Qt::RightButton);
    release(130, 100, Qt::RightButton);
    click("Button4");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{std::string(network::kShortSplitMessage)});
    EXPECT_EQ(table().count(), 4);
    // A long connection still splits.
    click("BitBtn1");  // Return: the refusal, like the one at the limit, changes nothing
    // (280,100) is the midpoint of the 240-pixel connection from 160 to 400. The split turns slot
    // 2 into 160 to 280 and appends slot 5, from 280 to 400.
    move(280, 100);
    press(280, 100, Qt::RightButton);
    release(280, 100, Qt::RightButton);
    click("Button4");
    EXPECT_EQ(table().count(), 5);

    // The refusal's message is cleared so the check below sees only what the save shows.
    dialogs.calls.clear();
    dialogs.files = {klavOut()};
    form->Saveas1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    const std::string unknown = "unknown" + s(38, '_');
    // Record 1 keeps the 60-pixel connection. Record 5 carries the user type 4 at x = 400 over to
    // the appended half, with a simple node at 280.
    const std::string records = crlf({
        "   1   100   100   160   100     2     1     1     1 => " + unknown + " <> " + unknown + " <=",
        "   2   160   100   280   100     1     1     1     1 => " + unknown + " <> " + unknown + " <=",
        "   3   400   100   600   100     4     6     1     1 => " + unknown + " <> " + unknown + " <=",
        "   4   600   100   800   100     6     5     1     1 => " + unknown + " <> " + unknown + " <=",
        "   5   280   100   400   100     1     4     1     1 => " + unknown + " <> " + unknown + " <=",
    });
    expectSavedRecords(records);
}

TEST_F(NetmakerTest, PressBeyondTheLimitReusesSlot1999) {
    table().setCount(network::kCreatorLimit);
    // At the limit a new stroke reuses slot 1999 rather than taking slot 2000. The count and slot
    // 2000 stay as they were, and the limit message is shown.
    draw(100, 100, 300, 100);
    EXPECT_EQ(table().count(), network::kCreatorLimit);
    EXPECT_EQ(table()[1999].start.x, 100);
    EXPECT_EQ(table()[1999].finish.x, 300);
    EXPECT_EQ(table()[2000].start.x, 0);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"all more then 1999 connection will be delete!"});
}

TEST_F(NetmakerTest, ChekingRingsEndsThatDisagree) {
    draw(100, 100, 300, 100);
    draw(300, 100, 300, 300);
    draw(600, 600, 800, 600);
    table()[2].start.owner = 2;  // the node at (300,100) disagrees in owner
    // Button2 checks every pair of ends that meet at a node.
    click("Button2");
    // A red ring of radius 9 around a yellow circle of radius 5.
    EXPECT_EQ(pixel(297, 98), 0xFFFF00u);
    EXPECT_EQ(pixel(295, 105), 0xFF0000u);
    EXPECT_EQ(pixel(305, 95), 0xFF0000u);
    // Ends that agree get only the yellow circle.
    EXPECT_EQ(pixel(97, 98), 0xFFFF00u);
    EXPECT_EQ(pixel(95, 105), 0xFFFFFFu);
    EXPECT_EQ(pixel(597, 598), 0xFFFF00u);
    EXPECT_EQ(pixel(595, 605), 0xFFFFFFu);
    // Here the mismatched ends are slot 2's start and slot 1's finish, in that order, each given
    // as its slot and a flag.
    EXPECT_EQ(network::mismatchedEnds(table()),
              (std::vector<network::EndRef>{{2, true}, {1, false}}));
    // The check draws on the picture but does not change the table.
    EXPECT_EQ(table().count(), 3);
}

TEST_F(NetmakerTest, PaletteDropRetypesTheNode) {
    draw(100, 100, 300, 100);
    draw(300, 100, 300, 300);
    // (305,100) is 5 off in x, outside the 4-pixel box, so the drop does nothing.
    drop(NodeType::Lake, 305, 100);  // 5 pixels off: nothing
    EXPECT_EQ(table()[1].finish.type, 1);
    // (304,96) is 4 off in each axis. It retypes both ends at (300,100) and leaves the selection
    // on slot 1's finish.
    drop(NodeType::Lake, 304, 96);
    EXPECT_EQ(table()[1].finish.type, NodeType::Lake);
    EXPECT_EQ(table()[2].start.type, NodeType::Lake);
    EXPECT_EQ(table()[1].start.type, 1);
    EXPECT_EQ(form->selectedFinish(), 1);
    EXPECT_EQ(form->selectedStart(), -100);
    EXPECT_TRUE(form->modified());
    EXPECT_TRUE(form->drawn());
}

TEST_F(NetmakerTest, OwnerNamesWindow) {
    // Button3 opens the owner names window, which the form keeps and returns through ownersForm.
    click("Button3");
    netmaker::TForm1* names = form->ownersForm();
    ASSERT_TRUE(names);
    EXPECT_TRUE(names->isVisible());
    EXPECT_EQ(names->windowTitle(), "names of owners");
    EXPECT_EQ(names->edit(4)->text(), "Turkmenistan");
    // Typing in the first edit takes the name at once; the others wait for accept.
    names->edit(0)->setText("Uzbekistan Republic of the East");
    names->edit(1)->setText("Kyrgyz");
    EXPECT_EQ(form->ownerNames()[0], "Uzbekistan Republic ");
    EXPECT_EQ(form->ownerNames()[1], "Kirgizstan");
    QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(form->ownerNames()[1], "Kyrgyz");
    auto* list = widget<QListWidget>("ListBox1");
    EXPECT_EQ(list->item(0)->text(), "owner1 -> Uzbekistan");
    EXPECT_EQ(list->item(1)->text(), "owner2 -> Kyrgyz");
    // Accept takes the names and refreshes the list without closing the window.
    EXPECT_TRUE(names->isVisible());
}

namespace {

// The expected message is this prefix followed by the replaced letters joined by ", ".
const QString kReplaced = "These letters cannot be kept in the file and were replaced by \"?\": ";

// The texts of the message boxes shown, as the user reads them.
std::vector<QString> shownTexts(const test::ScriptedDialogs& dialogs) {
    // Keeps only message boxes, dropping the file dialogs, as QStrings, so non-ASCII letters
    // compare as text.
    std::vector<QString> texts;
    for (const test::DialogCall& call : dialogs.calls)
        if (call.kind == test::DialogCall::Message) texts.push_back(call.text);
    return texts;
}

}  // namespace

TEST_F(NetmakerTest, UpdateStoresANameAsTheFileHoldsItAndShowsIt) {
    struct Case {
        const char* typed;
        std::string stored;  // the bytes the table and the file get
        const char* lost;    // the letters the message names, or none
    } cases[] = {
        {"Москва", "??????", "М, о, с, к, в, а"},
        {"Naryn Нарын", "Naryn ?????", "Н, а, р, ы, н"},
        {"Aral 🌊", "Aral ?", "🌊"},  // one letter in two units is one "?"
        {"Ürümqi", "\xDCr\xFCmqi", nullptr},
        {"Naryn", "Naryn", nullptr},
    };
    draw(100, 100, 300, 300);
    draw(300, 300, 500, 100);
    for (const Case& k : cases) {
        // Cleared per case, so each case sees only the message from its own Update.
        dialogs.calls.clear();
        setNode(300, 300, k.typed, 3, 2);
        EXPECT_EQ(table()[1].finish.name, k.stored) << k.typed;
        EXPECT_EQ(table()[2].start.name, k.stored) << k.typed;
        // At once, before the pointer moves again: the field shows what was stored.
        EXPECT_EQ(edit("Edit1"), ui::fromBytes(k.stored)) << k.typed;
        std::vector<QString> want;
        if (k.lost) want.push_back(kReplaced + QString::fromUtf8(k.lost));
        EXPECT_EQ(shownTexts(dialogs), want) << k.typed;
    }
}

TEST_F(NetmakerTest, ANameAsShownAfterUpdateComesBackWholeAfterSaveAndOpen) {
    // 44-letter names test the field's limit: it takes 44 characters, or 45 when the first is a
    // space.
    const std::string n44(44, 'n'), m43(43, 'm'), w44(44, 'w');
    struct Node {
        int x, type;
        std::string keys;   // typed one by one into the name field
        std::string shown;  // the field after the keys and after Update
        bool replaced;      // Update names "<" as replaced
        std::string saved, resaved;  // the name field of the first save, of the save after Open
    } nodes[] = {
        {100, NodeType::Supply, "Naryn", "Naryn", false, "Naryn" + s(40, '_'), " Naryn" + s(39, '_')},
        {300, NodeType::User, n44 + "X", n44, false, n44 + "_", " " + n44},  // the 45th key is refused
        {500, NodeType::Control, m43 + "XYZ", m43 + "X", false, m43 + "X_", " " + m43 + "X"},
        {700, NodeType::Simple, "Q<50", "Q?50", true, "Q?50" + s(41, '_'), " Q?50" + s(40, '_')},
        {900, NodeType::Simple, "c<>d", "c?>d", true, "c?>d" + s(41, '_'), " c?>d" + s(40, '_')},
        {1100, NodeType::Simple, "   two", " two", false, " two" + s(41, '_'), " two" + s(41, '_')},
        {1300, NodeType::Simple, " " + w44 + "Y", " " + w44, false, " " + w44, " " + w44},
        {1500, NodeType::Mouth, "Aral", "Aral", false, "Aral" + s(41, '_'), " Aral" + s(40, '_')},
    };
    // Seven connections from x = 100 to 1500 on y = 100, giving the eight nodes listed above.
    for (int x = 100; x < 1500; x += 200) draw(x, 100, x + 200, 100);
    auto* name = widget<QLineEdit>("Edit1");
    for (const Node& k : nodes) {
        SCOPED_TRACE(k.keys);
        dialogs.calls.clear();
        move(k.x, 100);
        press(k.x, 100, Qt::RightButton);
        release(k.x, 100, Qt::RightButton);
        name->selectAll();
        // Select all and Delete empty the field. keyClicks then types one key at a time, so the
        // length limit refuses keys as it would for a typing user.
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClicks(name, QString::fromStdString(k.keys));
        choose("RadioGroup2", k.type - 1);
        const std::string beforeUpdate = name->text().toStdString();
        click("Button1");
        EXPECT_EQ(name->text().toStdString(), k.shown);
        // For names at the limit, the field itself must have refused the extra keys: its text
        // before Update already equals what is shown after.
        if (k.shown.size() >= 44) {
            EXPECT_EQ(beforeUpdate, k.shown) << "the field took no more than is kept";
        }
        EXPECT_EQ(shownTexts(dialogs), k.replaced ? std::vector<QString>{kReplaced + "<"} : std::vector<QString>{});
    }
    // The records of the chain: x from 100 to 1500, types as set, owners 1.
    auto records = [&](std::string Node::*field) {
        // The type columns follow the node types: supply 2, user 4, control 6, three simple 1s and
        // mouth 5. All owners are 1.
        const char* numbers[] = {"   1   100   100   300   100     2     4     1     1",
                                 "   2   300   100   500   100     4     6     1     1",
                                 "   3   500   100   700   100     6     1     1     1",
                                 "   4   700   100   900   100     1     1     1     1",
                                 "   5   900   100  1100   100     1     1     1     1",
                                 "   6  1100   100  1300   100     1     1     1     1",
                                 "   7  1300   100  1500   100     1     5     1     1"};
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < 7; ++k)
            lines.push_back(numbers[k] + (" => " + nodes[k].*field) + " <> " + nodes[k + 1].*field + " <=");
        return crlf(lines);
    };
    const QString file = klavOut();
    dialogs.calls.clear();
    dialogs.files = {file};
    form->Saveas1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    // On the first save each name field is 45 characters, the name followed by underscores
    // ("Naryn" takes 40). The 45-character space plus 44 w's gets none.
    expectSavedRecords(records(&Node::saved));

    // Opened again, each name shows as the next save writes it; an Update
    // that only retypes a node keeps it whole.
    dialogs.files = {file};
    // A name that does not begin with a space comes back with one in front and one padding
    // character fewer, still 45 long: "Naryn" plus 40 underscores becomes " Naryn" plus 39.
    form->Load1Click();
    for (const Node& k : nodes) {
        move(k.x, 100);
        EXPECT_EQ(name->text().toStdString(), k.resaved);
    }
    // The hover fills the type field with the user type and the name with its 45-character
    // reopened form. Records 1 and 2 expect both unchanged after Update.
    move(300, 100);
    press(300, 100, Qt::RightButton);
    release(300, 100, Qt::RightButton);
    click("Button1");
    dialogs.calls.clear();
    dialogs.files = {file};
    // klav.out now exists, so the save asks about backups. No skips them and the save goes on.
    dialogs.answers = {Answer::No};
    form->Saveas1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{" DO YOU WANT CREATE BACK COPIES"});
    expectSavedRecords(records(&Node::resaved));

    // A paste keeps its beginning, as much as fits.
    name->setText("Aral");
    // The insert keeps the first 40 of the 60 pasted letters, filling 44 with "Ar" and "al" around
    // them. After a lone leading space 44 letters fit, making 45.
    name->setCursorPosition(2);
    name->insert(QString(60, 'p'));
    EXPECT_EQ(name->text(), "Ar" + QString(40, 'p') + "al");
    name->setText(" ");
    name->insert(QString(60, 'p'));
    EXPECT_EQ(name->text(), " " + QString(44, 'p'));
}

TEST_F(NetmakerTest, RenamingAnOwnerIsAChangeThatSaveWrites) {
    // The first save leaves the network unmodified, so the later checks see only what the owner
    // names do.
    drawSavableBasin();
    const QString file = klavOut();
    dialogs.files = {file};
    form->Saveas1Click();
    ASSERT_FALSE(form->modified());
    // Showing the names, and accepting them unchanged, changes nothing.
    click("Button3");
    netmaker::TForm1* names = form->ownersForm();
    ASSERT_TRUE(names);
    // Accepting identical names leaves both flags false.
    QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(form->modified());
    EXPECT_FALSE(form->drawn());

    names->edit(1)->selectAll();
    // Select all, then typing replaces the second name, and accepting it marks the network
    // modified.
    QTest::keyClicks(names->edit(1), "Kyrgyz");
    QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(form->modified());
    dialogs.calls.clear();
    dialogs.files = {file};
    dialogs.answers = {Answer::No};
    form->Saveas1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{" DO YOU WANT CREATE BACK COPIES"});
    // owner.lst is rewritten with all five names, each line ending in CRLF.
    EXPECT_EQ(work.read("owner.lst"), crlf({"Uzbekistan", "Kyrgyz", "Tadgikistan", "Kazahstan", "Turkmenistan"}));
    const std::string header = work.read("klav.out");
    // The header line for owner 2 carries the new name.
    EXPECT_NE(header.find("\r\n        supply 2 \xB3          2 Kyrgyz\r\n"), std::string::npos);

    // The first owner's name is taken as it is typed, without accept.
    names->edit(0)->setCursorPosition(10);
    QTest::keyClicks(names->edit(0), " SSR");
    EXPECT_TRUE(form->modified());
    dialogs.calls.clear();
    dialogs.files = {file};
    dialogs.answers = {Answer::No};
    form->Saveas1Click();
    EXPECT_EQ(work.read("owner.lst"), crlf({"Uzbekistan SSR", "Kyrgyz", "Tadgikistan", "Kazahstan", "Turkmenistan"}));
}

TEST_F(NetmakerTest, OwnerNamesAreStoredAsTheFileHoldsThemAndShown) {
    click("Button3");
    netmaker::TForm1* names = form->ownersForm();
    ASSERT_TRUE(names);
    dialogs.calls.clear();
    // The first edit stores as it is typed: a letter the file cannot hold
    // turns into "?" there and then, the cursor staying after it.
    names->edit(0)->setText("Aral");
    // With the cursor after "Ar", a letter the file cannot hold is stored as "?" and the cursor
    // moves past it, to 3.
    names->edit(0)->setCursorPosition(2);
    // Keys of a Cyrillic layout (the test tool's key helpers know only ASCII).
    auto typeLetter = [](QLineEdit* edit, const char* letter) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(letter));
        QApplication::sendEvent(edit, &key);
    };
    typeLetter(names->edit(0), "щ");
    EXPECT_EQ(names->edit(0)->text(), "Ar?al");
    EXPECT_EQ(names->edit(0)->cursorPosition(), 3);
    EXPECT_EQ(form->ownerNames()[0], "Ar?al");
    // A word typed gives one message when the editing ends, not one per key.
    for (const char* letter : {"щ", "у", "щ"}) typeLetter(names->edit(0), letter);
    EXPECT_EQ(form->ownerNames()[0], "Ar????al");
    EXPECT_TRUE(shownTexts(dialogs).empty());
    QTest::keyClick(names->edit(0), Qt::Key_Return);
    EXPECT_EQ(shownTexts(dialogs), std::vector<QString>{kReplaced + QString::fromUtf8("щ, у")});
    // The other edits too, though their names wait for accept.
    dialogs.calls.clear();
    names->edit(1)->setText("Syr");
    for (const char* letter : {"д", "а"}) typeLetter(names->edit(1), letter);
    EXPECT_TRUE(shownTexts(dialogs).empty());
    // The second edit replaces its letters too, and Enter shows the message, but the form's second
    // name stays at its default until accept.
    QTest::keyClick(names->edit(1), Qt::Key_Enter);
    EXPECT_EQ(names->edit(1)->text(), "Syr??");
    EXPECT_EQ(shownTexts(dialogs), std::vector<QString>{kReplaced + QString::fromUtf8("д, а")});
    EXPECT_EQ(form->ownerNames()[1], "Kirgizstan");
    // The first edit is set back to "Ar?al", which the form stores at once.
    names->edit(0)->setText("Ar?al");

    // accept: one message for all five edits, each letter named once.
    dialogs.calls.clear();
    // At accept, "Қазақ" and "Тоҷик" become five "?"s each. "Türkmenistan" is stored in one-byte
    // form while its edit still shows "ü", and the 25 x's are cut to 20.
    names->edit(1)->setText(QString::fromUtf8("Қазақ"));
    names->edit(2)->setText(QString::fromUtf8("Тоҷик"));
    names->edit(3)->setText(QString::fromUtf8("Türkmenistan"));
    names->edit(4)->setText(QString(25, 'x'));  // more than a name keeps
    QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(form->ownerNames(), (network::OwnerNames{"Ar?al", "?????", "?????", "T\xFCrkmenistan", s(20, 'x')}));
    EXPECT_EQ(names->edit(1)->text(), "?????");
    EXPECT_EQ(names->edit(2)->text(), "?????");
    EXPECT_EQ(names->edit(3)->text(), QString::fromUtf8("Türkmenistan"));
    EXPECT_EQ(names->edit(4)->text(), QString(20, 'x'));
    // One message covers all edits, each letter once, in the order first met. The repeated "а" of
    // "Қазақ" appears once, and "қ" and "к" are different letters.
    EXPECT_EQ(shownTexts(dialogs),
              std::vector<QString>{kReplaced + QString::fromUtf8("Қ, а, з, қ, Т, о, ҷ, и, к")});
    EXPECT_EQ(widget<QListWidget>("ListBox1")->item(1)->text(), "owner2 -> ?????");

    // Names that the file holds as they are: no message.
    dialogs.calls.clear();
    // Accepting names that are all held as they stand shows nothing at all.
    QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(NetmakerTest, NewAsksOnlyWithUnsavedChanges) {
    // New on an unchanged form asks nothing and marks the network drawn.
    form->New1Click();
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(form->drawn());
    draw(100, 100, 300, 100);
    // With a connection drawn, New asks a Yes/No question, and No keeps the connection.
    dialogs.answers = {Answer::No};
    form->New1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Are you sure you want to delete the current image?"});
    EXPECT_EQ(dialogs.calls.back().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(table().count(), 1);
    dialogs.answers = {Answer::Yes};
    // Yes empties the table: count 0 and positions and midpoints reset to -100, while names stay
    // and the picture is white where the line was.
    form->New1Click();
    EXPECT_EQ(table().count(), 0);
    EXPECT_FALSE(form->modified());
    EXPECT_EQ(table()[1].start.x, -100);
    EXPECT_EQ(table()[1].midy, -100);
    EXPECT_EQ(table()[1].finish.name, "unknown") << "names stay";
    EXPECT_EQ(pixel(200, 100), 0xFFFFFFu);
}

TEST_F(NetmakerTest, ExitAndClose) {
    // Without changes the window just closes.
    form->Exit1Click();
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(form->isVisible());
    form->show();
    draw(100, 100, 300, 100);
    // With changes, Exit first informs with an OK box, then asks Yes/No. No keeps the window open
    // and the table whole.
    dialogs.answers = {Answer::Ok, Answer::No};
    form->Exit1Click();
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"Did you forget to save your changes?", "Delete current image?"}));
    EXPECT_EQ(dialogs.calls[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(dialogs.calls[0].icon, ui::Icon::Information);
    EXPECT_EQ(dialogs.calls[1].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.calls[1].icon, ui::Icon::Question);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(table().count(), 1);
    // With Yes queued, close() is accepted and returns true.
    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(form->close());
}

TEST_F(NetmakerTest, AboutAndHelp) {
    // About shows one information box with an OK button.
    form->AboutClick();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"\"NUVA Program - NETWORK CREATOR"});
    EXPECT_EQ(dialogs.calls[0].icon, ui::Icon::Information);
    EXPECT_EQ(dialogs.calls[0].buttons, ui::Buttons::Ok);
    // The help window exists before HELP2 is clicked. Clicking again after closing it shows the
    // same window, not a new one.
    QWidget* help = form->helpForm();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->windowTitle(), "HELP");
    form->HELP2Click();
    EXPECT_TRUE(help->isVisible());
    help->close();
    EXPECT_FALSE(help->isVisible());
    form->HELP2Click();
    EXPECT_EQ(form->helpForm(), help);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(NetmakerTest, OpenAsksOnlyWithUnsavedChanges) {
    // A header as the creator writes it with the default owners, then one record from a supply at
    // (100,100) to a mouth at (300,100), with owners 1 and 3.
    std::string header = network::headerText(network::Editor::Creator, network::defaultOwnerNames());
    work.write("klav.out", header + crlf({"   1   100   100   300   100     2     5     1     3 => Spring <> Aral <="}));
    dialogs.files = {klavOut()};
    // The form is unchanged, so Open asks nothing and goes straight to the file dialog, which
    // starts in the work folder.
    form->Load1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(table().count(), 1);
    EXPECT_EQ(table()[1].finish.type, 5);
    EXPECT_EQ(dialogs.calls[0].folder.toStdString(), work.path().string() + "/");
    EXPECT_FALSE(form->modified());
    // Quick redraw: green start, red finish.
    EXPECT_EQ(pixel(100, 97), 0x008000u);
    EXPECT_EQ(pixel(300, 97), 0xFF0000u);
    // An opened file is nothing drawn: the save refuses it.
    form->Saveas1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"No information to save."});
    EXPECT_EQ(dialogs.calls.size(), 2u) << "no save dialog";

    // The stroke changes the network, so Open asks first and No stops it there.
    draw(500, 500, 700, 500);
    dialogs.calls.clear();
    dialogs.answers = {Answer::No};
    form->Load1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Delete current image?"});
    EXPECT_EQ(table().count(), 2);
    EXPECT_EQ(dialogs.calls.size(), 1u) << "No ends the command before the dialog";
}

TEST_F(NetmakerTest, OpenDrawsFarEndsOnlyInsideThePictureAndKeepsThem) {
    std::string header = network::headerText(network::Editor::Creator, network::defaultOwnerNames());
    // The far finish x values reach the limits of int. std::to_string of the loaded value must
    // give back the same text, so the load keeps them unclamped.
    for (const char* far : {"2000000000", "1000000000", "2147483647", "-2147483648"}) {
        work.write("klav.out", header + crlf({std::string("   1   100   100   ") + far +
                                              "   100     2     4     1     1 => A____ <> B____ <="}));
        dialogs.files = {klavOut()};
        // Each Open asks nothing, since the network was only loaded, never changed.
        form->Load1Click();
        ASSERT_EQ(table().count(), 1) << far;
        EXPECT_EQ(std::to_string(table()[1].finish.x), far);
        move(100, 100);  // the full redraw with the hover test
        move(0, 0);
        // The line runs from the start to the picture's edge.
        const int edge = far[0] == '-' ? 0 : form->canvas().width() - 1;
        EXPECT_EQ(pixel(edge, 100), 0x0000FFu) << far;
    }
}

TEST_F(NetmakerTest, SaveRefusalsAndNodeTypeChecksInOrder) {
    // On an empty form the save answers "No information to save."
    form->Saveas1Click();
    // The 30-pixel stroke is cancelled but marks the form drawn, so the save gets as far as "Not
    // even one point exists for saving!".
    draw(100, 100, 130, 100);  // cancelled: drawn but nothing there
    form->Saveas1Click();
    draw(100, 100, 300, 100);
    draw(300, 100, 300, 300);
    draw(300, 300, 500, 300);
    draw(500, 300, 500, 500);
    // No file is queued, so the file dialog returns nothing and the save ends without a message.
    // The node type checks therefore run only after a file is chosen.
    form->Saveas1Click();  // the dialog is cancelled
    EXPECT_TRUE(form->modified()) << "a cancelled dialog leaves the network changed";
    EXPECT_TRUE(form->drawn());
    const QString file = klavOut();
    struct Step {
        int type, x, y;
        const char* message;
    } steps[] = {{0, 0, 0, "at least one supply  need"},
                 {NodeType::Supply, 100, 100, "at least one user    need"},
                 {NodeType::User, 300, 100, "at least one mouth   need"},
                 {NodeType::Mouth, 500, 500, "at least one control need"}};
    // Each save adds one node type and meets the next check: supply, user, mouth, then control.
    // The first step drops nothing.
    for (const Step& k : steps) {
        if (k.type) drop(k.type, k.x, k.y);
        dialogs.files = {file};
        form->Saveas1Click();
    }
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"No information to save.", "Not even one point exists for saving!",
                                        "at least one supply  need", "at least one user    need",
                                        "at least one mouth   need", "at least one control need"}));
    // Plain message boxes: no icon, one OK button.
    for (const test::DialogCall& call : dialogs.calls) {
        if (call.kind != test::DialogCall::Message) continue;
        EXPECT_EQ(call.icon, ui::Icon::None) << call.text.toStdString();
        EXPECT_EQ(call.buttons, ui::Buttons::Ok) << call.text.toStdString();
    }
    // The refused saves wrote neither file.
    EXPECT_FALSE(work.exists("klav.out"));
    EXPECT_FALSE(work.exists("owner.lst"));
    // The control at (300,300) completes the set, and (500,300) is still simple. The save writes
    // both files and clears both flags.
    drop(NodeType::Control, 300, 300);
    dialogs.files = {file};
    form->Saveas1Click();
    EXPECT_TRUE(work.exists("klav.out"));
    EXPECT_TRUE(work.exists("owner.lst"));
    EXPECT_FALSE(form->modified());
    EXPECT_FALSE(form->drawn());
    // The next save needs a drawing action first.
    dialogs.calls.clear();
    form->Saveas1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"No information to save."});

    // Without a simple node the check names it first.
    network::ConnectionTable& t = table();
    // Every simple end becomes type 7, and the new stroke's ends are set to 8 and 3, so no simple
    // node is left.
    for (int slot = 1; slot <= t.count(); ++slot) {
        if (t[slot].start.type == 1) t[slot].start.type = 7;
        if (t[slot].finish.type == 1) t[slot].finish.type = 7;
    }
    draw(1000, 1000, 1000, 1100);
    table()[table().count()].start.type = 8;
    table()[table().count()].finish.type = 3;
    dialogs.calls.clear();
    dialogs.files = {file};
    // klav.out exists now, so the backup question comes first. No lets the save go on to the type
    // checks, whose last message names the simple node.
    dialogs.answers = {Answer::No};
    form->Saveas1Click();
    EXPECT_EQ(dialogs.messages().back(), "at least one simple  need");
}

TEST_F(NetmakerTest, SaveADrawnBasin) {
    draw(100, 100, 100, 300);  // 1 spring -> junction
    // (103,303) is 3 off the end at (100,300) and snaps to it. (97,298) and (410,290) snap the
    // same way, the last being 10 off in each axis.
    draw(103, 303, 400, 300);  // 2 junction -> user (the press snaps to the junction)
    draw(97, 298, 100, 600);   // 3 junction -> mouth
    // Slot 4 runs exactly opposite slot 2. The save leaves it out, so five slots give four
    // records.
    draw(400, 300, 100, 300);  // 4 user -> junction: the reverse of 2, left out
    draw(410, 290, 400, 600);  // 5 user -> canal end
    setNode(100, 100, "Naryn spring", NodeType::Supply, 1);
    setNode(100, 300, "Junction", NodeType::Control, 2);
    setNode(400, 300, "Fergana", NodeType::User, 3);
    setNode(100, 600, "Aral", NodeType::Mouth, 1);
    // Button3Click opens the owner window, and Button1Click accepts the new second name set in
    // edit 1.
    form->Button3Click();
    form->ownersForm()->edit(1)->setText("Kyrgyz Republic");
    form->ownersForm()->Button1Click();
    ASSERT_EQ(table().count(), 5);

    dialogs.files = {klavOut()};
    form->Saveas1Click();
    EXPECT_TRUE(dialogs.messages().empty());
    // klav.out did not exist, so there is no backup question. The only call is the file dialog,
    // offering "klav.out" in the work folder.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].fileName, "klav.out");
    EXPECT_EQ(dialogs.calls[0].folder.toStdString(), work.path().string() + "/");

    const std::string bar = "\xB3";
    const std::string rule = s(56, '_') + " ";
    // The header is 15 lines: the top rule, eight type lines, the gates line, then rule, title,
    // rule, column heads and rule. Record 4 is slot 5, because records are renumbered; its unnamed
    // canal end is "unknown", type 1, owner 1.
    std::string expected = crlf({
        s(39, '_') + "  ",
        "types:  simple 1 " + bar + "  owners: 1 Uzbekistan",
        "        supply 2 " + bar + "          2 Kyrgyz Republic",
        "        lakes  3 " + bar + "          3 Tadgikistan",
        "        intake 4 " + bar + "          4 Kazahstan",
        "        mouth  5 " + bar + "          5 Turkmenistan",
        "        contrl 6 " + bar + s(22, ' '),
        "        losses 7 " + bar + s(22, ' '),
        "        T_LAG. 8 " + bar + s(22, ' '),
        "________Gates. 9 (can appear in out.out)",
        rule,
        "             connections          types      owners      ",
        rule,
        "   N     x     y     x     y     1     2     1     2       name1 (second   in this way >) " + bar + "   name2",
        rule,
        "   1   100   100   100   300     2     6     1     2 => Naryn spring" + s(33, '_') + " <> Junction" +
            s(37, '_') + " <=",
        "   2   100   300   400   300     6     4     2     3 => Junction" + s(37, '_') + " <> Fergana" + s(38, '_') +
            " <=",
        "   3   100   300   100   600     6     5     2     1 => Junction" + s(37, '_') + " <> Aral" + s(41, '_') +
            " <=",
        "   4   400   300   400   600     4     1     3     1 => Fergana" + s(38, '_') + " <> unknown" + s(38, '_') +
            " <=",
    });
    EXPECT_EQ(work.read("klav.out"), expected);
    EXPECT_EQ(work.read("owner.lst"),
              crlf({"Uzbekistan", "Kyrgyz Republic", "Tadgikistan", "Kazahstan", "Turkmenistan"}));
    // The reverse keeps its slot, marked, and the count stays.
    EXPECT_EQ(table().count(), 5);
    EXPECT_EQ(table()[4].start.x, -10);
    // No file was replaced: no backups.
    EXPECT_FALSE(work.exists("klav.bak"));
    EXPECT_FALSE(work.exists("new1.inf"));
    EXPECT_FALSE(start.exists("klav.bak"));
}

TEST_F(NetmakerTest, SaveOverAnExistingFileMakesTheBackupsOnce) {
    const std::string longLine = s(300, 'L');
    // An old klav.out with a 300-character line and a last line without an ending, plus four
    // companion files, user.in ending in a bare LF.
    work.write("klav.out", "old network\r\n" + longLine + "\r\nlast line without end");
    work.write("gates.in", "gates\r\n");
    work.write("mouth.in", "mouth 1\r\nmouth 2\r\n");
    work.write("lakes.vol", "");
    work.write("user.in", "users\n");
    drawSavableBasin();
    const QString file = klavOut();
    dialogs.files = {file};
    dialogs.answers = {Answer::Yes};
    // The file exists, so the save asks Yes/No/Cancel with a warning icon, and Yes makes the
    // backups.
    form->Saveas1Click();
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{" DO YOU WANT CREATE BACK COPIES"});
    EXPECT_EQ(dialogs.calls[1].buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs.calls[1].icon, ui::Icon::Warning);
    // klav.bak is copied line by line: each line is cut to 255 characters, and every line, the
    // last too, ends in CRLF.
    EXPECT_EQ(work.read("klav.bak"), crlf({"old network", s(255, 'L'), "last line without end"}));
    EXPECT_EQ(work.read("new1.inf"), "Yes - \"klav.out\" was saved in \"klav.bak\"\r\n");
    EXPECT_EQ(work.read("gates.bak"), "gates\r\n");
    EXPECT_EQ(work.read("mouth.bak"), "mouth 1\r\nmouth 2\r\n");
    // Copies end lines in CRLF whatever the source used, and the empty lakes.vol gives one empty
    // line.
    EXPECT_EQ(work.read("user.bak"), "users\r\n");
    EXPECT_EQ(work.read("lakes_v.bak"), "\r\n") << "a source without lines gives one empty line";
    // limitall and lakes.in do not exist, so no copy is made, and new4.inf records the missing
    // limitall with "No".
    EXPECT_FALSE(work.exists("limitall.bak"));
    EXPECT_FALSE(work.exists("lakes.bak"));
    EXPECT_EQ(work.read("new2.inf"), "Yes - \"*.in\" was saved in \"*.in\"\r\n");
    EXPECT_EQ(work.read("new3.inf"), "Yes - \"lakes.vol\" was saved in \"lakes_v.bak\"\r\n");
    EXPECT_EQ(work.read("new4.inf"), "No  - \"limitall\" was NOT saved in \"limitall.bak\"\r\n");
    EXPECT_FALSE(start.exists("klav.bak")) << "the backups lie beside the network file";
    const std::string saved = work.read("klav.out");
    EXPECT_EQ(saved.substr(0, 41), s(39, '_') + "  ");

    // The second save: klav.bak again, the refusal after the question, no copies.
    std::filesystem::remove(work / "gates.bak");
    draw(900, 100, 900, 300);
    dialogs.calls.clear();
    dialogs.files = {file};
    dialogs.answers = {Answer::Yes};
    form->Saveas1Click();
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{" DO YOU WANT CREATE BACK COPIES",
                                                            "You must delete or use old bak copy from folder"}));
    EXPECT_EQ(work.read("klav.bak"), saved);
    EXPECT_FALSE(work.exists("gates.bak"));
    EXPECT_NE(work.read("klav.out"), saved);
}

TEST_F(NetmakerTest, BackupStatusIsReadBesideTheFileBeingSaved) {
    // An earlier run made the backup set in the working folder; this run was
    // started elsewhere and has opened nothing there.
    work.write("klav.out", "old\r\n");
    work.write("gates.in", "gates\r\n");
    // These status files report the backups as made. They sit beside the file being saved, though
    // nothing was opened from that folder in this run.
    work.write("new1.inf", "Yes - \"klav.out\" was saved in \"klav.bak\"\r\n");
    work.write("new2.inf", "Yes - \"*.in\" was saved in \"*.in\"\r\n");
    drawSavableBasin();
    dialogs.files = {klavOut()};
    dialogs.answers = {Answer::Yes};
    form->Saveas1Click();
    // Yes meets the refusal message. gates.in is not copied and new2.inf stays as it was, while
    // klav.bak and klav.out are both written.
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{" DO YOU WANT CREATE BACK COPIES",
                                                            "You must delete or use old bak copy from folder"}));
    EXPECT_FALSE(work.exists("gates.bak")) << "the backup set is not made again";
    EXPECT_EQ(work.read("new2.inf"), "Yes - \"*.in\" was saved in \"*.in\"\r\n");
    EXPECT_EQ(work.read("klav.bak"), "old\r\n");
    EXPECT_NE(work.read("klav.out"), "old\r\n");
}

TEST_F(NetmakerTest, OpeningMoreThan1999ConnectionsSaysSoOnce) {
    std::string text;
    // 15 header lines, then 2010 records whose start x is their own number, separated by single
    // spaces.
    for (int line = 0; line < 15; ++line) text += "header\r\n";
    for (int n = 1; n <= 2010; ++n)
        text += std::to_string(n) + " " + std::to_string(n) + " 0 " + std::to_string(n) + " 500 1 1 1 1 => a <> b <=\r\n";
    work.write("big.out", text);
    dialogs.files = {QString::fromStdString((work / "big.out").string())};
    form->Load1Click();
    // One message for the whole file names it and both counts; the records past the limit do not
    // each give a message.
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"all more then 1999 connection will be delete!\n"
                                                           "File: big.out holds 2010 connections; 1999 were kept."});
    EXPECT_EQ(table().count(), 1999);
    // The records past 1999 all land in slot 1999, so the last one, record 2010, is what stays
    // there.
    EXPECT_EQ(table()[1999].start.x, 2010);
}

TEST_F(NetmakerTest, BackupStatusRules) {
    // A network file of its 15 header lines only: an empty network.
    const std::string old = crlf(std::vector<std::string>(15, "old"));
    work.write("klav.out", old);
    work.write("limitall", "base\r\n");
    // A status line beginning with "yes" in small letters does not block backups.
    work.write("new2.inf", "yes - anything\r\n");
    draw(100, 100, 300, 100);
    draw(300, 100, 500, 100);
    draw(500, 100, 700, 100);
    drop(NodeType::Supply, 100, 100);
    drop(NodeType::User, 300, 100);
    drop(NodeType::Mouth, 700, 100);
    // No control node: the backups are made, then the check ends the save.
    const QString file = klavOut();
    // The status files are read from the folder of the last chosen file: open the folder first.
    dialogs.files = {file};
    form->Load1Click();
    // After the Open the chain is drawn again, with supply, user and mouth but still no control.
    draw(100, 100, 300, 100);
    draw(300, 100, 500, 100);
    draw(500, 100, 700, 100);
    draw(700, 100, 900, 100);
    drop(NodeType::Supply, 100, 100);
    drop(NodeType::User, 300, 100);
    drop(NodeType::Mouth, 700, 100);
    dialogs.calls.clear();
    dialogs.answers = {Answer::Yes};
    dialogs.files = {file};
    form->Saveas1Click();
    // Yes makes the backups before the type checks run. limitall.bak is copied, new2.inf is
    // rewritten to "No" and new4.inf to "Yes". The missing control then ends the save, leaving
    // klav.out and owner.lst untouched.
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{" DO YOU WANT CREATE BACK COPIES", "at least one control need"}));
    EXPECT_EQ(work.read("limitall.bak"), "base\r\n");
    EXPECT_EQ(work.read("new2.inf"), "No - \"*.in\" was NOT saved in \"*.in\"\r\n");
    EXPECT_EQ(work.read("new4.inf"), "Yes - \"limitall\" was saved in \"limitall.bak\"\r\n");
    EXPECT_EQ(work.read("klav.out"), old);
    EXPECT_FALSE(work.exists("owner.lst"));
    EXPECT_TRUE(form->modified());

    // Answered No: no copies, the save goes on.
    std::filesystem::remove(work / "new1.inf");
    // The status files and the copy are removed. With a control at (900,100) the save passes the
    // checks.
    for (const char* f : {"new2.inf", "new3.inf", "new4.inf", "limitall.bak"}) std::filesystem::remove(work / f);
    drop(NodeType::Control, 900, 100);
    dialogs.calls.clear();
    dialogs.answers = {Answer::No};
    dialogs.files = {file};
    form->Saveas1Click();
    // No makes no copies and writes no new2.inf. new1.inf is written again, and the save writes
    // owner.lst.
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{" DO YOU WANT CREATE BACK COPIES"});
    EXPECT_FALSE(work.exists("limitall.bak"));
    EXPECT_FALSE(work.exists("new2.inf"));
    EXPECT_TRUE(work.exists("new1.inf"));
    EXPECT_TRUE(work.exists("owner.lst"));
}

TEST_F(NetmakerTest, LooksRight) {
    // A small basin as a user sees it; saved as a picture when asked for.
    draw(100, 100, 100, 300);
    draw(100, 300, 400, 300);
    draw(100, 300, 100, 600);
    draw(400, 300, 400, 600);
    drop(NodeType::Supply, 100, 100);
    drop(NodeType::Control, 100, 300);
    drop(NodeType::User, 400, 300);
    drop(NodeType::Mouth, 100, 600);
    drop(NodeType::Lake, 400, 600);
    // (250,300) is the midpoint of (100,300) to (400,300), so Insert shows.
    move(250, 300);
    EXPECT_TRUE(visible("Button4"));
    // Screenshots are written only when NUVA_SCREENSHOTS names a folder. The resize and
    // processEvents let the layout settle before grab.
    if (const char* dir = std::getenv("NUVA_SCREENSHOTS")) {
        form->resize(1100, 780);
        QApplication::processEvents();
        form->grab().save(QString(dir) + "/netmaker.png");
        form->Button3Click();
        form->ownersForm()->grab().save(QString(dir) + "/owners.png");
        form->helpForm()->grab().save(QString(dir) + "/help.png");
    }
    // The lake is a flat blue ellipse with a green outline.
    EXPECT_EQ(pixel(400, 600), 0x0000FFu);
    EXPECT_EQ(pixel(391, 600), 0x008000u);
    EXPECT_EQ(pixel(400, 595), 0x008000u);
}

TEST_F(NetmakerTest, AFailedWriteEndsTheSaveAndKeepsTheChanges) {
    drawSavableBasin();
    // The chosen file lies in a folder that does not exist, so the write fails.
    dialogs.files = {QString::fromStdString((work / "no such folder" / "klav.out").string())};
    form->Saveas1Click();
    // One message, titled "Error", names the file. Both flags stay set and the table is unchanged.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].find("klav.out"), std::string::npos);
    EXPECT_EQ(dialogs.calls.back().title, "Error");
    EXPECT_TRUE(form->modified());
    EXPECT_TRUE(form->drawn());
    EXPECT_EQ(table()[1].start.x, 100);
}

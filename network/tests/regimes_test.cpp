// regimes driven as a user drives it: Open, the mouse on the network
// picture, palette drops, Save, and the answers given to its questions.
#include "network/ui/corrector_form.h"
#include "network/ui/help_form.h"
#include "network/ui/palette_image.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace nuva;
using network::Connection;
using test::crlf;
using test::TempDir;
using ui::Answer;

namespace {

const std::string kData = NUVA_TEST_DATA "/regimes";

class RegimesTest : public ::testing::Test {
protected:
    RegimesTest() {
        start.write("location.in", work.path().string() + "/\r\n");
        work.write("klav.out", test::readBytes(kData + "/klav.out"));
        form = std::make_unique<regimes::TShapesForm>(start.path());
        form->show();
    }

    QWidget* image2() { return form->findChild<QWidget*>("Image2"); }
    QString edit(const char* name) {
        auto* e = form->findChild<QLineEdit*>(name);
        EXPECT_TRUE(e) << name;
        return e ? e->text() : QString();
    }
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(image2(), b, Qt::NoModifier, QPoint(x, y));
    }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(image2(), b, Qt::NoModifier, QPoint(x, y));
    }
    void move(int x, int y) {
        QPoint p(x, y);
        QMouseEvent e(QEvent::MouseMove, p, image2()->mapToGlobal(p), Qt::NoButton, QApplication::mouseButtons(),
                      Qt::NoModifier);
        QApplication::sendEvent(image2(), &e);
    }
    // A drag as the hand makes it: press, moves on the way, release.
    void drag(int x1, int y1, int x2, int y2) {
        press(x1, y1);
        move((x1 + x2) / 2, (y1 + y2) / 2);
        move(x2, y2);
        release(x2, y2);
    }
    void drop(int type, int x, int y) {
        QMimeData mime;
        mime.setData(network::kNodeTypeMime, QByteArray::number(type));
        QPointF p(x, y);
        QDragEnterEvent enter(p.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(image2(), &enter);
        QDropEvent event(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(image2(), &event);
    }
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
    EXPECT_EQ(edit("Edit1"), " Toktogul gate" + QString(32, '_'));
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

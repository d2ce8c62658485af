#pragma once
// Typing into a constraint editor's value box as a user does, key by key.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace nuva::test {

// Clears the box from its end with Backspace, then types the keys one by one
// ('\b' is Backspace). After every key the box holds exactly what the keys
// left in it: nothing is ever put back under the cursor. False (with a
// failed expectation) when the box held anything else.
inline bool retype(QLineEdit* box, const QString& keys) {
    box->end(false);
    QString left = box->text();
    auto press = [&](QChar key) {
        if (key == '\b') {
            QTest::keyClick(box, Qt::Key_Backspace);
            left.chop(1);
        } else {
            QTest::keyClick(box, key.toLatin1());
            left += key;
        }
        EXPECT_EQ(box->text().toStdString(), left.toStdString()) << "after the key '" << QString(key).toStdString() << "' of \""
                                     << keys.toStdString() << "\"";
        return box->text() == left;
    };
    for (int n = static_cast<int>(left.size()); n > 0; --n)
        if (!press('\b')) return false;
    for (QChar key : keys)
        if (!press(key)) return false;
    return true;
}

// How the editing of a box ends.
enum class EditEnd { Enter, Tab };

// Ends it with a key; Tab moves the focus on, as in an active window.
inline void endWith(QLineEdit* box, EditEnd end) {
    if (end == EditEnd::Enter) {
        QTest::keyClick(box, Qt::Key_Return);
        return;
    }
    QWidget* window = box->window();
    window->show();
    QApplication::setActiveWindow(window);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(box->hasFocus());
}

}  // namespace nuva::test

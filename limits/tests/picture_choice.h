#pragma once
// Choosing an item on a constraint editor's picture as a user does.

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace nuva::test {

// A left click on the picture (Image2) starts the choice, the pointer moves
// to `marker`, and a right click freezes the choice there.
inline void freezeChoiceAt(QWidget& window, QPoint marker) {
    QWidget* picture = window.findChild<QWidget*>("Image2");
    ASSERT_TRUE(picture);
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QMouseEvent moved(QEvent::MouseMove, marker, picture->mapToGlobal(marker), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(picture, &moved);
    QTest::mousePress(picture, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
}

}  // namespace nuva::test

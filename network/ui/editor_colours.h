#pragma once
// The colours the network editors draw with.

#include <QColor>

namespace nuva::network::colours {

inline const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kBlue(0, 0, 255), kGreen(0, 128, 0), kRed(255, 0, 0),
    kYellow(255, 255, 0), kAqua(0, 255, 255), kPurple(128, 0, 128);

}  // namespace nuva::network::colours

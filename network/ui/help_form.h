#pragma once
// The help window: how to draw a network. Closing it only hides it.

#include <QWidget>

namespace nuva::netmaker {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent);
};

}  // namespace nuva::netmaker

#pragma once
// The network editors' help windows: a title over static text, on silver.
// Closing one only hides it.

#include <QWidget>

namespace nuva::network {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(const QString& title, const QString& text, QWidget* parent);
};

}  // namespace nuva::network

namespace nuva::netmaker {

// How to create a network.
class TForm2 : public network::HelpWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent);
};

}  // namespace nuva::netmaker

namespace nuva::regimes {

// How to correct a network.
class TForm2 : public network::HelpWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent);
};

}  // namespace nuva::regimes

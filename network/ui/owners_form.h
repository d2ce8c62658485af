#pragma once
// The owner-names window: the five owners' names, taken by "accept".

#include "network/core/network_file.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace nuva::netmaker {

class TShapesForm;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(TShapesForm& main, QWidget* parent);

    void showNames(const network::OwnerNames& names);
    QLineEdit* edit(int index) const { return edits_[static_cast<std::size_t>(index)]; }

    void Edit11Change();
    void Button1Click();  // accept

private:
    TShapesForm& main_;
    std::array<QLineEdit*, 5> edits_{};
};

}  // namespace nuva::netmaker

#pragma once
// The owner-names window: the five owners' names, taken by "accept".

#include "network/core/network_file.h"

#include <QStringList>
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
    // At the end of an edit's editing (Enter, or leaving it): its letters
    // that the file cannot hold turn into "?" there, and one message names
    // them with those replaced while the first edit was typed in.
    void editingEnded(int index);

    TShapesForm& main_;
    std::array<QLineEdit*, 5> edits_{};
    QStringList unreported_;  // replaced while typing, not yet named
};

}  // namespace nuva::netmaker

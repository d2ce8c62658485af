#pragma once
// An up-down control tied to an edit: its arrows step the number shown in
// the edit between Min and Max, without wrapping. A number typed into the
// edit is where the next step starts from. Setting the position or the
// range from the program shows the position but reports no click.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace nuva::ui {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(int min, int max, int position, QWidget* parent = nullptr);

    void setAssociate(QLineEdit* edit);
    int position() const { return position_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // A maximum below the minimum is taken as the minimum; the position is
    // kept within the range and shown.
    void setMaximum(int max);
    void setPosition(int position);

signals:
    // An arrow was clicked (also at the end of the range); the position is set.
    void clicked();

public slots:
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

private:
    void step(int delta);

    int min_, max_, position_;
    QLineEdit* edit_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace nuva::ui

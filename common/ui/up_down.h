#pragma once
// An up-down control tied to an edit: its arrows, and the Up and Down keys
// in the edit, step the number shown in the edit between Min and Max,
// without wrapping. Setting the position or the range from the program
// shows the position but reports no click.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace nuva::ui {

class UpDown : public QWidget {
    Q_OBJECT
public:
    // What a text typed into the edit does.
    enum class Typing {
        // It stays as typed (its reader takes it as it is); the next step
        // starts from the number it holds.
        Kept,
        // A whole number within the range becomes the position at once,
        // reported as a click; any other text gives the position back to
        // the edit (an emptied edit gets it when the editing ends).
        Position,
    };

    UpDown(int min, int max, int position, QWidget* parent = nullptr, Typing typing = Typing::Kept);

    void setAssociate(QLineEdit* edit);
    int position() const { return position_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // A maximum below the minimum is taken as the minimum; the position is
    // kept within the range and shown.
    void setMaximum(int max);
    void setPosition(int position);

signals:
    // An arrow was clicked (also at the end of the range), an arrow key
    // pressed in the edit, or a position typed; the position is set.
    void clicked();

public slots:
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int delta);
    void typed(const QString& text);
    void showPosition();

    int min_, max_, position_;
    Typing typing_;
    QLineEdit* edit_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace nuva::ui

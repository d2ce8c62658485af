/*
 * Two auto-repeating arrow buttons stacked with no margins, stepping a position clamped to the
 * range. An associated line edit gets an event filter for the Up and Down keys. In Position mode
 * its edit signals are also routed to typed and showPosition. Each step first takes up the number
 * in the edit, then clamps, shows and emits clicked.
 */
#include "up_down.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuva::ui {

// The position is stored as given and first shown when an edit is associated.
UpDown::UpDown(int min, int max, int position, QWidget* parent, Typing typing)
    : QWidget(parent), min_(min), max_(max), position_(position), typing_(typing) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setObjectName("up");
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setObjectName("down");
    // Auto-repeat sends clicked again and again while a button is held, one step each time.
    for (QToolButton* b : {up_, down_}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setAutoRepeat(true);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setAssociate(QLineEdit* edit) {
    // The old edit's filter and connections are removed, so only the new edit drives the control.
    if (edit_) {
        edit_->removeEventFilter(this);
        disconnect(edit_, nullptr, this, nullptr);
    }
    edit_ = edit;
    if (!edit_) return;
    edit_->installEventFilter(this);
    // In Kept mode nothing is connected: typed text stays until the next step reads it.
    if (typing_ == Typing::Position) {
        connect(edit_, &QLineEdit::textEdited, this, &UpDown::typed);
        connect(edit_, &QLineEdit::editingFinished, this, &UpDown::showPosition);
    }
    showPosition();
}

void UpDown::setMaximum(int max) {
    // Example: min 1 and max 0 give max 1. A position of 7 with a new max of 5 becomes 5.
    max_ = std::max(max, min_);
    setPosition(position_);
}

void UpDown::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    showPosition();
}

void UpDown::showPosition() {
    const QString shown = QString::number(position_);
    // Writes only when the text differs, which also leaves an already matching edit untouched.
    if (edit_ && edit_->text() != shown) edit_->setText(shown);
}

void UpDown::step(int delta) {
    if (edit_) {
        bool ok = false;
        // Example: range 1 to 10 with "25" typed; the typed value is clamped to 10, +1 asks for 11
        // and setPosition keeps 10.
        int typed = edit_->text().trimmed().toInt(&ok);
        if (ok) position_ = std::clamp(typed, min_, max_);
    }
    setPosition(position_ + delta);
    // Emitted even when clamping left the position unchanged.
    emit clicked();
}

void UpDown::typed(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return;  // the next keys may still make a number
    // Only plain digits count, so "-3" or "+3" restores the shown position.
    const bool digits = std::all_of(t.begin(), t.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    bool ok = false;
    const int typedPosition = digits ? t.toInt(&ok) : 0;
    if (!ok || typedPosition < min_ || typedPosition > max_) {
        showPosition();
        return;
    }
    position_ = typedPosition;
    emit clicked();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The arrow keys are consumed (true), so the edit itself never handles them.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace nuva::ui

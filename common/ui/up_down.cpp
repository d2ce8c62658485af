#include "up_down.h"

#include <algorithm>

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuva::ui {

UpDown::UpDown(int min, int max, int position, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(position) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setObjectName("up");
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setObjectName("down");
    for (QToolButton* b : {up_, down_}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setAutoRepeat(true);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setAssociate(QLineEdit* edit) {
    edit_ = edit;
    if (edit_) edit_->setText(QString::number(position_));
}

void UpDown::setMaximum(int max) {
    max_ = std::max(max, min_);
    setPosition(position_);
}

void UpDown::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    if (edit_) edit_->setText(QString::number(position_));
}

void UpDown::step(int delta) {
    if (edit_) {
        bool ok = false;
        int typed = edit_->text().trimmed().toInt(&ok);
        if (ok) position_ = std::clamp(typed, min_, max_);
    }
    setPosition(position_ + delta);
    emit clicked();
}

}  // namespace nuva::ui

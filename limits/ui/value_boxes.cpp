#include "value_boxes.h"

#include "common/ui/dialogs.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace nuva::limits {

ValueBoxes::ValueBoxes(const std::array<QLineEdit*, 3>& boxes, QWidget* window) : QObject(window), boxes_(boxes) {
    for (std::size_t k = 0; k < 3; ++k) {
        const auto bound = static_cast<Bound>(k);
        connect(boxes_[k], &QLineEdit::textEdited, this, [this, bound] { typed(bound); });
        connect(boxes_[k], &QLineEdit::editingFinished, this, [this, bound] { ended(bound); });
    }
    window->installEventFilter(this);
}

void ValueBoxes::typed(Bound bound) {
    double* value = valueOf ? valueOf(bound) : nullptr;
    if (!value) return;
    const auto k = static_cast<std::size_t>(bound);
    editing_[k].changed(ui::toBytes(boxes_[k]->text()), *value);
    if (stored) stored();
}

void ValueBoxes::ended(Bound bound) {
    const auto k = static_cast<std::size_t>(bound);
    const std::optional<double> back = editing_[k].ended(ui::toBytes(boxes_[k]->text()));
    if (!back) return;
    boxes_[k]->setText(ui::fromBytes(valueBoxText(*back)));
    if (stored) stored();
}

void ValueBoxes::endEditing() {
    for (std::size_t k = 0; k < 3; ++k) ended(static_cast<Bound>(k));
}

void ValueBoxes::show() {
    for (std::size_t k = 0; k < 3; ++k) {
        const double* value = valueOf ? valueOf(static_cast<Bound>(k)) : nullptr;
        if (!value || editing_[k].editing()) continue;
        const QString text = ui::fromBytes(valueBoxText(*value));
        if (boxes_[k]->text() != text) boxes_[k]->setText(text);
    }
}

void ValueBoxes::setTakingInput(bool taking) {
    if (!taking) endEditing();
    for (QLineEdit* box : boxes_) box->setEnabled(taking);
}

bool ValueBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) endEditing();
    return QObject::eventFilter(watched, event);
}

}  // namespace nuva::limits

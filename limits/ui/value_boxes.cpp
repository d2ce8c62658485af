/*
 * Ties three line edits to one ValueBoxEditing each, the box at index k standing for Bound k.
 * textEdited runs typed, which asks editedOf for the current value and hands the text to the
 * editing state. editingFinished runs ended, which may get a value back and rewrites the box.
 * endEditing, setTakingInput(false) and the window's Close event end every box, and show refills
 * only boxes not being edited.
 */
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
    // The filter sees the window's own events and returns the base result, so Close is not
    // consumed and the window still closes after the editing ends.
    window->installEventFilter(this);
}

const double* ValueBoxes::shownValue(Bound bound) const {
    const std::optional<EditedValue> edited = editedOf ? editedOf(bound) : std::nullopt;
    return edited && valueAt ? valueAt(*edited) : nullptr;
}

void ValueBoxes::typed(Bound bound) {
    const std::optional<EditedValue> edited = editedOf ? editedOf(bound) : std::nullopt;
    // With no current item or no valueAt, the text is not passed on and stored does not run.
    if (!edited || !valueAt) return;
    const auto k = static_cast<std::size_t>(bound);
    editing_[k].changed(ui::toBytes(boxes_[k]->text()), *edited, valueAt);
    if (stored) stored();
}

void ValueBoxes::ended(Bound bound) {
    const auto k = static_cast<std::size_t>(bound);
    if (!valueAt) return;
    const std::optional<double> back = editing_[k].ended(ui::toBytes(boxes_[k]->text()), valueAt);
    // No value given back means the text held an accepted number, so the box is left as typed.
    if (!back) return;
    // The box shows what it stands for now, which is the value given back
    // unless the window has moved on without ending the editing.
    const double* now = shownValue(bound);
    boxes_[k]->setText(ui::fromBytes(valueBoxText(now ? *now : *back)));
    if (stored) stored();
}

void ValueBoxes::endEditing() {
    for (std::size_t k = 0; k < 3; ++k) ended(static_cast<Bound>(k));
}

void ValueBoxes::show() {
    for (std::size_t k = 0; k < 3; ++k) {
        const double* value = shownValue(static_cast<Bound>(k));
        if (!value || editing_[k].editing()) continue;
        const QString text = ui::fromBytes(valueBoxText(*value));
        if (boxes_[k]->text() != text) boxes_[k]->setText(text);
    }
}

void ValueBoxes::setTakingInput(bool taking) {
    // Editing ends before the boxes are disabled, so a text with no accepted number still gives
    // back its value first.
    if (!taking) endEditing();
    for (QLineEdit* box : boxes_) box->setEnabled(taking);
}

bool ValueBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) endEditing();
    return QObject::eventFilter(watched, event);
}

}  // namespace nuva::limits

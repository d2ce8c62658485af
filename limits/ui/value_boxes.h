#pragma once
// The lower, upper and fixed value boxes of the three constraint editors,
// kept by the one rule of limits/core: a change stores the number it makes,
// and only an accepted one; the text is never refilled under the cursor;
// when the editing ends (Enter, the box losing focus, a command of the
// window, the window closing) a text that holds no accepted number gives
// back the value held when the editing began. Showing never changes a value.

#include "limits/core/step_editing.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace nuva::limits {

class ValueBoxes : public QObject {
    Q_OBJECT
public:
    // boxes: lower, upper, fixed; the window whose closing ends the editing.
    ValueBoxes(const std::array<QLineEdit*, 3>& boxes, QWidget* window);

    // The value a box stands for now: the current item's value of that bound
    // at the current step; nullopt when no item is current.
    std::function<std::optional<EditedValue>(Bound)> editedOf;
    // Where such a value is in the window's data now (editedValue), nullptr
    // when it is gone: an editing never outlives its value.
    ValueAt valueAt;
    // Runs after a typed value was stored or a value given back.
    std::function<void()> stored;

    // The editing of every box ends; called before the window shows another
    // item or step and before each of its commands.
    void endEditing();
    // The current values in the boxes, except a box being edited.
    void show();
    // With no current item the boxes take no input.
    void setTakingInput(bool taking);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed(Bound bound);
    void ended(Bound bound);
    // The value the box of `bound` stands for now, or nullptr.
    const double* shownValue(Bound bound) const;

    std::array<QLineEdit*, 3> boxes_;
    std::array<ValueBoxEditing, 3> editing_;
};

}  // namespace nuva::limits

#include "stored_text.h"

#include "common/ui/dialogs.h"
#include "network/core/creator.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace nuva::network {

StoredText storedText(const QString& typed) {
    StoredText t;
    t.bytes.reserve(static_cast<std::size_t>(typed.size()));
    for (qsizetype k = 0; k < typed.size(); ++k) {
        const QChar c = typed[k];
        if (c.unicode() <= 0xFF) {
            t.bytes.push_back(static_cast<char>(c.unicode()));
            continue;
        }
        // A letter beyond the first 65536 takes a pair of units; it is one letter.
        qsizetype units = 1;
        if (c.isHighSurrogate() && k + 1 < typed.size() && typed[k + 1].isLowSurrogate()) units = 2;
        const QString letter = typed.mid(k, units);
        if (!t.lost.contains(letter)) t.lost.append(letter);
        t.bytes.push_back('?');
        k += units - 1;
    }
    t.shown = ui::fromBytes(t.bytes);
    return t;
}

namespace {

// Shows the stored text in the field when it differs from what is typed, the
// cursor after the same letters; `stored` turns a text into what is stored.
template <class Stored>
void showStored(QLineEdit* field, const QString& shown, Stored stored) {
    const QString typed = field->text();
    if (shown == typed) return;
    const qsizetype cursor = std::min(stored(typed.left(field->cursorPosition())).size(), shown.size());
    field->setText(shown);
    field->setCursorPosition(static_cast<int>(cursor));
}

void addOnce(QStringList& lost, const QString& letter) {
    if (!lost.contains(letter)) lost.append(letter);
}

QString keptText(const QString& typed) {
    return ui::fromBytes(keptName(storedText(typed).bytes).name);
}

bool tooLong(const QString& name) { return keptName(storedText(name).bytes).cut; }

// Keeps a name no longer than the file keeps: what was put in just before the
// cursor is dropped from its end, a key as a whole paste's end, as a full
// field does.
class KeptNameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        while (pos > 0 && tooLong(input)) {
            const int units = pos > 1 && input[pos - 1].isLowSurrogate() && input[pos - 2].isHighSurrogate() ? 2 : 1;
            input.remove(pos - units, units);
            pos -= units;
        }
        return tooLong(input) ? Invalid : Acceptable;
    }
};

}  // namespace

std::string takeFieldText(QLineEdit* field, QStringList& lost) {
    StoredText t = storedText(field->text());
    showStored(field, t.shown, [](const QString& typed) { return storedText(typed).shown; });
    for (const QString& letter : t.lost) addOnce(lost, letter);
    return std::move(t.bytes);
}

std::string takeNameText(QLineEdit* field, QStringList& lost) {
    const StoredText t = storedText(field->text());
    KeptName kept = keptName(t.bytes);
    showStored(field, ui::fromBytes(kept.name), keptText);
    for (const QString& letter : t.lost) addOnce(lost, letter);
    for (char c : kept.replaced) addOnce(lost, QString(QChar(c)));
    return std::move(kept.name);
}

void limitToKeptName(QLineEdit* field) {
    field->setMaxLength(static_cast<int>(kNameFieldWidth));
    field->setValidator(new KeptNameValidator(field));
}

void reportLostLetters(QWidget* parent, const QStringList& lost) {
    if (lost.isEmpty()) return;
    ui::dialogs().information(
        parent, "These letters cannot be kept in the file and were replaced by \"?\": " + lost.join(", "));
}

}  // namespace nuva::network

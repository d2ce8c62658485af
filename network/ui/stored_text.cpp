#include "stored_text.h"

#include "common/ui/dialogs.h"

#include <QLineEdit>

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

std::string takeFieldText(QLineEdit* field, QStringList& lost) {
    StoredText t = storedText(field->text());
    if (t.shown != field->text()) {
        const qsizetype cursor = storedText(field->text().left(field->cursorPosition())).shown.size();
        field->setText(t.shown);
        field->setCursorPosition(static_cast<int>(cursor));
    }
    for (const QString& letter : t.lost)
        if (!lost.contains(letter)) lost.append(letter);
    return std::move(t.bytes);
}

void reportLostLetters(QWidget* parent, const QStringList& lost) {
    if (lost.isEmpty()) return;
    ui::dialogs().information(
        parent, "These letters cannot be kept in the file and were replaced by \"?\": " + lost.join(", "));
}

}  // namespace nuva::network

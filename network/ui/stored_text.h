#pragma once
// The network files hold one byte per character, shown as Latin-1. A letter
// typed outside that set is stored as "?"; the fields that store names show
// the stored text at once and say which letters were replaced, so the user
// never saves a name other than the one on screen.

#include <QString>
#include <QStringList>

#include <string>

class QLineEdit;
class QWidget;

namespace nuva::network {

struct StoredText {
    std::string bytes;  // what the file gets
    QString shown;      // the same text as a field shows it
    QStringList lost;   // the letters replaced by "?", each once, in order
};

// One "?" for each letter outside Latin-1, whether it takes one or two
// UTF-16 units.
StoredText storedText(const QString& typed);

// The bytes to store for a field's text. When they differ from what it
// shows, the field is set to the stored text, its cursor kept in place, and
// the replaced letters are added to `lost` (each once).
std::string takeFieldText(QLineEdit* field, QStringList& lost);

// One information box naming the replaced letters; none when there are none.
void reportLostLetters(QWidget* parent, const QStringList& lost);

}  // namespace nuva::network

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

// The bytes to store for a node name typed in `field`: as takeFieldText,
// then as the network file gives the name back (keptName): a "<" becomes
// "?" and is added to `lost`, a run of leading blanks becomes one blank.
std::string takeNameText(QLineEdit* field, QStringList& lost);

// A node-name field takes no more characters than the network file gives
// back; a name shown longer (one read from a file, with the file's
// underscores) shows what a save writes of it.
void limitToKeptName(QLineEdit* field);

// One information box naming the replaced letters; none when there are none.
void reportLostLetters(QWidget* parent, const QStringList& lost);

}  // namespace nuva::network

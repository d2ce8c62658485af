#pragma once
// The OK and Cancel buttons of the file manager's dialogs: OK the default,
// closing the dialog with Accepted, Cancel with Rejected; and the answers
// its windows share.

#include <string>

class QDialog;
class QHBoxLayout;
class QWidget;

namespace nuva::folders {

QHBoxLayout* okCancelRow(QDialog* dialog);

// Shows the dialog modal in the centre of its screen (not of the main
// window); its result.
int execCentred(QDialog* dialog);

// A question before a file is replaced or an entry is made beside another
// whose name differs from it only in letter case (caseTwinQuestion): Yes and
// No, No by default; true on Yes.
bool confirmedNoByDefault(QWidget* parent, const std::string& question);

}  // namespace nuva::folders

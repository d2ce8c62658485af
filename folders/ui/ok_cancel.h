#pragma once
// The OK and Cancel buttons of the file manager's dialogs: OK the default,
// closing the dialog with Accepted, Cancel with Rejected.

class QDialog;
class QHBoxLayout;

namespace nuva::folders {

QHBoxLayout* okCancelRow(QDialog* dialog);

// Shows the dialog modal in the centre of its screen (not of the main
// window); its result.
int execCentred(QDialog* dialog);

}  // namespace nuva::folders

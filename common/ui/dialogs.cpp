/*
 * One process-wide provider of message boxes and file dialogs. dialogs() hands out the Dialogs
 * that setDialogs stored, or else a QtDialogs made on first use. The shared helpers of Dialogs
 * only choose a title, icon, buttons and default answer, then call the virtual message. A
 * replacement that overrides message, openFile and saveFile therefore sees every box's text and
 * chooses every answer. QtDialogs turns the enums into a modal QMessageBox and turns its result
 * back into an Answer.
 */
#include "dialogs.h"

#include "common/ui/system_names.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace nuva::ui {

namespace {

// A function-local static, built on the first call that finds no replacement and kept until the
// program ends.
QtDialogs& qtDialogs() {
    static QtDialogs instance;
    return instance;
}

// Not owned: setDialogs only stores the pointer, so the object it points to must outlive its use
// here.
Dialogs* current = nullptr;

QString programTitle() {
    return QApplication::applicationName();
}

}  // namespace

Dialogs& dialogs() { return current ? *current : qtDialogs(); }

// Passing nullptr makes dialogs() return the QtDialogs instance again.
void setDialogs(Dialogs* replacement) { current = replacement; }

// The title is QApplication::applicationName(), read each time a box is shown.
void Dialogs::information(QWidget* parent, const QString& text) {
    message(parent, programTitle(), text, Icon::Information, Buttons::Ok);
}

// Core texts are decoded one byte per character through fromBytes. writeError and
// confirmedSaveTarget use systemText instead, because their texts hold file names.
void Dialogs::information(QWidget* parent, std::string_view text) {
    information(parent, fromBytes(text));
}

Answer Dialogs::question(QWidget* parent, const QString& text, Buttons buttons,
                         std::optional<Answer> defaultButton) {
    return message(parent, programTitle(), text, Icon::Question, buttons, defaultButton);
}

void Dialogs::plain(QWidget* parent, std::string_view text) {
    message(parent, programTitle(), fromBytes(text), Icon::None, Buttons::Ok);
}

// No default button is passed, so Enter takes whatever the box picks itself.
Answer Dialogs::confirm(QWidget* parent, const QString& text) {
    return message(parent, "Confirm", text, Icon::Question, Buttons::YesNo);
}

bool Dialogs::writeError(QWidget* parent, const std::optional<std::string>& error) {
    // With no error, nothing is shown and false tells the caller the write went through.
    if (!error) return false;
    // The error names the file, in the system's encoding.
    message(parent, "Error", systemText(*error), Icon::Error, Buttons::Ok);
    return true;
}

// Any answer other than Yes gives nullopt, including the default No taken by Enter. With no
// replace question, the file is returned without asking.
std::optional<std::filesystem::path> Dialogs::confirmedSaveTarget(QWidget* parent, const SaveTarget& target) {
    // The question names the file in the system's encoding.
    if (target.replaceQuestion &&
        question(parent, systemText(*target.replaceQuestion), Buttons::YesNo, Answer::No) != Answer::Yes)
        return std::nullopt;
    return target.file;
}

bool Dialogs::saveOrDiscard(QWidget* parent, const QString& text, const std::function<bool()>& save) {
    switch (question(parent, text, Buttons::SaveDiscardCancel, Answer::Cancel)) {
    case Answer::Save: return save();
    // Discard lets the command go on without calling save.
    case Answer::Discard: return true;
    // Cancel and any other answer stop the command.
    default: return false;
    }
}

Answer QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                          Buttons buttons, std::optional<Answer> defaultButton) {
    // A stack-local box run with exec(), so the call blocks until the user answers.
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        break;
    }
    // When unset, no default is given and Qt's own choice stands.
    if (defaultButton) {
        switch (*defaultButton) {
        case Answer::Ok: box.setDefaultButton(QMessageBox::Ok); break;
        case Answer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
        case Answer::Yes: box.setDefaultButton(QMessageBox::Yes); break;
        case Answer::No: box.setDefaultButton(QMessageBox::No); break;
        case Answer::Save: box.setDefaultButton(QMessageBox::Save); break;
        case Answer::Discard: box.setDefaultButton(QMessageBox::Discard); break;
        }
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Save: return Answer::Save;
    case QMessageBox::Discard: return Answer::Discard;
    // Ok has no case of its own and lands here. In an Ok or OkCancel box this gives Answer::Ok;
    // any other unmatched result gives Cancel. For example, an OkCancel box answered with OK gives
    // Ok, while its Cancel button is caught above.
    default: return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Cancel;
    }
}

QString QtDialogs::openFile(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) {
    // DontUseNativeDialog selects Qt's widget-based dialog; a cancel returns an empty string.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString QtDialogs::saveFile(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& fileName, const QString& filter) {
    // Example: folder "/data" and fileName "a.txt" give "/data/a.txt". An empty folder passes just
    // the name, so the dialog starts in its own default directory.
    QString start = folder.isEmpty() ? fileName : folder + "/" + fileName;
    return QFileDialog::getSaveFileName(parent, caption, start, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

}  // namespace nuva::ui

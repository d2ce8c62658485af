#pragma once
// Every message box and file dialog of the suite goes through this one
// interface, so that tests can read the texts and give the answers.

#include "common/core/files.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace nuva::ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };
enum class Answer { Ok, Cancel, Yes, No, Save, Discard };
enum class Icon { None, Information, Question, Warning, Error };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // defaultButton: the answer Enter gives (unset: the box's own choice,
    // its first button).
    virtual Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                           Buttons buttons, std::optional<Answer> defaultButton = std::nullopt) = 0;
    // The chosen file's full path, or an empty text when the user cancels.
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& fileName, const QString& filter) = 0;

    // An information box with one OK button, titled with the program's name.
    void information(QWidget* parent, const QString& text);
    // Texts of the core are bytes, one per character.
    void information(QWidget* parent, std::string_view text);
    Answer question(QWidget* parent, const QString& text, Buttons buttons,
                    std::optional<Answer> defaultButton = std::nullopt);
    // A plain box: the program's name as title, no icon, one OK button.
    void plain(QWidget* parent, std::string_view text);
    // A confirmation box titled "Confirm" with the buttons Yes and No.
    Answer confirm(QWidget* parent, const QString& text);
    // Shows a failed write's error text in an error box; true when there was one.
    bool writeError(QWidget* parent, const std::optional<std::string>& error);
    // Before a command drops edits that no Save has written (Exit, closing
    // the window, Open): asks whether to save them, Save, Discard or Cancel,
    // with Cancel for Enter. Save runs `save`, which tells whether it wrote
    // them. True when the command may go on.
    bool saveOrDiscard(QWidget* parent, const QString& text, const std::function<bool()>& save);
    // The file a save dialog's choice is written to: asks its replace
    // question first, if any (No for Enter). nullopt when the answer is No.
    std::optional<std::filesystem::path> confirmedSaveTarget(QWidget* parent, const SaveTarget& target);
};

// The dialogs in use: Qt's own unless a test has set others.
Dialogs& dialogs();
// Sets the dialogs in use; nullptr brings back Qt's.
void setDialogs(Dialogs* replacement);

// Qt's message boxes and Qt's own (not the platform's) file dialogs.
class QtDialogs final : public Dialogs {
public:
    Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon, Buttons buttons,
                   std::optional<Answer> defaultButton = std::nullopt) override;
    QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& fileName, const QString& filter) override;
};

// The suite's files hold one byte per character; widgets show them as Latin-1.
inline QString fromBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
inline std::string toBytes(const QString& text) {
    QByteArray b = text.toLatin1();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace nuva::ui

/*
 * A window that creates one subfolder from a typed name and then closes. On the click, the text is
 * turned into system bytes and the target folder is asked of the callback at that moment. Blank
 * names are skipped. When an entry differing only in letter case already exists, the user must
 * confirm before createSubfolder runs. A failure comes back as text and is shown in a message box.
 */
#include "subfolder_form.h"

#include "common/ui/dialogs.h"
#include "common/ui/system_names.h"
#include "folders/core/file_commands.h"
#include "folders/ui/ok_cancel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace nuva::folders {

using ui::systemBytes;
using ui::systemText;

// The callback is stored, not called, so each click uses whatever folder is current then.
TForm1::TForm1(std::function<std::filesystem::path()> currentFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), currentFolder_(std::move(currentFolder)) {
    setObjectName("Form1");
    setWindowTitle("Form1");
    resize(490, 121);
    auto* row = new QHBoxLayout(this);
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName("Edit1");
    auto* button = new QPushButton("create subfolder and accept", this);
    button->setObjectName("Button1");
    // Stretch 1 gives the edit all the spare width and leaves the button at its natural size.
    row->addWidget(edit1_, 1);
    row->addWidget(button);
    connect(button, &QPushButton::clicked, this, &TForm1::Button1Click);
}

// close() runs on every path: after a blank name, a declined question, a failure and a success
// alike.
void TForm1::Button1Click() {
    const std::string name = systemBytes(edit1_->text());
    const std::filesystem::path folder = currentFolder_();
    if (!isBlankName(name)) {
        const std::optional<std::filesystem::path> twin = caseTwin(folder, name);
        // With no twin the question is skipped. With one, answering No or closing the box creates
        // nothing.
        if (!twin || confirmedNoByDefault(this, caseTwinQuestion(folder / name, *twin))) {
            if (std::optional<std::string> failed = createSubfolder(folder, name)) {
                // An already existing folder is reported without an icon and every other failure
                // as an error.
                ui::Icon icon = *failed == kSubfolderExists ? ui::Icon::None : ui::Icon::Error;
                ui::dialogs().message(this, QApplication::applicationName(), systemText(*failed), icon,
                                      ui::Buttons::Ok);
            }
        }
    }
    close();
}

}  // namespace nuva::folders

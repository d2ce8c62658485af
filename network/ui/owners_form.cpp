#include "owners_form.h"

#include "common/ui/dialogs.h"
#include "network/core/owner_list.h"
#include "network/ui/shapes_form.h"
#include "network/ui/stored_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace nuva::netmaker {

TForm1::TForm1(TShapesForm& main, QWidget* parent) : QWidget(parent, Qt::Window), main_(main) {
    setObjectName("TForm1");
    setWindowTitle("names of owners");
    resize(415, 277);
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("NAME", this), 0, 1);
    const char* names[] = {"Edit11", "Edit22", "Edit33", "Edit44", "Edit55"};
    const char* texts[] = {"Uzbekistan", "Kirgizstan", "Tadgikistan", "Kazahstan", "Turkmanistan"};
    for (int k = 0; k < 5; ++k) {
        grid->addWidget(new QLabel(QString("OWNER %1").arg(k + 1), this), k + 1, 0);
        auto* edit = new QLineEdit(texts[k], this);
        edit->setObjectName(names[k]);
        // A name keeps 20 characters; the edit holds no more than is kept.
        edit->setMaxLength(static_cast<int>(network::kOwnerNameLength));
        grid->addWidget(edit, k + 1, 1);
        edits_[static_cast<std::size_t>(k)] = edit;
        connect(edit, &QLineEdit::editingFinished, this, [this, k] { editingEnded(k); });
    }
    auto* accept = new QPushButton("accept", this);
    accept->setObjectName("Button1");
    grid->addWidget(accept, 6, 1, Qt::AlignRight);
    grid->setRowStretch(7, 1);
    connect(edits_[0], &QLineEdit::textChanged, this, &TForm1::Edit11Change);
    connect(accept, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::showNames(const network::OwnerNames& names) {
    for (std::size_t k = 0; k < names.size(); ++k) edits_[k]->setText(ui::fromBytes(names[k]));
}

// Only the first owner's name follows the typing at once. A letter the file
// cannot hold turns into "?" in the edit as it is typed, so the name stored
// is always the one shown; the message waits for the end of the editing, so
// a word typed gives one message, not one per key.
void TForm1::Edit11Change() { main_.setOwnerName(0, network::takeFieldText(edits_[0], unreported_)); }

void TForm1::editingEnded(int index) {
    network::takeFieldText(edits_[static_cast<std::size_t>(index)], unreported_);
    network::reportLostLetters(this, std::exchange(unreported_, {}));
}

void TForm1::Button1Click() {
    for (int k = 0; k < 5; ++k)
        main_.setOwnerName(k, network::takeFieldText(edits_[static_cast<std::size_t>(k)], unreported_));
    main_.refillOwnerList();
    network::reportLostLetters(this, std::exchange(unreported_, {}));
}

}  // namespace nuva::netmaker

/*
 * Builds and runs the main window of the three task builders. The constructor first lays out every
 * control from the program's window design, then reads the start-up folder and, for some programs,
 * the owner count. The core commands write back through the TaskView methods, and these find each
 * control by its object name, so the names given here are what the core depends on. Every button
 * command goes through runCommand, which groups the case-twins notice and any requested close
 * around it. TForm2 is the help window, made at start-up when the design sets helpAtStart.
 */
#include "task_form.h"

#include "common/core/files.h"
#include "common/core/owner_count.h"
#include "common/ui/case_twins_notice.h"
#include "common/ui/dialogs.h"
#include "common/ui/help_menu.h"
#include "common/ui/read_only_box.h"
#include "common/ui/system_names.h"
#include "common/ui/up_down.h"
#include "folders/core/startup.h"
#include "taskbuild/core/task_profile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>
#include <cstdio>

namespace nuva::taskbuild {

namespace {

// The idle picture: a river between banks; the busy one: an hourglass.
QPixmap idlePicture(QSize size) {
    // Fills pale green and strokes one cubic curve from the left edge at 30% height to the right
    // edge at 60%, with a pen a sixth of the height wide and round caps; a 92-pixel-high picture
    // gets a pen about 15.3 pixels wide.
    QPixmap pm(size);
    pm.fill(QColor(0xE8, 0xF4, 0xE0));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath river;
    river.moveTo(0, size.height() * 0.3);
    river.cubicTo(size.width() * 0.3, size.height() * 0.1, size.width() * 0.6, size.height() * 0.9,
                  size.width(), size.height() * 0.6);
    p.setPen(QPen(QColor(0x20, 0x60, 0xC0), size.height() / 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    return pm;
}

QPixmap busyPicture(QSize size) {
    QPixmap pm(size);
    pm.fill(QColor(0xFF, 0xF4, 0xD0));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkRed, 2));
    p.setBrush(QColor(0xE0, 0xB0, 0x40));
    const double w = size.width(), h = size.height(), cx = w / 2;
    // The six points form two triangles that meet at the centre (cx, h/2); their half-width
    // follows the height, not the width, so a stretched pixmap keeps the glass upright. For h = 92
    // the corners sit at cx ± 27.6, at heights 9.2 and 82.8.
    QPolygonF glass{{cx - h * 0.3, h * 0.1}, {cx + h * 0.3, h * 0.1}, {cx, h * 0.5},
                    {cx + h * 0.3, h * 0.9}, {cx - h * 0.3, h * 0.9}, {cx, h * 0.5}};
    p.drawPolygon(glass);
    return pm;
}

}  // namespace

// Fills a frame option the way the line edit itself would, asks the edit's style for the contents
// rectangle, removes the text margins, and then takes 2 pixels off each side.
int textRoom(const QLineEdit* edit) {
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->rect();
    // A frameless edit gets a line width of 0, so the style leaves no frame inset in the contents
    // rectangle.
    frame.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).marginsRemoved(edit->textMargins());
    return contents.width() - 2 * 2;
}

// Negative bearings are glyph overhang and count as extra width, while positive ones add nothing;
// the 1 is room for the cursor. For example, advance 40, minLeftBearing -1 and minRightBearing 2
// give 40 + 1 + 1 + 0 = 42.
int textWidthNeeded(const QLineEdit* edit, const QString& text) {
    const QFontMetrics metrics(edit->font());
    return metrics.horizontalAdvance(text) + 1 + std::max(0, -metrics.minLeftBearing()) +
           std::max(0, -metrics.minRightBearing());
}

TForm1::TForm1(Program program, QWidget* parent) : QWidget(parent), program_(program) {
    buildControls();
    FormCreate();
}

// FormCreate makes help_ without a parent, so no parent widget frees it; when no help window was
// made the pointer is null and the delete does nothing.
TForm1::~TForm1() { delete help_; }

void TForm1::buildControls() {
    const WindowDesign& d = taskProfile(program_).window;
    setObjectName("Form1");
    setWindowTitle(d.caption);
    setFixedSize(d.width, d.height);
    // The controls are placed on the water builder's 603 x 505 design and
    // spread over the larger windows of the other two.
    const double sx = d.width / 603.0, sy = d.height / 505.0;
    // Scales a design rectangle and truncates each value; with a window 754 pixels wide, sx is
    // about 1.25, so design x 200 lands at 250.
    auto at = [&](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(static_cast<int>(x * sx), static_cast<int>(y * sy), static_cast<int>(width * sx),
                       static_cast<int>(height * sy));
    };
    auto label = [&](QWidget* parent, const char* name, const QString& text) {
        auto* l = new QLabel(text, parent);
        if (name) l->setObjectName(name);
        return l;
    };
    auto panel = [&](const char* name, const QString& colour) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(QFrame::StyledPanel);
        f->setAutoFillBackground(true);
        // The selector names this one frame, so the background does not spread to its child
        // labels, which are QFrames too.
        f->setStyleSheet(QString("QFrame#%1 { background: %2; }").arg(name, colour));
        return f;
    };
    const QString redBold = "color: red; font-weight: bold;";

    QLabel* title = label(this, "Label1", "M O D E L     C R E A T I O N");
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-size: 14pt; font-weight: bold; color: navy;");
    at(title, 10, 6, 583, 28);

    // Command panel.
    struct Cmd { const char* name; const char* text; const char* ok; int y; };
    // Each command button gets a red "OK" label to its right, hidden at first; the core shows one
    // by its name through setVisible.
    const Cmd cmds[] = {{"BitBtn1", "INPUT", "Label16", 44},
                        {"BitBtn2", "EQUATIONS", "Label19", 84},
                        {"Button1", "ALL MODEL", "Label20", 124}};
    for (const Cmd& c : cmds) {
        auto* b = new QPushButton(c.text, this);
        b->setObjectName(c.name);
        at(b, 10, c.y, 120, 30);
        QLabel* ok = label(this, c.ok, "OK");
        ok->setStyleSheet(redBold);
        ok->hide();
        at(ok, 138, c.y + 6, 40, 20);
    }
    QFrame* tools = panel("Panel2", "teal");
    at(tools, 10, 164, 180, 106);
    const Cmd toolCmds[] = {{"Button2", "HELP", nullptr, 8}, {"Button4", "ABOUT", nullptr, 40},
                            {"Button3", "EXIT", nullptr, 72}};
    for (const Cmd& c : toolCmds) {
        auto* b = new QPushButton(c.text, tools);
        b->setObjectName(c.name);
        at(b, 30, c.y, 120, 26);
    }
    // The lookups come after both loops because the buttons must exist first; findChild searches
    // recursively, so it also finds the three buttons inside the teal panel.
    connect(findChild<QPushButton*>("BitBtn1"), &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(findChild<QPushButton*>("BitBtn2"), &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(findChild<QPushButton*>("Button1"), &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(findChild<QPushButton*>("Button2"), &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(findChild<QPushButton*>("Button4"), &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(findChild<QPushButton*>("Button3"), &QPushButton::clicked, this, &TForm1::Button3Click);

    // Count board.
    QFrame* board = panel("Panel1", "#f0f0f0");
    at(board, 200, 40, 393, 236);
    struct Row { const char* count; const char* status; const char* text; };
    // Each row has a white count box and, in some rows, a silver status box; the core addresses
    // them by these names, which do not run in order. The rows step 21 design pixels from y = 4,
    // so the eleventh row ends at 4 + 10·21 + 19 = 233, inside the board's 236.
    const Row rows[] = {
        {"Edit2", nullptr, d.boardLabels[0]}, {"Edit3", "Edit15", d.boardLabels[1]},
        {"Edit4", nullptr, d.boardLabels[2]}, {"Edit5", "Edit16", d.boardLabels[3]},
        {"Edit6", nullptr, d.boardLabels[4]}, {"Edit7", "Edit17", d.boardLabels[5]},
        {"Edit8", "Edit25", d.boardLabels[6]}, {"Edit9", "Edit14", d.boardLabels[7]},
        {"Edit10", "Edit13", d.boardLabels[8]}, {"Edit18", "Edit19", "Time steps"},
        {"Edit11", "Edit24", "Connections"},
    };
    // The status texts need no more than 120 pixels; the wider windows keep
    // the room beside them for the pictures and the link box.
    const int statusWidth = static_cast<int>(120 * std::min(sx, 1.25));
    int y = 4;
    for (const Row& r : rows) {
        QLabel* l = label(board, nullptr, r.text);
        at(l, 6, y, 104, 19);
        QLineEdit* c = ui::readOnlyBox(board, r.count);
        c->setStyleSheet("background: white;");
        at(c, 112, y, 50, 19);
        if (r.status) {
            QLineEdit* s = ui::readOnlyBox(board, r.status);
            s->setStyleSheet("background: silver;");
            // Set directly instead of through at(), so the status width stops growing once sx
            // passes 1.25; at sx = 1.5 the box is 150 pixels wide, not 180.
            s->setGeometry(static_cast<int>(166 * sx), static_cast<int>(y * sy), statusWidth,
                           static_cast<int>(19 * sy));
        }
        y += 21;
    }
    // The pictures are drawn at the scaled size so that they fill their scaled labels. The busy
    // picture takes the idle one's geometry, so showing one and hiding the other swaps them in the
    // same place.
    const QSize pictureSize(static_cast<int>(92 * sx), static_cast<int>(92 * sy));
    QLabel* idle = label(board, "Image1", QString());
    idle->setPixmap(idlePicture(pictureSize));
    at(idle, 292, 8, 92, 92);
    QLabel* busy = label(board, "Image3", QString());
    busy->setPixmap(busyPicture(pictureSize));
    busy->setGeometry(idle->geometry());
    busy->hide();
    if (d.linkBox) {
        auto* link = new QCheckBox(" Connect water and energy", board);
        link->setObjectName("CheckBox1");
        link->setChecked(true);
        // The link box starts 8 pixels past the status column and runs to 4 pixels before the
        // board's right edge; board->width() has already been scaled by at().
        const int left = static_cast<int>(166 * sx) + statusWidth + 8;
        link->setGeometry(left, static_cast<int>(120 * sy), board->width() - left - 4, static_cast<int>(40 * sy));
    }

    // Error note.
    QFrame* note = panel("Panel3", "#fff8e0");
    at(note, 10, 280, 583, 44);
    QLabel* l17 = label(note, "Label17", QString());
    QLabel* l18 = label(note, "Label18", QString());
    for (QLabel* l : {l17, l18}) l->setStyleSheet(redBold);
    at(l17, 8, 2, 565, 19);
    at(l18, 8, 22, 565, 19);

    // Progress panel.
    QFrame* progress = panel("Panel4", "#e8e8e8");
    at(progress, 10, 330, 290, 96);
    QLabel* warn1 = label(progress, "Label22", "WARNING!");
    warn1->setStyleSheet(redBold);
    at(warn1, 8, 4, 200, 18);
    QLineEdit* e1 = ui::readOnlyBox(progress, "Edit1");
    at(e1, 8, 26, 272, 22);
    QLineEdit* e12 = ui::readOnlyBox(progress, "Edit12");
    at(e12, 8, 56, 272, 22);

    // Stage and lake panel.
    QFrame* stage = panel("Panel5", "#e8e8e8");
    at(stage, 310, 330, 283, 110);
    QLineEdit* e23 = ui::readOnlyBox(stage, "Edit23");
    e23->setStyleSheet(redBold);
    at(e23, 8, 4, 266, 22);
    QLabel* warn2 = label(stage, "Label23", "WARNING!");
    warn2->setStyleSheet(redBold);
    at(warn2, 8, 30, 90, 18);
    QLabel* l15 = label(stage, "Label15", QString());
    at(l15, 100, 30, 90, 18);
    QLineEdit* e20 = ui::readOnlyBox(stage, "Edit20", "____");
    e20->setFrame(false);
    // The lake number edit shows its text in lower case.
    connect(e20, &QLineEdit::textChanged, e20, [e20](const QString& text) {
        const QString lower = text.toLower();
        // The check stops the recursion: setText emits textChanged again, and the second call
        // finds the text already in lower case and does nothing.
        if (lower != text) e20->setText(lower);
    });
    at(e20, 194, 30, 60, 18);
    QLineEdit* e21 = ui::readOnlyBox(stage, "Edit21");
    QLineEdit* e22 = ui::readOnlyBox(stage, "Edit22");
    for (QLineEdit* e : {e21, e22}) e->setStyleSheet(redBold);
    at(e21, 8, 54, 266, 22);
    at(e22, 8, 80, 266, 22);

    // Additional equation and the repeat-solver count.
    auto* extra = new QCheckBox(d.additionalText, this);
    extra->setObjectName(d.additionalName);
    at(extra, 10, 450, 180, 24);
    QLabel* l21 = label(this, "Label21", d.repeatLabel);
    at(l21, 310, 452, 100, 20);
    auto* e26 = new QLineEdit(this);
    e26->setObjectName("Edit26");
    e26->setReadOnly(d.repeatReadOnly);
    at(e26, 414, 450, 40, 24);
    // A count is typed up to five digits (the refused 20000): the box shows
    // them whole in the font in use, its arrows beside it.
    e26->resize(e26->width() + std::max(0, textWidthNeeded(e26, "20000") - textRoom(e26)), e26->height());
    auto* upDown = new ui::UpDown(d.upDownMin, d.upDownMax, 1, this);
    upDown->setObjectName("UpDown1");
    at(upDown, 456, 450, 18, 24);
    // The arrows move to 3 pixels past the widened edit, because their scaled design position
    // would now overlap it.
    upDown->move(e26->geometry().right() + 3, upDown->y());
    upDown->setAssociate(e26);
}

void TForm1::FormCreate() {
    // The start-up reads location.in and powtask's owner count.
    ui::CaseTwinsNotice notice(this);
    const WindowDesign& d = taskProfile(program_).window;
    // Each start-up begins from an empty task state.
    state_ = TaskState{};
    folders::Startup s = folders::readStartup(d.startupRow, folders::currentStartupFolder(), d.caption);
    prefix_ = s.prefix;

    if (d.readsOwnerCount) {
        // Set to 1 before the read, which is the count the two messages below report as assumed
        // when the file is missing or malformed.
        state_.ownerCount = 1;
        switch (readOwnerCount(taskFile(prefix_, "how_many.own"), state_.ownerCount)) {
        case OwnerCountStatus::Read: break;
        case OwnerCountStatus::NotFound: plainMessage("File: HOW_MANY.OWN not found, 1 owner assumed"); break;
        case OwnerCountStatus::IncorrectFormat: plainMessage("File: HOW_MANY.OWN has errors, 1 owner assumed"); break;
        }
    }
    // The start-up caption goes through the system-encoding conversion, unlike the design caption
    // set in buildControls.
    setWindowTitle(ui::systemText(s.caption));
    if (s.status == folders::LocationStatus::NotFound) message(d.locationNotFound);
    if (s.status == folders::LocationStatus::IncorrectFormat) message(d.locationIncorrect);

    if (d.helpAtStart) {
        help_ = new TForm2(program_);
        help_->hide();
    }
}

QWidget* TForm1::control(std::string_view name) const {
    // The name is taken as Latin-1 bytes; an unknown name yields null, and each caller below
    // checks for that.
    return findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void TForm1::message(std::string_view text) { ui::dialogs().information(this, text); }

// Unlike message, this shows no icon and puts the application name in the title bar.
void TForm1::plainMessage(std::string_view text) {
    ui::dialogs().message(this, QApplication::applicationName(), ui::fromBytes(text), ui::Icon::None, ui::Buttons::Ok);
}

// An error names a file that could not be read or written, in the system's encoding.
void TForm1::errorMessage(std::string_view text) {
    ui::dialogs().message(this, QApplication::applicationName(), ui::systemText(text), ui::Icon::Error,
                          ui::Buttons::Ok);
}

void TForm1::warningMessage(std::string_view text) {
    ui::dialogs().message(this, QApplication::applicationName(), ui::fromBytes(text), ui::Icon::Warning, ui::Buttons::Ok);
}

// Only raises a flag; runCommand closes the window once the command and its notice have finished.
void TForm1::closeProgram() { closeAfterCommand_ = true; }

void TForm1::setText(std::string_view name, std::string_view value) {
    QWidget* w = control(name);
    // A missing name, or a widget that is neither a line edit nor a label, is silently ignored.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(ui::fromBytes(value));
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(ui::fromBytes(value));
}

std::string TForm1::text(std::string_view name) const {
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return ui::toBytes(e->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return ui::toBytes(l->text());
    // An unknown control reads as an empty string.
    return {};
}

void TForm1::setVisible(std::string_view name, bool visible) {
    if (QWidget* w = control(name)) w->setVisible(visible);
}

bool TForm1::isChecked(std::string_view name) const {
    auto* box = qobject_cast<QCheckBox*>(control(name));
    // A missing control, or one that is not a check box, reads as unchecked.
    return box && box->isChecked();
}

void TForm1::standardOutput(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Flushing after each line keeps the output complete and in order even if the program ends
    // right after it.
    std::fflush(stdout);
}

// Both commands share this window's task state and working prefix, so ALL MODEL's second step sees
// what the first one left.
CommandEnd TForm1::runInputCommand() { return runInput(state_, program_, *this, prefix_); }

CommandEnd TForm1::runEquationsCommand() { return runEquations(state_, program_, *this, prefix_); }

// Each command tells once, at its end, of different files it met under one
// name; ALL MODEL tells once for both the commands it runs. A command that
// ends the program closes the window only once that is said: a close made
// earlier would run inside the message box's own loop and end the program
// under it.
void TForm1::runCommand(const std::function<void()>& command) {
    {
        // The notice lives only for this inner block, so its single report comes before the close
        // check below.
        ui::CaseTwinsNotice notice(this);
        command();
    }
    if (!closeAfterCommand_) return;
    // Cleared so that a later command does not inherit the request to close.
    closeAfterCommand_ = false;
    // Queued: the click that ran the command ends first.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::BitBtn1Click() {
    runCommand([this] { runInputCommand(); });
}

void TForm1::BitBtn2Click() {
    runCommand([this] { runEquationsCommand(); });
}

void TForm1::Button1Click() {
    // Both steps go through the virtual runners, so an override replaces them here too, and the
    // whole run sits inside a single runCommand, which gives one notice for both.
    runCommand([this] {
        runAllModel(state_, program_, *this, [this] { return runInputCommand(); },
                    [this] { return runEquationsCommand(); });
    });
}

void TForm1::Button2Click() { ui::showHelpWindow(help_, program_); }

void TForm1::Button4Click() {
    message(taskProfile(program_).window.credits);
}

// EXIT closes directly, since no command is running when it is clicked.
void TForm1::Button3Click() { close(); }

TForm2::TForm2(Program program, QWidget* parent) : QWidget(parent) {
    setObjectName("Form2");
    // Closing the main window ends the program, also while this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    const WindowDesign& d = taskProfile(program).window;
    setWindowTitle(d.helpCaption);
    // The help window keeps one fixed size and its layout is not scaled by the program's design.
    setFixedSize(620, 470);
    // Each box is a framed panel coloured through its own object name, with a centred,
    // word-wrapped label set 6 pixels in from the sides and 4 from the top and bottom.
    auto box = [&](const char* name, int x, int y, int w, int h, const QString& colour, const QString& text) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(QFrame::Box);
        f->setStyleSheet(QString("QFrame#%1 { background: %2; }").arg(name, colour));
        f->setGeometry(x, y, w, h);
        auto* l = new QLabel(text, f);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(6, 4, w - 12, h - 8);
    };
    auto* title = new QLabel("STRUCTURE OF THE GAMS PROGRAM", this);
    title->setStyleSheet("font-weight: bold; font-size: 12pt;");
    title->setGeometry(10, 8, 600, 24);
    box("Panel1", 10, 44, 300, 110, "#d8e8ff",
        "INFORMATION ABOUT THE NETWORK AND THE INPUT DATA\n(the part that changes from task to task: "
        "written by INPUT into the model file)");
    box("Panel2", 10, 164, 300, 110, "#e0ffe0",
        "LIST OF EQUATIONS\n(the equation file, written by EQUATIONS and included at the end of the model file)");
    box("Panel3", 10, 284, 300, 90, "#fff0d0",
        "OUTPUT SYSTEM\n(works only with the results of the solved model)");
    QString files = "Priority file digits.in\n(from the Priority module)\n\nBound file of the constraint editors";
    // The design appends a note of its own program's extra files to the shared list.
    files += d.helpFilesNote;
    box("Panel4", 330, 44, 280, 230, "#f0f0f0", files);
    box("Panel5", 10, 384, 600, 76, "#ffffe0",
        "Both parts and all the files must exist when the model is run.\n"
        "Rebuild the parts and check them with the GAMS compiler step by step.");
}

}  // namespace nuva::taskbuild

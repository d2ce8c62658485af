#include "salbase_form.h"

#include "limits/core/salinity_base_creator.h"

#include "common/ui/case_twins_notice.h"
#include "common/ui/dialogs.h"
#include "common/ui/system_names.h"
#include "folders/core/startup.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace nuva::limits {

namespace {

constexpr const char* kDesignCaption = "INTERNAL SALINITY DATABASE MODULE";
constexpr int kImageWidth = 190;
constexpr int kImageHeight = 181;

// The base as a stack of discs; after EXECUTION it carries a tick beside it
// when the base was written, and stays as it was before when it was not.
QPixmap basePicture(bool done) {
    QPixmap pm(kImageWidth, kImageHeight);
    pm.fill(QColor(0xF4, 0xF0, 0xE0));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(40, 30, 110, 120);
    const double lid = 26;
    p.setPen(QPen(QColor(0x10, 0x40, 0x60), 2));
    p.setBrush(QColor(0x40, 0x90, 0xB0));
    p.drawRect(QRectF(body.left(), body.top() + lid / 2, body.width(), body.height() - lid));
    for (int disc = 2; disc >= 0; --disc) {
        const double y = body.top() + disc * (body.height() - lid) / 2;
        p.drawEllipse(QRectF(body.left(), y, body.width(), lid));
    }
    p.setPen(QColor(Qt::white));
    QFont f = p.font();
    f.setBold(true);
    f.setPointSize(9);
    p.setFont(f);
    p.drawText(QRectF(body.left(), body.top() + 24, body.width(), 24), Qt::AlignCenter, "LIMITALS");
    if (done) {
        p.setPen(QPen(QColor(0x10, 0x90, 0x20), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{138, 140}, {152, 156}, {178, 118}});
    }
    return pm;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    // The start-up reads location.in, and says once which files it met
    // under that name but for letter case.
    ui::CaseTwinsNotice notice(this);
    buildControls();
    FormCreate();
}

void TForm1::buildControls() {
    setObjectName("Form1");
    setWindowTitle(kDesignCaption);
    setFixedSize(987, 715);

    auto* warning = new QFrame(this);
    warning->setObjectName("Panel1");
    warning->setFrameShape(QFrame::Panel);
    warning->setFrameShadow(QFrame::Raised);
    warning->setGeometry(40, 40, 620, 600);

    struct Line {
        const char* name;
        const char* text;
        const char* style;
        int x, y;
    };
    const char* plain = "font-size: 15pt;";
    const Line lines[] = {
        {"Label1", "A t t e n t i o n  !", "font-size: 28pt; font-weight: bold; color: red;", 150, 25},
        {"Label2", "When you execute this module you rewrite", plain, 40, 110},
        {"Label3", "the internal database of salinity constraints", plain, 40, 145},
        {"Label4", "Run this module only if", plain, 40, 205},
        {"Label5", "1) You did not input any salinity constraints before", plain, 40, 240},
        {"Label6", "2) You added, deleted or changed nodes or", plain, 40, 275},
        {"Label7", "connections in your network", plain, 68, 310},
        {"Label8", "Execution is possible only if  ", "font-size: 15pt; color: red;", 40, 370},
        {"Label9", "OUT.OUT and KLAV.OUT exist and ", plain, 40, 405},
        {"Label10", "have the correct format", plain, 40, 440},
        {"Label11", "If previous database ", plain, 40, 500},
        {"Label12", "\"LIMITALS\"", "font-size: 15pt; font-weight: bold; color: navy;", -1, 500},
        {"Label13", "EXIST", "font-size: 15pt; font-weight: bold; color: red;", -1, 500},
        {"Label14", "it will be automatically deleted", plain, 40, 535},
    };
    QLabel* previous = nullptr;
    for (const Line& line : lines) {
        auto* label = new QLabel(line.text, warning);
        label->setObjectName(line.name);
        label->setStyleSheet(line.style);
        label->adjustSize();
        // x of -1: on the line of the label before, after a blank's room.
        label->move(line.x >= 0 || !previous ? line.x : previous->geometry().right() + 4, line.y);
        previous = label;
    }

    auto* pictures = new QFrame(this);
    pictures->setObjectName("Panel2");
    pictures->setFrameShape(QFrame::Panel);
    pictures->setFrameShadow(QFrame::Sunken);
    pictures->setGeometry(720, 60, kImageWidth + 10, kImageHeight + 10);
    auto picture = [&](const char* name) {
        auto* image = new QLabel(pictures);
        image->setObjectName(name);
        image->setPixmap(basePicture(false));
        image->setGeometry(5, 5, kImageWidth, kImageHeight);
        return image;
    };
    // Image1's tick is drawn only once a run has written the base.
    doneImage_ = picture("Image1");
    readyImage_ = picture("Image2");
    doneImage_->hide();

    execution_ = new QPushButton("EXECUTION", this);
    execution_->setObjectName("Button2");
    execution_->setStyleSheet("font-size: 14pt; font-weight: bold;");
    execution_->setGeometry(720, 300, 200, 60);
    connect(execution_, &QPushButton::clicked, this, &TForm1::Button2Click);

    auto* exit = new QPushButton("E x i t ", this);
    exit->setObjectName("Button1");
    // Lime text needs a dark face to be read.
    exit->setStyleSheet("QPushButton { font-size: 14pt; font-weight: bold; color: lime; background: #204030; }");
    exit->setGeometry(720, 600, 200, 60);
    connect(exit, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::FormCreate() {
    const folders::Startup startup =
        folders::readStartup(folders::Program::salbase, folders::currentStartupFolder(), kDesignCaption);
    setWindowTitle(ui::systemText(startup.caption));
    prefix_ = startup.prefix;
    dialogFolder_ = ui::systemText(startup.path);
}

void TForm1::Button1Click() { close(); }

void TForm1::Button2Click() {
    // Said once, after the command's own messages: the files met under one
    // name but for letter case, and which of them the base was built from.
    ui::CaseTwinsNotice notice(this);
    // OpenDialog1: shown with klav.out chosen in the working folder; the
    // command reads the working folder's klav.out whatever the answer.
    const QString klav = dialogFolder_.isEmpty() ? QString("klav.out") : QDir::cleanPath(dialogFolder_ + "/klav.out");
    ui::dialogs().openFile(this, "Open please klav.out", klav, "open klav.out");

    doneImage_->show();
    readyImage_->hide();

    const SalbaseRun run = runSalinityBaseCreator(prefix_);
    if (run.written) doneImage_->setPixmap(basePicture(true));
    for (std::size_t i = 0; i < run.messages.size(); ++i) {
        const bool writeError = run.writeFailed && i + 1 == run.messages.size();
        // A write error names the file, in the system's encoding.
        const std::string& text = run.messages[i];
        ui::dialogs().message(this, QApplication::applicationName(),
                              writeError ? ui::systemText(text) : ui::fromBytes(text),
                              writeError ? ui::Icon::Error : ui::Icon::None, ui::Buttons::Ok);
    }
    // One run per program start; a file that could not be written may be
    // tried again once the user has seen to it.
    if (!run.writeFailed) execution_->hide();
}

}  // namespace nuva::limits

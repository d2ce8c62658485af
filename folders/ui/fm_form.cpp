/*
 * Builds and runs the main window. Two QFileSystemModels load in the background: one gives the
 * outline folders and drives, the other gives the list the current folder's entries. Choosing a
 * folder, whether in the outline or by drive tab, ends in DirectoryOutlineChange, which sets
 * currentFolder_, roots the list there, and updates the status bar and tab. List selection changes
 * pass through FileListChange, which refreshes the status text and the File menu. Each command
 * checks with chosenFile that its entry still exists, and a drag from the list onto the outline
 * becomes a confirmed move.
 */
#include "fm_form.h"

#include "common/ui/case_twins_notice.h"
#include "common/ui/dialogs.h"
#include "common/ui/system_names.h"
#include "folders/core/startup.h"
#include "folders/core/volumes.h"
#include "folders/ui/change_dlg.h"
#include "folders/ui/file_attr_form.h"
#include "folders/ui/ok_cancel.h"
#include "folders/ui/subfolder_form.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStorageInfo>
#include <QStyle>
#include <QTabBar>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace fs = std::filesystem;

namespace nuva::folders {

using ui::pathText;
using ui::systemBytes;
using ui::systemText;

namespace {

// The hint shown in the memo above Create path: the empty first entry gives a blank top line, and
// the six entries fill the six lines the memo's height is sized for.
const char* const kMemoLines[] = {
    "",
    "Select Working Directory ",
    "and press \"Create Path\" ",
    "button.",
    "Then select Exit from \"File\" ",
    "menu.",
};

// The small picture of a drive tab (16 by 9 pixels), one per kind of volume.
QPixmap drivePicture(VolumeKind kind) {
    // Every shape is drawn on a transparent 16 by 9 canvas, the icon size the drive tab bar is
    // given in buildControls.
    QPixmap picture(16, 9);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::black);
    switch (kind) {
    case VolumeKind::Removable:  // a diskette with its shutter
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(3, 0, 9, 8);
        p.fillRect(5, 1, 5, 3, Qt::lightGray);
        break;
    case VolumeKind::Fixed:  // a drive with its light
        p.setBrush(Qt::lightGray);
        p.drawRect(0, 2, 15, 6);
        p.fillRect(12, 5, 2, 2, Qt::green);
        break;
    case VolumeKind::Network:  // a drive on a cable
        p.setBrush(Qt::lightGray);
        p.drawRect(0, 0, 15, 5);
        p.drawLine(7, 6, 7, 8);
        p.drawLine(2, 8, 13, 8);
        break;
    case VolumeKind::Optical:  // a disc
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(200, 200, 230));
        p.drawEllipse(3, 0, 9, 9);
        p.setBrush(Qt::white);
        p.drawEllipse(6, 3, 3, 3);
        break;
    case VolumeKind::Memory:  // a memory chip
        p.setBrush(QColor(0, 120, 0));
        p.drawRect(1, 2, 13, 4);
        // Pins at x = 2, 5, 8 and 11, each one drawn above and below the chip body.
        for (int x = 2; x < 14; x += 3) {
            p.drawLine(x, 0, x, 1);
            p.drawLine(x, 7, x, 8);
        }
        break;
    }
    return picture;
}

// The glyphs of the outline and the file list: folder, file, and their links.
// Taken from the style once, so every platform shows them and a large
// folder asks nothing per entry.
class EntryGlyphs final : public QAbstractFileIconProvider {
public:
    // The standard icons are fetched once, from the application's style at construction time.
    EntryGlyphs() {
        QStyle* style = QApplication::style();
        drive_ = style->standardIcon(QStyle::SP_DriveHDIcon);
        folder_ = style->standardIcon(QStyle::SP_DirIcon);
        folderLink_ = style->standardIcon(QStyle::SP_DirLinkIcon);
        file_ = style->standardIcon(QStyle::SP_FileIcon);
        fileLink_ = style->standardIcon(QStyle::SP_FileLinkIcon);
    }
    // Drives, the computer and the network share the drive icon; every other kind falls back to
    // the plain file icon.
    QIcon icon(IconType type) const override {
        switch (type) {
        case Computer:
        case Drive:
        case Network: return drive_;
        case Folder: return folder_;
        default: return file_;
        }
    }
    QIcon icon(const QFileInfo& info) const override {
        // Roots show the drive icon; isSymLink tells links apart from plain folders and files.
        if (info.isRoot()) return drive_;
        if (info.isDir()) return info.isSymLink() ? folderLink_ : folder_;
        return info.isSymLink() ? fileLink_ : file_;
    }
    // No column shows the type; the usual one asks the MIME database per file.
    QString type(const QFileInfo& info) const override { return info.isDir() ? "Folder" : "File"; }

private:
    QIcon drive_, folder_, folderLink_, file_, fileLink_;
};

// True when `index` is among the rows start..end of `parent`, or lies inside one of them.
bool liesWithin(QModelIndex index, const QModelIndex& parent, int start, int end) {
    // Walks up from index through its ancestors. If any ancestor is a direct child of parent with
    // a row from start to end, index goes with the removed rows. Example: removing rows 2..4 under
    // /home takes /home/b/x/y when /home/b sits at row 3.
    for (; index.isValid(); index = index.parent())
        if (index.parent() == parent && index.row() >= start && index.row() <= end) return true;
    return false;
}

// The file list. When the chosen entry goes (another program removed it),
// the choice goes with it: the usual list would choose a neighbour in its
// place, and the next command would act on a file nobody chose.
class FileListBox final : public QListView {
public:
    using QListView::QListView;

protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override {
        // Both the current index and each selected index are tested, since either may lie inside
        // the rows about to go.
        bool chosenGoes = liesWithin(currentIndex(), parent, start, end);
        for (const QModelIndex& selected : selectionModel()->selectedIndexes())
            chosenGoes = chosenGoes || liesWithin(selected, parent, start, end);
        // Cleared first, so that neither the list nor its selection model
        // moves on to a neighbour.
        if (chosenGoes) selectionModel()->clear();
        QListView::rowsAboutToBeRemoved(parent, start, end);
    }
};

// The folder outline. When the shown folder goes (another program removed
// it or a folder above it), the outline shows the folder that held what
// went: the usual tree would choose a neighbour, and "Create path" would
// then store a folder nobody chose.
class FolderOutline final : public QTreeView {
public:
    using QTreeView::QTreeView;

protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override {
        // Making parent current fires currentChanged, so the window re-roots the file list in the
        // parent folder before the rows vanish. An invalid parent is passed over by the window's
        // handler, which checks isValid.
        if (liesWithin(currentIndex(), parent, start, end)) setCurrentIndex(parent);  // announces the change
        QTreeView::rowsAboutToBeRemoved(parent, start, end);
    }
};

// One for the program's whole run: the models' loaders ask it from their threads.
EntryGlyphs& entryGlyphs() {
    // Allocated once and never deleted, so both models can keep the pointer for the whole run; the
    // function-local static is initialised only once, even when several threads call this
    // function.
    static EntryGlyphs* glyphs = new EntryGlyphs;
    return *glyphs;
}

}  // namespace

// Both folders start equal. FormCreate runs last because it needs the tabs, outline, menu actions
// and dialogs built before it.
TFMForm::TFMForm(const fs::path& startupFolder, QWidget* parent)
    : QMainWindow(parent), startupFolder_(startupFolder), currentFolder_(startupFolder) {
    setObjectName("FMForm");
    resize(681, 748);
    buildControls();
    buildMenu();
    changeDlg_ = new TChangeDlg(this);
    fileAttrForm_ = new TFileAttrForm(this);
    FormCreate();
}

// Lays out the left column (hint panel over folder outline) beside the file list, at a 2:3 width
// ratio. The drive tabs sit below, and the status bar has a fixed-width folder panel and a
// stretching file panel.
void TFMForm::buildControls() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);

    auto* left = new QVBoxLayout;
    auto* panel1 = new QWidget(central);
    panel1->setObjectName("Panel1");
    auto* panelColumn = new QVBoxLayout(panel1);
    panelColumn->setContentsMargins(2, 2, 2, 2);
    memo1_ = new QPlainTextEdit(panel1);
    memo1_->setObjectName("Memo1");
    memo1_->setReadOnly(true);
    memo1_->setFrameShape(QFrame::NoFrame);
    QStringList lines;
    for (const char* line : kMemoLines) lines << line;
    memo1_->setPlainText(lines.join('\n'));
    QFont bold = memo1_->font();
    bold.setBold(true);
    memo1_->setFont(bold);
    QPalette maroon = memo1_->palette();
    maroon.setColor(QPalette::Text, QColor(0x80, 0, 0));
    // The memo's base takes the window colour, so the read-only text reads as part of the panel
    // rather than an input box.
    maroon.setColor(QPalette::Base, palette().color(QPalette::Window));
    memo1_->setPalette(maroon);
    // Six lines of bold text plus 12 pixels of margin; a 16-pixel line spacing, for example, gives
    // 108 pixels.
    memo1_->setFixedHeight(QFontMetrics(bold).lineSpacing() * 6 + 12);
    button1_ = new QPushButton("Create path", panel1);
    button1_->setObjectName("Button1");
    panelColumn->addWidget(memo1_);
    panelColumn->addWidget(button1_);
    connect(button1_, &QPushButton::clicked, this, &TFMForm::Button1Click);

    folderModel_ = new QFileSystemModel(this);
    folderModel_->setReadOnly(true);
    folderModel_->setIconProvider(&entryGlyphs());
    // Only folders and drives reach the outline, with the dot entries filtered out.
    folderModel_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // An empty root path makes the model list the drives at its top level, so every volume can
    // appear in the outline.
    folderModel_->setRootPath(QString());
    outline_ = new FolderOutline(central);
    outline_->setObjectName("DirectoryOutline");
    outline_->setModel(folderModel_);
    // Every column after the name is hidden, leaving the outline one column wide.
    for (int c = 1; c < folderModel_->columnCount(); ++c) outline_->hideColumn(c);
    outline_->setHeaderHidden(true);
    outline_->setUniformRowHeights(true);
    outline_->setIconSize(QSize(16, 16));
    // Folders load in the background; keep the chosen one in sight as they come.
    auto keepInSight = [this] { outline_->scrollTo(outline_->currentIndex()); };
    connect(folderModel_, &QFileSystemModel::directoryLoaded, this, keepInSight);
    connect(folderModel_, &QFileSystemModel::layoutChanged, this, keepInSight);
    outline_->setAcceptDrops(true);
    // Drag and drop on the outline's viewport is handled in eventFilter instead of by the view.
    outline_->viewport()->installEventFilter(this);
    // Any change of the outline's current index, by click, keyboard or code, drives
    // DirectoryOutlineChange; showFolder and FolderOutline both rely on this.
    connect(outline_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid()) DirectoryOutlineChange(folderModel_->filePath(index));
            });
    left->addWidget(panel1);
    left->addWidget(outline_, 1);

    fileModel_ = new QFileSystemModel(this);
    fileModel_->setReadOnly(true);
    fileModel_->setIconProvider(&entryGlyphs());
    // The list shows subfolders as well as files, so Open can step into a folder.
    fileModel_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    fileList_ = new FileListBox(central);
    fileList_->setObjectName("FileList");
    fileList_->setModel(fileModel_);
    // With single selection, selectedFile's use of the first selected index is never ambiguous.
    fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
    fileList_->setUniformItemSizes(true);
    fileList_->setIconSize(QSize(16, 16));
    // Batched layout places items in chunks, so a folder with many entries keeps the window
    // responsive while it fills.
    fileList_->setLayoutMode(QListView::Batched);
    fileList_->setDragEnabled(false);  // the window starts its own drags
    fileList_->viewport()->installEventFilter(this);
    // Every selection change in the list refreshes the status panel and the File menu.
    connect(fileList_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFMForm::FileListChange);

    row->addLayout(left, 2);
    row->addWidget(fileList_, 3);
    column->addLayout(row, 1);

    driveTabs_ = new QTabBar(central);
    driveTabs_->setObjectName("DriveTabSet");
    driveTabs_->setShape(QTabBar::RoundedSouth);
    driveTabs_->setDrawBase(false);
    driveTabs_->setExpanding(false);
    // Matches the 16 by 9 canvas drivePicture paints.
    driveTabs_->setIconSize(QSize(16, 9));
    column->addWidget(driveTabs_);
    setCentralWidget(central);

    auto* bar = new QStatusBar(this);
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    directoryPanel_ = new QLabel(bar);
    directoryPanel_->setObjectName("DirectoryPanel");
    directoryPanel_->setFixedWidth(185);
    filePanel_ = new QLabel(bar);
    filePanel_->setObjectName("FilePanel");
    for (QLabel* panel : {directoryPanel_, filePanel_}) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
    }
    bar->addWidget(directoryPanel_);
    bar->addWidget(filePanel_, 1);
    setStatusBar(bar);
}

void TFMForm::buildMenu() {
    QMenu* file1 = menuBar()->addMenu("&File");
    file1->setObjectName("File1");
    // The File menu's actions are re-checked each time it opens, because the chosen entry may have
    // vanished since the last selection change.
    connect(file1, &QMenu::aboutToShow, this, &TFMForm::File1Click);
    auto item = [&](const char* name, const char* text, const QKeySequence& keys) {
        QAction* a = file1->addAction(text);
        a->setObjectName(name);
        a->setShortcut(keys);
        return a;
    };
    // Return opens and Alt+Return shows the properties; Rename and Exit get no key.
    open1_ = item("Open1", "&Open", QKeySequence(Qt::Key_Return));
    move1_ = item("Move1", "&Move...", QKeySequence(Qt::Key_F7));
    copy1_ = item("Copy1", "&Copy...", QKeySequence(Qt::Key_F8));
    rename1_ = item("Rename1", "&Rename...", QKeySequence());
    delete1_ = item("Delete1", "&Delete...", QKeySequence(Qt::Key_Delete));
    properties1_ = item("Properties1", "&Properties...", QKeySequence(Qt::ALT | Qt::Key_Return));
    file1->addSeparator()->setObjectName("N1");
    QAction* exit1 = item("Exit1", "E&xit", QKeySequence());
    // A menu bar action of its own, outside File, which opens the new-subfolder window.
    QAction* n2 = menuBar()->addAction("create new folder");
    n2->setObjectName("N2");

    connect(open1_, &QAction::triggered, this, &TFMForm::Open1Click);
    connect(move1_, &QAction::triggered, this, [this] { FileChange(FileOperation::Move); });
    connect(copy1_, &QAction::triggered, this, [this] { FileChange(FileOperation::Copy); });
    connect(rename1_, &QAction::triggered, this, [this] { FileChange(FileOperation::Rename); });
    connect(delete1_, &QAction::triggered, this, &TFMForm::Delete1Click);
    connect(properties1_, &QAction::triggered, this, &TFMForm::Properties1Click);
    connect(exit1, &QAction::triggered, this, &TFMForm::Exit1Click);
    connect(n2, &QAction::triggered, this, &TFMForm::N2Click);
}

void TFMForm::FormCreate() {
    // Like every command, the start says once which files it met under one name.
    ui::CaseTwinsNotice notice(this);
    Startup start = readStartup(Program::dirkeep, startupFolder_, kDirkeepCaption);
    setWindowTitle(systemText(start.caption));
    // The tabs are added before currentChanged is connected, so selecting the first added tab does
    // not run DriveTabSetChange.
    addDriveTabs();
    connect(driveTabs_, &QTabBar::currentChanged, this, &TFMForm::DriveTabSetChange);
    // showFolder in turn picks the matching drive tab through showTabOf.
    showFolder(startupFolder_);
    // Settles the File menu's enabled state before the window is first shown.
    File1Click();
}

void TFMForm::addDriveTabs() {
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes) {
        // Root and device paths go to volumeKind as system bytes; a volume for which it returns no
        // kind gets no tab.
        const std::string root = systemBytes(volume.rootPath());
        std::optional<VolumeKind> kind =
            volumeKind(root, volume.fileSystemType().toStdString(), isRemovableDevice(systemBytes(volume.device())));
        // Files mounted on their own (as a container's /etc/hosts) are no drives.
        if (!kind || !QFileInfo(volume.rootPath()).isDir()) continue;
        int tab = driveTabs_->addTab(QIcon(drivePicture(*kind)), volume.rootPath());
        // The tab keeps its root path as data; showTabOf and DriveTabSetChange match tabs by this
        // data, not by the tab text.
        driveTabs_->setTabData(tab, volume.rootPath());
        driveTabs_->setTabToolTip(tab, volume.displayName());
    }
}

void TFMForm::showFolder(const fs::path& folder) {
    // Looks up the folder's node in the outline model. When the node is valid and not yet current,
    // making it current lets currentChanged do the rest. When it is already current, or the model
    // has no node, DirectoryOutlineChange is called directly, so the list and status bar still
    // follow.
    QModelIndex index = folderModel_->index(pathText(folder));
    if (index.isValid()) {
        // Expanding the parent makes the node visible before it is scrolled to.
        outline_->expand(index.parent());
        outline_->scrollTo(index);
        if (outline_->currentIndex() != index) {
            outline_->setCurrentIndex(index);  // announces the change
            return;
        }
    }
    DirectoryOutlineChange(pathText(folder));
}

void TFMForm::DirectoryOutlineChange(const QString& folder) {
    currentFolder_ = fs::path(systemBytes(folder));
    // The selection is cleared before re-rooting, so no entry of the old folder stays chosen.
    fileList_->selectionModel()->clear();
    // setRootPath starts loading the folder in the background and returns its index at once, and
    // that index becomes the list's root.
    fileList_->setRootIndex(fileModel_->setRootPath(folder));
    directoryPanel_->setText(folder);
    // With the selection empty, this clears the file panel and disables the file commands.
    FileListChange();
    showTabOf(currentFolder_);
}

void TFMForm::showTabOf(const fs::path& folder) {
    // Records the folder as the last one seen on its volume, keyed by the volume's root path, then
    // selects the tab with that root. Signals are blocked so DriveTabSetChange does not jump back
    // to a remembered folder. When no tab matches, the current tab and shownTab_ stay as they
    // were.
    const QString root = QStorageInfo(pathText(folder)).rootPath();
    lastFolderOf_[root] = pathText(folder);
    for (int tab = 0; tab < driveTabs_->count(); ++tab) {
        if (driveTabs_->tabData(tab).toString() != root) continue;
        QSignalBlocker quiet(driveTabs_);
        driveTabs_->setCurrentIndex(tab);
        shownTab_ = tab;
    }
}

void TFMForm::DriveTabSetChange(int index) {
    const QString root = driveTabs_->tabData(index).toString();
    QStorageInfo volume(root);
    // A tab whose volume is invalid, not ready or unreadable is refused. The bar goes back to
    // shownTab_ with signals blocked, so the switch back does not re-enter this method.
    if (!volume.isValid() || !volume.isReady() || !QFileInfo(root).isReadable()) {
        {
            QSignalBlocker quiet(driveTabs_);
            driveTabs_->setCurrentIndex(shownTab_);
        }
        showError("Cannot read the drive " + systemBytes(root));
        return;
    }
    // Returns to the folder last shown on this volume, or to its root when none is stored or the
    // stored one is no longer a folder. Example: after browsing /mnt/usb/photos, returning to the
    // /mnt/usb tab shows /mnt/usb/photos again.
    QString folder = lastFolderOf_.value(root, root);
    if (!QFileInfo(folder).isDir()) folder = root;
    showFolder(systemBytes(folder));
}

fs::path TFMForm::selectedFile() const {
    const QModelIndexList selected = fileList_->selectionModel()->selectedIndexes();
    // Only the first selected index counts; single selection allows at most one.
    if (selected.isEmpty()) return {};
    fs::path file = systemBytes(fileModel_->filePath(selected.front()));
    // Removed by another program before the list heard of it.
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // present; only a missing entry itself empties the result.
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return {};
    return file;
}

fs::path TFMForm::chosenFile() {
    fs::path file = selectedFile();
    // An entry that is gone from the disk is no choice: drop it, so the
    // status bar and the menu show nothing chosen (selectionChanged).
    if (file.empty() && fileList_->selectionModel()->hasSelection()) fileList_->selectionModel()->clear();
    return file;
}

void TFMForm::FileListChange() {
    // Shows the chosen entry's name and size in the status bar, or clears it, then recomputes the
    // File menu.
    const fs::path file = chosenFile();
    if (file.empty()) filePanel_->clear();
    else filePanel_->setText(systemText(fileStatusText(file.filename().string(), fileSizeOf(file))));
    File1Click();
}

void TFMForm::File1Click() {
    // All six file commands share one rule: they are enabled only while chosenFile finds an entry
    // that still exists.
    const bool chosen = !chosenFile().empty();
    for (QAction* a : {open1_, delete1_, copy1_, move1_, rename1_, properties1_}) a->setEnabled(chosen);
}

void TFMForm::Open1Click() {
    const fs::path file = chosenFile();
    if (file.empty()) return;
    std::error_code ec;
    // A folder, or a link to one, is opened inside the window, as a click in the outline would
    // open it.
    if (fs::is_directory(file, ec)) {
        showFolder(file);
        return;
    }
    // The program the desktop associates with the file; no command line.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pathText(file))))
        showError("Cannot open file " + file.string() + ": no program opens it");
}

void TFMForm::FileChange(FileOperation operation) {
    const fs::path file = chosenFile();
    if (file.empty()) return;
    // The dialog gets the operation's title, the current folder and the chosen file's full name,
    // with To emptied. Cancel or a blank To ends the command. From is read back as edited, so the
    // source can be changed in the dialog too.
    changeDlg_->setWindowTitle(operationName(operation));
    changeDlg_->currentDir()->setText(pathText(currentFolder_));
    changeDlg_->fromFileName()->setText(pathText(file));
    changeDlg_->toFileName()->clear();
    if (execCentred(changeDlg_) != QDialog::Accepted) return;
    if (isBlankName(systemBytes(changeDlg_->toFileName()->text()))) return;
    ConfirmFileChange(operation, changeDlg_->fromFileName()->text(), changeDlg_->toFileName()->text());
}

void TFMForm::ConfirmFileChange(FileOperation operation, const QString& from, const QString& to) {
    // The plan resolves both names against currentFolder_ and either refuses or carries the
    // questions to ask.
    const nuva::folders::FileChange change =
        planFileChange(operation, currentFolder_, systemBytes(from), systemBytes(to));
    if (change.refusal) {
        showError(*change.refusal);
        return;
    }
    // Up to three confirmations in order: the general one first, then replacing and twin, each of
    // those only when the plan sets it and each with No as default. Any refusal returns before
    // carryOut, so nothing is changed.
    if (!confirmed(systemText(change.question()))) return;
    if (change.replaces && !confirmedNoByDefault(this, change.replaceQuestion())) return;
    if (change.twin && !confirmedNoByDefault(this, change.twinQuestion())) return;
    if (std::optional<std::string> failed = carryOut(change)) {
        showError(*failed);
        return;
    }
    // The list is reread only after carryOut reports no failure.
    rereadFileList();
}

void TFMForm::Delete1Click() {
    const fs::path file = chosenFile();
    if (file.empty()) return;
    // The refusal check comes before the question, so a refused entry is never offered for
    // confirmation.
    if (std::optional<std::string> refusal = deleteRefusal(file)) {
        showError(*refusal);
        return;
    }
    if (!confirmed("Delete " + pathText(file) + "?")) return;
    if (std::optional<std::string> failed = deleteOneFile(file)) {
        showError(*failed);
        return;
    }
    rereadFileList();
}

void TFMForm::Properties1Click() {
    const fs::path file = chosenFile();
    if (file.empty()) return;
    fileAttrForm_->fileDirName()->setText(pathText(file.filename()));
    fileAttrForm_->filePathName()->setText(pathText(currentFolder_));
    fileAttrForm_->changeDate()->setText(
        QLocale().toString(QFileInfo(pathText(file)).lastModified(), QLocale::ShortFormat));
    // When the attributes cannot be read, the boxes show FileAttributes' defaults and the dialog
    // is view-only: the !read test below skips any change.
    const std::optional<FileAttributes> read = readAttributes(file);
    const FileAttributes shown = read.value_or(FileAttributes{});
    fileAttrForm_->readOnly()->setChecked(shown.readOnly);
    fileAttrForm_->hidden()->setChecked(shown.hidden);
    // Archive and system are always shown unchecked.
    fileAttrForm_->archive()->setChecked(false);
    fileAttrForm_->system()->setChecked(false);
    if (execCentred(fileAttrForm_) != QDialog::Accepted || !read) return;
    const bool readOnly = fileAttrForm_->readOnly()->isChecked();
    // Nothing is written unless Read Only differs from the value that was read.
    if (readOnly == read->readOnly) return;
    if (std::optional<std::string> failed = setReadOnly(file, readOnly)) showError(*failed);
}

void TFMForm::Exit1Click() { close(); }

void TFMForm::N2Click() {
    // The new window is handed a function that returns currentFolder_ when it is called, not the
    // folder as it is at this moment.
    auto* window = new TForm1([this] { return currentFolder_; }, this);
    // Deleted when closed, so each click makes a fresh window and closed ones do not accumulate.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with the main window
    window->show();
}

void TFMForm::Button1Click() {
    ui::CaseTwinsNotice notice(this);
    // Writes currentFolder_ into the location file under startupFolder_; the caption changes only
    // when the write succeeds.
    if (std::optional<std::string> failed = writeLocationFile(startupFolder_, currentFolder_)) {
        showError(*failed);
        return;
    }
    setWindowTitle(systemText(createdPathCaption(currentFolder_)));
}

bool TFMForm::eventFilter(QObject* watched, QEvent* event) {
    // Drag enter, move and drop on the outline are consumed here. Presses and moves on the list
    // are only observed and still reach the list, so clicks select as usual.
    if (watched == outline_->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: DirectoryOutlineDragOver(static_cast<QDragMoveEvent*>(event)); return true;
        case QEvent::Drop: DirectoryOutlineDragDrop(static_cast<QDropEvent*>(event)); return true;
        default: break;
        }
    } else if (watched == fileList_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) FileListMouseDown(static_cast<QMouseEvent*>(event));
        if (event->type() == QEvent::MouseMove) FileListMouseMove(static_cast<QMouseEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFMForm::FileListMouseDown(QMouseEvent* event) {
    // A drag can be armed only by a left press on an entry; a press on empty space arms nothing.
    dragArmed_ = event->button() == Qt::LeftButton && fileList_->indexAt(event->position().toPoint()).isValid();
    dragStart_ = event->position().toPoint();
}

void TFMForm::FileListMouseMove(QMouseEvent* event) {
    if (!dragArmed_ || !(event->buttons() & Qt::LeftButton)) return;
    // The pointer must first travel the platform's drag distance by Manhattan length: with 10, a
    // move of 6 right and 3 down (9) is not yet a drag.
    if ((event->position().toPoint() - dragStart_).manhattanLength() < QApplication::startDragDistance()) return;
    // Disarmed before exec, so later moves during the same press cannot start a second drag.
    dragArmed_ = false;
    const fs::path file = chosenFile();
    if (file.empty()) return;
    auto* drag = new QDrag(fileList_);
    auto* mime = new QMimeData;
    // The file's name travels as its bytes.
    mime->setData(kFileDragFormat, QByteArray::fromStdString(file.string()));
    drag->setMimeData(mime);
    // exec returns when the drag is dropped or cancelled; only a drag that was not ignored rereads
    // the list.
    FileListEndDrag(drag->exec(Qt::MoveAction));
}

void TFMForm::FileListEndDrag(Qt::DropAction action) {
    if (action != Qt::IgnoreAction) rereadFileList();
}

void TFMForm::DirectoryOutlineDragOver(QDragMoveEvent* event) {
    const bool fromFileList = event->mimeData()->hasFormat(kFileDragFormat);
    // Drags are accepted only when they carry the file format and the pointer is over an outline
    // row; anything else is refused.
    if (fromFileList && outline_->indexAt(event->position().toPoint()).isValid()) event->acceptProposedAction();
    else event->ignore();
}

void TFMForm::DirectoryOutlineDragDrop(QDropEvent* event) {
    const QModelIndex target = outline_->indexAt(event->position().toPoint());
    if (!event->mimeData()->hasFormat(kFileDragFormat) || !target.isValid()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The dragged bytes are turned back into text, and the target folder becomes the To name of a
    // Move, going through the same plan and questions as a typed name.
    const QString from = systemText(event->mimeData()->data(kFileDragFormat).toStdString());
    const QString folder = folderModel_->filePath(target);
    // The questions come after the drag has ended, not inside it.
    QMetaObject::invokeMethod(
        this, [this, from, folder] { ConfirmFileChange(FileOperation::Move, from, folder); }, Qt::QueuedConnection);
}

void TFMForm::rereadFileList() {
    // The model follows the folder by itself; the entry chosen may be gone.
    fileList_->selectionModel()->clearSelection();
    FileListChange();
}

void TFMForm::showError(const std::string& text) {
    // Errors appear under the application's name, with an Error icon and only an OK button.
    ui::dialogs().message(this, QApplication::applicationName(), systemText(text), ui::Icon::Error, ui::Buttons::Ok);
}

// Only Yes counts; any other answer is treated as a refusal.
bool TFMForm::confirmed(const QString& question) { return ui::dialogs().confirm(this, question) == ui::Answer::Yes; }

}  // namespace nuva::folders

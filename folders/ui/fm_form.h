#pragma once
// dirkeep's main window: a tab per mounted volume, the directory outline, the
// file list and the status bar, the File menu's commands on the selected file,
// "Create path" (which stores the chosen folder in location.in) and new
// subfolders. The folders load in the background, so a large folder never
// blocks the window.

#include "folders/core/file_commands.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <filesystem>

class QAction;
class QDragMoveEvent;
class QDropEvent;
class QFileSystemModel;
class QLabel;
class QListView;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTreeView;

namespace nuva::folders {

class TChangeDlg;
class TFileAttrForm;

// The drag format of an entry dragged from the file list: its full name.
inline constexpr const char* kFileDragFormat = "application/x-nuva-dirkeep-file";

class TFMForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TFMForm(const std::filesystem::path& startupFolder, QWidget* parent = nullptr);

    // The folder chosen in the outline: relative names typed into the
    // dialogs resolve here, and the file list shows it.
    const std::filesystem::path& currentFolder() const { return currentFolder_; }
    // Chooses a folder as a click on it in the outline does.
    void showFolder(const std::filesystem::path& folder);
    // The selected entry's full name; empty when nothing is selected or the
    // entry is no longer on the disk.
    std::filesystem::path selectedFile() const;

    TChangeDlg* changeDlg() const { return changeDlg_; }
    TFileAttrForm* fileAttrForm() const { return fileAttrForm_; }

public slots:
    void Button1Click();  // Create path
    void DirectoryOutlineChange(const QString& folder);
    void FileListChange();
    void File1Click();
    void Open1Click();
    void FileChange(nuva::folders::FileOperation operation);
    void ConfirmFileChange(nuva::folders::FileOperation operation, const QString& from, const QString& to);
    void Delete1Click();
    void Properties1Click();
    void Exit1Click();
    void N2Click();
    void DriveTabSetChange(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void buildControls();
    void buildMenu();
    void addDriveTabs();
    void DirectoryOutlineDragOver(QDragMoveEvent* event);
    void DirectoryOutlineDragDrop(QDropEvent* event);
    void FileListMouseDown(QMouseEvent* event);
    void FileListMouseMove(QMouseEvent* event);
    void FileListEndDrag(Qt::DropAction action);
    // selectedFile(), dropping the selection when its entry is gone.
    std::filesystem::path chosenFile();
    void rereadFileList();
    void showTabOf(const std::filesystem::path& folder);
    void showError(const std::string& text);
    bool confirmed(const QString& question);

    std::filesystem::path startupFolder_;
    std::filesystem::path currentFolder_;
    QFileSystemModel* folderModel_ = nullptr;
    QFileSystemModel* fileModel_ = nullptr;
    QTreeView* outline_ = nullptr;
    QListView* fileList_ = nullptr;
    QTabBar* driveTabs_ = nullptr;
    QLabel* directoryPanel_ = nullptr;
    QLabel* filePanel_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QAction* open1_ = nullptr;
    QAction* move1_ = nullptr;
    QAction* copy1_ = nullptr;
    QAction* rename1_ = nullptr;
    QAction* delete1_ = nullptr;
    QAction* properties1_ = nullptr;
    TChangeDlg* changeDlg_ = nullptr;
    TFileAttrForm* fileAttrForm_ = nullptr;
    int shownTab_ = -1;                     // the tab a refused change goes back to
    QHash<QString, QString> lastFolderOf_;  // per volume, the folder last chosen on it
    QPoint dragStart_;
    bool dragArmed_ = false;
};

}  // namespace nuva::folders

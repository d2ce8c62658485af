#pragma once
// netmaker's main window: the network picture on which connections are
// drawn, the node under the pointer, the editing buttons and the palette.

#include "common/ui/canvas.h"
#include "common/ui/node_glyphs.h"
#include "folders/core/startup.h"
#include "network/core/connection_table.h"
#include "network/core/creator.h"
#include "network/core/network_file.h"
#include "network/core/selection.h"

#include <QMainWindow>
#include <QPoint>

#include <filesystem>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace nuva::network {
class NetworkPicture;
}

namespace nuva::netmaker {

class TForm1;
class TForm2;

class TShapesForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up rule in startupFolder (the process's current folder by default).
    explicit TShapesForm(const std::filesystem::path& startupFolder = folders::currentStartupFolder(),
                         QWidget* parent = nullptr);
    ~TShapesForm() override;

    // The state the window works on, open to tests and benchmarks.
    network::ConnectionTable& table() { return table_; }
    const network::OwnerNames& ownerNames() const { return owners_; }
    // Index 0 to 4, cut to 20; a name that changes marks the network changed.
    void setOwnerName(int index, const std::string& name);
    void refillOwnerList();
    bool drawMode() const { return drawMode_; }
    bool modified() const { return modified_; }
    bool drawn() const { return drawn_; }
    int selectedStart() const { return selStart_; }
    int selectedFinish() const { return selFinish_; }
    int selectedConnection() const { return selConn_; }
    QPoint selectionPoint() const { return selPoint_; }
    QPoint splitPoint() const { return splitPoint_; }
    const ui::Canvas& canvas() const { return canvas_; }
    const std::string& prefix() const { return startup_.prefix; }
    const std::filesystem::path& backupFolder() const { return backupFolder_; }
    TForm1* ownersForm() const { return form1_; }
    TForm2* helpForm() const { return form2_; }

    // The handlers of the window's controls and menu.
    void Image2MouseDown(Qt::MouseButton button, int x, int y);
    void Image2MouseMove(int x, int y, bool shift = false);
    void Image2MouseUp(Qt::MouseButton button, int x, int y);
    void imageDragDrop(int nodeType, int x, int y);
    void Load1Click();
    void Saveas1Click();
    void New1Click();
    void Exit1Click();
    void AboutClick();
    void HELP2Click();
    void Button1Click();  // Update
    void BitBtn1Click();  // Return
    void DELETEClick();
    void Button2Click();  // CHEKING
    void Button3Click();  // change: the owner-names window
    void Button4Click();  // INSERT

protected:
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery

private:
    void buildWindow(const std::string& designCaption);
    void setDrawMode(bool drawMode);
    void clearSelection();
    void clearPicture();
    void quickRedraw(bool withMidpoints);
    void fullRedraw(const network::Selection& selection);
    void showSelection();
    void repaintPicture();
    void eraseBand();
    bool validSlot(int slot) const { return slot >= 1 && slot <= table_.count(); }
    int itemIndex(QButtonGroup* group) const;
    void setItemIndex(QButtonGroup* group, int index);

    network::ConnectionTable table_ = network::ConnectionTable::creator();
    network::OwnerNames owners_;
    folders::Startup startup_;
    std::filesystem::path backupFolder_;  // the folder of the last chosen network file
    network::OpenedNetwork opened_;       // the files the Opens did not read whole
    ui::Canvas canvas_{network::kPictureWidth, network::kPictureHeight};
    ui::GlyphTable glyphs_ = ui::GlyphTable::standard();

    bool drawMode_ = true;
    bool modified_ = false;
    bool drawn_ = false;
    bool pressPending_ = false;
    bool everPressed_ = false;  // a left press in DrawMode since start
    bool bandActive_ = false;
    network::NodeEnd strokeStart_;
    QPoint bandOrigin_, bandEnd_;
    int selStart_ = 0;
    int selFinish_ = 0;
    int selConn_ = network::kNoConnection;
    QPoint selPoint_, splitPoint_;

    network::NetworkPicture* image2_ = nullptr;
    QScrollArea* scrollBox1_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QGroupBox* radioGroup1Box_ = nullptr;
    QGroupBox* radioGroup2Box_ = nullptr;
    QButtonGroup* radioGroup1_ = nullptr;  // owner
    QButtonGroup* radioGroup2_ = nullptr;  // NodeType
    QListWidget* listBox1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* button2_ = nullptr;
    QPushButton* button3_ = nullptr;
    QPushButton* button4_ = nullptr;
    TForm1* form1_ = nullptr;
    TForm2* form2_ = nullptr;
};

}  // namespace nuva::netmaker

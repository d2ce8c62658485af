#pragma once
// regimes' main window: an opened network with the direction of flow on
// every connection; nodes are moved by dragging, connections reversed by a
// right press on their midpoint, and nodes retyped from the palette.

#include "common/ui/canvas.h"
#include "common/ui/node_glyphs.h"
#include "folders/core/startup.h"
#include "network/core/connection_table.h"
#include "network/core/corrector.h"
#include "network/core/network_file.h"
#include "network/core/selection.h"

#include <QMainWindow>
#include <QPoint>

#include <filesystem>

class QLineEdit;
class QScrollArea;

namespace nuva::network {
class NetworkPicture;
}

namespace nuva::regimes {

class TForm2;

class TShapesForm : public QMainWindow {
    Q_OBJECT
public:
    // The picture's size in pixels.
    static constexpr int kPictureWidth = 2000;
    static constexpr int kPictureHeight = 2000;

    // Runs the start-up rule in startupFolder (the process's current folder by default).
    explicit TShapesForm(const std::filesystem::path& startupFolder = folders::currentStartupFolder(),
                         QWidget* parent = nullptr);
    ~TShapesForm() override;

    // The state the window works on, open to tests and benchmarks.
    network::ConnectionTable& table() { return table_; }
    bool locked() const { return locked_; }
    bool modified() const { return modified_; }
    bool dragging() const { return dragging_; }
    QPoint pickedPoint() const { return picked_; }
    int selectedStart() const { return selStart_; }
    int selectedFinish() const { return selFinish_; }
    int selectedConnection() const { return selConn_; }
    const ui::Canvas& canvas() const { return canvas_; }
    const std::string& prefix() const { return startup_.prefix; }
    TForm2* helpForm() const { return form2_; }

    // Open's steps after its dialog: read the chosen file, draw it and let
    // the picture take the mouse.
    void openNetwork(const std::filesystem::path& file);

    // The handlers of the window's controls and menu.
    void Load1Click();
    void Saveas1Click();
    void Image2MouseDown(Qt::MouseButton button, int x, int y);
    void Image2MouseMove(int x, int y, bool shift = false);
    void Image2MouseUp(Qt::MouseButton button, int x, int y);
    void FileList1EndDrag(int nodeType, int x, int y);  // a palette image dropped on the picture
    void Exit1Click();
    void AboutClick();
    void HELP2Click();

protected:
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery

private:
    void buildWindow();
    void repaintPicture();
    void marker(const network::Connection& c);
    void glyph(int nodeType, int x, int y);
    void arrowDot(const network::FlowArrow& arrow, int j);
    void arrowPass();
    void hoverRedraw(int x, int y);
    void releaseRedraw();
    void showPointerInfo();

    network::ConnectionTable table_ = network::ConnectionTable::corrector();
    folders::Startup startup_;
    network::OpenedNetwork opened_;  // the files the Opens did not read whole
    ui::Canvas canvas_{kPictureWidth, kPictureHeight};
    ui::GlyphTable glyphs_ = ui::GlyphTable::standard();

    bool locked_ = true;  // until the first Open ends
    bool modified_ = false;
    bool dragging_ = false;
    bool leftPress_ = false;
    QPoint picked_{-100, -100}, previousPicked_{-100, -100};
    network::DraggedEnds dragged_;
    int selStart_ = 0;
    int selFinish_ = 0;
    int selConn_ = network::kNoConnection;

    network::NetworkPicture* image2_ = nullptr;
    QScrollArea* scrollBox1_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QLineEdit* edit3_ = nullptr;
    QLineEdit* edit4_ = nullptr;
    TForm2* form2_ = nullptr;
};

}  // namespace nuva::regimes

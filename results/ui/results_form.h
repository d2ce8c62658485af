#pragma once
// The results viewers' window (hydviz, powviz): the network picture with the
// items at their midpoints, the info panel of the item under the pointer,
// and its lower limit, result and upper limit per time step in a grid and a
// chart. One window; the profile says how the two viewers differ.

#include "folders/core/startup.h"
#include "results/core/results_view.h"
#include "results/ui/viewer_profile.h"

#include <QMainWindow>

#include <filesystem>
#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace nuva::ui {
class ThreeSeriesChart;
}

namespace nuva::limits {
class HoverPicture;
}

namespace nuva::results {

class TForm2;

class TShapesForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up rule in startupFolder (the process's current folder by default).
    explicit TShapesForm(const ViewerProfile& profile,
                         const std::filesystem::path& startupFolder = folders::currentStartupFolder(),
                         QWidget* parent = nullptr);
    ~TShapesForm() override;

    // The state the window works on, open to tests and benchmarks.
    const ResultsSource& source() const { return *source_; }
    const std::string& prefix() const { return startup_.prefix; }
    int currentItem() const { return current_; }  // a hover index; -1 before the first hover
    limits::HoverPicture* picture() const { return scrollBox1_; }
    TForm2* helpForm() const { return form2_; }

    // The handlers of the window's controls and menu.
    void Image2MouseDown(Qt::MouseButton button, int x, int y);
    void Image2MouseMove(int x, int y);
    void Load1Click();
    void Exit1Click();
    void AboutClick();
    void HELP2Click();

protected:
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery: always closes

private:
    void buildWindow();
    void hover(int x, int y, int found);
    void showPanel(const Panel& panel);
    void showNotChoice();
    void showDesignTexts();
    void showRows(const std::vector<GridRow>& rows);
    void setGridRows(int rows);
    void setCell(int column, int row, const QString& text);
    QString cellText(int column, int row) const;

    const ViewerProfile& profile_;
    folders::Startup startup_;
    std::unique_ptr<ResultsSource> source_;
    int current_ = -1;

    limits::HoverPicture* scrollBox1_ = nullptr;
    QLineEdit *edit1_ = nullptr, *edit2_ = nullptr, *edit3_ = nullptr, *edit4_ = nullptr, *edit5_ = nullptr;
    QLineEdit *edit6_ = nullptr, *edit7_ = nullptr, *edit8_ = nullptr, *edit9_ = nullptr, *edit10_ = nullptr;
    QLineEdit *edit11_ = nullptr, *edit19_ = nullptr;
    QTableWidget* stringGrid1_ = nullptr;
    ui::ThreeSeriesChart* chart1_ = nullptr;
    TForm2* form2_ = nullptr;
};

// The help window: static text; closing it only hides it.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

}  // namespace nuva::results

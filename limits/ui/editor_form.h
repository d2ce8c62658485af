#pragma once
// The water and salinity constraint editors' window (hydbound, salbound):
// the network picture with the items at their midpoints, the info panel,
// the limits of the current item per time step with their use flags, the
// use strips and the chart. One window; the profile says how the two differ.

#include "common/ui/canvas.h"
#include "folders/core/startup.h"
#include "limits/core/limit_editor.h"
#include "limits/core/limit_items.h"
#include "limits/core/saved_copy.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuva::ui {
class ThreeSeriesChart;
class UpDown;
}  // namespace nuva::ui

namespace nuva::network {
class NetworkPicture;
}

namespace nuva::limits {
class HoverPicture;
class ValueBoxes;
}

namespace nuva::limits::editor {

class TForm2;

class TShapesForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up rule in startupFolder (the process's current folder by default).
    explicit TShapesForm(const LimitProfile& profile,
                         const std::filesystem::path& startupFolder = folders::currentStartupFolder(),
                         QWidget* parent = nullptr);
    ~TShapesForm() override;

    // The state the window works on, open to tests and benchmarks.
    const LimitProfile& profile() const { return profile_; }
    EditorData& data() { return data_; }
    const std::string& prefix() const { return startup_.prefix; }
    int currentItem() const { return current_; }  // 0: none
    int currentStep() const;
    HoverPicture* picture() const { return scrollBox1_; }
    TForm2* helpForm() const { return form2_; }

    // The handlers of the window's controls and menu.
    void Image2MouseDown(Qt::MouseButton button, int x, int y);
    void Image2MouseMove(int x, int y);
    void Image2MouseUp(Qt::MouseButton button, int x, int y);
    void UpDown1Click();
    void CheckBoxClick(Bound bound);    // CheckBox1Click, CheckBox2Click, CheckBox3Click
    void Button2Click();  // "Don't use in all time steps"
    void Button3Click();  // "Use in all time steps"
    void Button4Click();  // Multiply
    void Button5Click();  // Divide
    void Load1Click();
    void Saveas1Click();
    void Exit1Click();
    void AboutClick();
    void HELP2Click();

protected:
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery

private:
    void buildWindow();
    void hover(int x, int y, int found);
    void showPanel(const LimitItem& item);
    void showNotChoice();
    void drawMarkers(int hovered);
    // Shows the current item's values of the current step.
    void showValues();
    // Ticks the IN USE boxes whose flag of step s is 1, clears those with 0.
    void showFlags(const LimitItem& item, int s);
    void showCoefficient(int s);
    void drawStrips(const LimitItem& item, std::array<bool, 3> which = {true, true, true});
    void refreshChart();
    // Multiply or Divide the current item's values of the current step by
    // the step's coefficient (hydbound).
    void scaleByStepCoefficient(bool divide);
    LimitItem* current();
    // Save: true when the base and the bound file were written.
    bool save();
    // Before a command drops the data: true when there are no unsaved edits
    // or the user let them be saved or discarded.
    bool mayDropEdits();
    // Item i (0: none) becomes current; with none the value and IN USE
    // boxes take no input.
    void makeCurrent(int item);

    const LimitProfile& profile_;
    folders::Startup startup_;
    EditorData data_;
    SavedCopy<EditorData> saved_{data_};
    int current_ = 0;
    std::filesystem::path chosenBase_;  // salbound: the save dialog's name, kept for the next Save

    HoverPicture* scrollBox1_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QLineEdit* edit3_ = nullptr;
    QLineEdit* edit4_ = nullptr;
    QLineEdit* edit5_ = nullptr;
    QLineEdit* edit6_ = nullptr;
    QLineEdit* edit7_ = nullptr;
    QLineEdit* edit8_ = nullptr;
    QLineEdit* edit9_ = nullptr;
    QLineEdit* edit10_ = nullptr;
    QLineEdit* edit11_ = nullptr;
    QLineEdit* edit18_ = nullptr;
    QLineEdit* edit19_ = nullptr;
    std::array<QLineEdit*, 3> values_{};        // Edit12 lower, Edit13 upper, Edit14 fixed
    ValueBoxes* valueBoxes_ = nullptr;          // their editing
    std::array<QLineEdit*, 3> coefficients_{};  // Edit15, Edit16, Edit17
    std::array<QCheckBox*, 3> inUse_{};         // CheckBox1, CheckBox2, CheckBox3
    std::array<std::unique_ptr<ui::Canvas>, 3> strips_;  // Image1 lower, Image3 upper, Image4 fixed
    std::array<network::NetworkPicture*, 3> stripImages_{};
    ui::UpDown* upDown1_ = nullptr;
    ui::ThreeSeriesChart* chart1_ = nullptr;
    TForm2* form2_ = nullptr;
};

// The help window: static text; closing it only hides it.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(const LimitProfile& profile, QWidget* parent = nullptr);
};

}  // namespace nuva::limits::editor

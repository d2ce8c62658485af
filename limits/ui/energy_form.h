#pragma once
// powbound's main window: the built-in energy network on a picture, the
// object under the pointer, its lower, upper and fixed limits per time step
// with their use flags, and Open and Save of the energy limitation base.

#include "common/ui/canvas.h"
#include "folders/core/startup.h"
#include "limits/core/energy_base.h"
#include "limits/core/saved_copy.h"

#include <QMainWindow>
#include <QWidget>

#include <array>
#include <filesystem>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nuva::ui {
class UpDown;
}

namespace nuva::limits {
class HoverPicture;
class ValueBoxes;
}

namespace nuva::powbound {

// The help window: static text on how to use the editor. Closing it only hides it.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent);
};

class TShapesForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up in startupFolder (the process's current folder by default).
    explicit TShapesForm(const std::filesystem::path& startupFolder = folders::currentStartupFolder(),
                         QWidget* parent = nullptr);
    ~TShapesForm() override;

    // The state the window works on, open to tests and benchmarks.
    limits::EnergyLimits& data() { return data_; }
    int currentObject() const { return currentObject_; }
    int currentOwner() const { return currentOwner_; }
    int currentStep() const;
    bool tracking() const;
    const ui::Canvas& canvas() const;
    const ui::Canvas& strip(limits::Bound bound) const { return strips_[bound]; }
    const std::string& prefix() const { return startup_.prefix; }
    TForm2* helpForm() const { return form2_; }

    // The handlers of the window's controls and menu.
    void FormCreate();
    void Image2MouseDown(Qt::MouseButton button, int x, int y);
    void Image2MouseMove(int x, int y);
    void Image2MouseUp(Qt::MouseButton button, int x, int y);
    void UpDown1Click();
    void CheckBox1Click() { useChanged(limits::Lower); }
    void CheckBox2Click() { useChanged(limits::Upper); }
    void CheckBox3Click() { useChanged(limits::Fixed); }
    void Button3Click();  // Use in all time steps
    void Button2Click();  // Don't use in all time steps
    void Load1Click();
    void Saveas1Click();
    void Exit1Click();
    void AboutClick();
    void HELP2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Save: true when LIMITALE and cnstr_e were written.
    bool save();
    // Before a command drops the data: true when there are no unsaved edits
    // or the user let them be saved or discarded.
    bool mayDropEdits();
    void buildWindow();
    limits::EnergyItem* currentItem();
    // The current item when it is one of the objects in use (not the
    // placeholder of the pointer over no object).
    limits::EnergyItem* editableItem();
    // The item (object 0: none) becomes current; with none the value and
    // "In Use" boxes take no input.
    void makeCurrent(int owner, int object);
    QCheckBox* useBox(limits::Bound bound) const { return useBoxes_[bound]; }
    void useChanged(limits::Bound bound);
    // The current item's values, use boxes and strips at the current step.
    void refreshStep();
    void showValues();
    void showUseBoxes();
    void drawStrip(limits::Bound bound);
    void drawStrips();
    void showInfo(const limits::EnergyItem& item);
    void setHoverMidpoints();

    folders::Startup startup_;
    limits::EnergyLimits data_;
    limits::SavedCopy<limits::EnergyLimits> saved_{data_};
    int currentObject_ = 0;  // none
    int currentOwner_ = 1;

    limits::HoverPicture* picture_ = nullptr;
    std::array<ui::Canvas, 3> strips_;
    std::array<QWidget*, 3> stripImages_{};
    std::array<QLineEdit*, 3> valueBoxes_{};
    limits::ValueBoxes* editing_ = nullptr;  // their editing
    std::array<QCheckBox*, 3> useBoxes_{};
    QLineEdit *edit1_ = nullptr, *edit2_ = nullptr, *edit3_ = nullptr, *edit4_ = nullptr, *edit5_ = nullptr;
    QLineEdit *edit6_ = nullptr, *edit7_ = nullptr, *edit8_ = nullptr, *edit9_ = nullptr, *edit10_ = nullptr;
    QLineEdit *edit11_ = nullptr, *edit18_ = nullptr, *edit19_ = nullptr;
    std::array<QLabel*, 5> ownerLabels_{};
    ui::UpDown* upDown1_ = nullptr;
    TForm2* form2_ = nullptr;
};

}  // namespace nuva::powbound

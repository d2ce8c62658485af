// The network editors' captions name the working folder as the file system
// spells it, also outside ASCII.
#include "network/ui/corrector_form.h"
#include "network/ui/shapes_form.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using namespace nuva;

TEST(StartupCaption, NetworkEditorsShowTheWorkingFolderAsNamed) {
    test::TempDir start;
    const QString path = QString::fromStdString(test::nameWorkingFolder(start, "Wässer Ölfeld").string()) + "/";
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(netmaker::TShapesForm(start.path()).windowTitle().toStdString(),
              ("NUVA Program - NETWORK CREATOR work way => " + path).toStdString());
    EXPECT_EQ(regimes::TShapesForm(start.path()).windowTitle().toStdString(),
              ("NUVA Program - NET CORRECTOR work way => " + path).toStdString());
}

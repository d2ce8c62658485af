#include "case_twins_notice.h"

#include "common/ui/dialogs.h"
#include "common/ui/system_names.h"

#include <QApplication>

namespace nuva::ui {

CaseTwinsNotice::~CaseTwinsNotice() {
    const std::string text = met_.message();
    // The names are the system's, as the folder is.
    if (!text.empty())
        dialogs().message(parent_, QApplication::applicationName(), systemText(text), Icon::Warning, Buttons::Ok);
}

}  // namespace nuva::ui

#pragma once
// What both network editors do around reading and writing a network file.

#include "common/ui/dialogs.h"
#include "common/ui/system_names.h"
#include "network/core/network_file.h"
#include "network/core/network_save.h"

#include <filesystem>
#include <optional>
#include <string>

namespace nuva::network {

// Shows the messages of an Open; they name the file as the system does.
inline void showReadMessages(QWidget* parent, const ReadResult& read) {
    for (const std::string& message : read.messages) ui::dialogs().information(parent, ui::systemText(message));
}

// Before a save replaces `file`: false when it is the file the last Open did
// not read whole and the user does not answer Yes (Enter answers No).
inline bool mayReplace(QWidget* parent, const OpenedNetwork& opened, const std::filesystem::path& file) {
    const std::optional<std::string> question = opened.replaceQuestion(file);
    return !question || ui::dialogs().question(parent, ui::systemText(*question), ui::Buttons::YesNo,
                                               ui::Answer::No) == ui::Answer::Yes;
}

// The file a path chosen in the Open dialog stands for (fileTakenFor).
inline std::filesystem::path openedFile(const QString& chosen) {
    return fileTakenFor(ui::systemBytes(chosen));
}

// The network file a name chosen in the Save as dialog stands for: ".out"
// added when it has no extension, then the file every program takes for it,
// asked about when it is another spelling. nullopt after No.
inline std::optional<std::filesystem::path> chosenSaveFile(QWidget* parent, const QString& chosen) {
    return ui::dialogs().confirmedSaveTarget(parent, saveTargetFor(networkFileName(ui::systemBytes(chosen))));
}

}  // namespace nuva::network

#pragma once
// File names and the texts that hold them (the working folder in a caption,
// a message naming a file) are in the system's encoding, not the one byte
// per character of the suite's task files.

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace nuva::ui {

inline QString systemText(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
inline QString pathText(const std::filesystem::path& path) { return systemText(path.string()); }
inline std::string systemBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

}  // namespace nuva::ui

#pragma once
// What the fuzz targets share: a scratch working folder per process and the
// packed working folder, many files in one input.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace nuva::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder under the system's temporary folder, emptied for every input
// and removed when the process ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nuva-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The prefix the programs put before file names.
    std::string prefix() const { return path_.string() + "/"; }
    void clear() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(path_, ec)) std::filesystem::remove_all(e.path(), ec);
    }
    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path_ / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Empties the folder and writes the files of a packed working folder
    // (its sections that are no settings).
    void fill(const std::map<std::string, std::string>& sections) const {
        clear();
        for (const auto& [name, bytes] : sections)
            if (name[0] != '@') write(name, bytes);
    }

private:
    std::filesystem::path path_;
};

// A packed working folder: sections that each begin with a line
// "#> NAME" and hold the bytes after it up to and including the line end
// before the next such line (the last one up to the end of the input).
// NAMEs starting with "@" are settings of the run, not files; names with a
// "/" or nothing but dots are dropped. Bytes before the first header are
// ignored.
inline std::map<std::string, std::string> unpackFolder(std::string_view bytes) {
    std::map<std::string, std::string> sections;
    const std::string_view mark = "#> ";
    std::size_t header = bytes.substr(0, mark.size()) == mark ? 0 : bytes.find("\n#> ");
    if (header != std::string_view::npos && bytes[header] == '\n') ++header;
    while (header != std::string_view::npos) {
        const std::size_t nameStart = header + mark.size();
        std::size_t lineEnd = bytes.find('\n', nameStart);
        if (lineEnd == std::string_view::npos) lineEnd = bytes.size();
        std::string name(bytes.substr(nameStart, lineEnd - nameStart));
        if (!name.empty() && name.back() == '\r') name.pop_back();
        std::size_t next = lineEnd < bytes.size() ? bytes.find("\n#> ", lineEnd) : std::string_view::npos;
        const std::size_t bodyStart = std::min(lineEnd + 1, bytes.size());
        const std::size_t bodyEnd = next == std::string_view::npos ? bytes.size() : next + 1;
        const bool usable = !name.empty() && name.find('/') == std::string::npos &&
                            name.find_first_not_of('.') != std::string::npos && name.find('\0') == std::string::npos;
        if (usable) sections[name] = std::string(bytes.substr(bodyStart, bodyEnd - bodyStart));
        header = next == std::string_view::npos ? next : next + 1;
    }
    return sections;
}

// The first line of a setting's text.
inline std::string firstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// The first line of a setting of a packed working folder; empty when not given.
inline std::string setting(const std::map<std::string, std::string>& sections, const std::string& name) {
    auto it = sections.find(name);
    return it == sections.end() ? std::string() : firstLine(it->second);
}

}  // namespace nuva::fuzz

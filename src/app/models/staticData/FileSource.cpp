/*
 * Builds FileSource values of two kinds, one going through the engine's file system singleton and
 * one through a plain folder, and makes the file label shown in findings.
 */
#include "app/models/staticData/FileSource.h"

#include <filesystem>

#include "engine/storage/FileSystem.h"

namespace staticData {

std::string fileLabel(std::string_view relative) {
    return "res/" + std::string(relative);
}

FileSource searchRootFiles() {
    return FileSource{
        [](const std::string& relative) { return engine::FileSystem::instance().readText(relative); },
        [](const std::string& relative) { return engine::FileSystem::instance().exists(relative); },
    };
}

FileSource folderFiles(std::string folder) {
    // Each callback below copies this closure, folder string included, so the returned source does
    // not depend on the argument's lifetime.
    auto full = [folder = std::move(folder)](const std::string& relative) {
        return (std::filesystem::path(folder) / relative).string();
    };
    return FileSource{
        [full](const std::string& relative) { return engine::readFile(full(relative)); },
        [full](const std::string& relative) {
            // Passing an error code makes a failed lookup answer false instead of throwing.
            std::error_code ec;
            return std::filesystem::is_regular_file(full(relative), ec);
        },
    };
}

}  // namespace staticData

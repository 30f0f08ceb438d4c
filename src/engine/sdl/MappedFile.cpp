#include "engine/sdl/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<MappedFile> MappedFile::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* data = MAP_FAILED;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        data = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // The mapping outlives the descriptor.
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    // Faces read a few tables and the glyphs drawn, scattered over the file: reading ahead
    // would only make unread parts resident.
    madvise(data, static_cast<size_t>(info.st_size), MADV_RANDOM);
    return std::unique_ptr<MappedFile>(new MappedFile(data, static_cast<size_t>(info.st_size)));
}

MappedFile::~MappedFile() {
    munmap(const_cast<void*>(data_), size_);
}

}  // namespace engine

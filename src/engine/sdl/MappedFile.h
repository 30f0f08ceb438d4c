#pragma once
// A file mapped read-only into memory. The font is opened at many sizes, and
// each face read through a file stream costs thousands of seek and read calls;
// faces over one mapping share its pages, which the system may drop and read
// again at will, so only the parts in use count as resident.

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class MappedFile {
public:
    // The whole file mapped; null when it cannot be opened, is empty or cannot be mapped.
    static std::unique_ptr<MappedFile> open(const std::string& path);
    // Unmaps the file.
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // The file's bytes, valid while this lives.
    const void* data() const { return data_; }
    // Their count: the file's size when it was mapped.
    size_t size() const { return size_; }

private:
    MappedFile(const void* data, size_t size) : data_(data), size_(size) {}

    const void* data_;
    size_t size_;
};

}  // namespace engine

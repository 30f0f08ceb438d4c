#pragma once
// Faults found while loading layouts, each naming the file, the node (or the
// timeline entry) and the property, so an author can go straight to it.

#include <string>
#include <vector>

namespace engine::layout {

class Diagnostics {
public:
    // Records and logs "file: node \"path\": property \"prop\": message"; an empty
    // where or property is left out of the line.
    void error(const std::string& file, const std::string& where, const std::string& property,
               const std::string& message);
    size_t count() const { return messages_.size(); }
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

}  // namespace engine::layout

#include "engine/layout/Diagnostics.h"

#include "engine/base/Log.h"

namespace engine::layout {

void Diagnostics::error(const std::string& file, const std::string& where, const std::string& property,
                        const std::string& message) {
    std::string line = file;
    if (!where.empty()) line += ": " + where;
    if (!property.empty()) line += ": property \"" + property + "\"";
    line += ": " + message;
    log::error(line);
    messages_.push_back(std::move(line));
}

}  // namespace engine::layout

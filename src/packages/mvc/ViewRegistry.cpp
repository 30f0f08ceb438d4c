/*
 * Keeps the view factories in one hash map keyed by module name and looks them up by exact match,
 * so a name that differs in any character finds nothing.
 */
#include "packages/mvc/ViewRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace mvc {

const ViewRegistry::Factory* ViewRegistry::find(const std::string& moduleName) const {
    auto it = factories_.find(moduleName);
    // Later registrations leave this pointer valid, since rehashing an unordered_map does not move
    // its elements.
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> ViewRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

ViewRegistry& ViewRegistry::addFactory(const std::string& moduleName, Factory factory) {
    if (!factories_.emplace(moduleName, std::move(factory)).second)
        throw std::invalid_argument("view module registered twice: " + moduleName);
    return *this;
}

}  // namespace mvc

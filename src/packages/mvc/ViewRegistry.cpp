#include "packages/mvc/ViewRegistry.h"

#include <stdexcept>

namespace mvc {

const ViewRegistry::Factory* ViewRegistry::find(const std::string& moduleName) const {
    auto it = factories_.find(moduleName);
    return it == factories_.end() ? nullptr : &it->second;
}

ViewRegistry& ViewRegistry::addFactory(const std::string& moduleName, Factory factory) {
    if (!factories_.emplace(moduleName, std::move(factory)).second)
        throw std::invalid_argument("view module registered twice: " + moduleName);
    return *this;
}

}  // namespace mvc

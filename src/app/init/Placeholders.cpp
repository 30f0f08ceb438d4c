#include "app/init/Placeholders.h"

#include <string>

#include "app/views/Common/Placeholder.h"

namespace app {

std::span<const char* const> notBuilt() {
    // Screens opened in play whose real view is still to come, one name a line: whoever
    // builds a screen registers it in its family's file and deletes its line here. Every
    // screen the game opens is built today.
    static constexpr std::array<const char*, 0> kNotBuilt{};
    return kNotBuilt;
}

void addPlaceholders(mvc::ViewRegistry& registry, std::span<const char* const> screens) {
    for (const char* screen : screens) {
        const std::string module = std::string("app.views.") + screen;
        // A screen built meanwhile wins over a line left behind.
        if (!registry.find(module)) registry.addFactory(module, &mvc::constructView<views::Placeholder>);
    }
}

}  // namespace app

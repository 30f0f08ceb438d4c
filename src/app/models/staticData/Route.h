#pragma once
// Routes over the travel links between places.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/staticData/Registry.h"

namespace staticData {

// A route: its hours (the sum of its link hours, before any travel factor)
// and its places from the destination, first, to the start, last.
struct Route {
    double time = 0;
    std::vector<std::string> list;

    bool operator==(const Route&) const = default;
};

// Whether a place may be started from or passed through now.
using PlaceOpen = std::function<bool(std::string_view place)>;

// The route from `from` to `to`, or nothing when `from` cannot reach it. The search
// runs from the destination and walks the links in list order, keeping the first of
// two equally long routes; so A to B and B to A may differ where routes tie. The
// destination need not be open; the start and every place between must be.
std::optional<Route> getRoute(const Registry& data, std::string_view from, std::string_view to,
                              const PlaceOpen& open);

}  // namespace staticData

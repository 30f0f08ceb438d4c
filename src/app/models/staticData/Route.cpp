#include "app/models/staticData/Route.h"

#include <cmath>
#include <map>

namespace staticData {

namespace {

class Search {
public:
    Search(const Registry& data, const PlaceOpen& open) : data_(data), open_(open) {}

    void start(const std::string& to) {
        best_[to] = Route{0, {to}};
        relax(to);
    }

    std::optional<Route> result(std::string_view from) const {
        auto found = best_.find(from);
        if (found == best_.end()) return std::nullopt;
        return found->second;
    }

private:
    // Depth first: an improved place is relaxed at once, before the next link of
    // `node`. Hours are never negative and only strict gains replace a route, so
    // every call chain is a simple path and the search ends.
    void relax(const std::string& node) {
        for (std::size_t index : data_.linksOf(node)) {
            const PlaceLink& link = data_.placeLink[index];
            // Negative hours (refused by the validator) could improve a route for ever.
            if (!(link.time >= 0) || !std::isfinite(link.time)) continue;
            const std::string& other = link.a == node ? link.b : link.a;
            if (!open_(other)) continue;
            const Route& here = best_.at(node);
            double candidate = link.time + here.time;
            auto known = best_.find(other);
            if (known != best_.end() && !(candidate < known->second.time)) continue;
            Route route{candidate, here.list};
            route.list.push_back(other);
            best_[other] = std::move(route);
            relax(other);
        }
    }

    const Registry& data_;
    const PlaceOpen& open_;
    std::map<std::string, Route, std::less<>> best_;
};

}  // namespace

std::optional<Route> getRoute(const Registry& data, std::string_view from, std::string_view to,
                              const PlaceOpen& open) {
    Search search(data, open);
    search.start(std::string(to));
    return search.result(from);
}

}  // namespace staticData

#include "engine/skeleton/Curve.h"

#include <array>
#include <iterator>

namespace engine::skeleton {
namespace {

// In the order of kAllEases.
constexpr std::array<std::string_view, std::size(kAllEases)> kEaseNames = {
    "linear",    "sineIn",     "sineOut",     "sineInOut",    "quadIn",    "quadOut",    "quadInOut",
    "cubicIn",   "cubicOut",   "cubicInOut",  "quartIn",      "quartOut",  "quartInOut", "quintIn",
    "quintOut",  "quintInOut", "expoIn",      "expoOut",      "expoInOut", "circIn",     "circOut",
    "circInOut", "elasticIn",  "elasticOut",  "elasticInOut", "backIn",    "backOut",    "backInOut",
    "bounceIn",  "bounceOut",  "bounceInOut",
};

}  // namespace

std::optional<Curve> curveByName(std::string_view name) {
    if (name == "linear") return Curve{};
    if (name == "stepped") return Curve{Curve::Kind::Stepped, Ease::Linear};
    for (size_t i = 0; i < kEaseNames.size(); ++i)
        if (kEaseNames[i] == name) return Curve{Curve::Kind::Eased, kAllEases[i]};
    return std::nullopt;
}

float curveProgress(const Curve& curve, float p) {
    switch (curve.kind) {
        case Curve::Kind::Linear:
            return p;
        case Curve::Kind::Stepped:
            return 0;
        case Curve::Kind::Eased:
            return ease(curve.ease, p);
    }
    return p;
}

}  // namespace engine::skeleton

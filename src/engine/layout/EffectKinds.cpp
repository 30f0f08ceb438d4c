// Kinds without controls of their own: the particle emitter and the web view.

#include "engine/layout/KindTables.h"
#include "engine/ui/Particles.h"
#include "engine/ui/WebView.h"

namespace engine::layout {
namespace {

using ui::ParticleConfig;
using ui::ParticleEmitter;
using ui::WebView;

// One member of "config": how its value lands in the configuration.
bool configMember(const std::string& key, const Json& v, PropertyReader& r, ParticleConfig& c) {
    using Shape = ParticleConfig::Shape;
    struct Number {
        const char* key;
        float ParticleConfig::*field;
        bool nonNegative;
    };
    static const Number numbers[] = {
        {"emissionRate", &ParticleConfig::emissionRate, true},
        {"life", &ParticleConfig::life, true},
        {"lifeVariance", &ParticleConfig::lifeVariance, true},
        {"speed", &ParticleConfig::speed, false},
        {"speedVariance", &ParticleConfig::speedVariance, true},
        {"angle", &ParticleConfig::angle, false},
        {"angleVariance", &ParticleConfig::angleVariance, true},
        {"startSize", &ParticleConfig::startSize, true},
        {"startSizeVariance", &ParticleConfig::startSizeVariance, true},
        {"endSize", &ParticleConfig::endSize, true},
        {"duration", &ParticleConfig::duration, false},
    };
    for (const Number& n : numbers) {
        if (key != n.key) continue;
        auto f = n.nonNegative ? r.nonNegative(v) : r.number(v);
        if (f) c.*n.field = *f;
        return true;
    }
    if (key == "positionVariance" || key == "gravity") {
        if (auto p = r.vec2(v)) (key == "gravity" ? c.gravity : c.positionVariance) = *p;
    } else if (key == "startColor" || key == "endColor") {
        if (auto col = r.color4(v)) (key == "startColor" ? c.startColor : c.endColor) = *col;
    } else if (key == "maxParticles") {
        if (auto m = r.integer(v, 0, 100000)) c.maxParticles = static_cast<size_t>(*m);
    } else if (key == "shape") {
        if (auto s = r.choice<Shape>(v, {{"circle", Shape::Circle}, {"square", Shape::Square}})) c.shape = *s;
    } else {
        return false;
    }
    return true;
}

KindSpec particleKind() {
    using P = ParticleEmitter::PositionType;
    PropertyGroup own = {
        prop<ParticleEmitter>("config",
                              [](ParticleEmitter& e, const Json& v, PropertyReader& r) {
                                  if (!v.is_object()) {
                                      r.fail("must be an object");
                                      return;
                                  }
                                  ParticleConfig c = e.config();
                                  const std::string outer = r.property();
                                  for (const auto& [key, value] : v.items()) {
                                      r.setProperty(outer + "." + key);
                                      if (!configMember(key, value, r, c)) r.fail("unknown property");
                                  }
                                  r.setProperty(outer);
                                  e.setConfig(c);
                              }),
        prop<ParticleEmitter>("positionType",
                              [](ParticleEmitter& e, const Json& v, PropertyReader& r) {
                                  if (auto t = r.choice<P>(v, {{"free", P::Free}, {"relative", P::Relative}}))
                                      e.setPositionType(*t);
                              }),
        prop<ParticleEmitter>("emitting",
                              [](ParticleEmitter& e, const Json& v, PropertyReader& r) {
                                  if (auto b = r.boolean(v); b && *b) e.start();
                              }),
    };
    return makeKind(
        "Particle", [] { return ParticleEmitter::create(); }, joined({&nodeProperties(), &own}));
}

KindSpec webViewKind() {
    PropertyGroup own = {
        prop<WebView>("scriptScheme",
                      [](WebView& w, const Json& v, PropertyReader& r) {
                          if (auto s = r.string(v)) w.setScriptCallbackScheme(*s);
                      }),
        prop<WebView>("url",
                      [](WebView& w, const Json& v, PropertyReader& r) {
                          if (auto s = r.string(v)) w.loadUrl(*s);
                      }),
    };
    return makeKind(
        "WebView", [] { return WebView::create(); }, joined({&nodeProperties(), &widgetProperties(), &own}));
}

}  // namespace

std::vector<KindSpec> effectKinds() {
    return {particleKind(), webViewKind()};
}

}  // namespace engine::layout

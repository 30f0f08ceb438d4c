#pragma once
// The built-in kinds by family, gathered by the kind registry, and the
// property groups the families share.

#include <initializer_list>
#include <vector>

#include "engine/layout/NodeKinds.h"

namespace engine::layout {

// Touch flags every widget accepts (touchEnabled, enabled, bright, ...).
const PropertyGroup& widgetProperties();
// A panel's background and clipping, shared by the scroll views built on it.
const PropertyGroup& panelProperties();
// The groups one after another, in the order given.
PropertyGroup joined(std::initializer_list<const PropertyGroup*> groups);

// Panel, Image, Button, CheckBox, LoadingBar, TextField.
std::vector<KindSpec> controlKinds();
// Text and RichTextLabel.
std::vector<KindSpec> textKinds();
// ScrollView, ListView and PageView.
std::vector<KindSpec> containerKinds();
// Particle and WebView.
std::vector<KindSpec> effectKinds();

}  // namespace engine::layout

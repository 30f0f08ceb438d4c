#include "app/scenes/BackKeyRule.h"

#include "engine/core/Node.h"

namespace scenes {

bool mustAnswer(const mvc::View& question) {
    const engine::Node* close = question.ui("btnClose");
    return close && !close->isVisible();
}

}  // namespace scenes

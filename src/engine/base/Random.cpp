#include "engine/base/Random.h"

namespace engine {

Random& random() {
    static Random r;
    return r;
}

}  // namespace engine

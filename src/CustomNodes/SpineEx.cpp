/*
 * The player depends on the first name alone; the second argument has no effect on it.
 */
#include "CustomNodes/SpineEx.h"

namespace customNodes {

engine::skeleton::SkeletonNode::Ptr createSpineEx(const std::string& skeletonFile, const std::string&) {
    return engine::skeleton::SkeletonNode::create(skeletonFile, 1);
}

}  // namespace customNodes

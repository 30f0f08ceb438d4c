#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {
namespace {

template <typename List>
int indexByName(const List& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

template <typename Map>
const typename Map::mapped_type* findByName(const Map& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

int SkeletonData::findBone(const std::string& name) const {
    return indexByName(bones, name);
}

int SkeletonData::findSlot(const std::string& name) const {
    return indexByName(slots, name);
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    return findByName(skins, name);
}

const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
    return findByName(animations, name);
}

}  // namespace engine::skeleton

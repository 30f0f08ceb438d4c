// The skeleton format: any text gives skeleton data or one message, and every
// animation of the data poses and draws at its start, middle and end in every skin.

#include "FuzzSupport.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonParser.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "support/NullCanvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silence(), true);
    (void)quiet;
    std::string error;
    auto skeleton = engine::skeleton::parseSkeleton(fuzz::text(data, size), "fuzz.json", &error);
    if (!skeleton) {
        if (error.empty()) fuzz::fault("a skeleton was refused without a message");
        return 0;
    }
    testing_support::NullCanvas canvas;
    engine::skeleton::Pose pose(*skeleton);
    for (const auto& [name, animation] : skeleton->animations) {
        for (float time : {0.0f, animation.duration / 2, animation.duration}) {
            pose.setBonesToSetup();
            pose.setSlotsToSetup();
            pose.apply(animation, time);
            pose.updateTransforms();
            for (const auto& [skinName, skin] : skeleton->skins)
                engine::skeleton::drawSkeleton(canvas, *skeleton, pose, skin, engine::Affine{}, 255,
                                               {255, 255, 255});
        }
    }
    return 0;
}

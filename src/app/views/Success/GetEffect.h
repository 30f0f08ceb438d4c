#pragma once
// The claim effect: sparks that fly from a claimed row to the points bar in
// 0.6 s and make the achievement screen recount when they land. It belongs to
// the scene; with no screen to answer it stays put and ends without effect.
//
// Layout nodes: `Fly` (the sparks). Range "show"; frame events "onFly", "onEnd".

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class GetEffect : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<GetEffect> RESOURCE_FILENAME{"Success.GetEffect"};
    // The screen name the rows create it under.
    static constexpr const char* kScreen = "Success.GetEffect";
    static void describe(mvc::Methods<GetEffect> m) { m.add(WH_FRAME(onFly), WH_FRAME(onEnd)); }

private:
    // Asks the open screen for its bar and flies there; on arrival, `ShowReward`.
    void onFly(engine::Node*, int);
    // The view base removes the effect.
    void onEnd(engine::Node*, int) {}
};

}  // namespace views

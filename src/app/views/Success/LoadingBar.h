#pragma once
// The points bar of the achievement screen: a fill in percent (above 100 shows
// full) and, when a claim lands, a glow with one burst of sparks.
//
// Layout nodes: `Image_5`, `LoadingBar_1` (the fill), `Image_6`, `Image_7`, `Image_7_0`,
// `Sprite_1` (glow), `Particle_1` (burst). Range "effect"; frame events "onParStop", "onParPlay".

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class LoadingBar : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<LoadingBar> RESOURCE_FILENAME{"Success.LoadingBar"};
    static void describe(mvc::Methods<LoadingBar> m) { m.add(WH_FRAME(onParStop), WH_FRAME(onParPlay)); }

    // Sets the fill.
    void setPercent(double percent);
    // Sets the fill and plays the glow and the burst once.
    void showPercent(double percent);
    // The fill shown, 0 to 100.
    double percent() const;

protected:
    // The burst is quiet at rest.
    void onEnterView() override { onParStop(nullptr, 0); }

private:
    void onParStop(engine::Node*, int);
    void onParPlay(engine::Node*, int);
};

}  // namespace views

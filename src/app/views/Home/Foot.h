#pragma once
// The glowing footprint that marks the way out at the bottom of the home
// screen. It has no logic: its layout's 'loop' range plays for as long as it
// exists (the view base starts it). The go-out button lies over it.
//
// Layout nodes: `foot` (touch-taking panel), `foot_di`, `foot_guang`,
// `foot_r_skill`, `foot_l_skill`, `foot_1` to `foot_4`. Range 'loop'.

#include "packages/mvc/ViewBase.h"

namespace views {

class Foot : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<Foot> RESOURCE_FILENAME{"Home.foot"};
};

}  // namespace views

/*
 * Turns a Celsius value into a rounded reading with its unit.
 */
#include "app/views/Common/Degrees.h"

#include <cmath>

#include "app/models/gameData/RequireTexts.h"
#include "app/util/lang.h"
#include "app/views/Bag/BagTexts.h"

namespace views {

std::string degreesText(double celsius) {
    // 24 becomes 75.2 and shows as 75 in English, 24 otherwise.
    const double shown = lang::current() == "en" ? std::round(celsius * 9 / 5 + 32) : std::round(celsius);
    return mdl::numberText(shown) + uiText("tempreture");
}

}  // namespace views

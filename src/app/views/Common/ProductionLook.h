#pragma once
// What the production screens share in their look: a recipe row or confirm
// button drawn bright or dimmed by whether its needs can be paid (a dimmed one
// stays tappable: the action's own test answers with a toast), the building's
// name as a title, a caption list of the interface texts and an hour figure.

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
}
namespace mvc {
class View;
}

namespace views {

// The brown title of a bright button and the grey one of a dimmed button.
inline constexpr unsigned char kTitleBright[3] = {70, 47, 14};
inline constexpr unsigned char kTitleGray[3] = {119, 119, 119};

// Bright when payable, else dimmed; the title turns grey while dimmed unless `keepTitle`.
void showPayable(engine::ui::Button* button, bool payable, bool keepTitle = false);
// Writes the title on the frame plate's `Text_13`, across the whole banner: names run longer
// than the plate's own title box.
void showTitle(mvc::View& view, const std::string& title);
// The BUILDING row's name in the current language; the key when it has none.
std::string buildingName(std::string_view building);
// A caption list of the UI table in the current language; empty when there is none.
std::vector<std::string> uiCaptions(std::string_view key);
// Hours taken to the nearest tenth (halves up) and written without trailing zeros.
std::string tenthsText(double hours);

}  // namespace views

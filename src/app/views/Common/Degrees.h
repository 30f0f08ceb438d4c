#pragma once
// A temperature as the player reads it: the body temperature is kept as an
// offset from comfort, which is 24 degrees Celsius. English shows degrees
// Fahrenheit converted from the Celsius value; Chinese keeps Celsius.

#include <string>

namespace views {

// Degrees Celsius of comfort, the zero of the body temperature's offset.
inline constexpr double kComfortCelsius = 24;

// The reading of a Celsius value in the current language with its unit (UI `tempreture`):
// a whole number of degrees, Fahrenheit (C x 9/5 + 32, rounded) in English.
std::string degreesText(double celsius);

}  // namespace views

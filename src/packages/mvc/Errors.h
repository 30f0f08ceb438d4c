#pragma once
// Errors of screen creation: a screen name no views root provides, a layout
// that cannot be built, a view wired to a method it lacks. Their texts are what
// the console shows when start-up or a screen fails.

#include <stdexcept>
#include <string>

namespace mvc {

// A view could not be built (its layout failed, or it asked for a method it lacks).
class ViewError : public std::runtime_error {
public:
    explicit ViewError(const std::string& message) : std::runtime_error(message) {}
};

// No views root provides the screen name.
class ViewNotFound : public ViewError {
public:
    explicit ViewNotFound(const std::string& message) : ViewError(message) {}
};

}  // namespace mvc

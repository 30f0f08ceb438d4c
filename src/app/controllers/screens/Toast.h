#pragma once
// The toast ("Common.Message"): shows one text, plays its show animation and
// closes itself at its end. The notice controller paces them.

#include <string>

#include "app/util/LangText.h"

namespace ctr::screens {

// The screen name of the toast.
inline constexpr const char* kMessage = "Common.Message";

class Toast {
public:
    virtual ~Toast() = default;
    // A plain text or rich-text line.
    virtual Toast& setString(const std::string& text) = 0;
    // A text in the current language.
    virtual Toast& setString(const lang::LangText& text) = 0;
};

}  // namespace ctr::screens

#pragma once
// The main screen's message log: the narrative lines of the rules in a vertical
// list, at most 30, the oldest dropped first. The first line after the scene's
// creation goes into the layout's own line; every later one is a copy of a line
// template made from it, and the list scrolls to its end one frame after each.

#include <optional>
#include <string>

#include "CustomNodes/RichText.h"
#include "app/util/LangText.h"
#include "engine/ui/ListView.h"

namespace scenes {

class MessageLog {
public:
    // The most lines the log holds.
    static constexpr int kConsoleCount = 30;
    // Seconds of the scroll to the newest line.
    static constexpr float kScrollSeconds = 0.2f;
    // The list's width less this is the width lines wrap at.
    static constexpr float kWidthInset = 9;

    // Works on the layout's list and its first line; both belong to the scene that owns the log.
    void bind(engine::ui::ListView* list, customNodes::RichText* first);
    // Fixes the first line's wrapping width and makes the line template from it; once.
    void setUp();
    // Appends a line of markup (an empty one shows as a blank line).
    void push(const std::string& line);
    // Appends a text in the language current now.
    void push(const lang::LangText& line);
    // Removes every line, the first one included; later lines are template copies.
    void clear();
    // Lines in the log; nothing before the first line since the scene's creation.
    const std::optional<int>& lines() const { return lines_; }

private:
    // Removes the oldest lines until one more fits.
    void makeRoom();

    engine::ui::ListView* list_ = nullptr;
    customNodes::RichText* first_ = nullptr;
    customNodes::RichText::Ptr template_;
    std::optional<int> lines_;
};

}  // namespace scenes

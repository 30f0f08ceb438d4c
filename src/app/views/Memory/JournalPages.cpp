/*
 * Turns the save and the raw diary lines into plain data the journal can draw. The quest half
 * filters the event table by the save's progress and sorts what is left; the diary half pairs
 * lines into entries and merges neighbours with equal text. Nothing here keeps state between
 * calls.
 */
#include "app/views/Memory/JournalPages.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "app/controllers/quest/QuestFlows.h"
#include "app/models/staticData/StaticData.h"

namespace views::journal {

namespace {

// Want and get together take the two-column layout, either one alone the single column.
const char* layoutOf(const staticData::EventRow& row) {
    const bool wants = !row.want.empty(), gives = !row.get.empty();
    if (wants && gives) return "Memory.QuestGiveNeed";
    if (wants || gives) return "Memory.QuestGive";
    return "Memory.QuestNormal";
}

bool isCamp(const std::string& key) {
    return key == ctr::quest::kIceCampEvent || key == ctr::quest::kFireCampEvent;
}

// The n-th run of digits (from 0) in a text.
std::optional<std::string> digitRun(const std::string& text, int n) {
    std::size_t i = 0;
    for (int run = 0; i < text.size(); ++run) {
        while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        if (i == text.size()) break;
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (run == n) return text.substr(i, end - i);
        i = end;
    }
    return std::nullopt;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// The earlier header stretched to the hour of the later one; unchanged unless it reads
// day, hour and season. Repeats within one hour read as a range with equal ends (6h-6h).
std::string stretched(const std::string& earlier, const std::string& later, const std::string& hourDesc) {
    const std::vector<std::string> parts = words(earlier);
    // Run 0 of a header is the day, run 1 the hour. With "h" as hourDesc, "Day3 6h Spring" and a
    // later "Day3 8h Spring" give "Day3 6h-8h Spring". That is still three words whose second
    // starts with 6, so another repeat at 10 gives "Day3 6h-10h Spring".
    const std::optional<std::string> to = digitRun(later, 1);
    if (parts.size() != 3 || !to) return earlier;
    const std::optional<std::string> from = digitRun(parts[1], 0);
    if (!from) return earlier;
    return parts[0] + " " + *from + hourDesc + "-" + *to + hourDesc + " " + parts[2];
}

}  // namespace

std::vector<QuestRow> openQuests(const mdl::GameSave& save) {
    std::vector<QuestRow> rows;
    const bool campChosen = save.camp.choice.has_value();
    for (const auto& entry : staticData::get().event) {
        const std::string& key = entry.key;
        if (save.event.things.contains(key)) continue;
        auto progress = save.event.value.find(key);
        if (progress == save.event.value.end() || !progress->second.visited) continue;
        if (campChosen && isCamp(key)) continue;
        rows.push_back({key, progress->second.order.value_or(0), layoutOf(entry.row)});
    }
    // Quests without a visit number count as 0; equal numbers keep the event table's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QuestRow& a, const QuestRow& b) { return a.order > b.order; });
    return rows;
}

DayRange dayRange(int today) {
    // Day 15 gives 5 to 15, day 10 gives 1 to 10, and day 0 gives 1 to 1.
    return {today - 10 > 0 ? today - 10 : 1, std::max(today, 1)};
}

std::vector<DiaryEntry> foldDiary(const std::vector<std::string>& lines, const std::string& hourDesc) {
    std::vector<DiaryEntry> entries;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        DiaryEntry next{lines[i], i + 1 < lines.size() ? lines[i + 1] : std::string()};
        // A header left without a text at the end stays an entry of its own and is never folded.
        const bool repeat = !entries.empty() && i + 1 < lines.size() && next.text == entries.back().text;
        if (repeat) {
            // If the headers can't be joined, the earlier one stands and the later is dropped.
            entries.back().header = stretched(entries.back().header, next.header, hourDesc);
        } else {
            entries.push_back(std::move(next));
        }
    }
    return entries;
}

}  // namespace views::journal

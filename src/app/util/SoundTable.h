#pragma once
// The sound table: sound names to files, and the click sound of each control
// by screen name and callback name (or wait key), with a default per screen and
// one for all. File names are below "Sound/"; silence is written as 0.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace audio {

class SoundTable {
public:
    // Reads {"SoundList": {name: file}, "UIBind": {screen: {key: file or 0,
    // "default": file or 0}, "default": file or 0}}; nothing, with the reason
    // naming the entry at fault in `error`, when the text is not such a table.
    static std::optional<SoundTable> parse(std::string_view json, std::string* error = nullptr);

    // The file of a sound name; nothing when the list has no such name.
    std::optional<std::string> fileOf(const std::string& name) const;
    // The click sound of a control: the screen row's entry for the key, else the
    // row's default, else the global default. "" stands for silence; nothing
    // when no value applies.
    std::optional<std::string> uiSound(const std::string& screen, const std::string& key) const;

private:
    struct Row {
        std::unordered_map<std::string, std::string> entries;
        std::optional<std::string> fallback;
    };

    std::unordered_map<std::string, std::string> sounds_;
    std::unordered_map<std::string, Row> rows_;
    std::optional<std::string> fallback_;
};

}  // namespace audio

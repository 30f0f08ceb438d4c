#pragma once
// Console log with levels. Everything the game reports for diagnosis goes
// through here; tests install a sink to read what was written.

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3 };

// Lines below this level are dropped. Default: Info.
void setLevel(Level level);
Level level();

// Replaces the console writer (stderr) with the given sink; an empty function restores it.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

void write(Level level, std::string_view line);

inline void debug(std::string_view line) { write(Level::Debug, line); }
inline void info(std::string_view line) { write(Level::Info, line); }
inline void warn(std::string_view line) { write(Level::Warn, line); }
inline void error(std::string_view line) { write(Level::Error, line); }

}  // namespace engine::log

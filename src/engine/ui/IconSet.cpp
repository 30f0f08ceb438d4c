/*
 * Indexes an icon set by byte position and parses an icon only when it is first asked for. parse()
 * moves the text into the set and runs Scanner over it, recording where each icon's object begins
 * and how long it is. find() follows aliases to such a span, parses that piece alone and keeps the
 * outcome, failures included. The spans are offsets into text_, so that text must not change while
 * the set is in use. find() is const yet writes to shapes_, so calls from several threads must not
 * overlap.
 */
#include "engine/ui/IconSet.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/storage/Json.h"

namespace engine::ui {
namespace {

// A forward-only reader over JSON text that can skip whole values without
// building them: indexing a set touches every byte once and allocates only the
// icon names.
struct Scanner {
    // A view, not a copy: the text must outlive the scanner.
    std::string_view s;
    // The next byte to read. A skipped escape can carry it past the end, so end tests compare with
    // >= or <.
    size_t at = 0;
    std::string error;

    bool fail(const std::string& what) {
        // Only the first message is kept: it comes from the innermost failure, and the callers
        // merely pass false upwards.
        if (error.empty()) error = "at byte " + std::to_string(at) + ": " + what;
        return false;
    }
    void space() {
        while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\n' || s[at] == '\r')) ++at;
    }
    bool expect(char c) {
        space();
        if (at >= s.size() || s[at] != c) return fail(std::string("expected '") + c + "'");
        ++at;
        return true;
    }
    // Moves past white space but leaves the character itself for the caller to consume.
    bool peek(char c) {
        space();
        return at < s.size() && s[at] == c;
    }
    // Skips a string whose opening quote is at `at`; out gets its raw (still escaped) text.
    bool rawString(std::string_view* out) {
        if (!expect('"')) return false;
        size_t start = at;
        while (at < s.size() && s[at] != '"') {
            if (static_cast<unsigned char>(s[at]) < 0x20) return fail("control character in a string");
            at += s[at] == '\\' ? 2 : 1;
        }
        // Has to come before the substr: a string cut off after a backslash leaves `at` beyond the
        // end.
        if (at >= s.size()) return fail("unterminated string");
        if (out) *out = s.substr(start, at - start);
        ++at;
        return true;
    }
    // A member name, unescaped through the JSON parser only when it holds an escape.
    bool key(std::string* out) {
        std::string_view raw;
        if (!rawString(&raw)) return false;
        if (raw.find('\\') == std::string_view::npos) {
            *out = std::string(raw);
        } else {
            // The raw text lacks its quotes, so they are put back to make a complete JSON string
            // for the parser.
            auto parsed = json::parse("\"" + std::string(raw) + "\"");
            if (!parsed || !parsed->is_string()) return fail("bad escape in a name");
            *out = parsed->get<std::string>();
        }
        return expect(':');
    }
    bool skipValue(int depth = 0) {
        // Each nested object or array is one more recursive call; the limit keeps deeply nested
        // text from exhausting the stack.
        if (depth > 64) return fail("nested too deeply");
        space();
        if (at >= s.size()) return fail("value expected");
        char c = s[at];
        if (c == '"') return rawString(nullptr);
        if (c == '{' || c == '[') {
            char close = c == '{' ? '}' : ']';
            ++at;
            if (peek(close)) return ++at, true;
            for (;;) {
                if (c == '{') {
                    if (!rawString(nullptr) || !expect(':')) return false;
                }
                // After a comma another value must follow: in "[1,]" this call meets the bracket,
                // consumes nothing and fails with "value expected".
                if (!skipValue(depth + 1)) return false;
                if (peek(',')) {
                    ++at;
                    continue;
                }
                return expect(close);
            }
        }
        // Numbers, true, false and null are skipped as a run of characters up to the next
        // delimiter. Their spelling is not checked here; the JSON parser does that for the values
        // that are read.
        size_t start = at;
        while (at < s.size() && std::string_view("{}[],: \t\r\n\"").find(s[at]) == std::string_view::npos)
            ++at;
        if (at == start) return fail("value expected");
        return true;
    }
    // Walks an object's members, calling each(name) with `at` on the member's value; each
    // must consume the value.
    template <class Each>
    bool members(Each&& each) {
        if (!expect('{')) return false;
        if (peek('}')) return ++at, true;
        for (;;) {
            std::string name;
            if (!key(&name) || !each(name)) return false;
            if (peek(',')) {
                ++at;
                continue;
            }
            return expect('}');
        }
    }
    // The value at `at` as parsed JSON (used for the small members only).
    std::optional<json::Json> value() {
        space();
        // Taken after the white space, so that the slice holds just the value.
        size_t start = at;
        if (!skipValue()) return std::nullopt;
        auto parsed = json::parse(s.substr(start, at - start));
        if (!parsed) fail("malformed value");
        return parsed;
    }
};

std::optional<float> positive(const json::Json& v) {
    if (!v.is_number() || v.get<double>() <= 0) return std::nullopt;
    return v.get<float>();
}

}  // namespace

std::unique_ptr<IconSet> IconSet::parse(std::string text, const std::string& source, std::string* error) {
    std::unique_ptr<IconSet> set(new IconSet);
    // The text is moved to its final place before the scanner takes a view of it.
    set->text_ = std::move(text);
    set->source_ = source;
    Scanner sc{set->text_, 0, {}};
    // Answers nullptr, which becomes the empty unique_ptr that parse() returns on failure.
    auto bad = [&](const std::string& where, const std::string& what) {
        if (error) *error = source + ": " + where + ": " + what;
        return nullptr;
    };
    bool ok = sc.members([&](const std::string& name) {
        if (name == "icons") {
            return sc.members([&](const std::string& icon) {
                sc.space();
                // The position is taken after the white space, so the span starts at the brace:
                // {"body":"x"} at byte 20 is stored as begin 20, length 12. A repeated icon name
                // replaces the earlier span.
                size_t start = sc.at;
                if (!sc.peek('{')) return sc.fail("icons." + icon + ": must be an object");
                if (!sc.skipValue()) return false;
                set->spans_[icon] = Span{start, sc.at - start};
                return true;
            });
        }
        if (name == "aliases") {
            auto v = sc.value();
            if (!v) return false;
            if (!v->is_object()) return sc.fail("aliases: must be an object");
            for (auto& [alias, entry] : v->items()) {
                auto parent = entry.is_object() ? json::getString(entry, "parent") : std::nullopt;
                if (!parent) return sc.fail("aliases." + alias + ": parent: must be a string");
                // Whether the parent exists is not checked here; spanOf() answers null for an
                // alias that leads nowhere.
                set->aliases_[alias] = *parent;
            }
            return true;
        }
        // These may follow "icons" in the text, because no shape is built until find() runs, after
        // the whole set has been read.
        if (name == "prefix" || name == "width" || name == "height") {
            auto v = sc.value();
            if (!v) return false;
            if (name == "prefix") {
                if (!v->is_string()) return sc.fail("prefix: must be a string");
                set->prefix_ = v->get<std::string>();
            } else {
                auto size = positive(*v);
                if (!size) return sc.fail(name + ": must be a positive number");
                (name == "width" ? set->width_ : set->height_) = *size;
            }
            return true;
        }
        // Other members are stepped over, so extra data in a set does no harm.
        return sc.skipValue();
    });
    if (ok) {
        // Only white space may follow the closing brace.
        sc.space();
        if (sc.at != sc.s.size()) ok = sc.fail("text after the set");
    }
    if (!ok) return bad("icon set", sc.error);
    return set;
}

std::unique_ptr<IconSet> IconSet::open(const std::string& path, std::string* error) {
    // Read in one piece at its known size: growing a stream's buffer copies the megabytes
    // over and over.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg() gives the file size; -1 stands for a file that
    // did not open.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    // An empty file passes this test and is then refused by parse(), which expects an opening
    // brace.
    if (size < 0 || !in.seekg(0) || !in.read(text.data(), size)) {
        if (error) *error = path + ": cannot be read";
        return nullptr;
    }
    return parse(std::move(text), path, error);
}

const IconSet::Span* IconSet::spanOf(std::string_view name) const {
    std::string key(name);
    // Aliases may chain; a loop in them ends after a few steps.
    for (int hop = 0; hop < 8; ++hop) {
        // A real icon wins over an alias of the same name. With "a" an alias of the icon "b", the
        // first pass misses and sets key to "b", and the second finds its span. Eight passes allow
        // at most seven aliases in a row.
        if (auto it = spans_.find(key); it != spans_.end()) return &it->second;
        auto alias = aliases_.find(key);
        if (alias == aliases_.end()) return nullptr;
        key = alias->second;
    }
    return nullptr;
}

bool IconSet::has(std::string_view name) const {
    // Looks only at the index, so it can be true for an icon whose entry find() later refuses.
    return spanOf(name) != nullptr;
}

const IconShape* IconSet::find(std::string_view name) const {
    std::string key(name);
    // An empty slot means an earlier attempt failed; answering null at once avoids parsing again
    // and logging the same error twice.
    if (auto it = shapes_.find(key); it != shapes_.end()) return it->second ? &*it->second : nullptr;
    // The slot is made empty before any check, so each early return below leaves the failure
    // recorded. The key is the name asked for, so an alias and its icon get separate slots.
    std::optional<IconShape>& slot = shapes_[key];
    const Span* span = spanOf(name);
    if (!span) return nullptr;
    auto entry = json::parse(std::string_view(text_).substr(span->begin, span->length));
    auto body = entry ? json::getString(*entry, "body") : std::nullopt;
    if (!body) {
        log::error(source_ + ": icons." + key + ": body: must be a string");
        return nullptr;
    }
    // The set's width and height are defaults that the entry may override: in a 24 x 24 set, an
    // entry giving only width 32 becomes 32 x 24.
    IconShape shape{*body, 0, 0, width_, height_};
    const std::pair<const char*, float*> fields[] = {
        {"left", &shape.left}, {"top", &shape.top}, {"width", &shape.width}, {"height", &shape.height}};
    for (auto [field, out] : fields) {
        if (auto v = json::getNumber(*entry, field)) *out = static_cast<float>(*v);
    }
    // drawIcon() divides by both sides, so a shape without a positive size is never handed out.
    if (shape.width <= 0 || shape.height <= 0) {
        log::error(source_ + ": icons." + key + ": width and height must be positive");
        return nullptr;
    }
    slot = std::move(shape);
    return &*slot;
}

}  // namespace engine::ui

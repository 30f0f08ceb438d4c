#include "engine/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace engine {
namespace {

struct FcDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
    void operator()(FcObjectSet* o) const { FcObjectSetDestroy(o); }
    void operator()(FcLangSet* l) const { FcLangSetDestroy(l); }
};
template <class T>
using FcPtr = std::unique_ptr<T, FcDeleter>;

struct Candidate {
    FontFile file;
    int rank = 0;  // lower is better
};

std::optional<FontFile> fileOf(FcPattern* p) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(p, FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

// Regular, proportional faces read best in running text.
int rankOf(FcPattern* p) {
    int rank = 0;
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetInteger(p, FC_WEIGHT, 0, &weight) == FcResultMatch)
        rank += std::abs(weight - FC_WEIGHT_REGULAR);
    int slant = FC_SLANT_ROMAN;
    if (FcPatternGetInteger(p, FC_SLANT, 0, &slant) == FcResultMatch && slant != FC_SLANT_ROMAN) rank += 1000;
    // Dual-width and monospaced faces (pixel fonts among them) set Latin text in even cells.
    int spacing = FC_PROPORTIONAL;
    if (FcPatternGetInteger(p, FC_SPACING, 0, &spacing) == FcResultMatch && spacing != FC_PROPORTIONAL)
        rank += 500;
    return rank;
}

// The best ranked scalable face matching pattern; ties broken by path and face so
// that the choice does not depend on cache order.
std::optional<FontFile> bestScalable(FcConfig* config, FcPattern* pattern) {
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPtr<FcObjectSet> objects(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_SPACING, static_cast<char*>(nullptr)));
    FcPtr<FcFontSet> fonts(FcFontList(config, pattern, objects.get()));
    if (!fonts) return std::nullopt;

    std::vector<Candidate> found;
    for (int i = 0; i < fonts->nfont; ++i) {
        if (auto file = fileOf(fonts->fonts[i])) found.push_back({*file, rankOf(fonts->fonts[i])});
    }
    if (found.empty()) return std::nullopt;
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.file.path != b.file.path) return a.file.path < b.file.path;
        return a.file.index < b.file.index;
    });
    return found.front().file;
}

// Scalable fonts whose language coverage includes every one of langs.
std::optional<FontFile> listCovering(FcConfig* config, std::initializer_list<const char*> langs) {
    FcPtr<FcPattern> pattern(FcPatternCreate());
    FcPtr<FcLangSet> langSet(FcLangSetCreate());
    for (const char* lang : langs) FcLangSetAdd(langSet.get(), reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddLangSet(pattern.get(), FC_LANG, langSet.get());
    return bestScalable(config, pattern.get());
}

// The regular proportional face of one family, by its exact name.
std::optional<FontFile> familyFace(FcConfig* config, const char* family) {
    FcPtr<FcPattern> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    return bestScalable(config, pattern.get());
}

std::optional<FontFile> anyFont(FcConfig* config) {
    FcPtr<FcPattern> pattern(FcPatternCreate());
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    FcPtr<FcPattern> match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    return fileOf(match.get());
}

}  // namespace

std::optional<FontFile> findGameFont() {
    std::error_code error;
    if (std::filesystem::is_regular_file(kGameFontPath, error)) return FontFile{kGameFontPath, 0};
    FcPtr<FcConfig> config(FcInitLoadConfigAndFonts());
    if (config) {
        if (auto f = familyFace(config.get(), kGameFontFamily)) return f;
    }
    return findCjkFont();
}

std::optional<FontFile> findCjkFont() {
    // A private configuration, released at once, keeps fontconfig's caches out of the process.
    FcPtr<FcConfig> config(FcInitLoadConfigAndFonts());
    if (!config) return std::nullopt;
    if (auto f = listCovering(config.get(), {"zh-cn", "zh-tw"})) return f;
    if (auto f = listCovering(config.get(), {"zh-cn"})) return f;
    return anyFont(config.get());
}

}  // namespace engine

/*
 * Lists through fontconfig the scalable faces covering simplified Chinese, copies what the choice
 * needs into plain FontFace values, and picks the one with the lowest rank. findGameFont runs
 * these two steps and asks fontconfig for its default match only when the list came back empty.
 * Both searches load their own configuration and release it on return, so results carry copied
 * strings and no fontconfig pointers.
 */
#include "engine/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>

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

// The string fontconfig hands out belongs to the pattern, so it is copied into the FontFile. A
// pattern without an index keeps 0, while one without a file name yields nothing.
std::optional<FontFile> fileOf(FcPattern* p) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(p, FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

// A private configuration, released with its pointer, keeps fontconfig's caches out of the process.
FcPtr<FcConfig> loadConfig(const std::string& configFile) {
    if (configFile.empty()) return FcPtr<FcConfig>(FcInitLoadConfigAndFonts());
    FcPtr<FcConfig> config(FcConfigCreate());
    // FcTrue turns a missing file into a failure instead of an empty configuration. Parsing comes
    // first because FcConfigBuildFonts scans the directories the file named.
    if (!config ||
        !FcConfigParseAndLoad(config.get(), reinterpret_cast<const FcChar8*>(configFile.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config.get()))
        return nullptr;
    return config;
}

FontFace faceOf(FcPattern* p, const FontFile& file) {
    FontFace face;
    face.file = file;
    FcChar8* family = nullptr;
    // A face can carry several family names, so values are read by index until fontconfig has no
    // more.
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        face.families.emplace_back(reinterpret_cast<const char*>(family));
    FcPatternGetInteger(p, FC_WEIGHT, 0, &face.weight);
    int slant = FC_SLANT_ROMAN;
    // A face that states no slant counts as upright, and below, one that states no spacing counts
    // as proportional.
    face.upright = FcPatternGetInteger(p, FC_SLANT, 0, &slant) != FcResultMatch || slant == FC_SLANT_ROMAN;
    int spacing = FC_PROPORTIONAL;
    face.evenWidths =
        FcPatternGetInteger(p, FC_SPACING, 0, &spacing) == FcResultMatch && spacing != FC_PROPORTIONAL;
    // Borrowed from the pattern, so it must not go into an FcPtr. Only FcLangEqual counts: a face
    // with just zh-cn matches zh-tw as another territory.
    FcLangSet* langs = nullptr;
    face.coversTraditional =
        FcPatternGetLangSet(p, FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-tw")) == FcLangEqual;
    return face;
}

bool isGameFamily(const FontFace& face) {
    return std::find(face.families.begin(), face.families.end(), kGameFontFamily) != face.families.end();
}

// Lower is better; see chooseGameFont.
auto rankOf(const FontFace& face) {
    // Fields compare left to right and false sorts before true, hence the negated wishes. Weight
    // counts by distance: bold 200 scores 120, regular 80 scores 0, yet the game family's bold
    // still beats another family's regular, as the first field decides.
    return std::make_tuple(!isGameFamily(face), face.evenWidths, !face.coversTraditional, !face.upright,
                           std::abs(face.weight - FC_WEIGHT_REGULAR), face.file.path, face.file.index);
}

std::optional<FontFile> anyFont() {
    FcPtr<FcConfig> config = loadConfig({});
    if (!config) return std::nullopt;
    FcPtr<FcPattern> pattern(FcPatternCreate());
    // FcFontMatch expects both substitutions beforehand: the configuration's rules, then defaults
    // for whatever is still open.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    FcPtr<FcPattern> match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    return fileOf(match.get());
}

}  // namespace

std::vector<FontFace> listChineseFaces(const std::string& configFile) {
    FcPtr<FcConfig> config = loadConfig(configFile);
    if (!config) return {};
    FcPtr<FcPattern> pattern(FcPatternCreate());
    FcPtr<FcLangSet> simplified(FcLangSetCreate());
    FcLangSetAdd(simplified.get(), reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern.get(), FC_LANG, simplified.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Listed patterns carry only the properties named here, so one newly read in faceOf must be
    // added too. The typed null ends the variadic list.
    FcPtr<FcObjectSet> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_SPACING,
                                                FC_LANG, static_cast<char*>(nullptr)));
    FcPtr<FcFontSet> fonts(FcFontList(config.get(), pattern.get(), objects.get()));
    std::vector<FontFace> faces;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        if (auto file = fileOf(fonts->fonts[i])) faces.push_back(faceOf(fonts->fonts[i], *file));
    }
    return faces;
}

std::optional<FontFile> chooseGameFont(const std::vector<FontFace>& faces) {
    if (faces.empty()) return std::nullopt;
    return std::min_element(faces.begin(), faces.end(),
                            [](const FontFace& a, const FontFace& b) { return rankOf(a) < rankOf(b); })
        ->file;
}

std::optional<FontFile> findGameFont() {
    if (auto chosen = chooseGameFont(listChineseFaces())) return chosen;
    return anyFont();
}

}  // namespace engine

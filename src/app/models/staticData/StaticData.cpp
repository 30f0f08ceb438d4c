/*
 * Keeps the design registry and the interface texts now in force in one shared static, which the
 * functions below read or replace. init loads the design tables until they succeed once and puts
 * them in place, then calls initUI, which reads the texts afresh each time. Findings are logged as
 * warnings.
 */
#include "app/models/staticData/StaticData.h"

#include "app/models/staticData/Loader.h"
#include "app/models/staticData/Validate.h"
#include "engine/base/Log.h"

namespace staticData {

namespace {

struct Seam {
    std::shared_ptr<const Registry> registry;
    std::shared_ptr<const UiTable> ui;
    // The tables init() read, kept so later games share them.
    std::shared_ptr<const Registry> loaded;
};

Seam& seam() {
    static Seam instance;
    return instance;
}

void logFindings(const Findings& findings) {
    for (const Finding& finding : findings) engine::log::warn("data: " + finding.toString());
}

}  // namespace

void install(std::shared_ptr<const Registry> registry) {
    seam().registry = std::move(registry);
}

// The reference lasts only while some handle holds that registry; a caller that must outlive a
// later install takes shared() instead.
const Registry& get() {
    static const Registry empty;
    return seam().registry ? *seam().registry : empty;
}

std::shared_ptr<const Registry> shared() {
    return seam().registry;
}

void installUi(std::shared_ptr<const UiTable> ui) {
    seam().ui = std::move(ui);
}

const UiTable& ui() {
    static const UiTable empty;
    return seam().ui ? *seam().ui : empty;
}

bool initUI(const FileSource& files) {
    Findings findings;
    auto texts = loadUi(files, findings);
    logFindings(findings);
    // Findings alone do not stop the install: texts that came back with faults still go in, but
    // the answer is false.
    if (!texts) return false;
    installUi(std::move(texts));
    return findings.empty();
}

bool init(const FileSource& files) {
    bool good = true;
    if (!seam().loaded) {
        LoadResult result = loadAll(files);
        logFindings(result.findings);
        good = result.findings.empty();
        // Broken tables are neither kept nor put in place: the next call reads the
        // files again and answers false for as long as they stay broken.
        if (good) seam().loaded = result.registry;
    }
    if (good) install(seam().loaded);
    // initUI stands before && so that the texts are re-read even when the tables failed to load.
    good = initUI(files) && good;
    // Checks what is in place now, and its count does not change the answer.
    if (files.exists(".project")) checkData(get(), ui());
    return good;
}

std::size_t checkData(const Registry& registry, const UiTable& texts) {
    for (const auto& [monster, row] : registry.mst) {
        for (const Amount& drop : row.chanceGet) {
            if (!registry.item.contains(drop.key)) engine::log::warn("错误道具 " + monster + " " + drop.key);
        }
    }
    Findings findings = validate(registry, texts);
    logFindings(findings);
    return findings.size();
}

}  // namespace staticData

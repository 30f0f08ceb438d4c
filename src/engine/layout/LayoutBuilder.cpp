#include "engine/layout/LayoutBuilder.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <set>

#include "engine/layout/CallbackWiring.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/TimelineReader.h"
#include "engine/storage/FileSystem.h"

namespace engine::layout {
namespace {

// Plates nest plates rarely; deeper nesting is a fault, not a design.
constexpr size_t kMaxNesting = 8;
constexpr int kFormatVersion = 1;

std::string nodeWhere(const std::string& path) {
    return "node \"" + path + "\"";
}

}  // namespace

LayoutBuilder::LayoutBuilder(const LoadContext& context, Diagnostics& diagnostics)
    : context_(context), diagnostics_(diagnostics) {}

namespace {

// Parsed layout files by full path, for the life of the process.
std::unordered_map<std::string, std::shared_ptr<const json::Json>>& parsedFiles() {
    static std::unordered_map<std::string, std::shared_ptr<const json::Json>> files;
    return files;
}

}  // namespace

std::optional<LayoutResult> LayoutBuilder::buildFile(const std::string& dottedName) {
    std::optional<std::string> relative = layoutFilePath(dottedName);
    if (!relative) {
        diagnostics_.error(dottedName, "", "",
                           "not a layout name (segments of letters, digits, _ and - joined by dots)");
        return std::nullopt;
    }
    const FileSystem& fs = FileSystem::instance();
    std::optional<std::string> full = fs.fullPath(*relative);
    if (!full) {
        diagnostics_.error(*relative, "", "", "layout file not found");
        return std::nullopt;
    }
    // Files do not change while the game runs: each is read and parsed once, so
    // screens opened again (list cells above all) only build their tree.
    auto& parsed = parsedFiles();
    auto it = parsed.find(*full);
    if (it == parsed.end()) {
        std::optional<std::string> text = readFile(*full);
        if (!text) {
            diagnostics_.error(*full, "", "", "layout file cannot be read");
            return std::nullopt;
        }
        std::string parseError;
        std::optional<json::Json> doc = json::parse(*text, &parseError);
        if (!doc) {
            diagnostics_.error(*full, "", "", "not valid JSON: " + parseError);
            return std::nullopt;
        }
        it = parsed.emplace(*full, std::make_shared<const json::Json>(std::move(*doc))).first;
    }
    std::shared_ptr<const json::Json> doc = it->second;  // the map may grow while plates build
    return buildParsed(*doc, dottedName, *full);
}

std::optional<LayoutResult> LayoutBuilder::buildText(std::string_view text, const std::string& dottedName,
                                                     const std::string& fileLabel) {
    std::string parseError;
    std::optional<json::Json> doc = json::parse(text, &parseError);
    if (!doc) {
        diagnostics_.error(fileLabel, "", "", "not valid JSON: " + parseError);
        return std::nullopt;
    }
    return buildParsed(*doc, dottedName, fileLabel);
}

std::optional<LayoutResult> LayoutBuilder::buildParsed(const json::Json& doc, const std::string& dottedName,
                                                       const std::string& fileLabel) {
    if (std::find(open_.begin(), open_.end(), dottedName) != open_.end()) {
        diagnostics_.error(fileLabel, "", "", "the layout nests itself");
        return std::nullopt;
    }
    if (open_.size() >= kMaxNesting) {
        diagnostics_.error(fileLabel, "", "",
                           "plates nested more than " + std::to_string(kMaxNesting) + " deep");
        return std::nullopt;
    }
    Scope scope{dottedName, fileLabel, layoutBaseName(dottedName), {}};
    open_.push_back(dottedName);
    std::optional<LayoutResult> result = buildDocument(doc, scope);
    open_.pop_back();
    return result;
}

std::optional<LayoutResult> LayoutBuilder::buildDocument(const json::Json& doc, Scope& scope) {
    const size_t errorsBefore = diagnostics_.count();
    PropertyReader r(diagnostics_, scope.file, "");
    if (!doc.is_object()) {
        r.fail("a layout file holds one object");
        return std::nullopt;
    }
    auto version = doc.find("layout");
    if (version == doc.end() || *version != kFormatVersion) {
        r.setProperty("layout");
        r.fail("not a layout file of this version (it must hold \"layout\": 1)");
        return std::nullopt;
    }
    for (const auto& [key, value] : doc.items()) {
        if (key != "layout" && key != "root" && key != "timeline") {
            r.setProperty(key);
            r.fail("unknown property (layout, root or timeline)");
        }
    }
    auto rootEntry = doc.find("root");
    if (rootEntry == doc.end()) {
        r.setProperty("root");
        r.fail("is missing");
        return std::nullopt;
    }
    Node::Ptr root = buildNode(*rootEntry, "", scope);
    if (!root) return std::nullopt;

    std::shared_ptr<Timeline> timeline;
    if (auto t = doc.find("timeline"); t != doc.end()) {
        TimelineTargets targets{
            [this, &root](const std::string& path) { return resolve(root, path); },
            [this](const Node& n) { return kindOf(n); },
        };
        timeline = readTimeline(*t, scope.file, targets, diagnostics_);
    } else {
        timeline = Timeline::create();
    }
    if (!timeline || diagnostics_.count() != errorsBefore) return std::nullopt;
    for (auto& nested : scope.nested) timeline->adopt(std::move(nested));
    // Settle the design-size placement; a view lays the tree out again once sized.
    root->doLayout();
    return LayoutResult{root, timeline};
}

Node::Ptr LayoutBuilder::buildNode(const json::Json& entry, const std::string& parentPath, Scope& scope) {
    const std::string unnamed = parentPath.empty() ? "(root)" : parentPath + "/(unnamed)";
    if (!entry.is_object()) {
        diagnostics_.error(scope.file, nodeWhere(unnamed), "", "a node is an object");
        return nullptr;
    }
    auto n = entry.find("name");
    if (n == entry.end() || !n->is_string() || n->get_ref<const std::string&>().empty()) {
        diagnostics_.error(scope.file, nodeWhere(unnamed), "name",
                           "every node needs a name (a non-empty string)");
        return nullptr;
    }
    const std::string name = n->get<std::string>();
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    PropertyReader r(diagnostics_, scope.file, nodeWhere(path));

    std::string kind = "Node";
    if (auto k = entry.find("kind"); k != entry.end()) {
        r.setProperty("kind");
        auto s = r.string(*k);
        if (!s) return nullptr;
        kind = *s;
    }
    const KindSpec* spec = nullptr;
    std::vector<std::string> extraKeys;
    Node::Ptr node = createNode(kind, entry, path, scope, spec, extraKeys);
    if (!node) return nullptr;
    node->setName(name);
    applyProperties(*node, entry, *spec, extraKeys, kind, r);
    if (auto c = entry.find("children"); c != entry.end()) buildChildren(*node, *c, path, r, scope);
    if (auto cb = entry.find("callback"); cb != entry.end()) wireCallback(*node, *cb, kind, r, scope);
    return node;
}

Node::Ptr LayoutBuilder::createNode(const std::string& kind, const json::Json& entry, const std::string& path,
                                    Scope& scope, const KindSpec*& spec,
                                    std::vector<std::string>& extraKeys) {
    PropertyReader r(diagnostics_, scope.file, nodeWhere(path));
    const KindSpec* plain = findKind("Node");
    if (kind == "View" || kind == "Plate") {
        // Another screen's tree: placed and named here, its insides are its own.
        for (const char* key : {"children", "callback"}) {
            if (entry.contains(key)) {
                r.setProperty(key);
                r.fail(std::string("a ") + (kind == "View" ? "view" : "plate") + " brings its own " +
                       (std::string(key) == "children" ? "children" : "callbacks"));
            }
        }
        spec = plain;
        extraKeys = kind == "View" ? std::vector<std::string>{"screen", "layout"}
                                   : std::vector<std::string>{"layout"};
        return kind == "View" ? createView(entry, r) : createPlate(entry, r, scope);
    }
    if (const KindSpec* builtIn = findKind(kind)) {
        spec = builtIn;
        Node::Ptr node = builtIn->create();
        kinds_[node.get()] = builtIn;
        return node;
    }
    if (auto custom = context_.customKinds.find(kind); custom != context_.customKinds.end()) {
        spec = plain;
        extraKeys = {"props"};
        return createCustom(custom->second, entry, path, scope);
    }
    r.setProperty("kind");
    r.fail("unknown kind \"" + kind + "\"");
    return nullptr;
}

Node::Ptr LayoutBuilder::createView(const json::Json& entry, PropertyReader& r) {
    auto screenIt = entry.find("screen");
    r.setProperty("screen");
    if (screenIt == entry.end()) {
        r.fail("is missing");
        return nullptr;
    }
    auto screen = r.string(*screenIt);
    std::optional<std::string> layoutName = std::string();
    if (auto l = entry.find("layout"); l != entry.end()) {
        r.setProperty("layout");
        layoutName = r.string(*l);
    }
    if (!screen || !layoutName) return nullptr;
    if (!context_.views) {
        Node::Ptr stand = Node::create();
        views_.insert(stand.get());
        return stand;
    }
    Node::Ptr view = context_.views(*screen, *layoutName);
    if (!view) {
        r.setProperty("screen");
        r.fail("the screen \"" + *screen + "\" could not be created");
        return nullptr;
    }
    views_.insert(view.get());
    return view;
}

Node::Ptr LayoutBuilder::createPlate(const json::Json& entry, PropertyReader& r, Scope& scope) {
    r.setProperty("layout");
    auto it = entry.find("layout");
    if (it == entry.end()) {
        r.fail("is missing");
        return nullptr;
    }
    auto dotted = r.string(*it);
    if (!dotted) return nullptr;
    std::optional<LayoutResult> plate = buildFile(*dotted);
    if (!plate) {
        r.setProperty("layout");
        r.fail("the plate \"" + *dotted + "\" could not be built");
        return nullptr;
    }
    // The plate's timeline runs on its root at once and lives as long as the host's.
    plate->animation->run(*plate->root);
    scope.nested.push_back(plate->animation);
    return plate->root;
}

Node::Ptr LayoutBuilder::createCustom(const CustomNodeFactory& factory, const json::Json& entry,
                                      const std::string& path, Scope& scope) {
    PropertyReader r(diagnostics_, scope.file, nodeWhere(path));
    static const json::Json kNoProps = json::Json::object();
    const json::Json* props = &kNoProps;
    if (auto p = entry.find("props"); p != entry.end()) {
        if (!p->is_object()) {
            r.setProperty("props");
            r.fail("must be an object");
            return nullptr;
        }
        props = &*p;
    }
    const size_t errorsBefore = diagnostics_.count();
    CustomNodeContext cc{context_, scope.baseName, path,
                         [&r](const std::string& property, const std::string& message) {
                             r.failAt("props." + property, message);
                         }};
    Node::Ptr node = factory(*props, cc);
    if (!node && diagnostics_.count() == errorsBefore) {
        r.setProperty("kind");
        r.fail("the custom node could not be built");
    }
    return diagnostics_.count() == errorsBefore ? node : nullptr;
}

void LayoutBuilder::applyProperties(Node& node, const json::Json& entry, const KindSpec& spec,
                                    const std::vector<std::string>& extraKeys, const std::string& kind,
                                    PropertyReader& r) {
    for (const PropertySpec& p : spec.properties) {
        auto it = entry.find(p.name);
        if (it == entry.end()) continue;
        r.setProperty(p.name);
        p.apply(node, *it, r);
    }
    for (const auto& [key, value] : entry.items()) {
        if (isStructuralKey(key) || spec.find(key) ||
            std::find(extraKeys.begin(), extraKeys.end(), key) != extraKeys.end())
            continue;
        r.setProperty(key);
        r.fail("unknown property for kind \"" + kind + "\"");
    }
}

void LayoutBuilder::wireCallback(Node& node, const json::Json& value, const std::string& nodeKind,
                                 PropertyReader& r, const Scope& scope) {
    r.setProperty("callback");
    if (!value.is_object()) {
        r.fail("must be {\"name\": ..., \"kind\": ...}");
        return;
    }
    for (const auto& [key, v] : value.items()) {
        if (key != "name" && key != "kind") {
            r.setProperty("callback." + key);
            r.fail("unknown property (name or kind)");
        }
    }
    r.setProperty("callback.name");
    auto nameIt = value.find("name");
    std::optional<std::string> name;
    if (nameIt == value.end()) {
        r.fail("is missing");
    } else if ((name = r.string(*nameIt)) && name->empty()) {
        r.fail("must not be empty");
        name.reset();
    }
    r.setProperty("callback.kind");
    auto kindIt = value.find("kind");
    std::optional<CallbackKind> kind;
    if (kindIt == value.end()) {
        r.fail("is missing");
    } else if (auto k = r.string(*kindIt)) {
        kind = callbackKindNamed(*k);
        if (!kind) {
            r.fail("unknown callback kind \"" + *k + "\" (" + callbackKindNames() + ")");
        } else if (!acceptsCallback(node, *kind)) {
            r.fail("kind \"" + nodeKind + "\" cannot report \"" + *k + "\" callbacks");
            kind.reset();
        }
    }
    if (!name || !kind || !context_.callbacks) return;
    // Completion callbacks come from the animation node itself, not from a layout file.
    const std::string file = *kind == CallbackKind::AnimationComplete ? std::string() : scope.baseName;
    if (Handler handler = context_.callbacks(file, &node, *name))
        layout::wireCallback(node, *kind, std::move(handler));
}

void LayoutBuilder::buildChildren(Node& parent, const json::Json& value, const std::string& path,
                                  PropertyReader& r, Scope& scope) {
    r.setProperty("children");
    if (!value.is_array()) {
        r.fail("must be a list of nodes");
        return;
    }
    std::set<std::string> names;
    for (const auto& entry : value) {
        Node::Ptr child = buildNode(entry, path, scope);
        if (!child) continue;
        if (!names.insert(child->name()).second) {
            // Lookup by name answers the first: a second sibling of that name could never be found.
            diagnostics_.error(scope.file, nodeWhere(path + "/" + child->name()), "name",
                               "another child of \"" + path + "\" has this name");
            continue;
        }
        addBuiltChild(parent, std::move(child));
    }
}

void LayoutBuilder::addBuiltChild(Node& parent, Node::Ptr child) const {
    const KindSpec* spec = kindOf(parent);
    if (spec && spec->addChild) {
        spec->addChild(parent, std::move(child));
        return;
    }
    const int z = child->localZOrder();
    contentOf(parent).addChild(std::move(child), z);
}

const KindSpec* LayoutBuilder::kindOf(const Node& node) const {
    auto it = kinds_.find(&node);
    return it == kinds_.end() ? nullptr : it->second;
}

Node& LayoutBuilder::contentOf(Node& node) const {
    const KindSpec* spec = kindOf(node);
    return spec && spec->content ? spec->content(node) : node;
}

Node::Ptr LayoutBuilder::resolve(const Node::Ptr& root, const std::string& path) const {
    Node::Ptr node = root;
    size_t start = 0;
    while (node && start < path.size()) {
        if (views_.count(node.get())) return nullptr;
        const size_t slash = std::min(path.find('/', start), path.size());
        node = contentOf(*node).childByName(path.substr(start, slash - start));
        start = slash + 1;
    }
    return node;
}

}  // namespace engine::layout

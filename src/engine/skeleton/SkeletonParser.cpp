/*
 * Builds skeleton data from JSON text in one pass per section: bones, slots, skins, a check of the
 * setup attachments, then animations. Names are turned into indices as they are read, so each
 * section relies on the ones before it. A shared ParseErrors collects faults, and the steps test
 * it to stop early. The data under construction reaches the caller only if no fault was recorded.
 */
#include "engine/skeleton/SkeletonParser.h"

#include <algorithm>

#include "engine/skeleton/ParserParts.h"

namespace engine::skeleton {
namespace {

using json::Json;

// Bones are mandatory: a missing or empty list is a fault, since slots must name a bone.
void parseBones(ParseErrors& errors, const Json* bones, SkeletonData& data) {
    if (!bones || bones->empty()) {
        errors.fail("skeleton", "bones", "must list at least one bone");
        return;
    }
    for (size_t i = 0; i < bones->size() && !errors.failed(); ++i) {
        const Json& value = (*bones)[i];
        // The name is read ahead of the checks so that messages can use it. A third bone without a
        // name is reported as bones[2] instead.
        const std::string name = value.is_object() ? json::getString(value, "name").value_or("") : "";
        Fields f(errors, value, name.empty() ? "bones[" + std::to_string(i) + "]" : quoted("bone", name));
        f.allowOnly({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        BoneData bone;
        bone.name = f.requiredText("name");
        if (!bone.name.empty() && data.findBone(bone.name) >= 0) f.fail("name", "is used by an earlier bone");
        if (f.has("parent")) {
            const std::string parent = f.requiredText("parent");
            // The bone itself is not in the list yet, so a parent's index is smaller than the
            // child's. That rules out cycles and a bone that is its own parent: the second bone,
            // index 1, can have only bone 0 as parent.
            bone.parent = data.findBone(parent);
            if (bone.parent < 0 && !parent.empty()) {
                f.fail("parent", "names no bone listed before this one: \"" + parent + "\"");
            }
        }
        bone.x = f.number("x", 0);
        bone.y = f.number("y", 0);
        bone.rotation = f.number("rotation", 0);
        bone.scaleX = f.number("scaleX", 1);
        bone.scaleY = f.number("scaleY", 1);
        bone.length = f.number("length", 0);
        if (bone.length < 0) f.fail("length", "must not be negative");
        data.bones.push_back(std::move(bone));
    }
}

void parseSlots(ParseErrors& errors, const Json* slots, SkeletonData& data) {
    // Unlike bones, slots may be left out; the skeleton then has nothing to draw.
    if (!slots) return;
    for (size_t i = 0; i < slots->size() && !errors.failed(); ++i) {
        const Json& value = (*slots)[i];
        const std::string name = value.is_object() ? json::getString(value, "name").value_or("") : "";
        Fields f(errors, value, name.empty() ? "slots[" + std::to_string(i) + "]" : quoted("slot", name));
        f.allowOnly({"name", "bone", "color", "attachment"});
        SlotData slot;
        slot.name = f.requiredText("name");
        if (!slot.name.empty() && data.findSlot(slot.name) >= 0) f.fail("name", "is used by an earlier slot");
        const std::string bone = f.requiredText("bone");
        slot.bone = data.findBone(bone);
        if (slot.bone < 0 && !bone.empty()) f.fail("bone", "names no bone: \"" + bone + "\"");
        slot.color = f.color("color", Color4B{});
        // Kept as a bare name here because the skins are not parsed yet; checkSetupAttachments
        // tests it afterwards.
        slot.attachment = f.text("attachment");
        data.slots.push_back(std::move(slot));
    }
}

// Fills a local skin and stores it at the end, so a fault on the way leaves no half-read skin in
// the data.
void parseSkin(ParseErrors& errors, const std::string& skinName, const Json& value, SkeletonData& data) {
    const std::string element = quoted("skin", skinName);
    Fields f(errors, value, element);
    // Tested before items() walks the value, so a value that Fields has faulted is not iterated.
    if (errors.failed()) return;
    Skin skin;
    skin.name = skinName;
    // One entry per slot of the skeleton, even for slots this skin does not mention. Lookups index
    // by slot number without a range check: with 5 slots and a skin naming one, the other 4
    // entries are empty maps.
    skin.slots.resize(data.slots.size());
    for (const auto& [slotName, attachments] : value.items()) {
        const int slot = data.findSlot(slotName);
        if (slot < 0) {
            f.fail(slotName, "names no slot");
            return;
        }
        const std::string slotElement = element + " " + quoted("slot", slotName);
        Fields byName(errors, attachments, slotElement);
        if (errors.failed()) return;
        for (const auto& [attachment, shape] : attachments.items()) {
            if (attachment.empty()) {
                byName.fail("\"\"", "an attachment needs a name");
                return;
            }
            skin.slots[slot][attachment] =
                parseShape(errors, shape, slotElement + " " + quoted("attachment", attachment));
            if (errors.failed()) return;
        }
    }
    data.skins[skinName] = std::move(skin);
}

void parseSkins(ParseErrors& errors, const Json* skins, SkeletonData& data) {
    if (skins) {
        for (const auto& [name, value] : skins->items()) {
            if (name.empty()) {
                errors.fail("skins", "\"\"", "a skin needs a name");
                return;
            }
            parseSkin(errors, name, value, data);
            if (errors.failed()) return;
        }
    }
    // A file without a default skin gets an empty one, because nodes start with that skin and
    // attachment lookup falls back to it. It is sized like the parsed skins so that the same
    // indexing works.
    if (!data.findSkin(kDefaultSkin)) {
        Skin empty;
        empty.name = kDefaultSkin;
        empty.slots.resize(data.slots.size());
        data.skins[kDefaultSkin] = std::move(empty);
    }
}

// A setup attachment that no skin defines is a misspelling, not a wish to draw nothing.
void checkSetupAttachments(ParseErrors& errors, const SkeletonData& data) {
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const SlotData& slot = data.slots[i];
        // An empty name is allowed and means that the slot starts out showing nothing. One skin
        // with the attachment is enough, so a name found only in a non-default skin passes.
        if (slot.attachment.empty() || anySkinHas(data, static_cast<int>(i), slot.attachment)) continue;
        errors.fail(quoted("slot", slot.name), "attachment",
                    "names an attachment no skin gives this slot: \"" + slot.attachment + "\"");
        return;
    }
}

}  // namespace

std::string quoted(std::string_view kind, std::string_view name) {
    return std::string(kind) + " \"" + std::string(name) + "\"";
}

// The slot must be a valid index in the slot list of every skin, which parseSkin and parseSkins
// ensure by sizing those lists to data.slots. It can therefore run only after the skins are
// complete.
bool anySkinHas(const SkeletonData& data, int slot, const std::string& attachment) {
    return std::any_of(data.skins.begin(), data.skins.end(),
                       [&](const auto& entry) { return entry.second.slots[slot].count(attachment) > 0; });
}

std::shared_ptr<const SkeletonData> parseSkeleton(std::string_view text, const std::string& file,
                                                  std::string* error) {
    ParseErrors errors(file);
    std::string why;
    // On bad JSON root stays empty and the section parsing is skipped, so the function falls
    // through to the common error return.
    std::optional<Json> root = json::parse(text, &why);
    if (!root) errors.fail("skeleton", "", "not JSON: " + why);

    auto data = std::make_shared<SkeletonData>();
    data->file = file;
    if (root) {
        Fields top(errors, *root, "skeleton");
        top.allowOnly({"bones", "slots", "skins", "animations"});
        const Json* bones = top.array("bones");
        const Json* slots = top.array("slots");
        const Json* skins = top.object("skins");
        const Json* animations = top.object("animations");
        // The order matters: slots look up bones, skins are sized by and look up slots, and the
        // setup check searches the finished skins. Each step runs only if the earlier ones
        // recorded no fault, so it can count on their results.
        if (!errors.failed()) parseBones(errors, bones, *data);
        if (!errors.failed()) parseSlots(errors, slots, *data);
        if (!errors.failed()) parseSkins(errors, skins, *data);
        if (!errors.failed()) checkSetupAttachments(errors, *data);
        if (!errors.failed()) parseAnimations(errors, animations, *data);
    }
    if (errors.failed()) {
        // The caller may pass no error string; the null result alone still signals the fault.
        if (error) *error = errors.message();
        return nullptr;
    }
    return data;
}

}  // namespace engine::skeleton

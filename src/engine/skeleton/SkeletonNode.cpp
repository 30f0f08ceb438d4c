/*
 * Plays skeleton animations on a scene node by joining shared, read-only skeleton data with a pose
 * and a set of tracks of the node's own. A track change and a frame step both end in
 * tracksChanged, which rebuilds the pose and starts or stops the per-frame update. Drawing reads
 * the finished pose and the chosen skin, so a change to either marks the node dirty. Completions
 * and events come back from the animation state through two callbacks set in the constructor,
 * which pass them on to the listeners.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Dirty.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace engine::skeleton {
namespace {

// Stands in for a file that failed to load: no bones, nothing to draw or play.
std::shared_ptr<const SkeletonData> emptyData(const std::string& file) {
    auto data = std::make_shared<SkeletonData>();
    data->file = file;
    data->skins[kDefaultSkin].name = kDefaultSkin;
    return data;
}

}  // namespace

SkeletonNode::Ptr SkeletonNode::create(const std::string& file, float scale) {
    std::shared_ptr<const SkeletonData> data = SkeletonCache::instance().load(file);
    return std::make_shared<SkeletonNode>(data ? data : emptyData(file), scale);
}

SkeletonNode::Ptr SkeletonNode::createWithData(std::shared_ptr<const SkeletonData> data, float scale) {
    return std::make_shared<SkeletonNode>(data ? std::move(data) : emptyData(""), scale);
}

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data, float scale)
    : data_(data ? std::move(data) : emptyData("")), scale_(scale) {
    if (!std::isfinite(scale_)) {
        log::warn(data_->file + ": skeleton scale must be a finite number; 1 used");
        scale_ = 1;
    }
    pose_ = std::make_unique<Pose>(*data_);
    state_ = std::make_unique<AnimationState>(*data_);
    // A raw pointer into data_, which is not replaced during the node's life, so it stays valid.
    // The data must contain the default skin.
    skin_ = data_->findSkin(kDefaultSkin);
    state_->onComplete = [this](const CompletionRecord& record) {
        // Stored before the call, so a listener that asks lastCompletion() gets the pass it is
        // being told about.
        lastCompletion_ = record;
        if (completionListener_) {
            auto listener = completionListener_;  // the listener may replace itself
            listener(this, record);
        }
    };
    state_->onEvent = [this](const EventRecord& record) {
        if (eventListener_) {
            auto listener = eventListener_;
            listener(this, record);
        }
    };
}

// --- tracks -------------------------------------------------------------------

bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    // A refused animation returns before tracksChanged, leaving pose and update schedule as they
    // were.
    if (!state_->setAnimation(track, name, loop)) return false;
    tracksChanged();
    return true;
}

bool SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!state_->addAnimation(track, name, loop, delay)) return false;
    tracksChanged();
    return true;
}

void SkeletonNode::clearTrack(int track) {
    state_->clearTrack(track);
    tracksChanged();
}

void SkeletonNode::clearTracks() {
    state_->clearTracks();
    tracksChanged();
}

std::string SkeletonNode::currentAnimation(int track) const {
    const AnimationData* animation = state_->current(track);
    return animation ? animation->name : std::string();
}

double SkeletonNode::trackTime(int track) const {
    return state_->trackTime(track);
}

void SkeletonNode::setTimeScale(float scale) {
    state_->setTimeScale(scale);
}

float SkeletonNode::timeScale() const {
    return state_->timeScale();
}

// updateId_ is 0 while no update is scheduled. The first moving animation schedules step; once
// nothing moves, step itself gets here and unschedules it. The id checks keep repeated calls from
// scheduling twice.
void SkeletonNode::tracksChanged() {
    refreshPose();
    if (state_->needsUpdates() && updateId_ == 0) {
        updateId_ = scheduleUpdate([this](float dt) { step(dt); });
    } else if (!state_->needsUpdates() && updateId_ != 0) {
        unschedule(updateId_);
        updateId_ = 0;
    }
}

void SkeletonNode::step(float dt) {
    // A handler may drop the last owner of this node; it must outlive the step.
    const Node::Ptr keep = weak_from_this().lock();
    // Handlers run during this call and may change tracks, so the pose is rebuilt afterwards from
    // whatever the tracks hold then.
    state_->update(dt);
    tracksChanged();
}

// The reset comes first because an animation writes just the properties it keys: if the last one
// turned a bone and the new one does not, the bone must fall back to its setup rotation.
// Transforms come last because they are computed from the applied bone values.
void SkeletonNode::refreshPose() {
    pose_->setBonesToSetup();
    pose_->setSlotsToSetup();
    state_->apply(*pose_);
    pose_->updateTransforms();
    markDirty(*this);
}

// --- skins and pose -----------------------------------------------------------

bool SkeletonNode::setSkin(const std::string& name) {
    const Skin* skin = data_->findSkin(name);
    if (!skin) {
        log::error(data_->file + ": no skin \"" + name + "\"");
        return false;
    }
    // The pose holds attachment names, not shapes, and drawing resolves them in the skin, so the
    // pose needs no rebuild.
    skin_ = skin;
    markDirty(*this);
    return true;
}

const std::string& SkeletonNode::skinName() const {
    return skin_->name;
}

void SkeletonNode::setToSetupPose() {
    pose_->setBonesToSetup();
    pose_->setSlotsToSetup();
    pose_->updateTransforms();
    markDirty(*this);
}

void SkeletonNode::setBonesToSetupPose() {
    pose_->setBonesToSetup();
    pose_->updateTransforms();
    markDirty(*this);
}

void SkeletonNode::setSlotsToSetupPose() {
    // Slots do not move bones, so the transforms stay valid without an update.
    pose_->setSlotsToSetup();
    markDirty(*this);
}

// --- handlers -----------------------------------------------------------------

void SkeletonNode::setCompletionListener(CompletionListener listener) {
    completionListener_ = std::move(listener);
}

void SkeletonNode::setAnimationCompleteListener(layout::AnimationCompleteSource::Listener listener) {
    // An empty listener wrapped in the lambda below would make a non-empty completion listener
    // that throws when called.
    if (!listener) {
        setCompletionListener({});
        return;
    }
    setCompletionListener([listener = std::move(listener)](SkeletonNode* node, const CompletionRecord& r) {
        listener(node, r.track);
    });
}

void SkeletonNode::setEventListener(EventListener listener) {
    eventListener_ = std::move(listener);
}

// --- inspection ---------------------------------------------------------------

Affine SkeletonNode::skeletonToNode() const {
    // Scale 2 on a node flipped in x alone gives -2 and 2: mirrored about the skeleton's origin,
    // with no translation.
    return Affine{flippedX() ? -scale_ : scale_, 0, 0, flippedY() ? -scale_ : scale_, 0, 0};
}

std::optional<Affine> SkeletonNode::boneTransform(const std::string& bone) const {
    const int index = data_->findBone(bone);
    if (index < 0) return std::nullopt;
    // The bone's transform applies first, then scale and flip. The result is as current as the
    // last updateTransforms.
    return skeletonToNode() * pose_->boneToSkeleton(index);
}

std::optional<Color4B> SkeletonNode::slotColor(const std::string& slot) const {
    const int index = data_->findSlot(slot);
    if (index < 0) return std::nullopt;
    return pose_->slot(index).color;
}

std::optional<std::string> SkeletonNode::slotAttachment(const std::string& slot) const {
    const int index = data_->findSlot(slot);
    if (index < 0) return std::nullopt;
    const std::string* name = pose_->slot(index).attachment;
    return name ? *name : std::string();
}

// --- drawing, life and copies -------------------------------------------------

void SkeletonNode::draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color) {
    drawSkeleton(canvas, *data_, *pose_, *skin_, toWorld * skeletonToNode(), opacity, color);
}

void SkeletonNode::cleanup() {
    Node::cleanup();  // ends the per-frame update with the node's other schedules
    // Its schedule is gone, so the id must be forgotten too; otherwise tracksChanged would take
    // the update as running and a later animation would stand still.
    updateId_ = 0;
    state_->clearTracks();
    refreshPose();
}

Node::Ptr SkeletonNode::cloneSelf() const {
    // The copy shares the data but builds its own pose and state, with callbacks bound to the
    // copy. Tracks, listeners and the last completion are not carried over here.
    auto copy = std::make_shared<SkeletonNode>(data_, scale_);
    copy->copyPropertiesFrom(*this);
    copy->skin_ = copy->data_->findSkin(skin_->name);
    copy->setTimeScale(timeScale());
    return copy;
}

}  // namespace engine::skeleton

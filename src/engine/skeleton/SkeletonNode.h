#pragma once
// A node that plays a skeleton file's animations: tracks set by animation name,
// a skin by name, a time scale, and handlers for completed passes and keyed
// events. It updates only while something plays, pauses off stage and draws its
// attachments in slot order on its bones.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/layout/AnimationCompleteSource.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

class SkeletonNode : public Node, public layout::AnimationCompleteSource {
public:
    using Ptr = std::shared_ptr<SkeletonNode>;
    // Handlers hear the node with the record, so one function can serve several nodes.
    using CompletionListener = std::function<void(SkeletonNode*, const CompletionRecord&)>;
    using EventListener = std::function<void(SkeletonNode*, const EventRecord&)>;

    // Built from a skeleton file (a name below the search roots, data shared through
    // the cache) drawn at the given scale. A file that cannot be loaded is logged and
    // gives a node that draws nothing and refuses every animation.
    static Ptr create(const std::string& file, float scale = 1);
    // Built from data already parsed.
    static Ptr createWithData(std::shared_ptr<const SkeletonData> data, float scale = 1);
    // Use create or createWithData; public only for make_shared.
    SkeletonNode(std::shared_ptr<const SkeletonData> data, float scale);

    const char* kind() const override { return "Skeleton"; }
    // The skeleton's data: no bones at all for a node whose file failed to load.
    const SkeletonData& data() const { return *data_; }
    bool isLoaded() const { return !data_->bones.empty(); }
    float skeletonScale() const { return scale_; }

    // --- tracks -------------------------------------------------------------
    // Plays the animation on the track from its start, replacing what the track
    // played or had queued; false (and logged) for an unknown name.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues the animation to start delay seconds after the track's last entry ends
    // a pass; on an empty track, delay seconds from now.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    // Name of the animation the track plays or holds at its end; empty when none.
    std::string currentAnimation(int track) const;
    // Seconds the track's current animation has played, loops included.
    double trackTime(int track) const;
    // Speed of every track (the fight speed, say); negative counts as 0.
    void setTimeScale(float scale);
    float timeScale() const;
    // Per-frame updates are running: some animation moves.
    bool isUpdating() const { return updateId_ != 0; }

    // --- skins and pose -----------------------------------------------------
    // Attachments are looked up in this skin first, then in the default skin;
    // false (and logged) for an unknown name.
    bool setSkin(const std::string& name);
    const std::string& skinName() const;
    // Returns bones, slots or both to the setup pose now; tracks (also those
    // holding an ended animation) key their own properties again on the next update.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // --- handlers -----------------------------------------------------------
    // Called at the end of every loop and once at the end of an animation that
    // does not loop. Handlers may change tracks and may remove the node.
    void setCompletionListener(CompletionListener listener);
    // Called for every keyed event the play time passes, in time order.
    void setEventListener(EventListener listener);
    // The layouts' wiring of completions: the listener hears the node and the track;
    // what completed is lastCompletion(). Shares the slot of setCompletionListener.
    void setAnimationCompleteListener(layout::AnimationCompleteSource::Listener listener) override;
    // The most recent completion, kept whether or not anyone listens.
    const std::optional<CompletionRecord>& lastCompletion() const { return lastCompletion_; }

    // --- inspection ---------------------------------------------------------
    // The named bone's transform into the node's space (scale included), nothing
    // for an unknown bone.
    std::optional<Affine> boneTransform(const std::string& bone) const;
    // The named slot's current colour and attachment name (empty: none).
    std::optional<Color4B> slotColor(const std::string& slot) const;
    std::optional<std::string> slotAttachment(const std::string& slot) const;

    void draw(Canvas& canvas, const Affine& toWorld, uint8_t opacity, Color3B color) override;
    // Ends the animations along with the node's other actions and updates.
    void cleanup() override;

protected:
    Node::Ptr cloneSelf() const override;

private:
    void step(float dt);
    // Setup pose, then every track's animation, then the bone transforms.
    void refreshPose();
    // After a track changed: new pose, and updates only while something moves.
    void tracksChanged();
    // Skeleton space to node space: the scale, mirrored where the node is flipped.
    Affine skeletonToNode() const;

    std::shared_ptr<const SkeletonData> data_;
    float scale_;
    std::unique_ptr<Pose> pose_;
    std::unique_ptr<AnimationState> state_;
    const Skin* skin_ = nullptr;
    uint64_t updateId_ = 0;
    CompletionListener completionListener_;
    EventListener eventListener_;
    std::optional<CompletionRecord> lastCompletion_;
};

}  // namespace engine::skeleton

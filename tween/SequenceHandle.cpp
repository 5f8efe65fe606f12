/*
 * Adds children to a sequence through a handle that may have outlived it. Each call resolves the
 * handle, asks EditableSequence whether the timeline may still change, and passes the work on to
 * SequenceTween. A call that cannot be carried out leaves the timeline alone and still returns the
 * handle, so a chain of calls goes on.
 */
#include "tween/SequenceHandle.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "tween/SequenceTween.h"
#include "tween/TweenPool.h"

namespace trackside::tween {

using engine::Log;

// A dead sequence gives null silently, one already updated gives null with a warning. The caller's
// live must outlast the returned pointer, because it holds the pool.
SequenceTween* SequenceHandle::EditableSequence(const Live& live, const char* operation) const {
    if (!live.tween) return nullptr;
    if (live.tween->updated) {
        Log::Warning(std::string("Sequence ") + operation +
                     " ignored: children are added before the sequence's first update");
        return nullptr;
    }
    return dynamic_cast<SequenceTween*>(live.tween);
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    const Live live = Resolve();
    if (SequenceTween* sequence = EditableSequence(live, "Append")) {
        // LoopDuration includes waits: after a 2 s tween and a 1 s interval the child starts at 3.
        return Insert(sequence->LoopDuration(), tween);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    const Live live = Resolve();
    SequenceTween* sequence = EditableSequence(live, "Insert");
    if (!sequence) return *this;
    const Live child = tween.Resolve();
    // A child that died already (its target was destroyed, say) is simply left out.
    if (!child.tween) return *this;
    const bool fits = child.pool == live.pool && !child.tween->updated && !child.tween->nested &&
                      !dynamic_cast<SequenceTween*>(child.tween);
    if (!fits) {
        Log::Warning(
            "Sequence child ignored: it must be a tween of the same manager that has had no "
            "update yet, is no sequence and is in no other sequence");
        return *this;
    }
    // This marks the child as nested, which stops later edits of its delay and loops; its length
    // is already fixed in the timeline.
    sequence->Insert(time, *child.tween);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    const Live live = Resolve();
    if (SequenceTween* sequence = EditableSequence(live, "AppendInterval")) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    const Live live = Resolve();
    if (SequenceTween* sequence = EditableSequence(live, "AppendCallback")) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

}  // namespace trackside::tween

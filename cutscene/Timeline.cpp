/*
 * Describes the timeline asset and its four kinds of track to the reflection system, with a doc
 * text for each field and limits for the times. The tracks are plain records held by value in the
 * Timeline, which is itself an asset. CutscenePlayer reads them by index and matches their binding
 * names to its own bindings.
 */
#include "cutscene/Timeline.h"

#include "engine/Reflect.h"

namespace trackside::cutscene {

TRACKSIDE_TYPE(TransformTrack, void) {
    t.Field("binding", &TransformTrack::binding).Doc("the name of the player's bound object");
    t.Field("position", &TransformTrack::position).Doc("local position keys, in time order");
    t.Field("rotation", &TransformTrack::rotation).Doc("local Euler angle keys, in time order");
    t.Field("ease", &TransformTrack::ease).Doc("straight between keys, or easing in and out");
}

TRACKSIDE_TYPE(ActivationTrack, void) {
    t.Field("binding", &ActivationTrack::binding).Doc("the name of the player's bound object");
    // The ranges limit each field by itself and don't compare the two. With start 5 and end 3 the
    // window never opens, and the object stays inactive for the whole cutscene.
    t.Field("start", &ActivationTrack::start).Doc("active from here, s").Range(0, 3600);
    t.Field("end", &ActivationTrack::end).Doc("inactive again from here, s").Range(0, 3600);
}

TRACKSIDE_TYPE(CameraTrack, void) {
    t.Field("binding", &CameraTrack::binding).Doc("the name of the player's bound camera object");
    t.Field("start", &CameraTrack::start).Doc("the camera takes over from here, s").Range(0, 3600);
    t.Field("end", &CameraTrack::end).Doc("and hands back from here, s").Range(0, 3600);
    t.Field("priority", &CameraTrack::priority).Doc("its priority while it has the view");
}

TRACKSIDE_TYPE(AudioTrack, void) {
    t.Field("binding", &AudioTrack::binding).Doc("the name of the player's bound sound object");
    t.Field("time", &AudioTrack::time).Doc("when the sound starts, s").Range(0, 3600);
}

TRACKSIDE_TYPE(Timeline, engine::Asset) {
    // A duration of 0 still applies time 0 in Play, then ends at the player's next Update. A sound
    // timed exactly at the duration starts; a later one doesn't.
    t.Field("duration", &Timeline::duration).Doc("length of the cutscene, s").Range(0, 3600);
    t.Field("transformTracks", &Timeline::transformTracks).Doc("keyed moves of bound objects");
    t.Field("activationTracks", &Timeline::activationTracks)
        .Doc("windows in which bound objects are active");
    t.Field("cameraTracks", &Timeline::cameraTracks)
        .Doc("windows in which bound virtual cameras take the view");
    t.Field("audioTracks", &Timeline::audioTracks).Doc("sounds started at their time");
}

}  // namespace trackside::cutscene

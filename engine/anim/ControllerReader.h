#pragma once
// Reads an animator controller from our controller text format. Statements belong to the latest
// layer, state or transition opened above them:
//
//   parameter Run bool             float [default] | int [default] | bool [default] | trigger
//   parameter Finish trigger
//   layer BaseLayer                opens a layer; then, anywhere in it:
//     weight 1                     starting weight 0..1
//     mask Spine                   bones overridden (with all below them); none: every bone
//     ikpass                       the layer runs an IK pass
//     default Idle                 the state it starts in (else the first)
//   state Idle                     opens a state of the layer
//     clip shooter/idle            the clip it plays, or a blend:
//     blend RunVelocity            float parameter of the blend
//     motion shooter/walk 0        clip and threshold, thresholds increasing
//     speed 1                      playback speed
//   transition Idle -> Run         opens a transition; "AnyState" leaves any state
//     when Run                     conditions: P (bool/trigger set), not P, P > v, P < v, P == v, P != v
//     exit 0.9                     has an exit time (normalized)
//     duration 0.15                cross-fade seconds
//     offset 0                     normalized start time of the destination
//     self                         an AnyState transition may restart the current state
//
// Syntax errors name the file and line; names are checked when the controller is compiled.

#include "engine/anim/AnimTextReader.h"
#include "engine/anim/AnimatorController.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

class ControllerReader
{
public:
    static std::optional<AnimatorController> Parse(std::string_view i_Text, std::string_view i_Source,
                                                   std::string i_Name, AnimTextError& o_Error);
};

} // namespace Lumo::Engine

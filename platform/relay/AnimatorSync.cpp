/*
 * Carries an animator's state name and parameters over a relay stream. OnSerializeView finds the
 * animator and calls Write or Read by the stream's direction. Parameters travel without their
 * names, so Read has to walk the controller's list in the same order and under the same two
 * switches as Write.
 */
#include "platform/relay/AnimatorSync.h"

#include "platform/animation/Animator.h"
#include "platform/core/Entity.h"

namespace platform::relay {

Animator* AnimatorSync::Shared() {
    // The search is repeated on each call until it finds an animator, and the result is then kept.
    if (!m_Animator) {
        m_Animator = entity()->GetComponentInChildren<Animator>(true);
    }
    return m_Animator.Get();
}

void AnimatorSync::OnSerializeView(RelayStream& stream, NetworkView& /*view*/) {
    Animator* animator = Shared();
    if (!animator || !animator->Controller()) {
        return;
    }
    if (stream.IsWriting()) {
        Write(stream, *animator);
    } else {
        // Set before reading, so an update counts as received even when its items do not fit.
        m_Received = true;
        Read(stream, *animator);
    }
}

void AnimatorSync::Write(RelayStream& stream, Animator& animator) {
    stream.Send(animator.GetCurrentStateInfo().name);
    if (!m_SynchronizeParameters) {
        return;
    }
    for (const AnimatorParameter& parameter : animator.Controller()->Parameters()) {
        if (parameter.type == AnimatorParameterType::Int) {
            // The width is fixed here because Read asks for exactly int32_t.
            stream.Send(static_cast<int32_t>(animator.GetInteger(parameter.name)));
        } else if (parameter.type == AnimatorParameterType::Bool) {
            stream.Send(animator.GetBool(parameter.name));
        } else if (parameter.type == AnimatorParameterType::Float && m_SynchronizeFloatParameters) {
            stream.Send(animator.GetFloat(parameter.name));
        }
    }
}

void AnimatorSync::Read(RelayStream& stream, Animator& animator) {
    auto state = stream.Receive<std::string>();
    if (!state) {
        return;
    }
    if (m_SynchronizeParameters) {
        for (const AnimatorParameter& parameter : animator.Controller()->Parameters()) {
            if (parameter.type == AnimatorParameterType::Int) {
                auto value = stream.Receive<int32_t>();
                if (!value) {
                    // Once an item does not fit, later ones can no longer be matched to
                    // parameters, so the loop ends. Values already set stay, and the state below
                    // is still applied.
                    break;
                }
                animator.SetInteger(parameter.name, *value);
            } else if (parameter.type == AnimatorParameterType::Bool) {
                auto value = stream.Receive<bool>();
                if (!value) {
                    break;
                }
                animator.SetBool(parameter.name, *value);
            } else if (parameter.type == AnimatorParameterType::Float && m_SynchronizeFloatParameters) {
                auto value = stream.Receive<float>();
                if (!value) {
                    break;
                }
                animator.SetFloat(parameter.name, *value);
            }
        }
    }
    // After the parameters, so that the copy's own transitions do not leave the owner's state at once.
    if (!state->empty() && !animator.GetCurrentStateInfo().IsName(*state) &&
        animator.Controller()->FindState(*state)) {
        // Play starts the state from its beginning, so it is skipped when the copy is already
        // there; otherwise every update would restart it.
        animator.Play(*state);
    }
}

}  // namespace platform::relay

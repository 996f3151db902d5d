#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Event.h"
#include "platform/log/Log.h"
#include "platform/relay/CallArguments.h"
#include "platform/relay/RelayStream.h"
#include "platform/relay/RelayTypes.h"

namespace platform::relay {

class RelayClient;

// The network identity of an object shared over the relay service: a view id that is the same on
// every client, an owner (an actor number; 0 for an object of the room itself, which the master
// client controls), the creation data, and the remote calls that its components accept by name.
//
//   view->RegisterCall("MoveTo", &Piece::MoveTo);       // void Piece::MoveTo(int32_t, int32_t)
//   view->Call("MoveTo", CallTarget::All, 3, 4);         // runs here now, elsewhere on their frame
//
// A registered method may take `const CallInfo&` as its last parameter to learn the sender.
class NetworkView : public Behaviour {
public:
    ~NetworkView() override;

    int ViewId() const { return m_ViewId; }
    int OwnerActor() const { return m_Owner; }
    int CreatorActor() const { return m_Creator; }
    bool IsSceneView() const { return m_Owner == 0; }
    // True when this client controls the object: it owns it, or it is the master client and the
    // object belongs to the room. An object without a view id is local and always ours.
    bool IsMine() const;
    const Value& InstantiationData() const { return m_InstantiationData; }
    const std::string& TemplateName() const { return m_TemplateName; }
    uint8_t Group() const { return m_Group; }
    bool IsNetworkCreated() const { return m_NetworkCreated; }

    // Gives a local object a view id (one from RelayClient::AllocateViewId, or an id another client
    // announced) and an owner, so that calls and streams for that id reach it.
    void SetViewId(int viewId, int ownerActor);

    // Hands the object to another player; allowed for the owner and the master client.
    bool TransferOwnership(int actorNumber);
    // previous owner, new owner
    Event<int, int> OnOwnershipChanged;

    template <typename C, typename R, typename... A>
    void RegisterCall(const std::string& name, R (C::*method)(A...)) {
        m_Calls[name] = [this, name, method](const Value& list, const CallInfo& info) {
            C* target = entity()->GetComponent<C>();
            if (!target) {
                Log::Error("Remote call " + name + " has no target component on " + Name());
                return false;
            }
            return arguments::InvokeWithList(target, method, list, info);
        };
    }
    template <typename C, typename R, typename... A>
    void RegisterCall(const std::string& name, C* target, R (C::*method)(A...)) {
        Ref<C> handle(target);
        m_Calls[name] = [handle, method](const Value& list, const CallInfo& info) {
            C* live = handle.Get();
            return live && arguments::InvokeWithList(live, method, list, info);
        };
    }
    bool HasCall(const std::string& name) const { return m_Calls.count(name) > 0; }

    // Sends a call by name; the targets that include this client run it at once, inside the call.
    template <typename... A>
    bool Call(const std::string& name, CallTarget target, A&&... args) {
        return CallWithList(name, target, arguments::ToList(std::forward<A>(args)...));
    }
    bool CallWithList(const std::string& name, CallTarget target, const Value& list);

    // Runs a registered call here; false when the name is unknown or the arguments do not fit.
    bool Dispatch(const std::string& name, const Value& list, const CallInfo& info);

    // The components of this object that take part in its serialisation, in component order.
    std::vector<StreamObserver*> Observers() const;

private:
    friend class RelayClient;

    void SetNetworkCreated(std::string templateName, Value data, uint8_t group, int creator);
    void SetOwnerFromService(int owner);

    RelayClient* m_Client = nullptr;
    int m_ViewId = 0;
    int m_Owner = -1;
    int m_Creator = -1;
    uint8_t m_Group = 0;
    bool m_NetworkCreated = false;
    std::string m_TemplateName;
    Value m_InstantiationData = Value::array();
    std::map<std::string, std::function<bool(const Value&, const CallInfo&)>> m_Calls;
};

}  // namespace platform::relay

/*
 * Implements the per-object side of networking: who controls an object, which id it is registered
 * under, and how a named call finds its handler. Outgoing calls and ownership changes are passed
 * to the RelayClient, which talks to the service and comes back through Dispatch and
 * SetOwnerFromService. A view not yet bound to a client uses the current one, looked up inside a
 * scope for its own device.
 */
#include "platform/relay/NetworkView.h"

#include "platform/core/Device.h"
#include "platform/json/Json.h"
#include "platform/relay/RelayClient.h"

namespace platform::relay {

NetworkView::~NetworkView() = default;

bool NetworkView::IsMine() const {
    if (m_ViewId == 0 || !m_Client) {
        return true;
    }
    // For example, with owner 0 and local actor 2, this is true only while actor 2 is the master
    // client.
    return m_Owner == m_Client->LocalActorNumber() || (m_Owner == 0 && m_Client->IsMasterClient());
}

void NetworkView::SetViewId(int viewId, int ownerActor) {
    DeviceScope scope(GetDevice());
    RelayClient& client = m_Client ? *m_Client : RelayClient::Current();
    // The old id is released only if it still leads to this view; another view may have been
    // registered under it since.
    if (m_ViewId != 0 && client.FindView(m_ViewId) == this) {
        client.m_Views.erase(m_ViewId);
    }
    m_ViewId = viewId;
    m_Owner = ownerActor;
    m_Creator = ownerActor;
    // Must follow the assignments, because RegisterView files the view under m_ViewId.
    client.RegisterView(*this);
}

bool NetworkView::TransferOwnership(int actorNumber) {
    DeviceScope scope(GetDevice());
    RelayClient& client = m_Client ? *m_Client : RelayClient::Current();
    return client.SendOwnership(*this, actorNumber);
}

void NetworkView::SetOwnerFromService(int owner) {
    int previous = m_Owner;
    m_Owner = owner;
    // Setting the same owner again raises no event, so a repeated notice does no harm.
    if (previous != owner) {
        OnOwnershipChanged.Invoke(previous, owner);
    }
}

void NetworkView::SetNetworkCreated(std::string templateName, Value data, uint8_t group, int creator) {
    m_NetworkCreated = true;
    m_TemplateName = std::move(templateName);
    m_InstantiationData = std::move(data);
    m_Group = group;
    m_Creator = creator;
}

bool NetworkView::CallWithList(const std::string& name, CallTarget target, const Value& list) {
    DeviceScope scope(GetDevice());
    RelayClient& client = m_Client ? *m_Client : RelayClient::Current();
    return client.SendCall(*this, name, target, list);
}

bool NetworkView::Dispatch(const std::string& name, const Value& list, const CallInfo& info) {
    auto found = m_Calls.find(name);
    if (found == m_Calls.end()) {
        Log::Error("Remote call " + name + " is not registered on " + Name());
        return false;
    }
    auto call = found->second;  // the call may register or remove calls
    bool fits = false;
    try {
        // An exception from a handler ends here as a logged failure and does not reach the code
        // that delivers calls.
        fits = call(list, info);
    } catch (const std::exception& e) {
        Log::Error("Remote call " + name + " on " + Name() + " failed: " + e.what());
        return false;
    }
    if (!fits) {
        Log::Error("Remote call " + name + " on " + Name() + " refused: arguments " + json::Dump(list) +
                   " do not fit");
        return false;
    }
    return true;
}

std::vector<StreamObserver*> NetworkView::Observers() const {
    std::vector<StreamObserver*> observers;
    for (Component* component : entity()->AllComponents()) {
        // The order matters: the observers write to and read from one shared stream in this
        // sequence.
        if (auto* observer = dynamic_cast<StreamObserver*>(component)) {
            observers.push_back(observer);
        }
    }
    return observers;
}

}  // namespace platform::relay

// Values one device sends another through the relay: remote calls, events and room and player
// properties, decoded from the input into any JSON shape with any bytes in its texts.
#include <cstring>

#include "fuzz/FuzzTargets.h"
#include "platform/core/Entity.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayService.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/RelayPeers.h"

namespace tessel::fuzz {
namespace {

using platform::relay::CallTarget;
using platform::relay::Value;

// A networked object with calls of several shapes.
class FuzzPiece : public platform::Behaviour {
public:
    // The calls ignore their arguments: what is exercised is turning a peer's values into these
    // parameter types.
    void Say(std::string text) { (void)text; }
    void Move(int32_t x, float y, bool flag, std::vector<int32_t> path) {
        (void)x, (void)y, (void)flag, (void)path;
    }
    void Aim(glm::vec3 point, glm::quat turn) { (void)point, (void)turn; }

protected:
    // Needs the NetworkView to be on the entity already, which is why BuildPiece adds it before
    // this component.
    void Awake() override {
        auto* view = GetComponent<platform::relay::NetworkView>();
        view->RegisterCall("Say", &FuzzPiece::Say);
        view->RegisterCall("Move", &FuzzPiece::Move);
        view->RegisterCall("Aim", &FuzzPiece::Aim);
    }
};

platform::Entity* BuildPiece() {
    platform::Entity* root = platform::Entity::Create("FuzzPiece");
    root->AddComponent<platform::relay::NetworkView>();
    root->AddComponent<FuzzPiece>();
    return root;
}

// Reads the input front to back; past its end every read gives zeros.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    uint8_t Byte() { return m_At < m_Size ? m_Data[m_At++] : 0; }
    template <class T>
    T Raw() {
        // Starts at zero, so a short tail is padded: with 3 bytes left, an int64_t takes those 3
        // and its other 5 stay zero.
        T value{};
        size_t n = std::min(sizeof(T), m_Size - m_At);
        std::memcpy(&value, m_Data + m_At, n);
        m_At += n;
        return value;
    }
    std::string Text() {
        size_t length = std::min<size_t>(Byte(), m_Size - m_At);
        std::string text(reinterpret_cast<const char*>(m_Data + m_At), length);
        m_At += length;
        return text;
    }
    bool Done() const { return m_At >= m_Size; }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_At = 0;
};

// Builds one value by recursion, with a byte choosing its type. Lists and objects are possible
// down to depth 6; deeper, the choice shrinks to the first five cases, which do not recurse. A
// byte of 5 therefore starts a list at depth 0 but gives null at depth 7. Exhausted input reads as
// 0, which is null, so the recursion also ends when the bytes run out.
Value ReadValue(Reader& in, int depth) {
    switch (in.Byte() % (depth > 6 ? 5 : 7)) {
        case 0:
            return nullptr;
        case 1:
            return (in.Byte() & 1) != 0;
        case 2:
            return in.Raw<int64_t>();
        case 3:
            return in.Raw<double>();
        case 4:
            return in.Text();
        case 5: {
            Value list = Value::array();
            // The remainder keeps a list to 0 to 5 items, which bounds the tree's width as the
            // depth limit bounds its height.
            for (int n = in.Byte() % 6; n > 0; --n) {
                list.push_back(ReadValue(in, depth + 1));
            }
            return list;
        }
        default: {
            Value object = Value::object();
            for (int n = in.Byte() % 6; n > 0; --n) {
                std::string key = in.Text();
                // The key is read in its own statement first, so the byte order is fixed; a
                // repeated key replaces the earlier value.
                object[key] = ReadValue(in, depth + 1);
            }
            return object;
        }
    }
}

// Two simulated devices in one relay room, with a FuzzPiece created by the sender. The sender's
// view is kept because the calls go out through it.
struct RelayPair {
    platform::Simulation sim;
    platform::Device* sender = nullptr;
    platform::Device* receiver = nullptr;
    platform::relay::NetworkView* view = nullptr;

    RelayPair() {
        // Registered before Instantiate, which looks the template up by this name.
        platform::TemplateRegistry::Register("FuzzPiece", BuildPiece);
        platform::relay::RelayService::Shared().SetLatencyFrames(0);
        sender = &sim.AddDevice();
        receiver = &sim.AddDevice();
        platform::testing::JoinRoom(sim, *sender, "fuzz");
        platform::testing::JoinRoom(sim, *receiver, "fuzz");
        sender->Run([this] {
            auto* piece = platform::testing::ClientOf(*sender).Instantiate("FuzzPiece", {}, {});
            view = piece->GetComponent<platform::relay::NetworkView>();
        });
        // Lets the new piece reach the receiver before the first input is sent.
        sim.StepFrames(2);
    }
};

RelayPair& Pair() {
    // Built on first use and never deleted, as joining a room for each input would be slow. Room
    // and player properties set by one input therefore remain for the next.
    static auto* pair = new RelayPair();
    return *pair;
}

}  // namespace

// Plays up to four messages from one input. Each round reads a kind byte and a value, sends them
// from the sender in one of four ways, then steps the simulation.
void RelayPeerValues(const uint8_t* data, size_t size) {
    RelayPair& pair = Pair();
    Reader in(data, size);
    // FuzzPiece registers no call named "Missing", so that entry exercises an unknown call name.
    static const char* const kCalls[] = {"Say", "Move", "Aim", "Missing"};
    for (int round = 0; round < 4 && !in.Done(); ++round) {
        uint8_t kind = in.Byte();
        Value value = ReadValue(in, 0);
        pair.sender->Run([&] {
            auto& client = platform::testing::ClientOf(*pair.sender);
            switch (kind % 4) {
                case 0:
                    // The kind byte is split by bits: the lowest two choose the action, the next
                    // two the call, and 0x10 the target. A kind of 0x14 gives action 0, call 1
                    // ("Move") and CallTarget::All. A list is passed as the arguments themselves;
                    // any other value becomes the single argument.
                    pair.view->CallWithList(kCalls[(kind >> 2) % 4],
                                            (kind & 0x10) ? CallTarget::All : CallTarget::Others,
                                            value.is_array() ? value : Value::array({value}));
                    break;
                case 1:
                    // Dropping the two action bits leaves event codes 0 to 63.
                    client.RaiseEvent(static_cast<uint8_t>(kind >> 2), value);
                    break;
                case 2:
                    // Properties are a map of names to values, so anything but an object is
                    // wrapped under the key "k".
                    client.SetRoomProperties(value.is_object() ? value : Value::object({{"k", value}}));
                    break;
                default:
                    client.SetLocalPlayerProperties(value.is_object() ? value
                                                                      : Value::object({{"k", value}}));
                    break;
            }
        });
        // With no added latency, one frame lets this message be handled before the next round
        // sends another.
        pair.sim.StepFrames(1);
    }
}

}  // namespace tessel::fuzz

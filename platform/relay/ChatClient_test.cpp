/*
 * Runs two chat clients on two simulated devices and checks what their listeners have noted at
 * each stage. It covers connecting, delivery held back until Service(), an unknown recipient, and
 * sending to a user who has disconnected.
 */
#include "platform/relay/ChatClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Simulation.h"
#include "platform/relay/RelayService.h"

namespace platform::relay {
namespace {

using ::testing::ElementsAre;

class NotingListener : public ChatListener {
public:
    std::vector<std::string> seen;
    void DebugReturn(ChatDebugLevel, const std::string& message) override {
        seen.push_back("debug " + message);
    }
    void OnConnected() override { seen.push_back("connected"); }
    void OnPrivateMessage(const std::string& sender, const Value& message, const std::string&) override {
        seen.push_back(sender + ": " + message.dump());
    }
};

TEST(ChatClientTest, PrivateMessagesReachTheUserIdOnlyWhenServiced) {
    Simulation sim;
    Device& a = sim.AddDevice();
    Device& b = sim.AddDevice();
    NotingListener onA, onB;
    std::shared_ptr<ChatClient> chatA, chatB;
    // Create takes the current device's main queue, so it has to run inside that device's Run.
    a.Run([&] { chatA = ChatClient::Create(onA); });
    b.Run([&] { chatB = ChatClient::Create(onB); });
    chatA->SetChatRegion("US");
    ASSERT_TRUE(chatA->Connect("tessel-chat", "0.1", "101"));
    ASSERT_TRUE(chatB->Connect("tessel-chat", "0.1", "202"));
    // Both clients must be serviced before the exchange: a client still in Connecting refuses to
    // send and drops what it receives.
    chatA->Service();
    chatB->Service();
    EXPECT_THAT(onA.seen, ElementsAre("connected"));

    chatB->SendPrivateMessage("101", "JoinRequest");
    chatB->SendPrivateMessage("101", Value::array({1, 2}));
    chatB->SendPrivateMessage("999", "Allow|5");
    sim.Step(1.0 / 72);
    EXPECT_THAT(onA.seen, ElementsAre("connected"));  // waits for Service
    chatA->Service();
    chatB->Service();
    // dump() writes JSON, hence the quotes around the text and none around the array.
    EXPECT_THAT(onA.seen, ElementsAre("connected", "202: \"JoinRequest\"", "202: [1,2]"));
    EXPECT_THAT(onB.seen, ElementsAre("connected", "debug No chat user 999 is connected"));

    chatA->Disconnect();
    // Disconnect unregisters 101 at once, without waiting for a Service() call, so routing to it
    // fails.
    EXPECT_FALSE(chatB->SendPrivateMessage("101", "Allow|5"));
}

}  // namespace
}  // namespace platform::relay

/*
 * Keeps delayed calls in a list with their due times on a virtual clock, and runs them only inside
 * Advance.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "games/boardgames/DelayedCalls.h"

namespace tessel::testing {

// Delayed calls on a clock the test advances by hand.
class FakeDelayedCalls : public DelayedCalls {
public:
    Handle Invoke(double delaySeconds, std::function<void()> call) override {
        // Handles count up from 1, so 0 is never given out and a lower handle means an earlier
        // request.
        Handle handle = ++m_LastHandle;
        m_Pending.push_back({m_Now + delaySeconds, handle, std::move(call)});
        return handle;
    }

    void Cancel(Handle handle) override {
        m_Pending.erase(std::remove_if(m_Pending.begin(), m_Pending.end(),
                                       [handle](const Pending& pending) { return pending.handle == handle; }),
                        m_Pending.end());
    }

    // Runs every call due up to now + seconds in time order (calls made meanwhile too, when due).
    void Advance(double seconds) {
        const double target = m_Now + seconds;
        while (true) {
            auto next =
                std::min_element(m_Pending.begin(), m_Pending.end(), [](const Pending& a, const Pending& b) {
                    // Calls due at the same time run in the order they were requested.
                    return a.time < b.time || (a.time == b.time && a.handle < b.handle);
                });
            // The margin absorbs rounding: a call at 0.1 that asks for another 0.2 later makes one
            // due at 0.30000000000000004, which still runs in Advance(0.3).
            if (next == m_Pending.end() || next->time > target + 1e-9) {
                break;
            }
            // Taken out of the list before it runs, since the call may itself use Invoke or Cancel
            // and change the list.
            Pending due = std::move(*next);
            m_Pending.erase(next);
            // A negative delay gives a due time in the past; the clock does not step back for it.
            m_Now = std::max(m_Now, due.time);
            due.call();
        }
        m_Now = target;
    }

    double Now() const { return m_Now; }
    size_t PendingCount() const { return m_Pending.size(); }

private:
    struct Pending {
        double time;
        Handle handle;
        std::function<void()> call;
    };
    std::vector<Pending> m_Pending;
    double m_Now = 0.0;
    Handle m_LastHandle = 0;
};

}  // namespace tessel::testing

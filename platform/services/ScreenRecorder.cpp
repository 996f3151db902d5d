/*
 * Each call sets the flag, adds its word to the list and logs it; repeats are kept, so two starts
 * leave "start" twice.
 */
#include "platform/services/ScreenRecorder.h"

#include "platform/log/Log.h"

namespace platform::services {

void ScreenRecorder::StartRecording() {
    m_Recording = true;
    m_Calls.emplace_back("start");
    Log::Info("[ScreenRecorder] start");
}

void ScreenRecorder::StopRecording() {
    m_Recording = false;
    m_Calls.emplace_back("stop");
    Log::Info("[ScreenRecorder] stop");
}

}  // namespace platform::services

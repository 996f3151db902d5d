/*
 * Drives real media players behind the fake TV and VR player, so that time, pause and seek behave
 * as playback does while calls are logged as text. The shared base holds a reference to the player
 * and the file it opens; the JSON passed in only labels what is showing. Without a player the
 * playback steps are skipped, but labels, logs and events still work. The VR player also registers
 * itself with the scene's VR video synchronisation when it starts.
 */
#include "rooms/testing/MediaFakes.h"

#include <cmath>

#include "rooms/room/VrVideoSyncController.h"

namespace tessel::testing {

namespace {
// Rounds to the nearest millisecond, because truncating would lose one when a float lies just
// below its decimal value: 0.29f times 1000 is about 289.99999, which becomes 290 and not 289.
int64_t Milliseconds(float seconds) {
    return static_cast<int64_t>(std::lround(static_cast<double>(seconds) * 1000.0));
}
}  // namespace

// --- a screen ---

void FakeScreen::Attach(platform::media::VideoPlayer* player, std::string videoFile) {
    m_Player = platform::Ref<platform::media::VideoPlayer>(player);
    m_File = std::move(videoFile);
}

platform::media::VideoPlayback* FakeScreen::Playback() const {
    platform::media::VideoPlayer* player = m_Player.Get();
    return player ? &player->Playback() : nullptr;
}

float FakeScreen::PlayerSeconds() const {
    platform::media::VideoPlayback* playback = Playback();
    return playback ? static_cast<float>(playback->TimeMs()) / 1000.0f : 0.0f;
}

void FakeScreen::PlayerPlay(bool play) {
    if (platform::media::VideoPlayback* playback = Playback()) {
        play ? playback->Play() : playback->Pause();
    }
}

// --- TV ---

float FakeTv::GetVideoTimeInSeconds() const {
    return PlayerSeconds();
}

bool FakeTv::IsPlaying() const {
    platform::media::VideoPlayback* playback = Playback();
    return playback && playback->IsPlaying();
}

void FakeTv::PlayVideo(const std::string& videoJson, bool autoplay, bool raiseEvent, bool porch,
                       float startTimeSeconds) {
    Record(std::string("PlayVideo") + (porch ? " porch" : ""));
    if (platform::media::VideoPlayback* playback = Playback()) {
        // The same JSON on an open player seeks instead of reopening the file. With autoplay false
        // this branch leaves the play state alone: a playing video keeps playing and a paused one
        // stays paused.
        if (m_Video == videoJson && playback->IsOpen()) {
            playback->SeekExact(Milliseconds(startTimeSeconds));
            if (autoplay) {
                playback->Play();
            }
        } else {
            playback->Open(m_File, autoplay, Milliseconds(startTimeSeconds));
        }
    }
    m_Video = videoJson;
    m_Porch = porch;
    // Raised last, so that listeners asking the TV for its video or porch state see the new
    // values.
    if (raiseEvent) {
        m_OnVideoStarted.Invoke(videoJson, autoplay);
    }
}

void FakeTv::PlayFamilyVideo(const std::string& videoJson, bool autoplay, float startTimeSeconds,
                             bool raiseEvent) {
    // The two methods order their arguments differently, and bool and float convert silently, so a
    // swap here would still compile. The call is logged as "PlayVideo".
    PlayVideo(videoJson, autoplay, raiseEvent, false, startTimeSeconds);
}

void FakeTv::ManagePorchTv(bool shouldUsePorchTv) {
    Record(std::string("ManagePorchTv ") + (shouldUsePorchTv ? "true" : "false"));
    // Only a request to stop using the porch TV while it shows a video goes further; a main-TV
    // video is left running.
    if (shouldUsePorchTv || !ShowsPorchVideo()) {
        return;
    }
    if (platform::media::VideoPlayback* playback = Playback()) {
        playback->Stop();
    }
    // The state is cleared before the event, so listeners already find no video showing.
    m_Video.reset();
    m_Porch = false;
    m_OnPorchVideoClosed.Invoke();
}

void FakeTv::PlayTvVideo() {
    Record("PlayTvVideo");
}

void FakeTv::ClickPlay() {
    PlayerPlay(true);
    m_OnVideoPlay.Invoke();
}

void FakeTv::ClickPause() {
    PlayerPlay(false);
    m_OnVideoPaused.Invoke();
}

void FakeTv::ClickSeek(float fraction) {
    platform::media::VideoPlayback* playback = Playback();
    // With a 2000 ms video and a fraction of 0.25 this gives 0.5 s, so the player seeks to 500 ms
    // and listeners receive 0.5. Without a player the event still goes out, with 0.
    float seconds = playback ? static_cast<float>(playback->DurationMs()) / 1000.0f * fraction : 0.0f;
    if (playback) {
        playback->SeekExact(Milliseconds(seconds));
    }
    m_OnVideoSeek.Invoke(seconds);
}

// --- VR video player ---

float FakeVrPlayer::TimeInSeconds() const {
    return PlayerSeconds();
}

void FakeVrPlayer::Attach(platform::media::VideoPlayer* player, std::string videoFile) {
    FakeScreen::Attach(player, std::move(videoFile));
    if (!player) {
        return;
    }
    player->OnEvent.Add(
        [](platform::media::VideoPlayer*, platform::media::VideoEvent event, int32_t) {
            // The synchronisation is looked up when the event arrives, not at attach time, as the
            // scene may have none yet or a different one by then.
            VrVideoSyncController* sync = VrVideoSyncController::Instance();
            if (event == platform::media::VideoEvent::MetadataReady && sync &&
                *VrVideoSyncController::LeaderId != VrVideoSyncController::kNoLeader) {
                sync->SeekToLeader();
            }
        },
        player);
}

void FakeVrPlayer::Start(const std::string& videoJson) {
    Record("Start");
    m_Video = videoJson;
    if (VrVideoSyncController* sync = VrVideoSyncController::Instance()) {
        // Handed over before Open, so the synchronisation already holds this player when
        // MetadataReady triggers SeekToLeader.
        sync->m_VideoPlayerController = this;
        sync->m_MediaPlayer = m_Player;
    }
    if (platform::media::VideoPlayback* playback = Playback()) {
        playback->Open(m_File, true);
    }
}

void FakeVrPlayer::Stop() {
    Record("Stop");
    m_Video.reset();
    if (platform::media::VideoPlayback* playback = Playback()) {
        playback->Close();
    }
}

void FakeVrPlayer::ClickPlay() {
    PlayerPlay(true);
    m_OnPlayClicked.Invoke();
}

void FakeVrPlayer::ClickPause() {
    PlayerPlay(false);
    m_OnPauseClicked.Invoke();
}

}  // namespace tessel::testing

namespace tessel::testing {

bool FakeVrPlayer::OpenInterface() {
    // A refusal returns before StopSync, so a locked interface cannot end following; its own log
    // text lets tests tell the two outcomes apart.
    if (m_PreventInterface) {
        Record("OpenInterface refused");
        return false;
    }
    Record("OpenInterface");
    if (VrVideoSyncController* sync = VrVideoSyncController::Instance()) {
        sync->StopSync();
    }
    return true;
}

}  // namespace tessel::testing

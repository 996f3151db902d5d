#include "app/fades/Fader.h"

#include <malloc.h>

#include <algorithm>

#include "app/rig/CameraController.h"
#include "platform/core/Entity.h"
#include "platform/headset/HeadsetRuntime.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace tessel {

namespace detail {

// One fader's share of a FadeOutAll/FadeInAll call: the continuation runs when every share is done.
struct FadeAllTicket {
    struct Group {
        int remaining = 0;
        Fader::Callback done;
    };
    std::shared_ptr<Group> group;
    bool finished = false;

    void Finish() {
        if (finished) {
            return;
        }
        finished = true;
        if (--group->remaining == 0 && group->done) {
            auto done = std::move(group->done);
            done();
        }
    }
};

}  // namespace detail

namespace {

using Ticket = detail::FadeAllTicket;

std::vector<Fader*> LiveFaders() {
    std::vector<Fader*> live;
    for (const auto& f : *Fader::Faders) {
        if (f) {
            live.push_back(f.Get());
        }
    }
    return live;
}

// Shares of one continuation among the faders, counted before any fade starts: a fade that
// completes inside its call must not run the continuation early.
std::vector<std::shared_ptr<Ticket>> SplitAmong(size_t count, Fader::Callback done) {
    auto group = std::make_shared<Ticket::Group>();
    group->remaining = static_cast<int>(count);
    group->done = std::move(done);
    std::vector<std::shared_ptr<Ticket>> tickets;
    for (size_t i = 0; i < count; ++i) {
        auto ticket = std::make_shared<Ticket>();
        ticket->group = group;
        tickets.push_back(ticket);
    }
    return tickets;
}

void ReleaseMemory() {
    malloc_trim(0);
}

}  // namespace

Fader::Callback Fader::Track(Fader* fader, const std::shared_ptr<Ticket>& ticket) {
    std::erase_if(fader->m_Tickets, [](const auto& t) { return t->finished; });
    fader->m_Tickets.push_back(ticket);
    return [ticket] { ticket->Finish(); };
}

void Fader::FadeEachLiveFader(Callback callback, const std::function<void(Fader&, Callback done)>& fade) {
    std::vector<Fader*> faders = LiveFaders();
    if (faders.empty()) {
        Run(callback);
        return;
    }
    auto tickets = SplitAmong(faders.size(), std::move(callback));
    std::vector<platform::Ref<Fader>> refs(faders.begin(), faders.end());
    for (size_t i = 0; i < refs.size(); ++i) {
        if (Fader* fader = refs[i].Get()) {
            fade(*fader, Track(fader, tickets[i]));
        } else {
            tickets[i]->Finish();
        }
    }
}

void Fader::FadeOutAll(Callback callback, bool showLoading) {
    FadeEachLiveFader(std::move(callback), [showLoading](Fader& fader, Callback done) {
        if (!fader.IsSphereFader()) {
            ReleaseMemory();
        }
        fader.FadeOut(std::move(done), showLoading, false);
    });
}

void Fader::FadeInAll(Callback callback, bool forceBlack) {
    FadeEachLiveFader(std::move(callback), [forceBlack](Fader& fader, Callback done) {
        fader.FadeIn(std::move(done), forceBlack);
    });
}

void Fader::SetBlackForHmdDismountAll() {
    for (Fader* fader : LiveFaders()) {
        if (fader->m_FadedIn) {
            fader->SetBlackForHmdDismount();
        }
    }
}

void Fader::Register() {
    Faders->push_back(platform::Ref<Fader>(this));
}

void Fader::Unregister() {
    std::erase_if(*Faders, [this](const platform::Ref<Fader>& f) { return !f || f.Raw() == this; });
}

void Fader::ListenToHeadset(bool listen) {
    platform::Device* device = GetDevice();
    if (!device) {
        return;
    }
    auto& runtime = platform::HeadsetRuntime::Of(*device);
    if (listen) {
        runtime.OnMounted.Add(this, &Fader::OnHmdMount);
        runtime.OnUnmounted.Add(this, &Fader::SetBlackForHmdDismount);
    } else {
        runtime.OnMounted.Remove(this, &Fader::OnHmdMount);
        runtime.OnUnmounted.Remove(this, &Fader::SetBlackForHmdDismount);
    }
}

platform::ui::CanvasGroup* Fader::LoadingGroup() const {
    platform::Entity* loading = m_LoadingObject.Get();
    return loading ? loading->GetComponentInChildren<platform::ui::CanvasGroup>(true) : nullptr;
}

void Fader::FadeLoading(float alpha, float seconds, Callback then) {
    platform::ui::CanvasGroup* group = LoadingGroup();
    if (!group) {
        Run(then);
        return;
    }
    platform::Tweens::Fade(group, alpha, seconds).OnComplete(std::move(then));
}

void Fader::Awake() {
    m_FadedIn = !m_BlackAtStart;
    m_CanvasGroup = GetComponent<platform::ui::CanvasGroup>();
    if (m_BlackAtStart || m_FadeInOnStart) {
        if (auto* group = m_CanvasGroup.Get()) {
            group->SetAlpha(1);
        }
        if (m_LoadingAtStart && m_LoadingObject) {
            m_LoadingObject->SetActive(true);
            FadeLoading(1, 0.5f, nullptr);
        }
    }
    Register();
}

void Fader::Start() {
    if (m_FadeInOnStart) {
        FadeIn(nullptr, false);
    }
}

void Fader::OnEnable() {
    ListenToHeadset(true);
}

void Fader::OnDisable() {
    ListenToHeadset(false);
}

void Fader::OnDestroy() {
    Unregister();
    // A fader removed during its fade will never complete it: count its shares as finished.
    auto tickets = std::move(m_Tickets);
    for (const auto& ticket : tickets) {
        ticket->Finish();
    }
}

float Fader::FadeAlpha() const {
    const platform::ui::CanvasGroup* group = m_CanvasGroup.Get();
    return group ? group->Alpha() : 0.0f;
}

void Fader::FadeIn(Callback callback, bool forceBlack) {
    platform::Log::Info("Fade in " + entity()->Name());
    platform::ui::CanvasGroup* group = m_CanvasGroup.Get();
    if (forceBlack) {
        if (group) {
            group->SetAlpha(1);
        }
    } else if (!group || group->Alpha() < 0.01f) {
        m_FadedIn = true;
        Run(callback);
        return;
    }
    if (!m_LoadingObject) {
        FadeObjectIn(std::move(callback));
        return;
    }
    platform::Ref<Fader> self(this);
    FadeLoading(0, 0.25f, [self, callback = std::move(callback)] {
        Fader* fader = self.Get();
        if (!fader) {
            return;
        }
        if (fader->m_LoadingObject) {
            fader->m_LoadingObject->SetActive(false);
        }
        fader->FadeObjectIn(callback);
    });
}

void Fader::FadeObjectIn(Callback callback) {
    platform::ui::CanvasGroup* group = m_CanvasGroup.Get();
    if (!group) {
        m_FadedIn = true;
        Run(callback);
        return;
    }
    platform::Ref<Fader> self(this);
    platform::Tweens::Fade(group, 0, m_Duration).OnComplete([self, callback = std::move(callback)] {
        if (Fader* fader = self.Get()) {
            fader->m_FadedIn = true;
        }
        Run(callback);
    });
}

void Fader::FadeOut(Callback callback, bool showLoading, bool forceBlack) {
    platform::Log::Info("Fade out " + entity()->Name());
    platform::ui::CanvasGroup* group = m_CanvasGroup.Get();
    if (!group) {
        m_FadedIn = false;
        Run(callback);
        return;
    }
    if (forceBlack) {
        group->SetAlpha(0);
    }
    platform::Ref<Fader> self(this);
    platform::Tweens::Fade(group, 1, m_Duration)
        .OnComplete([self, showLoading, callback = std::move(callback)] {
            if (Fader* fader = self.Get()) {
                fader->m_FadedIn = false;
            }
            Run(callback);
            Fader* fader = self.Get();
            if (fader && fader->m_LoadingObject && showLoading) {
                fader->ShowLoadingInFrontOfUser();
            }
        });
}

void Fader::ShowLoadingInFrontOfUser() {
    platform::Entity* loading = m_LoadingObject.Get();
    CameraController::PositionObjectInFrontOfCamera(loading, 2.5f);
    loading->SetActive(true);
    if (platform::ui::CanvasGroup* group = LoadingGroup()) {
        group->SetAlpha(0);
        platform::Tweens::Fade(group, 1, 0.25f);
    }
}

void Fader::SetBlackForHmdDismount() {
    m_BlackFromDismount = true;
    if (platform::ui::CanvasGroup* group = m_CanvasGroup.Get()) {
        group->SetAlpha(1);
    }
}

void Fader::OnHmdMount() {
    if (m_BlackFromDismount) {
        FadeIn(nullptr, false);
    }
}

}  // namespace tessel

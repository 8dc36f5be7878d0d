#include "app/headless_runner.hpp"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>

#include "app/game_session.hpp"
#include "app/scene_dump.hpp"
#include "engine/audio.hpp"
#include "engine/sdl/screenshot.hpp"
#include "engine/sdl/sound_recipes.hpp"
#include "engine/widgets.hpp"

namespace {

// SIGTERM, SIGHUP and SIGINT end a run as they end the game in its window: the frames stop and
// the quit callbacks save, which a process killed by the signal would not. A signal ignored
// when the run started (nohup, a background job) stays ignored.
volatile std::sig_atomic_t stopSignal = 0;
void OnStopSignal(int signal) { stopSignal = signal; }

class StopSignals {
public:
    StopSignals() {
        stopSignal = 0;
        for (size_t i = 0; i < std::size(kSignals); ++i) {
            previous_[i] = std::signal(kSignals[i], OnStopSignal);
            if (previous_[i] == SIG_IGN) std::signal(kSignals[i], SIG_IGN);
        }
    }
    ~StopSignals() {
        for (size_t i = 0; i < std::size(kSignals); ++i)
            if (previous_[i] != SIG_ERR) std::signal(kSignals[i], previous_[i]);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
    void (*previous_[std::size(kSignals)])(int);
};

// Feeds the scripted taps, scrolls and keys into the frames they are due in. A tap presses in
// one frame and releases in the next; taps due together follow one another. A tap or scroll of
// something a player could not reach is refused with a message.
class Script {
public:
    explicit Script(const RunOptions& o) : keys_(o.keys.begin(), o.keys.end()), scrolls_(o.scrolls) {
        std::vector<TimedAction> taps = o.taps;
        std::stable_sort(taps.begin(), taps.end(), [](auto& a, auto& b) { return a.at < b.at; });
        taps_.assign(taps.begin(), taps.end());
    }

    void BeforeFrame(GameSession& s) {
        auto& input = s.scene().input;
        for (engine::Key k : keysDown_) input.KeyUp(k);
        keysDown_.clear();
        if (pressing_) {
            s.PointerUp();
            pressing_ = false;
        } else if (!taps_.empty() && taps_.front().at <= s.elapsed() + 1e-9) {
            const std::string node = taps_.front().what;
            taps_.pop_front();
            Tap(s, node);
        }
        for (auto it = scrolls_.begin(); it != scrolls_.end();) {
            if (it->at > s.elapsed() + 1e-9) {
                ++it;
                continue;
            }
            Scroll(s, *it);
            it = scrolls_.erase(it);
        }
        for (auto it = keys_.begin(); it != keys_.end();) {
            if (it->at > s.elapsed() + 1e-9) {
                ++it;
                continue;
            }
            engine::Key k;
            if (engine::ParseKey(it->what, k)) {
                input.KeyDown(k);
                keysDown_.push_back(k);
            } else {
                std::fprintf(stderr, "--key: unknown key '%s'\n", it->what.c_str());
            }
            it = keys_.erase(it);
        }
    }

private:
    void Tap(GameSession& s, const std::string& node) {
        const engine::Node* n = s.TapTarget(node);
        if (!n) {
            std::fprintf(stderr, "--tap: no node '%s' at %.3f s\n", node.c_str(), s.elapsed());
            return;
        }
        if (std::string why = s.Unreachable(*n); !why.empty()) {
            std::fprintf(stderr, "--tap: '%s' not pressed at %.3f s: %s\n", node.c_str(), s.elapsed(), why.c_str());
            return;
        }
        pressing_ = s.PointerDownOn(node);
    }
    // The mouse wheel turned over the middle of the view, as a player scrolls it.
    static void Scroll(GameSession& s, const TimedScroll& scroll) {
        const engine::Node* n = s.TapTarget(scroll.view);
        const engine::Node* view = n;
        while (view && !view->GetComponent<engine::ScrollView>()) view = view->parent();
        if (!view) {
            std::fprintf(stderr, "--scroll: no scroll view '%s' at %.3f s\n", scroll.view.c_str(), s.elapsed());
            return;
        }
        if (std::string why = s.Unreachable(*view); !why.empty()) {
            std::fprintf(stderr, "--scroll: '%s' not scrolled at %.3f s: %s\n", scroll.view.c_str(), s.elapsed(), why.c_str());
            return;
        }
        s.scene().input.Wheel(view->Center(), {0, static_cast<float>(-scroll.pixels / engine::kWheelNotchPixels)});
    }

    std::deque<TimedAction> taps_;
    std::vector<TimedAction> keys_;
    std::vector<TimedScroll> scrolls_;
    std::vector<engine::Key> keysDown_;
    bool pressing_ = false;
};

// Types the Friend's name into the first start's name field once it is shown.
bool TypeName(GameSession& s, const std::string& name) {
    engine::Node* field = s.scene().Find("friendName");
    auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
    if (!input || !field->activeInHierarchy()) return false;
    input->text.clear();
    input->Type(name);
    input->Submit();
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int RunHeadless(const RunOptions& o, const std::filesystem::path& assetsDir) {
    const StopSignals stopSignals;
    GameSession session(GameConfig{*o.dataDir, assetsDir, o.seed, o.clockAhead}, o.dt);
    // The same clip lengths as the window, so what "is playing" matches a played game.
    engine::sdl::RegisterClipLengths(session.scene().audio(), session.scene().Get<engine::SoundBook>());
    Script script(o);
    bool nameTyped = !o.name;
    const long long frames = FrameCount(o);
    HeardSounds heard;
    for (long long i = 0; i < frames && !stopSignal; ++i) {
        script.BeforeFrame(session);
        if (!nameTyped) nameTyped = TypeName(session, *o.name);
        session.Frames(1);
        // No audio device: the model alone knows what plays; the dump lists what was started.
        for (const engine::AudioCommand& c : session.scene().audio().Drain())
            if (c.kind == engine::AudioCommand::Kind::Play || c.kind == engine::AudioCommand::Kind::PlayOneShot)
                heard.Add({session.elapsed(), c.clip, c.loop});
    }
    const int stoppedBy = stopSignal;
    if (!nameTyped && !stoppedBy) std::fprintf(stderr, "--name: this scene shows no name field\n");
    if (stoppedBy)
        std::fprintf(stderr, "game: %s at %.3f s: the run ends with its quit save\n", strsignal(stoppedBy), session.elapsed());
    if (o.quit || stoppedBy) session.Quit();
    int code = stoppedBy ? 128 + stoppedBy : 0;
    if (o.dumpScene && !WriteFile(*o.dumpScene, DumpScene(session.scene(), heard))) {
        std::fprintf(stderr, "cannot write %s\n", o.dumpScene->c_str());
        code = 1;
    }
    if (o.screenshot) {
        std::string error;
        if (int failed = engine::sdl::SaveScreenshot(session.scene(), o.screenshot->string(), error)) {
            std::fprintf(stderr, "--screenshot: %s\n", error.c_str());
            code = failed;
        }
    }
    return code;
}

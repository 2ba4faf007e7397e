/*
 * Opens the sound device on a thread of its own, then uses that thread and some helpers to make
 * clips while the owner polls for results. The makers share one atomic index into order_, so each
 * entry is taken by a single maker. Finished clips gather in ready_ under mutex_ until TakeReady
 * swaps them out. The device state is published only after backend_ and why_ are stored, so
 * whoever sees Open or Failed finds them filled in.
 */
#include "engine/audio/AudioStarter.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/audio/ClipCache.h"

namespace ember {

namespace {
// Making clips yields to the frames: on a busy or single core the first frames come first and
// the clips fill the time between frames. Taken after the device is open, so the device's own
// mixing thread keeps its priority.
void YieldToTheFrames() {
#if defined(__linux__)
    constexpr int kNice = 10;
    // Linux applies the nice value to the one thread whose id is given, so only the calling maker
    // gives way.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice);
#endif
}
}  // namespace

AudioStarter::AudioStarter(std::vector<ClipRecipe> recipes, std::string cacheDir,
                           const std::vector<std::string>& first, unsigned makers,
                           bool besideFrames)
    : recipes_(std::move(recipes)),
      cacheDir_(std::move(cacheDir)),
      makers_(std::max(makers, 1u)),
      besideFrames_(besideFrames) {
    // order_ holds indices into recipes_. With recipes a, b, c and first = {c} it becomes 2, 0, 1;
    // a name that matches no recipe adds nothing.
    for (const std::string& name : first)
        for (std::size_t i = 0; i < recipes_.size(); ++i)
            if (recipes_[i].name == name) order_.push_back(i);
    for (std::size_t i = 0; i < recipes_.size(); ++i)
        if (std::find(order_.begin(), order_.end(), i) == order_.end()) order_.push_back(i);
    // Started last, because the new thread reads order_ and the other members straight away.
    thread_ = SDL_CreateThread(&AudioStarter::Opener, "audio start", this);
    if (!thread_) OpenDevice();  // no thread to be had: open it here
}

AudioStarter::~AudioStarter() {
    // The makers look at stop_ between clips, so a render under way is completed before the wait
    // ends. The wait keeps the members alive until the threads are done with them.
    stop_ = true;
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

int AudioStarter::Opener(void* self) {
    static_cast<AudioStarter*>(self)->OpenDevice();
    return 0;
}

void AudioStarter::OpenDevice() {
    std::string why;
    std::unique_ptr<MixerAudioBackend> opened = MixerAudioBackend::Open(&why);
    const bool open = opened != nullptr;
    {
        std::lock_guard lock(mutex_);
        backend_ = std::move(opened);
        why_ = std::move(why);
    }
    device_.store(open ? Device::Open : Device::Failed, std::memory_order_release);
    // Without a device nothing needs the samples.
    if (!open) return;
    std::vector<std::thread> more;
    // This thread is a maker too, so the count starts at 1: 4 makers and 10 recipes give 3
    // helpers, 4 makers and 2 recipes give 1.
    for (unsigned m = 1; m < makers_ && m < recipes_.size(); ++m)
        more.emplace_back([this] { MakeClips(); });
    MakeClips();
    for (auto& t : more) t.join();
}

void AudioStarter::MakeClips() {
    if (besideFrames_) YieldToTheFrames();
    ClipCache cache(cacheDir_);
    for (std::size_t k = next_++; k < order_.size() && !stop_; k = next_++) {
        const ClipRecipe& r = recipes_[order_[k]];
        // Obtain raises the count only when it had to render. The cache object belongs to this
        // call alone, so no other maker can disturb the comparison.
        const int renderedBefore = cache.rendered;
        Clip c{r.name, r.seconds, cache.Obtain(r), {}};
        ++(cache.rendered != renderedBefore ? rendered_ : loaded_);
        const bool streamed = c.pcm->sampleRate != MixerAudioBackend::kRate ||
                              c.pcm->channels != MixerAudioBackend::kChannels;
        std::error_code ec;
        // The samples are let go only if the file is really there; when the cache could not be
        // written, the clip stays in memory.
        if (streamed && !cacheDir_.empty() && std::filesystem::exists(cache.PathOf(r.name), ec)) {
            c.pcm.reset();
            // Captures copies, so the function depends on neither this starter nor the recipe. It
            // gives null if the file can no longer be read or has another key.
            c.fetch = [dir = cacheDir_, name = r.name, key = r.key] {
                std::optional<PcmClip> read = ClipCache(dir).Read(name, key);
                return read ? std::make_shared<const PcmClip>(std::move(*read)) : nullptr;
            };
        }
        {
            std::lock_guard lock(mutex_);
            ready_.push_back(std::move(c));
        }
        // Counted after the clip is in ready_, so a TakeReady that follows a true Finished misses
        // nothing.
        ++made_;
    }
}

std::unique_ptr<MixerAudioBackend> AudioStarter::TakeBackend() {
    std::lock_guard lock(mutex_);
    return std::move(backend_);
}

std::string AudioStarter::FailReason() const {
    std::lock_guard lock(mutex_);
    return why_;
}

AudioStarter::Ready AudioStarter::TakeReady() {
    std::lock_guard lock(mutex_);
    Ready out;
    out.swap(ready_);
    return out;
}

bool AudioStarter::Finished() const {
    Device d = State();
    if (d == Device::Opening) return false;
    // A failed device counts as finished, since no clips are made then and made_ would stay at 0.
    return d == Device::Failed || made_.load() == static_cast<int>(order_.size());
}

void AudioStarter::Wait() {
    while (!Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace ember

/*
 * Keeps rendered clips as files, each a fixed header followed by raw 16-bit samples, and renders
 * whatever cannot be read back. Read accepts a file only when its magic, key, header ranges,
 * length and checksum all agree, and reports anything else as a plain miss. Obtain and ObtainAll
 * try Read first, then render and Write. They do not look at the result of Write, so a full or
 * read-only disk costs a render at the next launch but not the clip.
 */
#include "engine/audio/ClipCache.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace ember {

namespace {

constexpr char kMagic[8] = {'E', 'M', 'B', 'P', 'C', 'M', '0', '1'};

// Written and read in the machine's own byte order: the cache never leaves the device.
struct Header {
    char magic[8];
    uint64_t key;
    uint32_t sampleRate;
    uint32_t channels;
    uint64_t sampleCount;
    uint64_t checksum;
};

// FNV-style over whole 64-bit words: the cache is megabytes, and a warm start reads all of it.
uint64_t Checksum(const std::vector<int16_t>& s) {
    uint64_t h = 0xcbf29ce484222325ULL;
    std::size_t i = 0;
    // Four samples make one word, and the up to three left over go in singly: ten samples take two
    // word steps and two single ones.
    for (; i + 4 <= s.size(); i += 4) {
        uint64_t w = 0;
        // Copied rather than cast, because an int16_t array need not be aligned for a 64-bit read.
        std::memcpy(&w, &s[i], sizeof w);
        h = (h ^ w) * 0x100000001b3ULL;
    }
    // Going through uint16_t stops a negative sample from spreading its sign over the upper bits:
    // -1 goes in as 0xffff.
    for (; i < s.size(); ++i) h = (h ^ static_cast<uint16_t>(s[i])) * 0x100000001b3ULL;
    return h ^ s.size();
}

}  // namespace

ClipCache::ClipCache(std::string folder) : folder_(std::move(folder)) {}

uint64_t ClipCache::Key(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ULL;
    // Taking the bytes as unsigned gives the same key whether or not the platform's char is
    // signed.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string ClipCache::PathOf(const std::string& name) const {
    return folder_ + "/" + name + ".pcm";
}

std::optional<PcmClip> ClipCache::Read(const std::string& name, uint64_t key) const {
    if (folder_.empty()) return std::nullopt;
    std::ifstream in(PathOf(name), std::ios::binary);
    Header h{};
    // A missing file ends here as well, since reading from a stream that did not open fails.
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != key) return std::nullopt;
    // Checked before the numbers are used, as the count sizes the buffer below. A stereo count of
    // 7 is refused because it would end in half a frame.
    if (h.channels < 1 || h.channels > 2 || h.sampleRate < 1000 || h.sampleRate > 192000 ||
        h.sampleCount > (uint64_t{1} << 31) || h.sampleCount % h.channels != 0) {
        return std::nullopt;
    }
    PcmClip clip;
    clip.sampleRate = static_cast<int>(h.sampleRate);
    clip.channels = static_cast<int>(h.channels);
    clip.samples.resize(h.sampleCount);
    auto bytes = static_cast<std::streamsize>(h.sampleCount * sizeof(int16_t));
    if (!in.read(reinterpret_cast<char*>(clip.samples.data()), bytes)) return std::nullopt;
    // Bytes left after the last sample mean the file is not what its header describes.
    if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
    if (Checksum(clip.samples) != h.checksum) return std::nullopt;
    return clip;
}

bool ClipCache::Write(const std::string& name, uint64_t key, const PcmClip& clip) const {
    if (folder_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = key;
    h.sampleRate = static_cast<uint32_t>(clip.sampleRate);
    h.channels = static_cast<uint32_t>(clip.channels);
    h.sampleCount = clip.samples.size();
    h.checksum = Checksum(clip.samples);
    // Written aside and renamed into place, so a launch that dies halfway (or a second game
    // process filling the same cache) never leaves half a file under the real name.
    std::string path = PathOf(name);
    // The process id separates two games, and the clip's address separates two threads that each
    // hold a clip of their own.
    std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" +
                       std::to_string(reinterpret_cast<uintptr_t>(&clip));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.Bytes()));
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // Renaming replaces a file already there, which is how one made from an older definition gets
    // updated.
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

std::shared_ptr<const PcmClip> ClipCache::Obtain(const ClipRecipe& recipe) {
    if (auto cached = Read(recipe.name, recipe.key)) {
        ++loaded;
        return std::make_shared<const PcmClip>(std::move(*cached));
    }
    auto clip = std::make_shared<const PcmClip>(recipe.render());
    ++rendered;
    Write(recipe.name, recipe.key, *clip);
    return clip;
}

std::vector<std::shared_ptr<const PcmClip>> ClipCache::ObtainAll(
    const std::vector<ClipRecipe>& recipes) {
    // Sized up front so that each thread fills only its own elements, without a lock, and the
    // results keep the order of the recipes.
    std::vector<std::shared_ptr<const PcmClip>> out(recipes.size());
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        if (auto cached = Read(recipes[i].name, recipes[i].key)) {
            out[i] = std::make_shared<const PcmClip>(std::move(*cached));
            ++loaded;
        } else {
            missing.push_back(i);
        }
    }
    // Longest first, so the music tracks do not all end up waiting behind the little effects.
    std::sort(missing.begin(), missing.end(), [&](std::size_t a, std::size_t b) {
        return recipes[a].seconds > recipes[b].seconds;
    });
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k = next++; k < missing.size(); k = next++) {
            const ClipRecipe& r = recipes[missing[k]];
            auto clip = std::make_shared<const PcmClip>(r.render());
            Write(r.name, r.key, *clip);
            out[missing[k]] = std::move(clip);
        }
    };
    // hardware_concurrency may return 0, which the clamp lifts to 1. With 8 cores and 3 missing
    // clips there are 3 workers, two from the pool and this thread. With nothing missing no thread
    // is started, and work returns at once.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    threads = std::min<unsigned>(threads, static_cast<unsigned>(missing.size()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    // Added by the calling thread after the joins, because rendered is a plain int that the
    // workers must not touch together.
    rendered += static_cast<int>(missing.size());
    return out;
}

}  // namespace ember

#pragma once
// Rendered clips kept on disk between launches, one file per clip, so start-up renders only what
// changed. A file holds the key of the definition it was made from; a file with another key, a
// short or damaged file, or one that cannot be read is ignored and written again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipRecipe.h"
#include "engine/audio/PcmClip.h"

namespace ember {

class ClipCache {
  public:
    // An empty folder disables the cache: every clip is rendered.
    explicit ClipCache(std::string folder);

    // The cached clip, or the rendered one (then written to the cache).
    std::shared_ptr<const PcmClip> Obtain(const ClipRecipe& recipe);
    // The same for many clips, the missing ones rendered side by side on a few threads.
    std::vector<std::shared_ptr<const PcmClip>> ObtainAll(const std::vector<ClipRecipe>& recipes);

    std::optional<PcmClip> Read(const std::string& name, uint64_t key) const;
    bool Write(const std::string& name, uint64_t key, const PcmClip& clip) const;
    std::string PathOf(const std::string& name) const;

    // 64-bit FNV-1a.
    static uint64_t Key(std::string_view text);

    int rendered = 0;  // since construction
    int loaded = 0;

  private:
    std::string folder_;
};

}  // namespace ember

/*
 * Turns the optional "format" record into a sample rate and a channel count, taking whatever the
 * record leaves out from the caller's fallback.
 */
#pragma once
// The "format" record of an audio content file: {"rate": 44100, "channels": 2}.
#include "engine/content/FieldReader.h"

namespace ember {

struct AudioFormat {
    int sampleRate = 44100;
    int channels = 2;

    static AudioFormat Read(FieldReader& file, AudioFormat fallback) {
        const nlohmann::json* format = file.Find("format");
        // Without the record the caller's fallback applies whole, not this struct's own defaults.
        if (!format) return fallback;
        FieldReader r = file.Inner(*format, "format");
        AudioFormat f;
        f.sampleRate = static_cast<int>(r.Number("rate", fallback.sampleRate, 8000, 96000));
        f.channels = static_cast<int>(r.Number("channels", fallback.channels, 1, 2));
        r.Finish();
        return f;
    }
};

}  // namespace ember

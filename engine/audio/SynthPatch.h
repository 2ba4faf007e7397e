#pragma once
// A sound or an instrument: layers that sound together when it is struck.
#include <vector>

#include "engine/audio/SynthLayer.h"

namespace ember {

class FieldReader;

struct SynthPatch {
    std::vector<SynthLayer> layers;

    // When the last layer falls silent, seconds after a note held gate seconds starts.
    double End(double noteGate) const;

    // Reads the "layers" field of a record: [{"wave": "square", "freq": 880, "env": [a, d, s, r],
    // ...}, ...]; content/sounds.json explains every field. The caller reads the record's other
    // fields and finishes it.
    static SynthPatch Read(FieldReader& record);
};

}  // namespace ember

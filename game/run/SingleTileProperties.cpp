#include "game/run/SingleTileProperties.h"

// A tile waits to be acted on; nothing happens when it appears.
void SingleTileProperties::Start() {}

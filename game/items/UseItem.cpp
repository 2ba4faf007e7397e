#include "game/items/UseItem.h"

#include "game/items/DestroyItem.h"

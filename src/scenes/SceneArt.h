#pragma once
// SceneSprite lives with the asset loader now; this path stays for builders written before.
#include "platform/assets/SceneArt.h"

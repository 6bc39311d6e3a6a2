#pragma once
// The rows a level script hands out, up to its finish line.
#include <string>
#include <vector>

#include "academy/AcademyLevelFactory.h"
#include "academy/AcademyTLevelBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace brivex::test {

inline std::vector<std::string> AcademyLevelRows(const std::string& code) {
    World world;
    GameObject* host = world.CreateObject("PopsShooter");
    AcademyTLevelBase* level = AcademyLevelFactory::AddLevelScript(*host, code);
    if (!level) return {};
    level->InitLevelSetup();
    return level->Rows();
}

} // namespace brivex::test

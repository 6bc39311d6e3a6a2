/*
 * Turns a level code into a class name, looks that name up in a fixed table and calls the function
 * stored beside it, which adds the matching component to the host. LevelRows takes the same path
 * on a host made for the call, so it reads the rows from the level's own script.
 */
#include "academy/AcademyLevelFactory.h"

#include <utility>

#include "academy/AcademyT1Level1.h"
#include "academy/AcademyT1Level2.h"
#include "academy/AcademyT1Level3.h"
#include "academy/AcademyT2Level1.h"
#include "academy/AcademyT2Level2.h"
#include "academy/AcademyT2Level3.h"
#include "academy/AcademyT3Level1.h"
#include "academy/AcademyT3Level2.h"
#include "academy/AcademyT3Level3.h"
#include "academy/AcademyT4Level1.h"
#include "academy/AcademyT4Level2.h"
#include "academy/AcademyT4Level3.h"
#include "platform/engine/World.h"
#include "platform/engine/GameObject.h"

namespace brivex {
namespace {

using Attach = AcademyTLevelBase* (*)(GameObject&);

// Gives every level type the same signature, so that one table can hold them all; T must derive
// from AcademyTLevelBase for the pointer to convert.
template <typename T>
AcademyTLevelBase* AttachLevel(GameObject& host) {
    return host.AddComponent<T>();
}

const std::pair<const char*, Attach> LEVELS[] = {
    {"AcademyT1Level1", &AttachLevel<AcademyT1Level1>}, {"AcademyT1Level2", &AttachLevel<AcademyT1Level2>},
    {"AcademyT1Level3", &AttachLevel<AcademyT1Level3>}, {"AcademyT2Level1", &AttachLevel<AcademyT2Level1>},
    {"AcademyT2Level2", &AttachLevel<AcademyT2Level2>}, {"AcademyT2Level3", &AttachLevel<AcademyT2Level3>},
    {"AcademyT3Level1", &AttachLevel<AcademyT3Level1>}, {"AcademyT3Level2", &AttachLevel<AcademyT3Level2>},
    {"AcademyT3Level3", &AttachLevel<AcademyT3Level3>}, {"AcademyT4Level1", &AttachLevel<AcademyT4Level1>},
    {"AcademyT4Level2", &AttachLevel<AcademyT4Level2>}, {"AcademyT4Level3", &AttachLevel<AcademyT4Level3>},
};

} // namespace

std::string AcademyLevelFactory::ClassNameFor(const std::string& levelCode) {
    const size_t dot = levelCode.find('.');
    if (dot == std::string::npos) return "";
    return "AcademyT" + levelCode.substr(0, dot) + "Level" + levelCode.substr(dot + 1);
}

// The whole derived name has to match, so "4.10" becomes AcademyT4Level10, finds no entry and
// leaves the host untouched.
AcademyTLevelBase* AcademyLevelFactory::AddLevelScript(GameObject& host, const std::string& levelCode) {
    const std::string name = ClassNameFor(levelCode);
    for (const auto& [className, attach] : LEVELS) {
        if (name == className) return attach(host);
    }
    return nullptr;
}

// The world lives only for this call; the rows go back by value and outlive it.
std::vector<std::string> AcademyLevelFactory::LevelRows(const std::string& levelCode) {
    World world;
    GameObject* host = world.CreateObject("PopsShooter");
    AcademyTLevelBase* level = AddLevelScript(*host, levelCode);
    if (!level) return {};
    level->InitLevelSetup();
    return level->Rows();
}

} // namespace brivex

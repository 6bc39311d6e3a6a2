#pragma once
// Attaches the script of an academy level, named "AcademyT" + track + "Level" + level after its
// code track "." level.
#include <string>
#include <vector>

namespace brivex {

class AcademyTLevelBase;
class GameObject;

class AcademyLevelFactory {
public:
    // "2.3" gives "AcademyT2Level3"; a code without "." gives "".
    static std::string ClassNameFor(const std::string& levelCode);
    // Adds the level's script to `host`; nullptr (and nothing added) for a code that names no
    // level.
    static AcademyTLevelBase* AddLevelScript(GameObject& host, const std::string& levelCode);
    // The rows the level's script hands out, up to its finish line, read in a world of its own;
    // empty for a code that names no level. For the layout checks and pictures.
    static std::vector<std::string> LevelRows(const std::string& levelCode);
};

} // namespace brivex

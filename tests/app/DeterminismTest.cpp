// The same seed and the same script give the same save file, byte for byte: a whole autopilot race
// from a fresh data folder to the end panel, pinned by a hash. When the race or the save format
// changes on purpose, run this test, check the new file is right, and update kGoldenHash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

using namespace brivex;

namespace {
constexpr uint64_t kGoldenHash = 0x41c8982f93d4e53fULL;

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint64_t Fnv1a(const std::string& bytes) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ULL;
    return h;
}

std::string RaceSave(const test::TempFolder& data) {
    const std::string script = std::string(BRIVEX_TEST_DIR) + "/scripts/endless_race_to_menu.txt";
    const auto run = test::RunProgram({"--headless", "--seed", "2026", "--now", "2026-12-23T10:00:00Z", "--data-dir",
                                       data.path().string(), "--scene", "Gameplay", "--mode", "endless", "--script",
                                       script});
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadAll(data.path() / "savedata.json");
}
} // namespace

TEST(Determinism, SameSeedAndScriptGiveTheSameSaveFile) {
    test::TempFolder first, second;
    const std::string a = RaceSave(first), b = RaceSave(second);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    const uint64_t hash = Fnv1a(a);
    std::printf("save file hash: 0x%016llx\n", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, kGoldenHash) << "the race or the save changed: if on purpose, update kGoldenHash";
}

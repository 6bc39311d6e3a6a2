#pragma once
// The "tracks done out of 4" figures of the two mode buttons: an academy track is done when all
// nine challenges of its three levels are met, an endless track when its master challenge is.
#include <string>

namespace brivex {

class ModeDoneCounts {
public:
    static constexpr int TRACKS = 4;

    static bool AcademyTrackDone(int trackNumber);
    static int AcademyTracksDone();
    static bool EndlessTrackDone(const std::string& mapCode);
    static int EndlessTracksDone();
    // "2/4"
    static std::string OutOfFour(int done);
};

} // namespace brivex

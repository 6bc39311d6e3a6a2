// 1.3. Lesson: clean lane changes. The teacher turns every few rows and climbs stairs of two and
// three lanes; road blocks stand right beside the line, so a lazy change costs fuel. One spot
// is laid beside the teacher's lane as a decoy. Four stars behind tight gaps.
#include "academy/AcademyT1Level3.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..c.. ..c.. ..... ..u.. ..... ...c. .....
b..u. b.... b...c b...c b...d ..... ...1. ...c. ...d. ..... ..c.. .....
...s. ..... ..c.. ..c.. ..u.. ..... ...c. ...u. b.... ....c b...f b...d
..... ...c. ...c. ...d. ..... ..c.. ..d.. ..... ..... .c... bcbbb .c...
..... .d... ....b c.... c...b u.... ..... .c... .c... .u... ..... ..c..
..u.. ..... ...c. ...c. ...d. .o... ..c.. ...c. ...c. ...c. ...c. ..c..
...b. ..d.. ..... .c... .c... .d... ..... c.... u.... ..... .c... .c...
.u... ..... ..u.. ....b ...cb ...c. ...cb ...d. ..... ..c.. ..... ..d..
.c... .f... .d... ..... c...b ....b .s... ..... c...o ....o u.... .....
.c... .c... buu.. ..... ..c.. ..c.. ..d.. ..... .c... bu... ..... ..c..
..c.. ..u.. ..... ...1. ...1. ...1. ...c. ...do .o... ..c.. ..c.. ..d..
..... .c... .d... ..... c...b c...b u...b ..... .c... ..... .u... ...b.
..1.. ..c.. bbcbb ..c.. ..... ..u.. ...c. ...cb ...db ..... ..c.. .....
..d.. ..... .c... .f... .d... c.... u...b ..b.. .cb.. ..... ..s.. .....
bc... o.... .u... ...b. ..c.. ..c.. .bu.. ..... ...c. ...u. ..... b...c
b...c ....d ..... ...c. ...c. ...d. ..... .bc.. ..c.. ..u.. ..... ...c.
...u. ..... b...c ...c. ...c. b..c. ...c. o...c ..... ....d ..o.. ...c.
...c. ...db ..... ..c.. ..c.. ..db. ..... .c... xu... ...b. ..c.. ..c..
..u.. ..... ...cb ..... ..b.s ..... ...f. ..... ..bu. ..... ....c ....c
....d ..b.. ..bc. ..bu. ..... b...c ....c ....d ..b.. ...c. ...c. ...db
.b... ..... ..c.. ..cb. ..c.. ..c.. ..c.. ..... ..... ..... ..... F....
)";

} // namespace

void AcademyT1Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

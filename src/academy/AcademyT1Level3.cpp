// 1.3. Lesson: clean lane changes. The teacher turns every few rows and climbs stairs of two and
// three lanes; road blocks stand right beside the line, so a lazy change costs fuel. One spot
// is laid beside the teacher's lane as a decoy. Four stars behind tight gaps, one of them
// between two blocks a single row apart: only a car that brakes first threads it.
#include "academy/AcademyT1Level3.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..... ..c.. ..c.. ..c.. ..... ..u.. ..... ...c. ...c.
b..u. o.... ....c b...c b...d ..... ...c. ...c. ...d. ..... ..c.. .....
...b. ...b. .f.s. ...b. ..... ..f.. ..u.. ...1. ...c. ...u. ..... o...c
....c o...d ..... ...c. ...c. ...d. ..... ..c.. ..d.. ..... ..... .c...
bcbbb .c... ..... .d... ....b c.... c...b u.... ..... .c... .c... .u...
..... ..c.. ..u.. ..... ...c. ...c. ...d. ..... ..c.. ...c. ...c. ...c.
...c. ..c.. ...b. ..d.. ..... .c... .c... .db.. ..... c...b u.... .....
.c... .c... bu... ..... ..u.. ..... ...cb ...c. ....b ...d. ..... ..c..
..c.. ..d.. ..... .c... .d... ....b c.... ..... .s..o ....b c.... c...x
u...b ..f.. .cu.. ..... .u... ..... ..cb. ..c.. ..d.. ..... .c... .u...
...b. ..c.. ..c.. ..u.. ..... ...1. ...1o ...1. ...cb ...d. ..... ..c..
..c.. ..d.. ..... .c... .d... ....b c...b c.... u.... ..... .c... .1...
.u... ...b. ..c.. ..c.. bbcbb ..c.. .b... .ou.. ....b ...c. ...d. .b...
..c.. ..c.. ..d.. b.... .c... ..... .db.. c.... u...b ..b.. .cb.. .....
b.s.. ..... .c... ..... bu... ..... ..c.. ..c.. ..u.. ..... ...c. ...u.
b.... ....c ....c b...d ..... ...c. ...c. ...db ..... .bc.. ..... .bu..
..... ...c. ...u. b.... ....c ...c. ...c. b..c. ...c. ....c ....c ....d
..f.. ...c. ...c. ...db ..... ..c.. ..... ..d.. ..... .c... ou... .....
..c.. ..c.. ..u.. ..... ...cb ..... ..b.s ..... ...c. ..bc. ..ou. .....
....c b.... b...d ..... ...c. ...u. b.... ....c ....c ....d ..... ...c.
...c. ...d. ..... .b... .bc.. ..c.. ..c.. ..c.. ..... ..... ..... F....
)";

} // namespace

void AcademyT1Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

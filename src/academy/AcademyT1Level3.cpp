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
u.... .u... ..... ..c.. ..c.. ..c.. ..c.. ..... ..u.. ..... ...c. .....
b..u. b.... ..... b...c b...c b...c b...c b...c x.... b.... bb... .s.b.
.bb.. ..... ..... b...d ...1. ...d. .ff.. ..u.. ...c. ...u. b.... ....c
..... b...d ..... ...c. ...c. ...d. ..... ..c.. ..d.. ..... .c... .c...
bcbbb .c... ..... .d... ....o c.... ..... u.... ..... .c... .c... .u...
..... ..c.. ..u.. ..... ...c. ...c. ...d. .o... ..c.. ...c. ...c. ...c.
...c. ..c.. ..cb. ..d.. ..... .c... ..... .d... ..... c.... u.... .....
.c... .c... .u... ..c.. ..u.. ..... ...co ...c. ....b ...d. ..... ..c..
..c.. ..d.. ..... .c... .d... ..... c...b ....b .s... ..... c...b .....
u.... ..f.. .cu.. .c... .u... ..... ..cb. ..c.. ..db. ..... .c... .u...
...b. ..c.. ..c.. ..u.. ..... ...1. ...1. ...1. ...cb ...d. ..... ..c..
..c.. ..d.. ..... .c... .d... ..... c.... c...o u.... ..... .c... .1...
.u... ..... ...b. ..cb. bbcbb ..c.. ..... ..u.. ...c. ...c. ...d. .....
..c.. ..... ..d.. b.... .c... .c... .do.. c...o u...b ..... .cb.. .....
b.s.. ..... bc... ..... .u... ...b. ..c.. ..c.. ..u.. ..... ...c. ...u.
b.... ....c o...c ....d ..b.. ...c. ..... ...db ..... ..c.. ..c.. .bu..
..... ...c. ...u. ..... ....c ...c. ...c. ...c. ...c. b...c ....c ....d
..f.. ...c. ..... ...db .b... ..c.. ..c.. ..db. o.... .c... .u... .....
..c.. ..c.. ..u.. ....b ...cb ..... ....s ..... ..bc. ..... ...u. b....
....c ....c ....d ..... ...c. ...u. ..... ....c b...c ....d ..... ...c.
...c. ...db .b... .b... ..c.. ..c.. ..c.. ..c.. ..... ..... ..... F....
)";

} // namespace

void AcademyT1Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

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
...u. ..... ....c ....c ....d ..... ...1. ...c. ...d. ..... ..c.. .....
.b.s. .b... ..c.. ..c.. ..u.. ..... ...c. ...u. ..... ....c ....f ....d
..... ...c. ...c. ...d. ..... ..c.. ..d.. ..... ..... bc... bcbbb .c...
..b.. .db.. ..... c.... c.... u.... ..b.. .c... .c... bu... ..... ..c..
..u.. ..... ...c. ...c. ...d. .o... ..c.. ...c. ...c. ...c. ...c. ..c..
...b. ..d.. ..... .c... .c... .d... ..... c.... u.... ..... .c... .c...
ou... ..... ..u.. ....b ...cb ...cb ...cb ...d. .b... ..c.. ..... ..d..
.c... .f... .d... ..... c.... ..... .s... ..... c.... ..... u.... ..b..
.c... .c... buu.. ..... ..c.. ..c.. ..d.. ..... .c... bu... ..... ..c..
..c.. ..u.. ..... ...1. ...1. ...1. ...cb ...db .b... ..c.. ..c.. ..db.
..... .c... .d... ..... c.... c.... u.... ..... .c... ..... .u... ...b.
..1b. ..cb. bbcbb ..c.. ..... .bu.. ...c. ...cb ...db ..... ..c.. .....
..d.. ..... .c... .f... .d... c.... u.... ..b.. .cb.. ..... ..s.. .....
bc... b.... xu... ...b. ..c.. ..c.. .bu.. ..... ...c. ...u. ..... ....c
....c ....d ..... ...c. ...c. ...do ..... .bc.. ..c.. .bu.. ..... ...c.
...u. ..... ....c ...c. ...c. ...c. ...c. ....c ..... ....d ..b.. ...c.
...c. ...db ..... ..c.. ..c.. ..db. b.... .c... ou... ...b. ..c.. ..c..
.ou.. ..... ...cb ..... ..o.s ..... .b.f. ..... ..bu. ..... ....c ....c
....d ..b.. ..bc. ..bu. ..... ....c ....c ....d ..b.. ...c. ...c. ...db
.o... ..... .bc.. ..cb. .oc.. ..c.. ..c.. ..... ..... ..... ..... F....
)";

} // namespace

void AcademyT1Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

#include "academy/AcademyT1Level3.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..... ..d.. ..... .c... .c... .1... .....
.u... ..c.. ..... b.u.. ..... ...c. ...c. ..... ...u. ....c ..b.. ....d
..... ...c. ...c. ..... .b.u. ....c ....c ..... ....d ...c. .o.c. .....
...f. ...d. ..c.. ..c.. .b... ..u.. ..... ...c. ...c. ..b.. ...s. ...u.
....c ..... ....d b.... ...c. ...c. ..... ...u. b...c ..... ....d ...c.
...1. .b.c. ..... ...d. ..c.. ..c.. ...b. ..d.. ..... .c... .c... b....
.u... ..c.. ..c.. ..... .ou.. ..... ...c. ...c. ...cb ..... ...d. ..c..
..c.. .b... ..u.. ...c. ...c. ..b.. ...u. ....c ..... ....d b.... ...c.
...c. ..... ..bu. ....c ....f ..... b...d ..... ...c. ...c. ..b.. ...u.
....c ....s o..u1 ....c ..... ..b.d ...c. ...c. ..... ...d. ..c.b ..c..
..... ..u.b ...c. ...c. ..... ..bu. ....c ..... ....d .b... ...c. ...c.
b..c. ..... ...u. ..x.c ....c ..... ....d .b.c. ...c. ..... b..d. .....
..c.. ..c.. ...b. ..d.. ..... .c..b .c... ..... .u.o. ..c.. ..c.. .....
..u.b ...c. ..... b..1. ...d. ..... ..f.b ..u.. ..... b..c. ...c. ...c.
b.... ...u. ....c b.... ....s ....d .o... ...c. ...c. ..b.. ...u. ....c
..b.c ..... ....d b.... ...c. ..bc. ..... ...u. ..b.c ....c ..... ..b.d
...c. ...c. b.... ...d. ..c.. .oc.. ..... ..u.. ....b ...c. .b.c. .....
...u. .b..c ....c ..... ..b.d ...c. ..b1. ...c. ..... ..bu. ....c ..b.c
..... ....d o.... ...c. .b.c. ...c. ..... .b.d. ..... ..f.. b.d.. .c...
.c.b. ..... .u... b.c.. ..c.. ..... .bu.. ...s. .b... ...c. ....o ...d.
..... .b... ..c.. ..c.b b.c.. ..c.. ..c.. ..c.. ..... ..... ..... F....
)";

} // namespace

void AcademyT1Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

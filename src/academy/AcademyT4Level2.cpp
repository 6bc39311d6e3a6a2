#include "academy/AcademyT4Level2.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..c.. ..c.. ..c.. ..... ..d.. .c... .1... .c... b.... .u...
..cx. ..c.. ..... b.u.. ...c. ...c. ..o.. ...u. b...c ..... b...d ...c.
...c. ..xc. ..... .o.u. ....c .b..c ..... ....d .b.c. ...c. ....x ...d.
.bc.. ..c.. ..... ..u.o ...c. b..f. ...c. b..h. ..... x..u. ....c b....
....d ..oc. ...c. .b... ...u. ..b.1 ....c .x..d ...c. .o.c. ...c. .....
b..d. ..c.. b.c.. ..... x.d.. .c... bc... .c... ...o. .u... b.c.. ..c..
....b ..u.. x..c. ...c. .b.c. ..... .o.d. ..c.. .b... ..u.. b..c. ...c.
x..c. ..... ..ou. ....c b.... ....d ..b.. .x.c. ...c. .b... ...u. ..o.c
..... ..b.d ...1. b..c. ...c. ..x.. ..bu. ....c .o..c ..... .b..d ...c.
b..c. ..... .x.f. .o.d. ..c.. ..c.b ..... b.u.. ...c. .x.s. ..... b..u.
.o..c ..... ..b.d ..... b..c. ...c. ..x.. b..u. ....c .o..c ..... .b..d
.x.c. ...c. b.... ...d. .oc.. ..c.. b.... ..d.. ....b xc... .c..b .1...
o.... .u... ..c.b ..... ..u.b ...c. .x.c. .b... ...d. ..c.o .b... ..u..
.x... ...cb ...c. .o... ...u. b...c b...c ..... .x..d .b.c. ...c. ..o..
.b.h. ...u. ..b.c .x..c ..... b...d .o... ...c. ..bc. .x... ...u. .b..c
o...f ....d b.... .b.c. ...c. ....x ...db ..c.. ..1.o .bu.. ..... .b.c.
x..c. .b... ...u. .o..c b.... ....d .x... ..bc. ...c. o.... ..bu. .b..c
....c .x... b...d ..... ..oc. .b.c. b.... ...d. .xc.. ..c.. ...o. ..d.b
.c..b .c... ...x. bu... ..c.. o.... b.u.. ..... .b.c. x..c. .b... ...d.
.oc.. ..c.b b.... ..u.. ...1x o..c. ..... .b.u. b...c ..x.c ..... b...d
..o.. .b.c. ...cb ...c. ..x.. .b.u. ..o.c .b... ....d ..xc. .b.f. o....
...u. b...c b.... ..x.d b.... ...c. .o.c. b.... ...db x.c.. ..c.. b....
..u.o ....b .x.c. ...c. ..b.. o..u. b...c .b..c ..... x...d b..s. ..oc.
b.... .b.1. ...u. .x..c ..b.. .o..d b.... x..c. ...c. ....b o..d. ..c.b
..... b.d.. .c..x bc... ....o .h... .u..b b.c.. ..... x.u.. ....b ...co
...cb ....x ...d. ..c.b o.c.. .b... b.u.. x.... b..c. o..c. ..... .b.u.
b...c .x..c ..b.. ..o.d b..c. x..c. ..... .b.u. ..o.f ..b.1 b...d .x...
b..c. .o.c. ..b.. b..u. ....c x...c ..b.. ..o.d b..c. .x.c. b.... ...d.
..c.o b.c.. .b... ..u.x .b... o..c. b..c. b..c. .x... ..bu. ..o.c b....
x...d b..c. .o.c. ..b.. .b.u. ....c ..x.. .b..d o.... .b.c. x..c. .b...
.b.d. .oc.. ..c.b ...x. b.d.. .c..o .c.b. .1... ....b .u.x. b.c.. o.c..
.b... x.u.. b.... b..c. o..c. .b... ...dx .bc.. o.... ..u.b .b... ...cx
.b.c. ..o.. b..u. .x..c ..b.. b...d .o.f. ..bc. .x.c. .b... .o.u. ..b.c
.b..c x.... ..b.d o..c. .b.c. ..x.. ..bu. .b..c .o..c ..b.. x...d .b...
..oc. .b.c. b.... x..d. b.1.. ..c.o .b... ..u.x b..c. .b.c. o.... ..bu.
.x..h ..b.c o...d b.... ..bc. .x.c. .b... .o.u. ..b.c ..x.. b.b.s .o..d
..bc. ...c. .x... ...db .oc.b ..c.. ...x. ..db. ...b. bc.o. .c.x. bc...
b.... .u.o. ..c.b ....x .bu.. ...co b..c. ....x ...db .bc.. ....o .bu..
.b.1x .b.c. ..o.. ..bf. ..xu. b...c ..o.c ..b.. x...d b.... ob.c. ..bc.
x.... .b.u. ..b.c .o..c .b... .x..d ob... b..c. .x.c. b.... ..bu. ..o.c
.b... xb..d b.... o..c. .b.c. .x... b..d. ..c.o bx... .bu.. b.... ...co
b..c. x.... b..u. ob..c ..b.c x.... ..b.d o..c. b.... .xb1. ..bu. ..o.c
.b..c .x... .b..d b.o.. ..bc. x..c. .b... .o.d. bxc.. ..c.. b...b ..do.
bc... xc... ...b. bu... ..c.o x.... ..u.b ....b b..co .x.c. ....b ...db
o.c.b x.f.. .b... .bu.. ...co x..c. ..b.. .obu. ..b.c x...c .b... .ob.d
..b.. x..c. b.oc. ..b.. ..xh. b..u. .ob.1 .b..c x...d .b.c. ob.c. b....
..xu. .b..c .ob.. .x..d b.... b..c. .b.co x.... ...db b.c.. o.c.b ....x
..u.b .o... bx.c. b..c. b.... o..u. .xb.c b...c .b... b.o.d .x... b..c.
..oc. xb... ..bu. ..b.c bo... ..x.d b.... ..bc. x..co b.... ...db o.s..
b.c.. ..dx. .c.bb o1... .c.b. ...xb .u..b ..c.o ..c.x b.... bou.. ...fb
x..c. bb... o..d. b.c.. .bc.x b.... .ou.. x...b .b.c. o..c. b.x.. ..bu.
.b..c bo..c .x... ..b.d .ob.. .x... b.bc. .boc. bx.c. ...c. ...c. ...c.
...c. ..... ..... F....
)";

} // namespace

void AcademyT4Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

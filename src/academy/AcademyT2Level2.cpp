// 2.2. Lesson: turbo chains. Strong turbos lie one after another on the line, and the first shields
// show that nothing on the road can hurt a protected car. Spike corridors squeeze the line;
// fuel comes often, one can waits beside the line.
#include "academy/AcademyT2Level2.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..... ..c.. ..c.. ..c.. ..c.. ..... ..... ..u.. .....
...c. ...u. b...c o...c ....d ..... ...4. ...4. ...4. ..b.x ..b.x ..b.x
..bcx ...c. ...c. ...c. ...c. ...c. ...c. ...c. ..... ..... ..... .....
...f. ...d. ..... ..c.. ..d.. ..... .c... .u... ..c.. ..u.. ..... ...cf
...d. ..... .x... ..... .x.x. ..c.. .xcx. ..c.. .xcx. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..... ..... ..... ..... ..d.. ..... .h... .d... c...o
c...o u...o ..... .c... .d... ..... u...b ..... .h... ..... b.x.. b.b..
xcb.. bcx.. bcb.. .c... .c... .c... .c... .c... .c... .c... .c... .....
..... ..... ..... .u... ..... ..c.. ..u.. ...f. ..... ...d. ..... ..c..
..u.. ...c. ...u. ..... ..... b.... ..... b..s. b.... ...o. ....c o...c
o...c ....c ....c b...c b...c ....c b.... ..... ..... ....d ..... ...c.
...d. ..... ..c.. ..u.. ..... ...c. ...u. ..... b...c ....d ..... ...4.
...4. ...4. ..b.x ..b.b ..b.b ..bcb ...c. ...c. ...c. ...c. ...c. ...c.
...c. ...c. ...c. ..... ..... ..... ...d. ..... ..c.. ..d.. ..... .d...
c...b f.... u...b ..... .c... .d... ..... ..... .c... .c... .c... .c...
..... .b... c.... c...b c.... c.... c.... c.... co... ....b ..... .....
u.... .c... .c... .u... ..... ..c.. ..d.. ..... .c... .d... ..... u...o
..... ..b.. ..... b.b.. f.... bcb.. .c... bcb.. .c... .c... .c... .c...
.c... .c... .c... .c... ..... ..... ..... ..... .u... ..... ..c.. ..u..
..... ...c. ...d. ..... ..c.. ..u.. ...c. ...f. ...u. o.... ..... .....
..... ...b. ...s. ...b. ..... ....c o...c ....c ....c ....c ....c ....c
...o. ..... ..... ....d ..... ...c. ...d. ..... ..c.. ..u.. ...c. ...u.
b.... ....c o...d ..... ..o4. ...4. ...4b ..b.b ..b.b ..b.b ..bcb ...c.
..oc. ...c. ...co ...c. ...co ...c. ...c. ....o ..... ..... ..... ...d.
..... ..c.. ..d.. ..... .c... .u... ...b. ..co. ..d.. .c... .c... .u...
...b. ..... ..h.. .ffb. ..... .o.o. .o... .bco. ..c.. ..c.. ..c.. ..c..
.bc.. ..c.. .bc.. .o... ..... ..... ..u.. ..... ...c. ...u. ..... ....c
....d ..... ...d. .bc.. ..c.. .bu.. ..... ...h. ..... ..b.b ..b.b ..b.b
..bcb ..bcb ...c. ...cb ...c. ..bc. ...c. ...c. ...c. ...c. ..b.. .....
..... ..... ...u. ..... ....c ....d ..... ...c. ...d. ..... .fc.. .bu..
..... ...c. ...d. .b... ..... .c... .c.b. .c... .c... ..... .bf.. ..c..
.oc.. .bc.. ..co. .bc.. ..c.. ..c.. ..... ..... ..... ..db. ..... .c...
.d... ..... c.... u.... .c... .u... ..... ..c.. ..db. ..... ..... ..c..
o.c.. ..c.. ..c.. ..... ..b.. ocb.. oc... .c... oc... .c... bco.. oc...
.c... bco.. ..... ..... ..b.. .db.. ..... c.... u.... ..... .c... .u...
..... ..c.. ..d.. ..... .c... .u... ..... ..... ...b. .s... ..... .b...
..cb. .bcb. ..cb. ..co. ..fo. ..c.. .oc.. ..c.. ..c.. ..... .b... .o...
..u.. ..... ...c. ...u. ..... ....c ....d ..... ...c. ...d. ..... .oc..
.ou.. ..... ...co ...d. .b... ..c.. ..c.. ..c.. ..... ..... ..... F....
)";

} // namespace

void AcademyT2Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

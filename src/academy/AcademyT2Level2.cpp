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
...c. ...u. o...c o...c ....d ..... ...4. ...4. ...4. ..b.x ..b.x ..b.x
..bcx ...c. ...c. ...c. ...c. ...c. ...c. ...c. ..... ..... ..... .....
...f. ...d. ..... ..c.. ..d.. ..... .c... .u... ..c.. ..u.. ..... ...cf
...d. ..... .x... ..... .x.x. ..c.. .xcx. ..c.. .xcx. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..... ..... ..... ..... ..d.. ..... .h... .d... ....o
c...o u...o ..... .c... .d... c.... u...b ..... .h... ..... b.x.. b.b..
x.b.. bcx.. bcb.. .c... .c... .c... .c... .c... .c... .c... .c... .....
..... ..... ..... .u... ..... ..c.. ..u.. ...f. ...c. ...d. ..... ..c..
..u.. ...c. ...u. ..... ..... o.... ..... b..s. b.... ...o. ....c b...c
o...c ....c ....c o...c b...c ....c b.... ..... ..... ....d ..... ...c.
...d. ..... ..c.. ..u.. ..... ...c. ...u. ..... o...c ....d ..... ...4.
...4. ...4. ..b.x ..b.b ..b.b ..bcb ...c. ...c. ...c. ...c. ...c. ...c.
...c. ...c. ..... ..... ..... ..... ...d. ..... ..c.. ..d.. .c... .d...
....o f.... u...o ..... .c... .d... ..... ..... .c... .c... .c... .c...
..... cb... c.... c...b c.... c.... c.... c.... cb... ....b ..... .....
u.... ..... .c... .u... ..... ..c.. ..d.. ..... .c... .d... c.... u...o
..... ..b.. ..... b.b.. f.... bcb.. .c... bcb.. .c... .c... .c... .c...
.c... .c... .c... .c... ..... ..... ..... ..... .u... ..... ..c.. ..u..
..... ...c. ...do ..... ..c.. ..u.. ..... ...f. ...u. o.... ..... .....
...s. ..... ...b. ....c ....c ....c o...c ....c ....c ....c ....c ....c
...b. ..... ..... ....d ..... ...c. ...d. ..... ..c.. ..u.. ..... ...u.
o.... ....c b...d ..... ..b4. ...4. ...4b ..b.b ..b.b ..b.b ..bcb ...c.
..oc. ...c. ...co ...c. ...cb ...c. ...c. ...cb ..... ..... ..... ...d.
..... ..c.. ..d.. ..... .c... .u... ...o. ..co. ..d.. ..... .c... .u...
...b. ..... ..h.. .ffo. ..... .o.b. .o... .ocb. ..c.. ..c.. ..c.. ..c..
.oc.. ..c.. .bc.. .o... ..... ..... ..u.. ..... ...c. ...u. ..... ....c
....d ...c. ...d. .b... ..c.. .bu.. ..... ...h. ..... ..b.b ..b.b ..b.b
..bcb ..bcb ...c. ...cb ...c. ..oc. ...c. ...c. ...c. ...c. ..b.. .....
..... ..... ...u. ..... ....c ....d ..... ...c. ...d. ..... .fc.. .ou..
..... ...c. ...d. .b... ..... .c... .c.b. .c... .c... ..... .bf.. ..c..
.bc.. .bc.. ..cb. .bc.. ..c.. ..c.. ..... ..... ..... ..do. .c... .c...
.d... ..... c.... u.... ..... .u... ..... ..c.. ..db. ..... ..... ..c..
b.c.. ..c.. ..c.. ..... ..b.. bco.. bc... .c... bc... .c... bcb.. bc...
.c... oco.. ..... ..... ..b.. .db.. ..... c.... u.... ..... .c... .u...
..... ..c.. ..d.. ..... .c... .u... ..... ..... ...o. .s... ..... .b...
..co. .bcb. ..co. ..cb. ..fb. ..c.. .oc.. ..c.. ..c.. ..... .b... .o...
..u.. ..... ...c. ...u. ..... ....c ....d ..... ...c. ...d. ..... .bc..
.ou.. ..... ...co ...d. .b... ..c.. ..c.. ..c.. ..... ..... ..... F....
)";

} // namespace

void AcademyT2Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

// 4.2. Lesson: track 4 masters. The road is a maze of blocks and spikes; the teacher turns every
// two rows for long spells and doubles back often. Fuel cans are few and on the line; shields
// lead through the thickest walls.
#include "academy/AcademyT4Level2.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..... ..u.. ...c. ...u. ....c ....d .....
...d. ..c.. ..d.. ..... bu... ..c.. ..u.. ...c. ...u. ..... ..... ....c
...oc ...xc bbbbc ...bc ....c ..... ..... ....d ..... ...d. ..c.. ..d..
o.... ou... ..f.. ..u.. ...c. ...d. ..c.. ..d.. ..... x.... bc... xcx..
bco.. xcx.. oco.. xcx.. x.... b.... bu... ..... ..u.. ...c. ...u. .....
....d ...c. ..bu. ....c ....d ..... ...d. ..... .o1.. ..1.. .b1.. .b.x.
.bcx. .bcx. .bcx. ..co. ...o. ..d.. .c... .d... c.... u.... ..... .u...
..c.. ..u.. ..... ...u. ....c ....d ..... ..b.. ..... ..s.. ...h. ..b.o
...cb ..bco ..bco ..bc. ..xc. ...c. ..oco ....b ....b ...d. .bf.. ..u..
...c. ...u. ..... ....d ...c. ...d. ..c.. ..u.. ....o ...db .b... ..h..
..... .b.b. .xcb. .bcx. .bcb. .xcb. ..cb. ..c.. ..cx. .bco. ..co. .....
..... ..... ..u.. ....b ....o ....b ..bc. ..bc. ...co ...co bbbcb ..bcx
...cb ...c. ..oco ..b.b ..b.. ..x.. ..bu. ....c ....d ..... ...d. .oc..
.xu.. ..... ...u. ....c ....d ...c. ...d. ..... .x... .b... .xcx. .bco.
.xcx. .bcb. .xcx. .ocx. .bco. ..cb. .b... .x... ..... ..f.. ..u.. ...c.
...u. ..... ....d ...c. ...d. ..... ..d.. .c... bu... ..c.. ..u.. .....
....b ..... ....b ..s.o ..... ..oc. ...c. ..ocb ..bcb ..ocb ...cb ..oc.
..... ..... ..... ...d. ..c.. ..d.. .c... .d... ..... u.... .c... .u...
..... ..u.. ...cb ...db .b... .b1.. .o1.. ..1.. .b.x. .b.x. .bcx. .bcx.
.bcb. .ocb. ..c.. .oco. ..c.. ..... ..... ..db. .c... .d... ..... u....
.c... .u... ..c.. ..d.. ..... .d... f.... u.... ..... ..... c.... c....
c.b.. c.b.. ..... b.... b.x.. b.x.. .cb.. bco.. .c... bcb.. .cb.. .cb..
ocx.. .c... bc... .co.. .co.. bc... bc... bcbbb bcb.. .cb.. o.... ..o..
..x.. ..b.. ..b.. .do.. c.... u.... .c... .u... ..... ..u.. ...c. ...u.
..... ....d ..b.. ..x.. ..... ..xcx ..bcb ..xcx ..bcb ..xcx ..ocb ...cb
...cb ...cb ....b ....o ....b ...db ..c.. ..d.. .c... .d... ..... u....
.c... .u... ..... ..u.. ...fb ....b ..... ....s ..b.. ....b ..bcb ...cb
..xc. ..bcx ..bc. ..xcb ..xc. ....b ..... ...db ..... ..d.. .c... .d...
c.... u.... ..... .u... ..cb. ..do. o.... xu... ...b. ..h.. ..... .x.b.
.bcx. .bcb. .xcb. .bcx. ..c.. ..cb. .ocb. .bc.. .ocb. .b... .b... .o...
..u.. ...cb ...db ..c.. ..d.. b.... bu... ..c.. ..u.. ....b ...do ..c..
..d.. ..... b1... x1... b1... b.x.. bcx.. bcx.. bcx.. .co.. bcb.. ocb..
bc... o.o.. of... b.... .u... ...x. ...b. ...b. .xco. .oc.. .ocx. .ocbb
bbcbb .bco. .bco. .bcb. .ocb. .o.b. ..... .x... ..u.. ..... ...u. ....h
....d ...c. ...d. .x... .ou.. ...cb ...dx ..... bx... ..... .xcx. ..cbo
.xcx. .oco. .xcx. .xco. .bcb. .bcb. .bcob .b.b. ...b. ..... ..d.. bc...
xu... ..... ..u.. ...cb ...db ..... ..d.. bc... bu... ...o. ...b. .....
.s.b. ..... .bcb. .ocb. .ocox .bcb. ..cx. b.c.. .xcb. .x.b. .b... .bf.x
.bu.. ..... ...u. ....c ....d .b... ...d. ..c.. ..d.. xc... bu... ...b.
..1.. ..1.. .x1b. .b.xo ob.x. .bcxo obcx. .xco. .xcb. .oc.. .bcb. .bco.
.b... .b... .ou.. ..... .o.u. ....c ....d ...c. ...d. ob... .bu.. ...co
...db ..... ..h.. .b... .b.b. bxcbx .bcx. .bcb. .xcbb .bcb. .bco. b.cbb
.bco. .bcb. .b.b. ...o. ...xo ..d.. b.... .u... ..c.. ..u.. ...co ...d.
.b... ..u.. .b.c. .x.dx .b... .b... ...c. .b.c. .b.c. ..fc. ....o .bcb.
..cb. ..cbo obco. .oc.. .oco. ..cx. .b... .o... bou.. .b... .o.u. ....c
....d ...c. .b.d. .b... .xu.. ...c. .o.u. ..... ..... ..... ...oc ...bc
..ooc ...bc bbbbc ....c ...bc ...bc ...xc ...o. ..... ..... ....d .....
...d. .bc.. .ou.. .o.cb ...db .b... xou.. ...cb ...d. .b... .x... .b..b
.xcx. bbcb. .xcx. .bcb. bxcx. .xc.. .bc.b .bcbb .bcb. ...b. .x... .o...
.bu.. ..... ...u. ....c ....d ...c. ...d. .xf.. .bu.. ..... ...u. ....c
....d ..o.. .bx1. ..o1. .bo.b ..b.x ..bcx .bbcx ..bcx .bbcx ...cb ..bc.
..bco ..bcb ....x .b..b ...do ....b ..d.. oc... bu... ..... ..u.. ...c.
...d. ..... ..u.. F....
)";

} // namespace

void AcademyT4Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

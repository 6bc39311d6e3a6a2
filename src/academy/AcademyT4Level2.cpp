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
...d. ..c.. ..d.. ..... bu... ..c.. ..u.. ..... ...u. ..... ..... ....c
...bc ...bc bbbbc ...oc ....c ..... ..... ....d ...c. ...d. ..... ..d..
bc... bu... ..c.. ..u.. ..... ...d. ..c.. ..d.. ..... x.... bc... x1x..
bcb.. xcx.. bcb.. xcx.. b.... b.... xu... ..c.. ..u.. ...f. ...u. .....
....d ...c. ..fu. ..... ....d ...c. ...d. ..... ..1.. .o1.. .x1o. .b.x.
.bcx. .bcx. .bcx. ..co. ..... ..do. .c... .d... ..... u.... .c... .u...
..... ..u.. ...c. ...u. ....c ....d ..... ..b.. ..... ..s.. ...h. ..b.o
...c. ...co ..bcb ...cb ...cb ..oc. ...cb ....b ..... ...d. ..... .ou..
...c. ...u. ..... ....d ...c. ...d. ..... .bu.. ...c. ...d. ..... .bh..
.o... .b.b. .xcb. .bcx. .bcb. .xcb. .xc.. ..c.. .bc.. .bcb. .xc.. .....
.b... .x... ..u.. ..... ..... ..c.b ..c.b ..c.b ..c.. ....b ..bc. ...cb
..bc. ...c. ...cb ..xco ..... ..b.. ..xu. ....c ....d ..... ...d. .xc..
.xu.. ...c. ...u. ..... ....d ...f. ...d. ..... .x... .b... .xcx. ..co.
.xcx. .bcb. .xcx. .oco. .oco. ..c.. ..cb. ...x. .b... ..... .ou.. ...c.
...u. ..... ....d ...c. ...d. ..... ..d.. .c... bu... ..... ..u.. ....x
....b ..... ....x ..s.o ..... ..oc. ...c. ..bcb ..bcb ..bco ..bc. ..ocb
..bc. ....o ....b ...d. ..c.. ..d.. ..... .d... c.... u.... ..... .u...
..c.. ..u.. ...cx ...db ..... .b1.. .o1.. ..1.. .b.x. .b.x. .bcx. .bcx.
..co. .ocb. .oc.. .bcb. .oc.. ...b. ..... ..db. ..... .d... c.... u....
..... .u... ..cb. ..db. ..... .d... c.... u.... ..b.. ..b.. c.... c.b..
c.b.. c.x.. ..... b.b.. ..o.. ..b.. xc... bcb.. .c... xcb.. .c... .c...
bcb.. bc... ofb.. oc... bc... .cb.. bcb.. bcbbb fcb.. .c... x.b.. b.b..
o.o.. ..... ..x.. .do.. c.... u.... ..... .u... ..c.. ..u.. ...c. ...u.
..... ....d ..b.. ..... ..c.. ..c.. ..c.b ..c.x ...c. ..bcb ..ocb ..bc.
..oc. ...c. ..oc. ..... ..... ...db ..... ..d.. .c... .d... ..... u....
.c... .u... ..c.. ..u.. ..... ....b ..... ..o.s ..b.. ....b ...cb ...c.
..ocb ..ocb ..bcb ..xcx ..ocb ....o ..... ...d. ..... ..d.. .c... .d...
..... u.... .c... .u... ...b. ..dx. oc... .u... ...b. ..hb. ...b. .x.b.
.bcx. .bcb. .xcb. .bcx. .bc.. .oc.. .bcx. .bcb. .o.o. ...b. .b..o ..1..
..u.. ...c. ...db ..... ..d.. .c... ou... ..c.. ..u.. ...fb ...db .....
..d.. o.... o1... x1.o. x1b.. b.x.. b.x.. bcx.. bcx.. bc... oco.. .cb..
xcx.. bcb.. b..o. ..... .u... ...b. ...b. ...b. .bco. .ocb. .xcb. .xcb.
bbcbb bbcx. .bcx. ..cbo .bcb. .o.o. .b... .b... bbu.. ...c. .b.u. ....h
....d ..... ...d. .bc.. .bu.. ..... ...db ..... .x..b .x... .xcx. .oc..
oxcx. ..co. .xcx. ..cb. .xcb. .ocb. ..cb. bo.b. ...o. ...o. ..db. .c...
ou... ..... ..u.. ...c. ...dx ..... ..d.. .c... ou... b..b. ...o. ...o.
.s... ...o. .b.b. .bcx. .bcb. xbcbo ..c.. .bc.. .oco. ..cx. .b... .b...
bxu.. ...c. ...u. ..... ....d ...c. ...d. ..... ..d.b bc... bu... o..b.
..... ...c. ...c. .b.c. .b.cx bbc.b obcb. .bfx. .bcb. ..co. .bcb. .oco.
.f... .b... .bu.. ..... .b.u. ....c ....d ..... ...d. ooc.. .bu.. ...cb
...db ..... ..h.. .b... .b.b. bx.bb .bcx. .bcb. .xcbx .bcx. .bcb. b.cob
.xco. .bcx. .b.b. ...b. ...bb ..d.. oc... .u... ..c.. ..u.. ....o ...d.
.bc.. ..u.. .b..x .o.db .x... .b... ...co .o.c. .x.c. ...c. ....o .xcb.
..co. ..cbb xocx. .oc.. .oco. ..co. .o... .b... bbu.. .b.c. .b.u. ....c
....d ..... .b.d. .bc.. .ou.. ..... .o.u. ..... ..... ..... ...bc ...bc
..bbc ...bc bbbbc ....c ...bc ...bc ...oc ...b. ..... ..... ....d ...c.
...d. .b... .bu.. .b.cb ...do .b... bbu.. ...cb ...d. .o... .x... .o..o
bxcx. bbco. .xcx. .xfb. xxcx. .bco. .bcbo .ocxo .xcob .o.o. .o... .x...
.xu.. ...c. ...u. ..... ....d ...c. ...d. .b... .bu.. ...c. ...u. ....c
....d ..b.. .xo1. ..o1. .bb1b ..b.x ..b.x .bbcx ..bcx .bbcb ...cb ..bcb
..xcx ..xcb ....b .b..b ...dx ....b ..d.. oc... bu... ..... ..u.. ...c.
...d. ..... ..u.. F....
)";

} // namespace

void AcademyT4Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

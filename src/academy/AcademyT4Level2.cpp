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
...d. ..c.. ..d.. ..... ou... ..c.. ..u.. ..... ...u. ..... ..... ....c
...bc ...oc bbbbc ...oc ....c ..... ..... ....d ...c. ...d. ..c.. ..d..
o.... bu... ..c.. ..u.. ..... ...d. ..c.. ..d.. ..... x.... bc... x1x..
bco.. xcx.. bcb.. xcx.. b.... x.... ou... ..c.. ..u.. ...f. ...u. .....
....d ...c. ..fu. ..... ....d ...c. ...d. ..... ..1.. .b1.. .b1b. .b.x.
.bcx. .bcx. .bcx. ..cb. ..... ..db. .c... .d... ..... u.... .c... .u...
..c.. ..u.. ..... ...u. ....c ....d ..... ..o.. ..oc. ..... ..bhb ..s..
..b.x ..b.. ..bcb ...c. ...cb ...co ..oc. ....b ....o ...d. .b... ..u..
...c. ...u. ..... ....d ...c. ...d. .xc.. ..u.. ....o ...d. .b... ..h..
.o... .b.b. .xcb. .bcx. .bcb. .xcb. .xc.. ..c.. .bc.. .bc.. .oco. ...b.
.x... .b... .ou.. ....x ..... ..c.. ..c.. ..c.b ..c.x ....o ..bc. ..xcb
..bcb ...cx ..oc. ..bcb ..... ..... ..ou. ....c ....d ...c. ...d. .b...
..u.. ...c. ...u. ..... ....d ...f. ...d. .b... .x... ..... .xcx. .bco.
.xcx. .xc.. .xcx. .oco. .xcb. .bc.. ..c.. ...b. ..... .o... .bu.. ...c.
...u. ..... ....d ...c. ...d. ..... ..d.. bc... bu... ..c.. ..u.. ....b
....o ..... ....b ..s.o ..... ..oc. ...c. ..bc. ..bco ..bcx ..bc. ...c.
....b ....b ..... ...db ..c.. ..d.. ..... .d... c.... u.... .c... .u...
..... ..u.. ...co ...d. .o... .o1.. ..1.. ..1b. .b.x. .b.x. .bcx. .bcx.
.bco. .oc.. ..cx. .xc.. ..cx. ..... ...b. ..do. ..... .d... c.... u....
.c... .u... ...o. ..d.. .c... .d... ..... u.... ..x.. ..b.. c.b.. c....
c.o.. c.... ..... b.b.. x.b.. bcb.. bco.. bc... .cb.. xcx.. bc... bcx..
bc... .c... .fo.. bcb.. ocb.. ocb.. .cb.. bcbbb fcb.. .cb.. b.... ..o..
..o.. ..b.. ..x.. .db.. ..... u.... .c... .u... ..... ..u.. ...c. ...u.
....c ....d ..b.. ..... ..c.. ..c.b ..c.b ..c.b ....x ..bcb ..bcb ..oc.
..xc. ..bcb ..bcx ....b ....o ...db ..c.. ..d.. ..... .d... c.... u....
..... .u... ..c.. ..u.. ....b ....b ..... ..o.s ..... ..b.b ..oc. ..ocb
...co ..bc. ...co ..oco ...co ....b ..... ...db ..c.. ..d.. ..... .d...
c.... u.... ..... .u... ..cb. ..db. bc... .u... ...o. ..hb. ...b. .x.b.
.bcx. .bcb. .xcb. .bcx. ..cb. .ocb. .bcb. ..cb. .x... ...o. b.... .o1..
.bu.. ....b ...do ..c.. ..d.. o.... .u... ..c.. ..u.. ...fb ...d. ..c..
..d.. o.... b1.o. x1... .1x.. b.x.. b.x.. bcx.. bcx.. bc... bc... bcb..
.cb.. bc... o.... ..... bu... ...x. ...x. ..... .oc.. ..c.. .ocx. .bco.
bbcbb .xcb. .bco. bxc.. .xcb. .b... ..... .o... .ou.. .o... ...u. ....h
....d ...c. ...d. .x... .ou.. ...cb ...d. .b..b .x... ..... .xcx. .xcb.
.xcx. .oco. .xcx. .bcb. .bco. .bcb. .oco. .b.b. ...b. ...b. ..d.. .....
.u... ..c.. ..u.. ....o ...db ..c.. ..d.. bc... bu.b. ...x. ..... ...o.
.s.b. ...b. .b.b. .bc.. .bcx. .bc.. .bcob ..cb. obc.. .bc.. .b... .b...
bou.. ..... .b.u. ....c ....d ..... ...d. b.c.. ..d.. xc... bu.b. ...b.
..... ...c. .b.c. .b.c. ob.c. .o... .bcb. .xfbb ..co. .bcb. ..cbx ..cb.
.f... .b... ..u.. .b.c. ...u. ....c ....d ..... ...d. .bc.. .ou.. ....b
...d. .o... .bh.b .x... ob.bb .xcb. .bcx. .bcbb .xcb. ..cb. .bcb. .xc..
.xcb. .bcx. .b... ...o. x..x. ..db. oc... .u... ..... ..u.o ...c. ...db
.bc.. .bu.o ....b ...do .b... .b... xb.c. ...c. .x.c. ...c. .b... .ocb.
..cb. .ocbb .xc.. .bcb. .bc.. .ocb. ....o .o..b bbu.. .o.c. ...u. .....
....d .b.c. ...d. .bc.. .bu.. .o... .b.u. ..... ..... ..... ....c ...bc
...oc ...bc bbbbc ...bc ...xc ...bc ...bc ...x. ..... ..... ....d ...c.
.x.d. .b... .bu.b ...cx ...do .b..o ..u.. ...cb ...dx .b... .x... ob...
bxcx. .oco. .xcx. b.fo. .xcxb .xc.. .bcb. xxcb. .bco. bb.o. ..... .b...
.bu.. ...c. ...u. ..... ....d ...c. ...d. .b... .xu.. ...c. .b.u. ....c
....d ..b.. ..x1. ..o1. .ob1b ..b.x .bb.x ..bcx .obcx .obc. .bbco ..ocb
..bco ..ocx .b..b .b..x ...db ..... b.d.. bc... ou... ..... ..u.. ...c.
...d. ..... ..u.. F....
)";

} // namespace

void AcademyT4Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

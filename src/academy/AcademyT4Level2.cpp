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
...d. ..c.. ..d.. .f... bu... ..... ..u.. ...c. ...u. ..... ....c ....c
...x. ...b. ...s. ...b. ..... ....c ..... ....d ..... ...d. ..c.. ..d..
bc... ou... ..... ..u.. ...c. ...df ..... ..d.. ..... x.... xc... x1x..
bcb.. xcx.. ocb.. xcx.. oc... o.... bu... ..... ..u.. ...c. ...u. .....
....d ...c. ..bu. ..... ....d ...c. ...d. ..... .b1.. ..1.. .b1.. .b.x.
.bcx. .bcx. .bcx. ..cb. ...b. ..d.. .c... .d... ..... u.... .c... .u...
..c.. ..u.. ..... ...u. ....c ....d ..o.. ..... ..... ...c. ..bhb ..bcb
..oc. bbbcb ..ocb ...c. ...cb ...co ..b.. ....b ....x ...d. .b... ..u..
...c. ...u. ....c ....d ..... ...d. .oc.. ..u.. ....b ...d. .b... ..h..
.o... .b.b. .xcb. .bcx. .bcb. .xcb. .xc.. ..c.. .bc.. .bc.. .xcb. ...b.
.b... .b... .xu.. ....b ..... ..c.. ..c.. ..c.b ..c.b ...cb ..bc. ..xcb
..bcb ...co ..bc. ..bco ..... ..... ..ou. ..... ....d ...c. ...d. .b...
..u.. ...c. ...u. ....c ....d ..... ...d. .o... .x... ..... .xcx. .ocf.
.xcx. .bcb. .xcx. .oco. .ofb. ..cx. .oc.. .b... ..... ..... ..u.. ...c.
...u. ....c ....d ..... ...d. ..c.. ..d.. ..... bu... ..c.. ..u.. .....
....b ....x ....b ..s.o ..... ..oc. ...c. ..oco ..ocb ..xcb ...co ..bc.
..... ..... ..... ...d. ..c.. ..d.. .c... .d... ..... u.... .c... .u...
..... ..u.. ...cb ...db .b... .b1.. .o1.. ..1.. .b.x. .b.x. .bcx. .bcx.
.ocb. .oco. ..c.. .ocx. ..c.. ..... ..... ..db. .c... .d... ..... u....
.c... .u... ..... ..d.. .c... .d... c.... u.... ..... ..... c.... c....
c.b.. c.b.. ..... b.... b.x.. o.b.. .co.. bcb.. .c... ocb.. .cb.. .cb..
bcb.. .c... bc... .cb.. .cb.. bco.. bc... bcbbb bcb.. ..o.. b.... ..b..
..o.. ..b.. ..b.. .dx.. c.... u.... .c... .u... ..... ..u.. ...c. ...u.
..... ....d ..b.. ..... ..c.. ..c.f ..c.o ..c.o ...co ..bcx ..bcb ...cb
...cb ...co ...cb ....b ....x ...db ..... ..d.. .c... .d... ..... u....
.c... .u... ..c.. ..u.. ....o ....b ..... ....s ..b.. ..o.b ..bcb ..bcb
..bc. ..bcb ..bc. ..xcb ..o.. ...fb ..... ...do ..c.. ..d.. ..... .d...
c.... u.... ..... .u... ..cb. ..dx. oc... bu... ...b. ..h.. ..... .x.b.
.bcx. .bcb. .xcb. .bcx. ..c.. ..cb. .bcb. .bc.. .o.o. .o... .b... .o1..
..u.. ....b ...dx ..c.. ..d.. bc... bu... ..... ..u.. ...cb ...dx .....
..d.. ..... b1... o1... o1... b.x.. b.x.. bcx.. bcx.. .co.. bcb.. xco..
bc... bcx.. b.... x.... .u... ...b. ...x. ...b. .ocx. .bc.. .bcx. .bcoo
bbcbb .bco. .bcb. .oco. .xcb. .b.b. .b... .x..o ..u.. ...c. ...u. ....h
....d ..... ...d. .bc.. .bu.. ....f ...do ..... .x..o .b... .xcx. .bc..
bxcx. .bco. .xcx. ..cx. .bcb. .ocb. ..co. bx.o. ...b. ...b. ..db. .c...
ou... ..... ..u.. ...c. ...dx ..c.. ..d.. ..... bu... o..o. ...x. ...b.
.s... ...x. .b.b. .bcb. .bcb. bbcxx ..c.. .bc.. .bcb. ..cx. .x... .o...
bbu.. ...c. ...u. ..... ....d ...c. ...d. ..c.. ..d.o b.... bu... b..b.
..... ...c. ...c. .o.c. .b.cb bxc.o oocb. .xcb. .xco. ..cb. .bcb. .bco.
.o... .o... .bu.. ..... .o.u. ....f ....d ...c. .o.d. .o... .bu.. ...c.
...do .b... .bh.. bo... .b.bb bxcb. .bcx. .bcb. xxcb. .oc.. .bcbb .bcb.
.bcb. .bcb. .b.o. ...b. ...o. ..do. ..... .u... ..c.. ..u.. ....b ...db
.bc.. .xu.. ...cb .x.db ..... .b... .o.c. .b.c. .o.c. .x.c. .b... .bcb.
.bc.. .xcbo bocb. ..co. .xco. .xcb. .o... b...x oxu.. ..... ...u. ....c
....d ..... ...d. .bc.. ofu.. ...c. .x.u. ..... ..... ..... ...b. ...bc
..bxc ...bc bbbbc ...oc ...bc ...bc ...xc ...b. ..... ..... ....d ...c.
...d. .bc.. .xu.. .b..o ...db .xc.. bbu.. ....b ...d. .o... .x..b .b..b
bxcx. oxcb. .xcx. .bcb. bxcx. .oco. .ocxb .bcbb .xcbb .b.o. .o... .b...
.bu.. ...c. ...u. ..... ....d ...c. ...d. .b... .xu.. ...c. ...u. ....c
....d ..b.. .oo1. ..o1. .bb1o ..b.x ..b.x .xbcx ..bcx .bocx ...co ..bcx
..xcb ..bcb ....b .o..b ...db ....b ..d.. oc... bu... ..... ..u.. ...c.
...d. ..... ..u.. F....
)";

} // namespace

void AcademyT4Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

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
..... bb... .s... .bbb. ...b. ..... ..... ....d ..... ...d. ..... ..d..
xc... .u... ..... ..u.. ...cb ...df ..c.. ..d.. o.... x.... oc... x1x..
.c... xcx.. .co.. xcx.. ..... b.... bu... ..c.. ..u.. ..... ...u. ....c
....d ..b.. ..bu. ....c ....d ..... ...d. ..... .b1.. ..1.. ..1.. .bcx.
.bcx. .bcx. .bcx. ..cb. ..... ..d.. ..... .d... c.... u.... ..... .u...
..c.. ..u.. ...c. ...u. ..... ....d ..... ..b.. ..... ..bcb ..oh. ...c.
..oco bbbcb ..bco ..bc. ..bcb ...c. ....o ..... ....b ...db .bc.. .ou..
...c. ...u. ..... ....d ...c. ...d. ..... .bu.. ...c. ...d. ..... .oh..
..... .b.b. .xcb. .bcx. .bcb. .xcb. .bc.. ..co. .bc.. ..c.. .xc.. .b...
.x... ..... .bu.. ..... ..... ..c.. ..c.. ..c.b ..c.x ....o ..bc. ..xcb
..oc. ..xcb ..xco ...cb ..b.. ..b.. ...u. ....c ....d ..... ...d. ..c..
..u.. ...c. ...u. ..... ....d ...c. ...d. .x... .x... .b... .xcx. .ocf.
.xcx. .bc.. .xcx. ..co. ..fb. .bco. .ocb. ...o. .b... ..... .xu.. ...c.
...u. ..... ....d ...c. ...d. ..... ..d.. .c... .u... ..c.. ..u.. ....o
..... ....b ....o ..s.o ....b ..ocb ..bc. ...c. ...c. ..oco ..bcb ..bcb
....x ....o ....o ...d. ..c.. ..d.. ..... .d... c.... u.... .c... .u...
..... ..u.. ...c. ...db .b... .o1.. .b1.. .b1o. .b.x. .b.x. .bcx. .bcx.
..cb. .bcx. .xcb. .oco. ..c.. ...b. ...o. ..d.. ..... .d... c.... u....
.c... .u... ..... ..d.. .c... .d... ..... u.... ..... ..x.. c.... c.o..
c.b.. c.b.. ..b.. b.b.. b.... x.... bcb.. bcb.. .cb.. oco.. .c... bcb..
.cb.. .cb.. bcb.. .c... xc... .cb.. .cb.. bcbbb oco.. xc... b.b.. ..o..
b.... ..... ..b.. .d... c.... u.... .c... .u... ..... ..u.. ...c. ...u.
..... ....d ..b.. ..... ..c.. ..c.f ..c.x ..c.o ...cb ..bcx ..oc. ..xcx
..bcb ...cx ...cb ..... ....x ...db ..... ..d.. .c... .d... c.... u....
..... .u... ..c.. ..u.. ....b ....b ..... ....s ..x.. ..b.b ..bcb ...c.
..xcb ...cb ..bc. ..bcb ..b.. ...fo ....o ...d. ..c.. ..d.. ..... .d...
c.... u.... .c... .u... ...b. ..db. bc... bu... ...o. ..h.. ..... .x.b.
.bcx. .bcb. .xcb. .bcx. .ocb. .ocx. ..c.. ..cb. .b.b. .o... .b... ..1..
.xu.. ...c. ...do ..... ..d.. .c... bu... ..... ..u.. ...cb ...d. ..c..
..d.. b.... b1... b1... .1o.. b.xb. b.x.. bcx.. bcx.. oc... bco.. .cb..
oco.. ocb.. b.... b.... .u... ..... ..... ...b. .bcbb .bcb. .bcb. .bc..
bbcbb .bcb. .bcox .xco. .xcb. .b.b. .b... .b... ..u.. ..... ...u. ....h
....d ...c. ...d. .o... .ou.. ...cf ...db .o... .x... .o... .xcx. .xcb.
.xcx. ..cb. .xcx. o.c.. .bcb. ..cb. .bcx. .b.b. ..... ...b. ..dx. b....
ou... ..c.. ..u.. ..... ...do ..c.. ..d.. xc... xu.b. ..... ...b. ...bb
.s.b. ...o. .b... .bcb. .bcb. .bco. .xco. bbcxo ..c.. .xc.. .b..b .....
.ou.. ..... ...u. ....c ....d ...c. ...d. ..... ..d.b bc... .u... ...b.
o.... ...c. .o.c. .b.c. .b.c. .b... .ocb. xoco. bbcx. .bcb. .oco. ..co.
.o... .b..x .bu.. ...c. ...u. ....f ....d ..... .o.d. .xc.. .xu.b ...cb
...db .b... ..h.. .x... .b.b. .x.b. .bcxb .bcb. .xcbo xxcx. .bco. .bc..
.ocbo .bcb. .b.b. ...o. ...o. ..d.. oc... bu... ..c.. ..u.. ..... ...d.
.bc.. oou.. ....b ...d. .b..b .b..b oo.c. .o.c. .x.c. bx.c. ..... .bcb.
..cxo .bco. .bc.. .bcbo oocb. ..cx. .b... ..... .xu.. ...c. .o.u. ....c
....d ..... ...d. .oc.. .fu.. ..... .o.u. ..... ..b.. ..o.. ....c ...bc
...bc ...bc bbbbc ..boc ...bc ...bc ...bc ...o. ..... ..... ....d ...c.
...d. .b... .ou.. ...cb .x.db .bc.. bxu.. .b..b ...db bb... .x..b .x...
.xcx. .bcb. .xcxx bbcb. .xcx. .xcb. o.cb. .bcx. .ocxb .o.bb .b... bb...
obu.. ...c. ...u. ..... ....d ...c. ...d. ..... .bu.. ...c. ...u. ....c
....d ..b.. .b.1. ..b1. ..b1x ..b.x .bb.x .bbcx .bbcx ..bc. .boco .oocb
...co ..ocb ....o ....x ...do ..... b.d.x oc... bu... ..... ..u.. ...c.
...d. ..... ..u.. F....
)";

} // namespace

// Here 52 full lines and four rows make 628 rows in 53 blocks, the last with eight empty rows
// after the F. The opening shows how tight the turns are. Counting rows from 0, the teacher is in
// lane 2 when the u of row 6 takes it to lane 3 and the u of row 8 to lane 4; the d marks of rows
// 10, 12 and 14 bring it down to lane 1, where the f of row 15 lies. One row later a u sends it up
// again, with a b beside it in lane 0. Moving one mark means checking the lanes of those that
// follow.
void AcademyT4Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

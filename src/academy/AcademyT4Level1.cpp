// 4.1. Lesson: fuel over a long road. Only two fuel cans in 574 rows, so the tank of the car
// decides, and every road block touched is a defeat. The turns come in bursts between long
// straights: speed lost in a burst comes back on the straight. Single turbos save time all the
// way; four stars cost a risk each.
#include "academy/AcademyT4Level1.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..c.. ..... ..u.. ..... ...u. ....c ....d
...1. ...d. ..... ..d.. .c... .u... ..... ..d.. .c... .d... ..... u....
.c... .u... ...b. ..... ...c. ...c. .b.c. ...c. ..... .b.b. ..... .....
..c.. ..cx. .oc.. ..c.. ..c.. ..c.. ..c.. ..c.. ..c.. ..c.. ..c.. ..c..
..c.. ..c.. ..... .o... ..... ..... ..... ..... ..h.. ..d.. ..... .d...
c.... u.... ..... .d... c.... u.... ..... .u... ..co. ..d.. ..... .d...
c.... u.... .c... .d... ..... ..... ..... ..... .b... .s... .b... .....
.o... ..... ..... co... cx... c.... c.... c.... c.... c.... 1.... c....
c.... c.... c.... c.... c.... ..... .o... ..... ..... ..... ..... u....
..... .u... ..c.. ..d.. ..... .d... c.... u.... ..... .db.. c.... u....
.c... .u... ..... ..d.. .c... .d... ..... ..... .c... .c... .c... .c...
..... .b... ..... ..... ..... co... c.... c.... c.... cb... co... c....
co... c.... cb... c.... c.... cb... ..... ..... ..... ..... ..... .....
f.... u.... .c... .u... ..... ..u.. ...c. ...u. ....c ....d ..... ...d.
..c.. ..d.. ..... bu... ..c.. ..u.. ...1. ...d. .b... ..... .c... .c...
.c... .c... ..... .b... ..... ..... ...x. .oc.. ..c.. ..cb. ..cb. ..c..
..c.. ..c.. ..c.. .bc.. ..c.. ..c.. ..cb. ..co. ..c.. ..... ...x. .....
..... ..... .o... .bu.. ...cb ...db ..... .ou.. ...c. ...d. ..... ..d..
bc... .u... ..... ..u.. ...c. ...d. ..... ..d.. .c... .u... ...x. .....
...b. .b... ...b. ..... .b... .bc.. .xco. ..c.. ..c.. ..cb. ..c.. ..c..
..c.. bbcbb ..c.. ..c.. ..c.. ..cb. ..c.. ..c.. .bh.. ...b. .b.o. .b...
.b... ...x. ...b. ..... ..1.. ..u.. ...c. ...u. ..... ....d ...c. ...d.
..... ..d.. oc... .u... ..... ..u.. ...c. ...u. ..... ....d ...c. ...d.
.o... .b... ..... .s.b. ..... .b... ..... ...o. ..... ...b. .bcb. .bcx.
..c.. ..c.. ..c.. ..c.. ..cb. .bc.. ..c.. .oc.. ..c.. .bc.. .bcb. ..co.
..c.. ..... ...b. ..... .b... ..... ..... ..d.. b.... .u... ..c.. ..d..
..... .d... c.... u.... .c... .u... ..... ..d.. bc... bu... ...b. ..d..
.c... ou... ...b. ..h.. ..... .x.b. .b.x. .b.b. .x.b. .b.x. .bcb. .bcb.
.bcb. ..c.. ..c.. .b1.. .bc.. .bc.. ..co. ..cb. .bcb. ..c.. ..c.. .bcb.
..c.. .bc.. ..... .b.b. ..... ..... ...x. ..... .o... .bu.. ...c. ...u.
..... ....d ...c. ...u. ..... ....d ...c. ..bu. ..... ....d ...c. ...d.
.o... .bu.. ...c. ...u. ..... ..... ..... ..... ...s. ..... ...o. ...o.
...b. ...b. ....c ...bc ...oc ...bc ...bc ...oc ...bc ....c ....c ...oc
...xc ...bc ....c ....c ....c ..... ..... ..... ..... ..... ..... ....d
..... ...d. ..c.. ..d.. x.... .u... ..c.. ..u.. ..... ...u. ....c ....d
...1. ...u. ..... ....d ...c. ...d. .x... .o... .o.c. .o.c. .x.c. ...c.
.b... ...b. .b... .b... ..co. ..c.. .bco. .bho. ..c.. ..c.. .bcb. .ocb.
..fb. ..co. ..cb. .xcx. .xc.. ..c.. .bc.. ..... ...o. ..... .b.b. .x...
.x... ..u.. ...c. ...db ..... ..d.. xc... bu... ..... ..u.. ...c. ...db
..... ..d.. .c... bu... ..... ..do. bc... .u... ..... ...b. ...b. .s.b.
...b. .b... .b.x. ...x. ..... ..... .bc.. ..c.. .bco. .oc.. ..c.. .bc..
.bc.. .bcb. .ocb. ..cx. .xcb. ..c.. .bcb. .bc.. .b.b. .o... ...x. .b1..
.x.b. ...b. ..... ..d.. bc... bu... ..... ..u.. ...cb ...db ..... ..d..
oc... bu... ..cb. ..db. ..... .d... c.... u.... ..... .u... ..... ..ho.
..... .b.b. .x.b. .b.x. .b.b. .x.b. ..cb. .bc.. .bco. .bcx. ..co. .bcb.
.oc.. ..cb. ..co. .bcb. ..cx. ..cb. .xc.. .bc.. ..c.. .bc.. .x... .b...
.b.b. .o.b. ..... ..... .b... .bu.. ....b ....b ..... ...c. ..xcb ..bcb
..bcb ..bcx ...c. ...c. ..... ..... ..... ..... ..... F....
)";

} // namespace

// The rows make 47 full blocks and one of ten, filled up with two empty rows. Counting rows from
// 0, the two f cells stand at rows 156 and 444 and the F at row 573, so a tank has to last 156
// rows, then 288, then 129. Rows added or taken out anywhere change one of these stretches and
// move the twelve-row cuts of the blocks after them. Both cans lie in the teacher's lane: the
// first in lane 0 just before its u, the second in lane 2 between c cells of the same lane.
void AcademyT4Level1::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

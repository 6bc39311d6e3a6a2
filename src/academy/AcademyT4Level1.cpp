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
.c... .u... ...b. ..... ...c. ...c. .o.c. ...c. ..... .o.b. ..... .....
..c.. ..cb. .xc.. ..c.. ..c.. ..c.. ..c.. ..c.. ..c.. ..c.. ..c.. ..c..
..c.. ..c.. ..... .b... ..... ..... ..... ..... ..h.. ..d.. ..... .d...
c.... u.... ..... .d... c.... u.... ..... .u... ..cb. ..d.. ..... .d...
c.... u.... ..... .d... ..... ..... ..... .s... ..... .b... ..... .....
.b... c.... c.... cb... cb... c.... c.... c.... c.... c.... 1.... c....
c.... c.... c.... c.... c.... ..... .o... ..... ..... ..... ..... u....
..... .u... ..c.. ..d.. ..... .d... c.... u.... ..... .db.. c.... u....
..... .u... ..c.. ..d.. ..... .d... ..... ..... .c... .c... .c... .c...
..... .b... ..... ..... c.... cb... c.... c.... c.... cb... cb... c....
cb... c.... cx... c.... c.... cb... ..... ..... ..... ..... ..... .....
f.... u.... .c... .u... ..... ..u.. ...c. ...u. ..... ....d ...c. ...d.
..... ..d.. .c... xu... ..... ..u.. ...1. ...d. .b... ..... .c... .c...
.c... .c... ..... .b... ..... ..... ..cb. .bc.. ..c.. ..cb. ..co. ..c..
..c.. ..c.. ..c.. .oc.. ..c.. ..c.. ..cx. ..cx. ..c.. ..... ...b. .....
..... ..... .o... .bu.. ....b ...do ..c.. .bu.. ..... ...d. ..c.. ..d..
o.... .u... ..c.. ..u.. ..... ...d. ..c.. ..d.. ..... .u... ...b. .....
...b. .o... ...b. ..... .o... .oc.. .xcb. ..c.. ..c.. ..cb. ..c.. ..c..
..c.. bbcbb ..c.. ..c.. ..c.. ..cb. ..c.. ..c.. .bh.. ..co. .b.b. .x...
.o... ...o. ...o. ..... ..1.. ..u.. ..... ...u. ....c ....d ..... ...d.
..c.. ..d.. b.... .u... ..c.. ..u.. ..... ...u. ....c ....d ...c. ...d.
.b... .b... ..... .s.b. ..... .b... ..... ...o. ..... ...o. .bco. .oco.
..c.. ..c.. ..c.. ..c.. ..cb. .bc.. ..c.. .bc.. ..c.. .bc.. .bcb. ..co.
..... ..... ...b. ..... .b... ..... ..... ..d.. bc... .u... ..... ..d..
.c... .d... ..... u.... .c... .u... ..c.. ..d.. b.... ou... ..cb. ..d..
b.... bu... ...x. ..h.. ..... .x.b. .b.x. .b.b. .x.b. .b.x. .bcb. .bcb.
.bco. ..c.. ..c.. .x1.. .xc.. .bc.. ..co. ..cb. .bcx. ..c.. ..c.. .bcb.
..c.. .xc.. ..... .b.b. ..... ..... ...b. ..... .b... .bu.. ...c. ...u.
....c ....d ..... ...u. ....c ....d ..... ..bu. ....c ....d ..... ...d.
.bc.. .ou.. ..... ...u. ..... ..... ..... ..... ...s. ..... ...o. ...b.
...o. ...b. ....c ...oc ...xc ...oc ...bc ...bc ...oc ....c ....c ...bc
...bc ...bc ....c ....c ....c ..... ..... ..... ..... ..... ..... ....d
...c. ...d. ..... ..d.. bc... .u... ..... ..u.. ...c. ...u. ..... ....d
...1. ...u. ....c ....d ..... ...d. .x... .b... .o.c. .o.c. .o.c. ...c.
.o... ...b. .b... .b... ..cb. ..c.. .bcx. .ohb. ..c.. ..c.. .bcb. .xcb.
..fb. ..cb. ..cb. .bcb. .oc.. ..c.. .xc.. ..... ...b. ..... .b.o. .b...
.b... ..u.. ...c. ...db ..c.. ..d.. b.... bu... ..c.. ..u.. ..... ...do
..c.. ..d.. ..... xu... ..c.. ..db. b.... .u... ..... ...x. ...x. .s.b.
...x. .b... .b.b. ...x. ..... ..c.. .bc.. ..c.. .bcb. .bc.. ..c.. .oc..
.bc.. .oco. .bcb. ..co. .bco. ..c.. .bco. .bc.. .b.o. .b... ...b. .b1..
.b.b. ...x. ..... ..d.. b.... bu... ..c.. ..u.. ....o ...dx ..c.. ..d..
b.... bu... ..cb. ..db. ..... .d... c.... u.... ..... .u... ..... ..hb.
..... .b.b. .x.b. .b.x. .b.b. .x.b. ..cb. .bc.. .ocb. .bcb. ..cb. .bcx.
.bc.. ..cx. ..cb. .bcx. ..cb. ..co. .bc.. .bc.. ..c.. .bc.. .x... .x...
.b.x. .o.b. ..... ..... .b... .bu.. ....b ....b ..... ...c. ..bcb ..bcx
..ocb ..bcb ...c. ...c. ..... ..... ..... ..... ..... F....
)";

} // namespace

void AcademyT4Level1::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

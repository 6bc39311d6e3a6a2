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
...1. ...d. ..... ..d.. .c... .u... ..... ..d.. .c... .d... c.... u....
..... .u... ...b. ..... ..... ...x. ..... ..... .b... ..c.. ..c.. ..c..
..c.. ..c.. .bc.. ..c.. ..c.. bbcbb ..c.. ..c.. ..c.. ..c.. .oc.. ..c..
.bc.. ..... .o... ..... ..... ..... .b... ..... ..h.. ..d.. .c... .d...
..... u.... .c... .d... ..... u.... .c... .u... ..c.. ..d.. ..... .d...
c.... u.... ..... .do.. ..... ..... ..... .s... ..... .b... ..... .....
.b... c.... c.... c.... c.... cb... cb... c.... c.... c.... 1.... c....
cb... c.... c.... c.... c.... .o... .b... .b... ..... ..... ..... u....
..... .u... ..c.. ..d.. ..... .d... c.... u.... .c... .d... ..... u....
.c... .u... ..... ..d.. .c... .d... ..... ..... ..... .x... ..... .x...
..... cx... c.... c.... c.... cb... c.... c.... c.... co... c.... c....
c.... c.... c.... c.... c.... ..... .b... ..... ..... ..... ..... .....
f.... u.... .c... .u... ..... ..u.. ...c. ...u. ..... ....d ...c. ...d.
..... ..d.. bc... .u... ..... ..u.. ...1. ...db .b... ..... .c... .c...
.c... .c.b. ..... .b... .b... ...o. ..cb. ..c.. .bc.. .bc.. ..c.. ..c..
..c.. ..c.. ..cb. ..c.. ..c.. ..c.. .bc.. ..c.. ..c.. ..... ..... .....
..... .b... .b... ..u.. ....b ...d. .bc.. ..u.. ...cb ...d. ..... ..d..
.c... .u... ..... ..u.. ...c. ...d. ..... ..d.. .c... bu... ..... ...x.
...b. ..... ..... .x.b. ...o. .bco. .xc.. .oc.. ..c.. ..c.. .xc.. ..c..
.oc.. bbcbb .oc.. .bc.. ..c.. ..c.. .bc.. ..co. ..h.. .xco. ...b. ...x.
..... ..... ..... ..... ..1.. ..u.. ..... ...u. ....c ....d ..... ...d.
..c.. ..d.. ..... bu... ..c.. ..u.. ..... ...u. ....c ....d ..... ...d.
..... .b... ..... .s... ..... .b... ..... .x... .x... ..cb. ..cx. .bc..
..c.. ..cb. ..c.. ..c.. .bco. ..c.. .oco. .oc.. ..cb. ..co. ..c.. .bc..
.oc.. ..... ..... .x.b. ..... ..... ..... ..db. ..... ou... ..c.. ..d..
..... .d... c.... u.... ..... .u... ..c.. ..db. o.... .u... ..c.. ..d..
o.... ou... ..... ..h.. ...b. .x.b. .b.x. .b.b. .x.b. .b.x. ..cb. ..co.
..c.. ..c.. ..cb. .b1b. ..cb. ..c.. ..c.. .bcb. ..c.. ..c.. ..cb. ..c..
..cb. ..c.. .bcb. ..... ..... .b... ..... .o... .b... .bu.. ...c. ...u.
..... ....d ..oc. ...u. ..... ....d ..bc. ...u. ..... ....d ...c. ...d.
..c.. .ou.. ..... ...u. ..... ..... ..... ..... ...s. ..... ...o. ...b.
..... ..... ....c ...oc ...bc ....c ....c ...bc ....c ....c ....c ....c
....c ...oc ...bc ....c ....c ..... ...b. ..... ...b. ..... ..... ....d
...c. ...d. ..... ..d.. .c... .u... ..... ..u.. ...c. ...u. ..... ....d
..o1. ...u. ....c ....d ...c. ...d. .b... .o... .b... .b... ..... .b...
.b.b. .ocb. ..c.. ..c.. ..co. .bcb. ..c.. ..h.. ..co. bbcbb ..cb. .bc..
..f.. .bc.. .ocb. .ocb. .xc.. ..cb. ...b. ..... ..... ...x. ...x. .b...
..... ..u.. ...cx ...d. ..... ..d.. .c... bu... ..... ..u.. ...cb ...d.
..c.. ..d.. b.... bu... ..cb. ..d.. ..... .u... ...o. ...b. ...b. .s.x.
..... .b.b. ..... .b... .x... .bco. .oc.. ..cb. ..cb. .bc.. ..co. .bcx.
.bco. .bcx. .bc.. ..cb. .oc.. ..cx. ..cb. .bcx. ...b. .b... .b.x. ..1b.
...b. ..... ..... ..d.. b.... .u... ..c.. ..u.. ....x ...do ..c.. ..d..
.c... bu... ..... ..d.. .c... .d... ..... u.... .c... .u... ...b. ..h..
...o. .b.b. .x.b. .b.x. .b.b. .x.b. .xcb. .xcb. .xco. ..c.. ..cb. ..cb.
.bc.. .bc.. .bcb. .bc.. .oc.. ..cb. .bcx. .oc.. .bcb. ..co. .b.b. ...b.
.b.b. ..... .b... .b... .b... .bu.. ....b ..... ..... ..ocb ..bcx ..bcb
...cb ...cb ..bc. ...c. ..... ..... ..... ..... ..... F....
)";

} // namespace

void AcademyT4Level1::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

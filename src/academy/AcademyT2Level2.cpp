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
...c. ...u. o...c b...c ....d ..... ..... ..... ..... bb..f .s... .bb..
..... ..... ..... ..... ...c. ...c. ...c. ...f. ...c. ...c. ...c. .....
..... ...d. ..... ..c.. ..d.. ..... .c... .u... ..... ..u.. ..... ...c.
...d. ..... .x... ..... .x.x. ..c.. .xcx. ..c.. .xcx. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..... ..... ..... ..... ..d.. .c... .h... .d... .....
c...b u...b ..... .c... .d... ..... u.... ..... .h... ..... b.x.. b.b..
xcb.. bcx.. bcb.. .cf.. .c... .c... .c... .c... .c... .c... .c... .....
..... ..... ..... .u... ..... ..c.. ..u.. ..... ...c. ...d. ..... ..c..
..u.. ...c. ...u. ..... o.... ..... ..... ...s. o.... ...o. o...c ....c
b...c o...c ....c ....c o...c o...c ..... b.... ..... b...d ..... ...c.
...d. ..... ..c.. ..u.. ..... ...c. ...u. ..... ....c ....d ..... ...4.
...4. ...4. ..b.x ..b.x ..b.x ..bcx ...c. ...c. ...c. ...cf ...c. ...c.
...c. ...c. ..... ..... ..... ..... ...d. ..... ..c.. ..d.. .c... .d...
..... c.... u...b ..... .c... .d... ..... ..... .c..o .c... .c... .c...
....o cb... c.... c.... co... c.... f.... c.... cb... ....o ....o ....o
u.... ..... .c... .u... ..... ..c.. ..d.. .c... .c... .d... ..... u...b
..... ..x.. ..... b.b.. ..... bcb.. .c... bcb.. .c... .c... .c... .c...
.c... .c... .c... .c... f.... ..... ..... ..... .u... ..... ..c.. ..u..
..... ...co ...do ..... ..c.. ..u.. ..... ...c. ...u. ..... ....4 ....4
b...4 b..b. ...b. ...bc ...bc ....c ....c ...bc ....c ....c b...c b..bc
..... ..... ..... ....d ..... ...c. ...d. ..... .oc.. ..u.. ..... ...u.
..... ....c ....d ..... ...4. ...4. ..b4. ..b.b ..b.b ..b.b ..bcb ..oc.
...c. ...c. ..bc. ...c. ...c. ...cb ...c. ..bcb ..... ..... ..... ...df
..... ..c.. ..d.. ..... .c... bu... ..... ..c.. ..db. b.... .c... .u...
..... ..... ..... .fh.. ...b. .o... .b... ..cb. ..c.. .bco. ..co. ..c..
..c.. ..c.. ..c.. ...b. ..... .b... ..u.. ..... ...c. ...u. ..... ....c
....d ...c. ...d. ..... ..c.. ..u.. ..... ...ho ..... ..b.b ..b.b ..bcb
..bcb ..bcb ...c. ...c. ...c. ..bc. ...f. ...co ...c. ...co ....o ....b
..... ..... ...u. ..... ....c ....d ..... ...c. ...d. ..... .fc.. .ou..
....b ...co ...d. .b... ..... .c... .c... .c... .c... ..... .bc.. .oc..
..c.. ..c.. ..c.. ..c.. .oc.. ..co. ...b. ..... ..... ..d.. ..... .c...
.d... ..... c.... u.... ..... .u... ..co. ..c.. ..db. ..... ..... ..c..
o.c.. ..c.. o.c.. ..... ..b.. .c... .c... bc... .cb.. .co.. .c... .cb..
oc... ..... ..... ..o.. ..... .db.. ..... c.... u.... ..... .c... .u...
..c.. ..cf. ..db. ..... .c... .u... ...b. ..... ..... .s... ..... .b...
..... ..c.. ..co. .ocb. ..cb. ..cb. ..cb. ..c.. .bc.. ..... ..... .o...
..u.. ..... ...c. ...u. ..... ....c ....d ..... ...c. ...d. ..... ..c..
.ou.. ....b ...c. ...d. ..... ..c.. ..c.. ..c.. ..... ..... ..... F....
)";

} // namespace

// Only white space separates rows, so the line breaks in LAYOUT carry no meaning, but the order
// does: inserting or dropping a row, even an empty one, shifts everything behind it. The teacher's
// spots form a chain, each lying in the lane the one before led to: "u...." lifts it from lane 0
// to 1, ".u..." from 1 to 2, where the coins of "..c.." wait. Changing one spot therefore
// misplaces those after it. Rows such as "..b.x" leave lane 3 open between a block and spikes,
// right after the turbos in that lane. F must stay alone in the last row.
void AcademyT2Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

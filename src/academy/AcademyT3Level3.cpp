// 3.3. Lesson: spike fields. Spikes fill whole stretches of the road; the line through them turns
// often and sometimes twice in two rows. Fuel is plentiful but lies where the line goes; the
// stars are off it, each one a real risk.
#include "academy/AcademyT3Level3.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..c.. ..c.. ..... ..u.. ..... ...d. ..c..
..u.. ...u. ..... b...f b.... o.... b..b. ...s. ...b. b..f. b...c b...c
....c b...c o...c ..... o.... ....d ...1. ...d. ..c.. ..u.. ..... ...d.
..d.. ..... ..... ..... .c... .c... .c... .c... .c... bcbbb .c... .c...
.c... .c... .c... ..... ..... ..... .u... ..... ..u.. ...u. ....c b...d
...h. ..x.. ..... ..x.x ...c. ..xcx ...c. ..xcx ...c. ...c. ...c. ...c.
..... ..... ..... ...u. o...c o...d ...d. ..... ..u.. ..... ...1. ...1.
...1. ..b.x ..b.x ..bcx ..bcx ...cf ...c. ...c. ...c. ...c. ...c. ...c.
..... ..... ...u. o...d ..... ...d. ..c.. ..d.. ..... ..... ..c.. ..c..
..c.. ..c.. ..... .cb.. .c... .c... .c... .c... .c... ..... ..... bu...
..c.. ..u.. ...c. ...d. ..d.. ..... x.... ..... x.x.. .c... xcx.. .c...
xcx.. .c... .c... .c... .c... .c... .c... ..... ..... ..... .u... ..u..
....o ...d. ..c.. ..u.. ..... ....x ..... ..xcx ...c. ..xcx ..fcb ..xcx
...c. ...c. ...c. ...c. ..... ..... ..... ...d. ..d.. .f... .u... ..c..
..u.. ..... ...h. ..... ..x.b ..b.x ..bcb ..xcb ..bcx ...c. ...c. ...c.
..oc. ...c. ...c. ..... ..... ..... ...d. ..c.. ..d.. .d... ....b u...o
..o.. ..x.. ..o.. xcx.. .c... xcx.. .c... xcx.. .c... .c... .c... .c...
o.... ..... ..... .u... ..u.. ...c. ...db ..... ..d.. ..... ..... o....
..... s.o.. ..... oc... .c... .cf.. .c... .c... .c... .cb.. .c... .c...
..... ..... bu... ..1.. ..u.. ...u. ..... o...d ..... ..... ....c ....c
....c ....c ...c. ...cb ...c. ...cb ..bc. ...c. ...c. ..... ..... ...d.
..d.. .c... .u... ..... ..u.. ....o ..... ..c.. ..c.. ..c.. ..ch. .....
..bc. ..oc. ...c. ...cb ...c. ...c. ...c. ...c. ..... ..... ...d. ..c..
..d.. ..... .u... ..u.. ..... ....x ..... ..xcx ...c. ..xcx ...c. ..xcx
...c. ..bcf ...c. ...c. ..... ..... ..... ...do ..c.. ..d.. ..... .u...
..c.. ..u.. ....o ...1. ...1b ...1. ..b.x ..b.x ..bcx ..bcx ..bc. ...c.
...cb ...c. ..oc. ...c. ..... ...f. ....b ...db ..d.. ..... .u... ..c..
..u.. ..... ....x ..... ..xcx ...c. ..xcx ...c. ..xcx ..oc. ...c. ..oc.
...c. ..... ..... ..... ...d. ..... ..d.. .d... c.... u.... ..b.. .....
..o.. s.... ..... b.... bc... .c... .co.. .c... fc... .c... .c... oc...
..o.. ..... ..... .u... ..u.. ...c. ...d. ..c.. ..d.. b.... x.... .....
xcx.. .c... xcx.. .c... xcx.. oc... bc... .c... .c... ..... ..... b....
ou... ..... ..u.. ...c. ...d. ..d.. ..... .h... o.... x.b.. b.x.. bcb..
xcb.. bcx.. .co.. .cb.. bc... bc... oc... .cb.. b.b.. ..... o.... bu...
..u.. ...c. ...d. ..c.. ..u.. ....b ....x ..... ..x.x ...c. ..xcx ..oco
..xcx ...c. ...c. ...cf ...co ..... ....b ..... ...d. ..d.. oc... bu...
..1.. ..u.. ..... ..... ....b ..... ..s.o ..... ..oc. ...c. ...c. ...c.
...c. ...c. ...c. ..oc. ..... ..... ....o ...d. ..c.. ..d.. .d... c....
u.... ..o.. ..x.. ..... xcx.. .c... xcx.. .ho.. xcx.. .cb.. oc... .c...
.f... ..... ..... ..... .u... ..u.. ...c. ...db ..c.. ..d.. b.... .....
c.... c.o.. c.o.. c.... ..... bco.. .c... .c... bc... .c... fc... oc...
b.... ..... o.... .u... ..c.. ..u.. ...u. ....c ....d ..... ..x.. ..o..
..xcb ..ocb ..bcb ..bc. ..bcb ...co ..bc. ...c. ..oc. ..... ....b ....b
...d. ..d.. ..... ou... ..c.. ..u.. ..... ..... ....o ....o ..... ..b..
...co ..ocb ..oc. ...c. ...c. ...cb ...c. ...c. ..b.o ....b ..... ...d.
..c.. ..d.. ..... bu... ..u.. ....o ....b ..... ..bcb ..bcb ..bcb ..oc.
..bcb ...cb ..oco ...cb ...c. ..b.f ..... ....b ...d. ..c.. ..u.. .....
...u. ....c ....d ...u. b...c b...d ..... ...d. ..d.. bc... bu... .....
..u.. ...u. o...c ....d ...c. ...d. ..d.. o.... .u... ...b. ...b. ...b.
.o.b. .bc.. ..c.. .ocb. ..c.. .oc.. .bc.. ..co. .bc.. ..co. ..c.. ..c..
..... ..... ..... ..... ..... F....
)";

} // namespace

// Fifty full lines and a last one of six rows give 50 * 12 + 6 = 606 rows, so FormatLevelItems
// makes 51 blocks and fills the last with six empty rows. A character's place in its group is its
// lane, the leftmost being lane 0, where the teacher starts. Counting rows from 0, the u of row 0
// lifts it to lane 1, the u of row 1 to lane 2, where the c cells of rows 3 to 6 stand. A mark
// steers the teacher by contact, so a u or d placed outside its lane at that row is passed by, and
// the line after it no longer fits.
void AcademyT3Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

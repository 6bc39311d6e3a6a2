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
..u.. ...u. ..... ..... ..... ...xc ....c ...xc ....c ...xc ....c ....c
....c ....f ....c ..... ..... ....d ...1. ...d. ..... ..u.. ...c. ...d.
..d.. ..... ..... ..... ..... .c... .c... .c... .c... bcbbb .c... .c...
.c... .c... .c... ..... ..... ..... .u... ..c.. ..u.. ...u. ..... ....d
...h. ..x.. ..... ..x.x ...c. ..xcx ...c. ..xcx ...c. ...c. ..oc. ...c.
...f. ..... ..... ...u. ....c ....d ...d. ..c.. ..u.. ..... ...1. ...1.
...1. ..b.x ..b.x ..bcx ..bcx ...c. ...c. ...c. ...c. ...c. ...c. ..o..
..... ..... ..ou. ....d ...c. ...d. ..... ..d.. ..... x.... ..... xcx..
.c... xcx.. .c... xcx.. .c... .c... .c... .c... ..... ..... .f... .u...
..c.. ..u.. ..... ...d. ..d.. ..... b.... ..... s.... ..... b.... .c...
bc... .c... .c... .c... .c... .c... .c... .c... ..... ..... .u... ..u..
...c. ...d. ..... ..u.. ..... ....x ..... ..xcx ...co ..xcx ...c. ..xcx
...c. ...c. ..oc. ...c. ..... ..... ..... ...db ..d.. .f... .u... ..c..
..u.. ....b ...h. ..... ..x.b ..bcx ..bcb ..xcb ..bcx ...c. ...c. ...c.
...cb ...c. ...c. ....o ..... ..... ...d. ..... ..d.. .d... c.... u....
..... ..x.. ..... xcx.. .c... xcx.. .cb.. xcx.. .c... .c... .c... .c...
..... ..... ..... .u... ..u.. ...co ...d. ..f.. ..d.. ..... ..... o....
..... s.o.. ..... oc... .c... .c... .c... .c... .c... .co.. .c... .....
..... o.... .u... ..1.. ..u.. ...u. ....c ....d ..... ..x.. ..... ..xcx
...c. ..xcx ...c. ..xcx ...c. ...co ..oc. ...c. ..... ..... ..... ...d.
..d.. .c... .u... ..c.. ..u.. ....o ...f. ..c.. ..c.. ..c.. ..ch. .....
..b.. ..bc. ...c. ...co ...c. ...c. ...c. ...c. ....b ..... ...d. ..c..
..d.. ..... .u... ..u.. ..... ....x ..... ..xcx ...c. ..xcx ...c. ..xcx
...c. ..bc. ...cb ...c. ..... ....o ..... ...d. ..c.. ..d.. .c... ou...
..... ..u.. ...f. ...1. ...1b ...1. ..b.x ..b.x ..b.x ..bcx ...c. ...co
..bco ...c. ...cb ...c. ...c. ..... ..... ...d. ..d.. .c... bu... .....
..u.. ..... ....x ..... ..xcx ...co ..xcx ...cb ..xcx ...cb ...c. ...cb
...c. ...c. ..... ..... ...d. ..... ..d.. .d... c.... u.... ..... .....
..... s.... ..... bfo.. ..... .c... bc... oc... oc... .cb.. .c... .cb..
.cb.. ..... ..... .u... ..u.. ...c. ...d. ..... ..d.. ..... x.... .....
xcx.. .c... xcx.. .c... xcx.. .c... .co.. .co.. .c... ..... ..... .....
bu... ..c.. ..u.. ...c. ...d. ..d.. ..... oh... ..... x.b.. bcx.. bcb..
xcb.. bfx.. .c... .c... .c... .cb.. .c... .c... o.... ..... o.... .u...
..u.. ..... ...db ..c.. ..u.. ....b ....x ....b ..xcx ...c. ..xcx ..bc.
..xcb ..ocb ..oc. ..oc. ...c. ..b.o ..... ..... ...do ..d.. .c... .u...
..1.. ..u.. ....o ....o ..... ..... ..s.o ..... ..oc. ..bc. ..oc. ...c.
...f. ...c. ..oco ...c. ..oc. ....b ....b ...d. ..... ..d.. .d... c....
u.... ..... ..b.. ..... bcb.. oc... bcb.. bhb.. bcb.. oco.. .c... .c...
bc... .c... ..... o.... bu... ..u.. ..... ...do ..c.. ..d.. b.... .....
c.... c.b.. c.... c.... ..b.. bc... bc... .cb.. .c... oc... of... bc...
oc... ..... ..... .u... ..c.. ..u.. ...u. ....c ....d ..... ..b.. ..o..
..bcb ..bc. ..bcb ..bcb ..bcb ..oc. ...c. ..bc. ...c. ..o.. ..... ....b
...d. ..d.. ..... bu... ..c.. ..u.. ..... ....o ..... ..... ....b ..b.o
..ocb ..oc. ...c. ...c. ...co ...c. ...c. ..bcb ..b.. ...fo ..... ...d.
..c.. ..d.. o.... .u... ..u.. ..... ....b ....o ..bcb ..bco ..bcb ...c.
..bcb ..ocb ...cb ...c. ..ocb ..o.. ..... ..... ...d. ..c.. .bu.. ...c.
...u. ..... ....d ...u. ....c ....d ..... ...d. ..d.. .c... .u... ..c..
..u.. ...u. ..... ....d ...c. ...d. ..d.. bf... ou... ..... ...o. .....
..... ..co. .bc.. ..co. ..co. ..cb. .ocb. ..c.. .bcb. ..c.. ..cb. ..c..
..... ..... ..... ..... ..... F....
)";

} // namespace

void AcademyT3Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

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
....c ....c ..... ..... ..... ....d ...1. ...d. ..... ..u.. ...c. ...d.
..d.. ..... f.... ..... .c... .f... .c... .c... .c... bcbbb .c... .c...
.c... .c... .c... ..... ..... ..... .u... ..... ..u.. ...u. ....c ....d
...h. ..x.. ..... ..x.x ...c. ..xcx ...c. ..xcx ...c. ...c. ...c. ...c.
..... ..... ..... ...u. ....c ....d ...d. ..... ..u.. ..... ...1. ...1.
...1. ..b.x ..b.x ..bcx ..bcx ...c. ...c. ...c. ...c. ...c. ...c. ...cb
..... ..... ...u. ....d ..... ...d. ..c.. ..d.. b.... ..... ..c.. ..c..
..c.. ..c.. .c... .cb.. .c... .c... .c... .c... ..o.. .f... ..... .u...
..c.. ..u.. ..... ...d. ..d.. ..... b.... ..... s.o.. ..... b.... .c...
bc... .c... .c... .c... .c... .co.. .c... .c... ..... ..... ou... ..u..
..... ...d. ..c.. ..u.. ..... ....x ..... ..xcx ...cb ..xcx ...c. ..xcx
...c. ...cf ...c. ...c. ..... ..... ..... ...d. ..d.. ..... .u... ..c..
..u.. ..... ...h. ..... ..x.b ..bcx ..bcb ..xcb ..bcx ...c. ...c. ...cb
..bc. ...c. ...c. ..b.. ..... ..... ...d. ..... ..d.. .d... c.... u....
.f... ..x.. ..... x.x.. .c... xcx.. oc... xcx.. .c... .c... .c... .co..
..... ..... ..... .u... ..u.. ...c. ...d. ..... ..d.. o.... ..... o....
..... s.o.. ..... oc... .c... .c... .c... .c... .co.. bc... .c... .c...
..... ..... .u... ..1.. ..u.. ...u. ..... ....d ..... ..... ....c ....c
....c ....c ...c. ...cb ...cb ..oc. ...c. ...c. ...c. ..... ..... ...d.
..d.. bc... bu... ..... ..u.. ..... ..... ..c.. ..c.. ..c.. ..ch. ....o
..bc. ...c. ...co ...c. ...f. ...c. ...c. ..oc. ..... ....o ...d. ..c..
..d.. .c... fu... ..u.. ..... ....x ..... ..xcx ...cb ..xcx ...c. ..xcx
...cb ...c. ...c. ...c. ....b ..... ....b ...do ..... ..d.. oc... bu...
..... ..u.. ..... ...1b ...1. ...1. ..b.x ..b.x ..bcx ..bcx ...c. ...cb
...c. ..bc. ...c. ...c. ...c. ....b ..... ...d. ..d.. .c... .u... .....
..u.. ....b ....x ..... ..xcx ...c. ..xcx ..bc. ..xcx ...c. ..bc. ...c.
...c. ..... ..... ..... ...db ..c.. ..d.. .d... f.... u.... ..... .....
..... s.... ..o.. b.... .c... .cb.. .co.. .cb.. .c... .c... .c... oc...
..... ..... ..... .u... ..u.. ...c. ...db ..... ..d.. ..... x.... .....
xcx.. .c... xcx.. .co.. xcx.. .c... .c... .c... .c... ..... ..... o....
.u... ..c.. ..u.. ...c. ...d. ..d.. ..... .h... o.... x.b.. b.x.. bcb..
xcb.. bcx.. oc... .cf.. bc... ocb.. .cb.. oco.. ..b.. ..... ..... ou...
..u.. ...co ...d. .o... .bu.. ..... ....x ..... ..xcx ...c. ..xcx ...fb
..xcx ...c. ...c. ..oco ...c. ..oc. ..... ....b ...do ..d.. ..... .u...
..1.. ..u.. ....b ....b ..... ..... ..s.o ....o ..oco ...c. ...c. ...c.
...cb ...c. ...cb ...c. ...c. ..... ..... ...do ..... ..d.. .d... c....
u.... ..... ..x.. ..... xcx.. oc... xcx.. .h... xcx.. .c... .c... .co..
.cb.. ..... ..... o.... bu... ..u.. ...cb ...db ..c.. ..d.. b.... .....
c.... c.... c.... c.o.. ..... bc... .co.. .cb.. .c... oc... .co.. .c...
..o.. ..... of... bu... ..... ..u.. ...u. ....c ....d ..... ..x.. ..o..
..xcx ..oc. ..xcx ...cb ..xcb ...cb ..bc. ..bc. ...c. ..o.. ....o .....
...db ..d.. oc... bu... ..... ..u.. ....o ....f ..... ....o ..... ..b..
..bcb ...c. ...c. ...co ..bcb ...c. ...cb ..bcb ...c. ..... ..... ...d.
..... ..d.. .c... ou... ..u.. ....o ....b ....b ..bcb ..oco ..bcb ...c.
..bcb ..bcb ..oc. ...c. ..oc. ....b ..... ..... ...db ..... .bu.. ...c.
...u. ....c ....d ..bu. ..... ....d ...f. ...d. ..d.. .c... .u... .....
..u.. ...u. ....c ....d ...c. ...d. ..d.. ..... ou... ...b. ...b. ...o.
...o. .ocb. ..cb. .bc.. .bcb. .bc.. .oco. ..co. .bcb. ..co. .bc.. ..c..
..... ..... ..... ..... ..... F....
)";

} // namespace

void AcademyT3Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

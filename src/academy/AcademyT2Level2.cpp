// 2.2. Lesson: turbo chains. Strong turbos lie one after another on the line, and the first shields
// show that nothing on the road can hurt a protected car. Spike corridors squeeze the line;
// fuel comes often, one can waits beside the line.
#include "academy/AcademyT2Level2.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..... ..c.. ..c.. ..c.. ..c.. ..... ..... ..u.. ...c.
...c. ...u. ..... ....c ....d ..... ...4. ...4. ...4. ..b.x ..b.x ..b.x
..bcx ...f. ...c. ...c. ...c. ...c. ...c. ...c. ...c. ..... ..... .....
..... ...d. ..c.. ..c.. ..d.. ..... .c... .u... ..... ..u.. ..... ...c.
...d. ..... .x... ..... .x.x. ..c.. .xcx. ..c.. .xcx. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..... ..... ..... ..... ..d.. .c... .h... .d... .....
f.... u.... .c... .c... .d... ..... u.... ..... .h... ..... b.x.. b.b..
xcb.. bcx.. bcb.. .c... .c... .c... .c... .c... .c... .c... .c... .....
..... ..... ..... .u... ..... ..c.. ..u.. ..... ...c. ...d. ..... ..c..
..u.. ..... ...u. ..... ..... ..... ..... ...s. ..... ...oc ....c ....f
....c ....c ....c ....c ....c ....c ..... ..... ..... ....d ..... ...c.
...d. ..... ..c.. ..u.. ...c. ...c. ...u. ..... ....c ....d ..... ...4.
...4. ..o4. ..b.x ..b.b ..b.b ..bcb ...c. ...c. ..bc. ...c. ...cb ...cb
...c. ...c. ..... ..o.. ..... ..... ...d. ..c.. ..f.. ..d.. ..... .d...
..... c.... u.... ..... .cb.. .d... ..... ..... .c... .c... .c... .c...
..... cb... c.... c.... c.... c.... c.... c.... c.... ..... ..... .....
u.... ..... .c... .u... ..... ..c.. ..d.. ..... .c... .d... c.... u....
..... ..b.. ..... b.b.. .c... bcb.. .c... bcb.. .f... .c... .c... bc...
.c... .c... .c... .c... ..... ..... b.... ..... .u... ..... ..c.. ..u..
..... ...c. ...d. ..... ..c.. ..u.. ..... ...c. ...u. ..... ..... .....
...s. ..... ...b. ..... ....c ...bc ....c ...oc ....c ...oc ....c ...bc
...b. ..... ..... ....d ..... ...c. ...d. ..f.. ..c.. ..u.. ..... ...u.
....c ....c ....d ..b.. ...4. ...4. ...4. ..b.b ..b.b ..b.b ..bcb ...cb
..bc. ...c. ...c. ...cb ...c. ..bco ...c. ..... ..... ....b ..... ...d.
..... ..c.. ..d.. ..... .c... ou... ..... ..cb. ..d.. ..... .c... .u...
..... ...o. ..... .fho. ...o. .of.. ..... .oco. .oc.. ..c.. ..c.. ..c..
..c.. .bco. ..c.. ..... ..... ..... ..u.. ..... ...c. ...u. ..... ....c
....d ...c. ...d. ..... ..c.. ..u.. ..... ...h. ..... ..b.b ..b.b ..bcb
..bcb ..bcb ...c. ...c. ...cb ..oc. ...cb ..bc. ..oc. ..bcb ..o.. ..b..
..b.. ..o.. ...u. ..... ....f ....d ..... ...c. ...d. .b... .oc.. ..u..
..... ...c. ...d. .b... ..... .c... .c... .c... .c.b. ..... .bc.. ..co.
..cb. .oc.. ..cb. ..c.. ..c.. ..c.. ..... ..... ...o. ..do. ..... .c...
.d... ..... c.... u.... .c... .u... ..... ..cb. ..d.. ..... ..... o....
..... oc... bc... ofo.. .co.. bc... .co.. bcbbb bc... .cb.. bco.. .cb..
.co.. ..... o.... ..o.. ..o.. .d... ..... c.... u.... ..... .c... .u...
..... ..c.. ..d.. ..... .c... .u... ..... ...b. ..... .s... ...o. .b...
...b. ..c.. ..c.. ..c.. ..c.. ..co. .oc.. .oc.. .bc.. ...b. .b... .....
..u.. ...f. ...c. ...u. ..... ....c ....d ..... ...c. ...d. .o... .bc..
..u.. ....b ...c. ...d. ..... ..c.. ..c.. ..c.. ..... ..... ..... F....
)";

} // namespace

void AcademyT2Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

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
...c. ...u. o.... o...c ....d ..... ..... ..... ..f.. ....b ....s ....b
..... ...c. ...c. ...c. ...c. ...c. ...c. ...f. ...c. ...c. ..... .....
..... ...d. ..... ..c.. ..d.. ..... .c... .u... ..c.. ..u.. ..... ...c.
...d. ..... .x... ..... .x.x. ..c.. .xcx. ..c.. .xcx. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..... ..... ..... ..... ..d.. ..... .h... .d... ....b
c...o u...b ..... .c... .d... c...b u.... ..... .h... ..... b.x.. b.b..
x.b.. bcx.. bcb.. .cf.. .c... .c... .c... .c... .c... .c... .c... .....
..... ..... ..... .u... ..... ..c.. ..u.. ..... ...c. ...d. ..... ..c..
..u.. ...c. ...u. ..... ..... o.... ..... ...s. ..... o..o. b...c o...c
....c ....c o...c o...c ....c o...c ..... ..... ..... b...d ..... ...c.
...d. ..... ..c.. ..u.. ..... ...c. ...u. o.... o...c b...d ..... ...4.
...4. ...4. ..b.x ..b.x ..b.x ..bcx ...c. ...c. ...c. ...cf ...c. ...c.
...co ...c. ..... ..... ..... ..... ...d. ..c.. ..c.. ..d.. ..... .d...
..... c...b u.... ..... .c... .do.. ..... ..... .c... .c... .c... .c...
..... cb... cb... c.... c.... c.... fo... c...b c.... ..... ..... .....
u.... ..... .c... .u... ..... ..c.. ..d.. ..... .c... .d... c...b u...b
..... ..x.. ..... b.b.. ..... bcb.. .c... bcb.. .c... .c... .c... .c...
.c... .c... .c... .c... f.... ..... ..... ..... .u... ..... ..c.. ..u..
..... ...cb ...d. ..... ..c.. ..u.. ..... ...c. ...u. ..... ....4 ....4
....4 ...b. ...b. ...b. ...bc ...bc ....c ...bc o...c o..bc ....c ....c
...b. ..... ..... ....d ..... ...c. ...d. ..... ..c.. ..u.. ...c. ...u.
..... ....c ....d ..o.. ...4. ...4. ...4. ..b.b ..b.b ..b.b ..bcb ...c.
..bc. ...c. ...c. ...co ...c. ..bco ...c. ..... ..... ..... ..... ...df
..... ..c.. ..d.. ..... .c... .u... ...o. ..c.. ..d.. .c... .c... .u...
..... ..... ..... .fhb. ..... .o.b. ..... .bco. ..co. ..c.. ..c.. ..c..
.bc.. ..cb. ..c.. ..... ..... .b... .ou.. ..... ...c. ...u. ..... o...c
....d ..... ...d. ..... ..c.. ..u.. ..... ...ho ..... ..b.b ..b.b ..bcb
..bcb ..bcb ...c. ..bc. ...c. ...cb ...f. ...cb ...co ...co ....o ....b
..... ..... ..bu. ..... ....c ....d ..... ...c. ...d. ..... .fc.. ..u..
..... ...co ...d. .b... ..... .c... .c... .c... .c... ..... .bc.. ..c..
..c.. ..c.. .bc.. ..co. ..cb. ..c.. .b... ..... ..... ..db. ..... .c...
.d... ..... c.... u.... .c... .u... ..... ..c.. ..d.. ..... ..... ..c..
b.c.. ..c.. o.c.. ..... ..b.. bc... .cb.. .cb.. .c... .cb.. oc... .c...
.c... b.... ..... ..... ..b.. .d... c.... c.... u.... ..... .c... .u...
..... ..cf. ..d.. ..... .c... .u... ..... ..... ...b. .s... ..... .b...
...b. .ocb. ..co. ..co. ..cb. ..c.. .bc.. ..c.. ..c.. ..... .b... .o...
..u.. ..... ...c. ...u. ..... ....c ....d ..... ...c. ...d. ..... .oc..
.ou.. ..... ...cb ...d. .b... ..c.. ..c.. ..c.. ..... ..... ..... F....
)";

} // namespace

void AcademyT2Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

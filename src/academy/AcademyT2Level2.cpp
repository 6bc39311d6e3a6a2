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
...c. ...u. o.... o...c ....d ..... ...4. ...4. ...4. ..b.x ..b.x ..b.x
..bcx ...f. ...c. ...c. ...c. ...c. ...c. ...c. ...c. ..... ..... .....
..... ...d. ..c.. ..c.. ..d.. ..... .c... .u... ..... ..u.. ..... ...c.
...d. ..... .x... ..... .x.x. ..c.. .xcx. ..c.. .xcx. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..... ..... ..... ..... ..d.. .c... .h... .d... ....b
f.... u.... .c... .c... .d... ....o u...b ..... .h... ..... b.x.. b.b..
xcb.. bcx.. bcb.. .c... .c... .c... .c... .c... .c... .c... .c... .....
..... ..... ..... .u... ..... ..c.. ..u.. ..... ...c. ...d. ..... ..c..
..u.. ..... ...u. ..... ..... ..... b.... ...s. ..... ...oc b...c o...f
....c o...c o...c b...c o...c b...c ..... b.... ..... ....d ..... ...c.
...d. ..... ..c.. ..u.. ...c. ...c. ...u. b.... o...c o...d ..... ...4.
...4. ...4. ..b.x ..b.b ..b.b ..bcb ...c. ...c. ...c. ...c. ...c. ...c.
...c. ...c. ..... ..... ..... ..... ...d. ..c.. ..f.. ..d.. ..... .d...
....o c.... u.... ..... .c... .d... ....b ..... .c... .c... .c... .c...
..... cb... c.... c.... c.... c.... c.... c.... c.... ....o ..... .....
u.... ..... .c... .u... ..... ..c.. ..d.. ..... .c... .d... c.... u....
..... ..b.. ..... b.b.. .c... bcb.. .c... bcb.. .f... .c... .c... .c...
.c... .c... .c... .c... ..... ..... ..... ..... .u... ..... ..c.. ..u..
..... ...c. ...d. ..... ..c.. ..u.. ..... ...c. ...u. ..... ..... b....
...s. ..... ...b. ..... ....c ...bc ....c ....c o...c o..bc ....c ....c
...b. ..... ..... ....d ..... ...c. ...d. ..f.. ..c.. ..u.. ..... ...u.
....c ....c ....d ..o.. ...4. ...4. ...4. ..b.b ..b.b ..b.b ..bcb ...c.
..bc. ...c. ...c. ...co ...c. ..oco ...c. ..... ..... ..... ..... ...d.
..... ..c.. ..d.. ..... .c... .u... ..... ..c.. ..d.. ..... .c... .u...
..... ...b. ..... .fhb. ..... .of.. ..... ..cb. .oc.. ..c.. ..c.. ..c..
..c.. ..co. ..c.. ..... ..... ..... ..u.. ..... ...c. ...u. ..... ....c
....d ...c. ...d. ..... ..c.. ..u.. ..... ...h. ..... ..b.b ..b.b ..bcb
..bcb ..bcb ...c. ...c. ...c. ..oc. ...co ..oc. ..bc. ..bc. ..b.. ..b..
..... ..b.. ...u. b.... ....f ....d ..... ...c. ...d. .o... .oc.. ..u..
..... ...c. ...d. .b... ..... .c... .c... .c... .c.o. ..... .bc.. ..cb.
..co. ..c.. ..cb. ..c.. ..c.. ..c.. ..... ..... ...o. ..d.. ..... .c...
.d... ..... c.... u.... .c... .u... ..... ..cb. ..d.. ..... ..... b....
..... oc... oc... ofo.. .cb.. bc... .cb.. bcbbb bc... .cb.. ocb.. .c...
.cb.. ..... b.... ..b.. ..b.. .d... ..... c.... u.... ..... .c... .u...
..... ..c.. ..d.. ..... .c... .u... ..... ...o. ..... .s... ..... .b...
...b. ..c.. ..c.. ..c.. ..c.. ..co. .oc.. .oc.. .bc.. ...o. .o... .....
..u.. ...f. ...c. ...u. ..... ....c ....d ..... ...c. ...d. .b... .bc..
..u.. ....b ...c. ...d. ..... ..c.. ..c.. ..c.. ..... ..... ..... F....
)";

} // namespace

void AcademyT2Level2::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

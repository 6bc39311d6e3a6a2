// 3.1. Lesson: a turbo carries you over spikes. Three times spike strips close the whole road a few
// rows after a turbo on the line: taken, the turbo rides the car over them, missed, the race
// ends. Stars sit past oil and behind gaps; zigzags come back two lanes at a time.
#include "academy/AcademyT3Level1.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..... ..c.. ..c.. ..c.. ..c.. ..... ..... ..u.. ...c.
...c. ...u. ..... ....d ..... ..... ..... ....f ....b ....s ....b .....
...c. ...c. ...c. ...c. ...c. ...c. ...c. ..... ..... ..... ...d. ..c..
..d.. .d... ..... 5.... ..... ..... xxxxx ..... ..... c.... c.... c....
c.... c.... c.... c.... ..... ..... ..... u.... ..... .c... .u... ..u..
..... ..... ....o ..... ..o.s ..... ...co ...c. ...h. ...c. ...c. ...c.
...c. ...c. ...c. ..... ..... ..... ...d. ..c.. ..d.. ..... .c... .u...
..... ...f. .c... .c... .c... .c... ..... .b... ..c.. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..c.. ..c.. ..... ..... ..... ..u.. ...u. ....c ....d
..... ...5. ..... ..... xxxxx ..... ..... ...c. ...c. ...c. ..oc. ...c.
...c. ...c. ..... ..... ..... ...5. ...d. ..d.. ..... .c... .u... .....
..... .c... .c... .c... .c... ...o. .bc.. ..c.. ..c.. ..c.. ..c.. ..c..
.bc.. ..c.. .o... ..... ..... ..u.. ..... ...u. ....c ....c ....d .....
..f5. ...5. ...5. ..b.x ..b.x ..b.x ..bcx ..oc. ...c. ...c. ...c. ...c.
..bc. ...c. ..... ..... ..... ...d. ..d.. .c... .u... ..... ..h.. .....
.b.x. .b.b. .x.b. .bcx. .bcb. ..c.. .bc.. ..c.. ..c.. ..c.. ..c.. ..cb.
..c.. ..... ..... ..... ..... ..u.. ...u. ..... ....c ....d ..o.. ...5.
..... ..... xxxxx ..... ..... ...c. ...c. ...c. ...c. ...c. ...cb ...cf
...c. ..o.. ..... ..... ...d. ..c.. ..d.. ..... oc... .u... ..... ...x.
..f.. .x.x. ..... .xcx. ..c.. .bcb. ..c.. ..c.. ..c.. ..cb. ..c.. ..c..
..cb. ..c.. ..... ..... ..... ..... ..u.. ...u. ..... ....d ..o.. .....
..o.. ..... ..o.s ..... ...co ...c. ...c. ...c. ...c. ...c. ...c. ..oc.
..bc. ..o.. ..... ....b ...d. ..d.. ..... .c... .u... ..... ..... .c...
.c... .c.o. .c... ..... .b... ..cf. .oc.. ..cb. ..c.. ..c.. ..c.. .oc..
..c.. ..cb. ..... ..... ..... ..u.. ..... ...u. ....c ....h ....d ...d.
.b... ..5.. ..5.. .b5b. .b.b. .b.b. .b.b. .bcb. ..c.. ..c.. ..cb. .oc..
..c.. .bcb. ..c.. ..... ..... .b... .bu.. ...u. ....c ....d ..... .....
..... ..... ..... ..ocb ...c. ...co ...cb ...c. bbbcb ...c. ..ocb ..bc.
...c. ...c. ..... ..... ..... ..... ...d. ..d.. ..... .c... fu... .....
...b. ..... .b.b. .oc.. .bcb. .oc.. .b5b. ..c.. ..cb. ..c.. ..c.. ..cb.
..c.. ..co. ...o. ..... ..... ..u.. ..... ...u. ..... ....c ....d .....
...h. ..... ..b.b ..b.b ..bcb ..bcb ..bcb ...c. ...c. ...cb ...c. ...c.
..oc. ..oco ...c. ..... ..b.. ....o ....o ...do ..d.. .c... ou... ...b.
..... ...c. ...c. .o.c. .o.c. ..... .ocb. .bc.. ..cb. .bc.. ..c.. .oc..
.bc.. ..c.. ...b. ..... .f... .ou.. ...u. ..... ....c ....d ..... ...u.
....c ....d ..... ..oc. ..bu. ..... ....d ...c. ...u. ..... ....c ....d
...c. ...u. ..... ....c ....d ..... ...u. ....c ....c ....d ..b.. ...u.
..... ....c ....d ...c. ...u. ..... ....c ....d ..... ...u. ....c .....
....d F....
)";

} // namespace

void AcademyT3Level1::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

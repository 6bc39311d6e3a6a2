// 3.1. Lesson: track 3 tests. Turbo 5 stripes throw the car far down the road; the stretches after
// them are lined with blocks and spikes, so the line must be read early. Stars sit past oil
// and behind gaps; zigzags come back two lanes at a time.
#include "academy/AcademyT3Level1.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..... ..c.. ..c.. ..c.. ..c.. ..... ..... ..u.. ...c.
...c. ...u. ..... ....d ..... ...5. ...5. ...5. ..b.x ..b.x ..bcx ..bcx
...c. ...c. ...c. ...c. ...c. ...c. ..... ...f. ..... ..... ...d. ..c..
..d.. .d... ..... ..... ..... .x... c.... cx... c.... cx... c.... c....
c.... c.... c.... ..... ..... ..... ..... u.... ..... .c... .u... ..u..
..... ..... ....o ..... ..o.s ..... ...co ...c. ...h. ...c. ...c. ...c.
...c. ...c. ...c. ..... ..... ..... ...d. ..c.. ..d.. ..... .c... .u...
..... ..... ..... ..... ..f.. ..... ..c.. ..c.. ..c.. ..c.. bbcbb ..c..
..c.. ..c.. ..c.. ..c.. ..... ..... ..... ..... ..u.. ...u. ....c ....d
..... ...5. ...5. ...5. ..b.x ..b.x ..b.x ..bcx ...c. ...c. ...c. ...c.
...c. ...c. ...c. ..... ..... ..... ...d. ..d.. ..... .c... .u... .....
..... .c... .c... .c... .c... ..... .bc.. ..c.. ..c.. ..c.. ..c.. ..c..
..c.. ..f.. ..c.. ..... ..... ..u.. ..... ...u. ..... ....c ....d .....
..... ..... ....s ..... ....b ...c. ...c. ..oc. ...c. ...c. ...c. ...c.
..oc. ...c. ..... ..... ..... ...d. ..d.. ..... .u... ..... ..h.. .....
.b.x. .b.b. .xcb. .bcx. .bcb. ..c.. ..c.. ..c.. ..c.. ..c.. ..c.. ..c..
..c.. ..... ..... ..... ..... ..u.. ...u. ..... ....c ....d ..of. ...5.
...5. ...5. ..b.x ..b.x ..b.x ..bcx ...c. ...c. ...c. ...c. ...c. ...cb
...c. ..... ..... ..... ...d. ..c.. ..d.. ..... .c... bu... ..... ...x.
..... .x.x. .b... .xcx. ..c.. .xcx. ..c.. ..c.. ..c.. ..c.. .ocb. ..c..
..c.. .bc.. ..... ..... ..... ..... ..u.. ...u. ..... ....d ..... ..o..
..... ..o.. ..o.s ..... ...co ...co ...c. ...f. ...c. ...c. ...co ...c.
...c. ..... ..... ..... ...do ..d.. ..... .c... .u... ...o. ..... .c...
.c... .c... .c.b. ..... .b... ..c.. ..c.. ..c.. .bc.. ..c.. .oc.. .bcb.
..c.. ..c.. ..... ..... ..... ..u.. ...c. ...u. ....c ....h ....d ...d.
.o... .o5.. ..5.. ..... .b.x. .b.x. .bcb. .bcb. .oc.. .oco. .oc.. ..c..
..cb. ..c.. ..... ..... .b... ..f.. .bu.. ...u. ....c ....d ..... .....
..... ..o.o ..... ..bcb ...c. ...c. ...c. ...c. bbbcb ..oc. ...c. ...c.
..oc. ..bc. ..... ..... ....o ..... ...d. ..d.. ..... .c... .u... .....
...b. ...b. .b.b. .bco. .bcb. ..cb. .bcb. .oc.. ..c.. .bc.. ..c.. .oc..
..c.. ..... ..... ..... ..... ..u.. ..... ...u. ....c ....c ....d .....
...h. ..... ..bfb ..b.b ..b.b ..bcb ..bcb ...c. ...c. ...c. ..bc. ..bc.
..oco ...c. ...c. ..b.. ..o.b ..... ....o ...d. ..d.. b.... .u... ...b.
..... ...c. .b.c. ...c. .b.c. ..... ..cb. ..c.. ..c.. ..co. ..c.. .oco.
..cb. .oc.. ..... .o... ..... .ou.. ...u. ..... ....c ....d ...c. ...u.
..... ....d ..... ...c. ...u. ....c ....d ...c. ...u. ..... ....f ....d
...c. ...u. ..... ....c ....d ..... ...u. ....c ....c ....d ..b.. ...u.
..... ....c ....d ...c. ...u. ..... ....c ....d ..... ...u. ....c .....
....d F....
)";

} // namespace

void AcademyT3Level1::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

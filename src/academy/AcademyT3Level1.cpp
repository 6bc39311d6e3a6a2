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
...c. ...u. ..... ....d ..... ...5. ...5. ...5. ..b.x ..b.x ..b.x ..bcx
...c. ...c. ...c. ...c. ...c. ...c. ...c. ..... ..... ..... ...d. ..c..
..d.. .d... ..... ..... ..... .x... c.... cx... c.... cx... cf... c....
c.... c.... f.... c.... ..... ..... ..... u.... ..... .c... .u... ..u..
..... ..... ....o ..... ..o.s ..... ....o ...c. ...h. ...c. ...c. ...c.
...c. ...c. ...c. ..... ..... ..... ...d. ..c.. ..d.. ..... .c... .u...
..... ..... .c... .c... .c... .c... ..... .b... ..c.. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..c.. ..c.. ..... ..... ..... ..u.. ...u. ..... ....d
..... ...5. ...5. ...5. ..b.x ..b.x ..bcx ..bcx ...c. ...c. ...c. ...c.
...c. ...c. ...c. ..... ..... ..... ...d. ..d.. ..... .c... .u... .....
..... .c... .c... .c... .c... ..... .bc.. ..cb. ..c.. ..f.. ..c.. ..c..
..c.. ..c.. ..... ..... .o... ..u.. ...c. ...u. ..... ....c ....d .....
..... ..... ....s ..... ....b ..... ...c. ...co ...c. ...c. ...c. ...c.
...cb ...c. ..... ..... ..... ...d. ..d.. o.... .u... ..... ..h.. .....
.b.x. .b.b. .xcb. .bcx. .bcb. ..c.. ..co. ..c.. ..c.. ..c.. ..c.. ..c..
..c.. ..... ..... ..... .b... ..u.. ...u. ..... ....c ....d ..f.. ...5.
...5. ...5. ..b.x ..b.x ..b.x ..bcx ...c. ...c. ...c. ...c. ..bc. ...c.
...co ..... ..... ..... ...d. ..c.. ..d.. ..... .c... .u... ..... ...x.
..... .x.x. ...b. .xcx. ..c.. .xfx. ..c.. ..c.. .oc.. ..c.. ..c.. ..c..
.oc.. .oc.. .o... ..... ..... .b... ..u.. ...u. ....c ....d ..... .....
..... ..... ..o.s ..... ..o.o ..bco ...c. ..bc. ...c. ...c. ..oc. ...c.
...cb ....o ..... ..... ...d. ..d.. b.... .c... .u... ..... ..... .c...
.c... .c... .c... ..... .b... .bc.. ..c.. .oc.. ..co. ..c.. ..c.. ..c..
..c.. ..c.. ...b. ..... ..... ..u.. ...c. ...u. ..... ....h ....d ...d.
..... .b5.. .b5.. ..... .b.x. .b.x. .bcb. .bcb. ..c.. ..c.. ..c.. ..co.
.oc.. ..c.. .bcb. ..... ..... .b... ..u.. ...u. ....c ....d ..... ..b..
...f. ..... ..... ..... ..bcb ...c. ...cb ...cb bbbcb ...c. ...c. ..oco
..oc. ...c. ..... ..... ..... ....o ...d. ..d.. ..... .c... .u... .....
...b. ..... .b.b. .bcf. .bcb. ..c.. .bcb. ..c.. ..c.. ..c.. ..c.. ..c..
..cb. ..... ...o. ..... ..... ..u.. ...c. ...u. ..... ....c ....d ..b..
...h. ..... ..b.b ..b.b ..b.b ..bcb ..bcb ...c. ...c. ...c. ...co ...c.
...c. ..oc. ..ocb ..... ..... ....o ....o ...do ..d.. .c... .u... ...b.
..... ...c. ...c. .o.c. ...c. .o... ...b. ..cb. ..c.. ..cb. .oc.. ..c..
.bc.. .bc.. ..... ..... .b... ..u.. ...u. ....f ....c ....d ..o.. ...u.
....c ....d ..... ...c. ..ou. ....c ....d ..... ...u. ..... ....c ....d
...c. ...u. ..... ....c ....d ..... ...u. ....c ....c ....d ..o.. ..ou.
..... ....c ....d ...c. ...u. ..... ....c ....d ..... ...u. ....c .....
....d F....
)";

} // namespace

void AcademyT3Level1::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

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
..... ..... ....o ..... ..o.s ..... ...co ...c. ...h. ...c. ...c. ...c.
...c. ...c. ...c. ..... ..... ..... ...d. ..... ..d.. ..... .c... .u...
..... ..... .c... .c... .c... .c... ..... .b... ..c.. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..c.. ..c.. ..... ..... ..... ..u.. ...u. ....c ....d
..... ...5. ...5. ...5. ..b.x ..b.x ..b.x ..bcx ...c. ...c. ...c. ...c.
...c. ...c. ...c. ..... ..... ..... ...d. ..d.. ..... .c... .u... .....
..... .c... .c... .c... .c... ..... .bc.. ..co. ..c.. ..f.. ..c.. ..c..
..c.. ..c.. ..... ..... .b... ..u.. ...c. ...u. ..... ....c ....d .....
..... ..... ..... ....b ....s ....b ..... ...cb ...c. ...c. ...c. ...c.
...cb ...c. ..... ..... ..... ...d. ..d.. oc... .u... ..... ..h.. .....
.b.x. .b.b. .x.b. .bcx. .bcb. ..c.. ..co. ..c.. ..c.. ..c.. ..c.. ..c..
..c.. ..... ..... ..... .o... ..u.. ...u. ..... ....c ....d ..f.. ...5.
...5. ...5. ..b.x ..b.x ..bcx ..bcx ...c. ...c. ...c. ...c. ..oc. ...c.
...cb ..... ..... ..... ...d. ..... ..d.. ..... .c... .u... ..... ...x.
..... .x.x. ..co. .xcx. ..c.. .xfx. ..c.. ..c.. .oc.. ..c.. ..c.. ..c..
.bc.. .oc.. .b... ..... ..... .o... ..u.. ...u. ..... ....d ..... .....
..... ..... ..o.s ..... ..oco ..ocb ...c. ..bc. ...c. ...c. ..bc. ...c.
...cb ....o ..... ..... ...d. ..d.. o.... .c... .u... ..... ..... .c...
.c... .c... .c... ..... .b... .bc.. ..c.. ..c.. ..cb. ..c.. ..c.. ..c..
..c.. ..c.. ...o. ..... ..... ..u.. ..... ...u. ....c ....h ....d ...d.
..... .o5.. .b5.. ..... .b.x. .b.x. .bcb. .bcb. ..c.. ..c.. ..c.. ..cb.
.bc.. ..c.. .bco. ..... ..... .b... ..u.. ...u. ..... ....d ..... ..b..
...f. ..... ..... ...c. ..oco ...c. ...co ...co bbbcb ...c. ...c. ..bcb
..bc. ...c. ..... ..... ..... ....o ...d. ..d.. ..... .c... .u... .....
...b. ..... .b.b. .ocf. .bcb. ..c.. .bcb. ..c.. ..c.. ..c.. ..c.. ..c..
..cb. ..... ...o. ..... ..... ..u.. ..... ...u. ..... ....c ....d ..o..
...h. ..... ..b.b ..b.b ..bcb ..bcb ..bcb ...c. ...c. ...c. ...co ...c.
...c. ..bc. ..oco ..... ..... ....o ....b ...db ..d.. .c... .u... ...b.
..... ...c. ...c. .o.c. ...c. .o... ...b. ..co. ..c.. ..co. .oc.. ..c..
.bc.. .bc.. ..... ..... .b... ..u.. ...u. ....f ....c ....d ..b.. ...u.
....c ....d ..... ...c. ..bu. ....c ....d ..... ...u. ..... ....c ....d
...c. ...u. ..... ....c ....d ..... ...u. ....c ....c ....d ..o.. ..ou.
..... ....c ....d ...c. ...u. ..... ....c ....d ..... ...u. ....c .....
....d F....
)";

} // namespace

void AcademyT3Level1::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

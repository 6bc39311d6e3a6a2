// 3.1. Lesson: a turbo carries you over spikes. Three times spike strips close the whole road a few
// rows after a turbo on the line: taken, the turbo rides the car over them, missed, the race
// ends. Stars sit past oil and behind gaps; zigzags come back two lanes at a time.
#include "academy/AcademyT3Level1.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..... ..c.. ..c.. ..c.. ..c.. ..c.. ..... ..u.. .....
...c. ...u. ..... ....d ..... ..... ...c. ....f bb... .s... .bb.. .....
..... ..... ..... ...c. ...c. ...c. ...c. ...c. ..... ..... ...d. .....
..d.. .d... ..... 5.... ..... ..... xxxxx ..... ..... c.... c.... c....
c.... c.... c.... c.... c.... ..... ..... u.... ..... .c... .u... ..u..
..... ..... ....o ..... ..o.s ..... ...co ...c. ...h. ...c. ...c. ...c.
...c. ...c. ...c. ..... ..... ..... ...d. ..... ..d.. .c... .c... .u...
..... ...f. .c... .c... .c... .c... ..... .b... ..c.. ..c.. ..c.. ..c..
..c.. ..c.. ..c.. ..c.. ..c.. ..... ..... ..... ..u.. ...u. ..... ....d
..... ...5. ..... ..... xxxxx ..... ..... ...c. ...c. ...c. ...c. ...c.
..bc. ...c. ...c. ..... ..... ...5. ...d. ..d.. ..... .c... .u... .....
..... .c... .c... .c... .c... ..... .bco. ..c.. ..c.. ..c.. ..c.. ..c..
..c.. ..c.. .b... ..... ..... ..u.. ..... ...u. ..... ....c ....d ..b..
..f5. ...5. ...5. ..b.x ..b.x ..bcx ..bcx ...c. ...c. ..oc. ...c. ...c.
...c. ...c. ..o.. ..... ..... ...d. ..d.. ..... .u... ..... ..h.. .....
.b.x. .b.b. .xcb. .bcx. .bcb. ..c.. ..c.. ..c.. .bc.. ..c.. ..c.. ..c..
..c.. ...b. ..... ..... ..... ..u.. ...u. ..... ....c ....d ..b.. ...5.
..... ..... xxxxx ..... ..... ...c. ...c. ...c. ...c. ...c. ...c. ...cf
...c. ..o.. ..... ..... ...d. ..c.. ..d.. ..... .c... .u... ...o. ...x.
..f.. .x.x. ..... .xcx. ..c.. .bcb. ..c.. ..c.. ..c.. ..c.. ..c.. ..cb.
..c.. ..c.. ...b. ..... ..... ..... ..u.. ...u. ..... ....d ..... .....
..... ..... ..o.s ..b.. ...co ..oc. ..oc. ...c. ...c. ...c. ...c. ...c.
...c. ..o.. ....b ....o ...do ..d.. ..... bc... .u... ..... ..... .c...
.c... .c... .c... ..... .b... ..cf. .bc.. ..c.. .bc.. ..co. ..c.. ..c..
..c.. .bc.. ..... ..... ..... ..u.. ...c. ...u. ..... ....h ....d ...d.
..... ..5.. ..5.. ..5b. .b.b. .b.b. .bcb. .bcb. .oc.. ..c.. ..c.. ..c..
..co. .bc.. ..c.. .b.b. ..... ..... ..u.. ...u. ..... ....d ..... ..o..
..... ..... ...c. ...c. ...c. ..ocb ...c. ...cb bbbcb ...cb ...c. ...c.
..ocb ..oc. ..... ..... ..... ..... ...d. ..d.. ..... .c... fu... .....
...b. ..... .b.b. ..c.. .bcb. ..cb. .b5b. .oc.. ..c.. ..c.. ..cb. ..c..
..c.. ...o. ..... ..... ..... .ou.. ...c. ...u. ..... ....c ....d .....
..oh. ..... ..b.b ..b.b ..bcb ..bcb ..bcb ...cb ...c. ...c. ...c. ...cb
...c. ...c. ..bc. ..o.o ..... ..... ....o ...do ..d.. ..... ou... ...b.
..... ...c. ...c. ...c. ...c. .o... .ocb. .bc.. ..co. ..c.. ..co. .oc..
..c.. .bc.. .o... ..... .f... ..u.. ...u. ....c ....c ....d ..o.. ...u.
....c ....d ..... ...c. ..ou. ..... ....d ..bc. ..ou. ..... ....c ....d
...c. ...u. ..... ....c ....d ..... ...u. ..... ....c ....d ..bc. ...u.
..... ....c ....d ...c. ..bu. ..... ....c ....d ..... ...u. ....c .....
....d F....
)";

} // namespace

void AcademyT3Level1::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

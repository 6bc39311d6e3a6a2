// 1.1. Lesson: the first ride. Follow the teacher through its first turns, take the coin trails
// it leaves, and meet every item once: blocks, oil, a shield, turbos and fuel. The two stars lie
// just off the line.
#include "academy/AcademyT1Level1.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..c.. ..c.. ..... ..... ...b. .b.bb ...b.
..... ..... ...o. ..... o.... ..u.. ..... ...c. ...c. ...c. ...c. ...d.
.cd.. .c... .u... ..... ..u.. ...c. ...c. ...c. bbbc. ..... ..... .....
..... ..... ...c. ...c. ...c. ...c. ...c. ..s.. ..... ..b.. ..... ...d.
.cd.. .c... .c... ..... .u... ..... ..... .b... .b..b ....b ..... ..1..
..f.. ..... ..u.. ..... ...c. ...c. ...c. ...c. ..... ...d. ..... ..d..
..... .c... .c... .c... .c... .c... ..... ..... ..... ...bb ...bb .u...
..... bb... bb... ..... .su.. ..... ...c. ...c. ...c. ...c. ...d. ..d..
..... .c.o. .c... .c... .c... .f... .u... ..... ..... ..c.. ..c.. ..c..
..uc. ...c. ...c. ...uc ....c ....c ....c ....d ..... ..... o...o .....
..... ..... ..... ..... ..b.. ..b.. .b.c. .b.c. ...c. ...c. ..o.. .....
..... ...d. ..... ..2.. ..f.. ..... ..... ..u.. ..... ..... ..... .3.3.
..h.. ..... .c... .c..o .c.d. .c... .c.bo .c.b. .c... .c... .c... ..d..
..... ..... ..bbb ..... .u... ..u.. ..... ..... bbb.. ..... ...d. .....
..c.. ..c.. ..c.. ..... ..... F....
)";

} // namespace

void AcademyT1Level1::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

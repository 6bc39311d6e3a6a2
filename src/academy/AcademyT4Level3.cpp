// 4.3. Lesson: the finale, everything at once. The road is nearly full: oil, blocks and spikes in
// every lane but the teacher's, shields and turbos to ride through, fuel cans everywhere, and
// seven stars, each in its own pocket of the maze.
#include "academy/AcademyT4Level3.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..c.. ..c.. ..u.. ox.c. bb.u. ....f ....d
.o.h. xb.d. bf... obc.x obc.o ox.ob bb.bx xb.sx bo.bb bo.ox bocbb bb1ob
xbcox bocoo o.cox b..xb b.doo b..bb xu... o.f.b x.u.x b...b bo.hb xb..f
.bbcb .xxcb .obcx xbbcb .xxcb ooocb bbxco oxocb xoocb xb.co bx..x ...do
o.h.o ..d.o .c... .d.bb f..o. ..bo. ..ox. ..o.. .so.. ..bo. coox. cox..
coo.. cxxo. cfxo. cbo.. c.o.. ..oo. u..b. .1.x. .u... ..c.x b.u.b ...fo
.b.do oo..b xo1.x xo1.x bx1xb bbcxo bbcxo xbcxo xbcxb oocox oxcbx x..xx
x.hob ..dbb .c.b. .d.xx ..... ..x.. ..bb. .sxo. ..ox. fbbb. cfbx. cbob.
cbob. cbox. cbxx. cxb.. c.ox. ..bx. u..x. .c.o. .u.oo ..cxo o.dbb oc.bo
ou.ob b..xb x.hbo x..ox bbcbx xxfbx obcxo bbcbx oxcbx obcfb bxcbb oxcbo
bbcox x..xo o.hxo ..doo .1.b. .d.xx c..x. u.o.. ..bo. ..bbo .coob o..xo
o.so. of.b. ocobo xcxx. bcox. ocobx ocxo. bcbbx bc.bb b..o. ou.xx b.cbb
..doo .c.xo .d.b. ..... u.o.. ..fbb .cxx. c.bo. c.ob. c.xob cfobb .cbob
bcbox ocobb bcbx. oh.x. bc.o. ou..b x...o b.u.b x..cx oo.db xx..o boc.o
oo..b ox.sb xx..o bxcbb bfcox bxcbo bbfxb xbcbo bocob obcoo o.cxb x..xx
..dbb ...ob .d.bo 1..x. u.ox. .cbbb .dbbo ..bx. c.ox. .cox. .co.. .cbb.
.cxb. c.o.. cbxb. fboo. cbb.. hobx. cbb.. c.oo. ..x.. u..x. .c.ob .u..o
..c.o b.u.x o...x .x..f xx.co .oo.. xoo.s xox.. oxbco oxbco boxco boofb
xooco .oxco ob.co .b..o b..do x.c.b ..d.b .c..o .d.o. ...x. u.x.. ..fxo
.1ooo .1bo. b1bbx bcxx. bcxoo bcxb. bhxbb ocoxo bfooo oc.xb xc.bb xu..b
x...o x.u.b x..1x bo..b xx... boo.s xox.. bxocb ooocx ooocx .xxcb .bbcx
.obcx obocf .x..o ox.fb x..do x.c.o o.d.b xc... bu... o...x x.u.x o...o
.b.hx bo.cb bobcx xxbcb boxcb .obcx oobcb xooho obocx ooocx oxbco .b..o
xo.fb o..db b.c.o ..d.x ....o .d.xb ...o. c.ob. .cbx. .cbo. .cboo .cob.
cfxb. cbxx. coxx. cbbx. cob.. coxb. c.oo. ..ob. u..o. .f.ob .u..x ..1.x
o.u.x o..cb bx.db bb..x xo1.b ox1.o xb1bb xbcxb xbhxb obcxb bbcxo obcfb
xbcxo o.coo o..ob ..dbb .f.ox .d.ob ...b. u.ox. ..bxb ..xxb .cxx. ocbob
bcoob ocxxb xcbo. bcbbb xcbxx bcbox xcoo. ocoxb oc.xb b..bb ou.bx x.cfo
..dbo .f.xx .d.bo ...x. u.xx. ..bxx .hbbb ..xbb bcbbb xhbxo bcxbo bcbbx
xcbb. bcbxo ocxob ocoxb ocbxx xc.xb o..ox bu..b o.c.o b.u.b b..fo b..do
o.1.x x.d.b f...o b1.b. b1.xo x1xbb bcxx. bcxoo bcxxo bcxox bcbbx xcoob
.cbox ..bbo .dxxx c.ox. u..o. ...xo .u.bx ..fob x.dxb oh.bb xu.xx o.cxx
b.dob bc.ox ou.xo b.cob x.dbx x..ob fu.ob b.cxo o.dxb b..ox b..xb oc.ob
ocbox ocbbb bcxxb xfobb xcbob ocobx ocobb .c... .c... .c... ..... .....
..... F....
)";

} // namespace

// The order of the text is the order of the road. The base class cuts the expanded rows into
// blocks by counting, not by line breaks, so adding or dropping one group of five characters
// shifts every later row by one place and moves the block edges with it. The 34 full lines and the
// two groups of the last line make 410 rows; (410 + 11) / 12 gives 35 blocks, the last with two
// rows and ten empty strings. The spawner stops at the finish line, so rows put after it would not
// appear on the road.
void AcademyT4Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

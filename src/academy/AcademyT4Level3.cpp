// 4.3. Lesson: the finale, everything at once. Bursts of six quick turns between short pockets, oil,
// blocks and spikes in every lane but the teacher's and right beside its turns, shields to ride
// through; fuel cans and turbos lie off the line, so the tank and the pace are the car's own,
// and seven stars wait, each in its own pocket of the maze.
#include "academy/AcademyT4Level3.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..c.. ..u.. ..... ox.u. .x..c ....d oo.c.
...d. b.... ..d.x .c..b .d.ob ...x. ..o.. c.x.. .fob. .bx.. .sbb. .bbb.
.fbo. cxx.. hfbo. c1o.. c1xo. cbxx. coxo. ..bbo ..bbb u.x.. .cxxx .dboo
c.bo. u..b. ...xo .u..b ..h.o o.u.x x..cx xb.df ox..b xoh.b x1..b xx.bo
bbcxb bbcbo bxcbb xbcxb bfcoo xocxx oxcbo xocox bocbo oxcbo bo..o ob..x
xxu.. xb.c. .b.u. .x... ....d bo.c. o..d. b.... ..d.x .c..b .d.ox ...b.
h.b.. ..ob. .soo. ..bx. .bx.. cfb.. cfbo. c1oo. cobo. cbob. cob.. cxobx
cbbx. ..ox. ..bb. u.boo .coob .dfbb ..bxb u.... .c.xo .u..o ..c.b x.u.b
b...b xx.df x1..b bo..x boc.b x..xb os.ob x.hxb oocbb bbcoo bbcbo obcxo
bfcxx xbc1x oocoo bxcxo xx..x ox..o xbu.. oo... xx.u. bx..c bo..d xo.c.
o..d. b.... ..d.b .c..b .d.xb ...xx ..xbo .cbb. .coob .coo. .cxb. cfx..
cboxx cfbo. c1ooo hoxx. coxo. cobb. cxbb. ..x.. ..b.. u.xo. .cbob .dfob
..o.. u..x. .c.ox .u... ..c.x x.u.b x...o o..dx b1..b bb..x b...b os.fx
o..bo obcbo oocob xocoo bxcbo oocxx bbcoo oxcxx bocox xx.xx xbh.x bx..x
xfu.. bo.c. ob.u. .x..c .x..d bx... o..d. o.c.. ..d.o .c..b .d.bo ...o.
..bo. ..bxb cfxx. c1oxb cbxb. coxbx cooo. cbbbb cbbb. cbox. cfxbo cbob.
.oxo. ..bx. ..ob. u.bb. .cobo .d1oo h.oxo u..xb ...xb .u..b ..c.x o.u.o
x..cb xo.df xb..x boh.o xb..b bx.bb obcxo xbcbb oxcbb obcxo xfcoo xocbo
bocxo bbc1o xxcxb xb.bo ob..o xb..o oou.. xx.c. oo.u. .b..c .b..d bx...
b..d. b.h.. ..d.o .c..b .d.bo ...b. ..bo. c.xbb ..xo. .sbo. ..boo coxb.
cfxbx cfxb. c1bxx cxoo. cxoxx cobbx cbox. ..xb. ..xx. u.bx. ..oxo .dfxo
c.oo. u..bo .c.oo .u..o ....b x.u.x o..cb oo.db of..o obh.o b...b os.1b
b..bo ob.xb bocxb bocbb bocbo obcbx oocxo bbcob ofcbo bocbx bo..x ob..x
xbu.. xo... bx.u. .o..c bb..d bo.c. o..d. x.... ..d.b .c..o .d.ob ...x.
..bo. .coxx .cbxo .cbbo hcoo. cfox. cbxo. cfbo. c1bbb cbob. cbxo. cbob.
cxobb ..bx. ..oxb u.obo ..obb .d1oo c.bb. u..xx .c.xo .u..b ....o b.u.b
b..co bx.df bx..b bx..x bb..o oxcxo oocbb oxcxo ofcbx xxcxb bxcob bxcbb
bxhxx oxc1x bocbx bocxo bo..b bo..x ofu.x bx.cb x..dx o...o o.d.o x...x
x..xb x..bb b.sxb x..bo x.bbx o.ooo f.bxo x.bxb o.bbx b.bbo 1.xbo b.oxx
o.xbx b.bob ocxbx ocbbo xcxoo ocxxb fcxoo ohxbb bcoxx xcxox xcbxo ocoxb
xcxxb ocbbb bcxbo ocoox ocboo xcfbb ocbox ocbbx 1coxx bcbxx ocxoo ocoxb
xcooo ocoob bcoxo bcbxb bcbob bcfoo bcoxo xcxbo ocxxo ocbbb ocbox bcxbo
bcxxo bcbxo bhoob bcoob ocxoo ocfbb 1coox bcbbb bcboo ocobb xcobx xcxox
b.bxx b.bxx b.box b.obb f.xob x.xbb b.xbb ..... ..... ..... ..... .....
..... F....
)";

} // namespace

void AcademyT4Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

// 4.3. Lesson: the finale, everything at once. The road is nearly full: oil, blocks and spikes in
// every lane but the teacher's, shields and turbos to ride through, fuel cans everywhere, and
// seven stars, each in its own pocket of the maze.
#include "academy/AcademyT4Level3.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..c.. ..c.. ..u.. bb.1. bb.u. ....f ....d
.o.h. xb.d. bf... oo..x bo..o ob.sx bx..x obcbo xxcxb xocbb bocbb bxcoo
oocob oocbb b.coo b..bx o.dxb oc.xb ou... o.f.o b.u.x x...b bb.hb bo..f
.obcb .oxcb .obcx xxbcb .xxcb obocx bobco ooxco oxbcx xo..x ox..b ...dx
b.h.o ..d.b .c... .d.ob f..o. ..bx. c.xb. ..o.. .sb.. ..ob. cobb. cbx..
cox.. coxo. cfxx. cxx.. c.o.. ..bb. u..b. .1.b. .u... ....b o.u.o ...fo
.b.dx bb..o ox1.o ox1.b bx1ob bbcxb obcxo bbcxx obcxb xocoo xxcoo x..bb
b.hxb ..dox .c.o. .d.xx ..... c.b.. ..bb. .sxb. ..xx. fboo. cfoo. cbob.
cbxb. cxbb. coxb. coo.. c.bx. ..ob. u..x. ...o. .u.ox ..cbx o.dxb oc.xo
ou.ox x..bo o.hbx o..xo bbcbb oxfbo bbcxo bbcbx bxcbb bbcfb oxcoo bbcox
bbcbo x..ob o.hox ..dxx .1.x. .d.xb c..o. u.o.. ..xx. ..obo .cobx x..ox
o.so. of.b. ocoox ocob. ocxx. bcxbx bcbb. xcooo xc.bb o..o. bu.bx b.cxb
..dbo ...bx .d.x. c.... u.b.. ..fbo .coo. c.oo. c.bb. c.xbx cfoxx .cxox
bcbob xcoxx bcxo. bh.b. o..x. ou..o o.c.b o.u.o o..cb bx.db bx..x xb..x
bx..b oo.so bo..o bocbx ofcoo xxcbb oofxx xbcxo bbcob bocox o.cbo o..bb
..dxb .c.ob .d.xb 1..o. u.ox. .cboo .dxoo ..xo. c.xo. .cox. .cb.. .cxo.
.coo. c.o.. cbbo. fxxx. cbb.. hbxo. coo.. c.xx. ..b.. u..b. .c.ob .u..o
....x x.u.b b...x .o.cf bb.co .bb.. ooo.s bbo.. obxco oxxcx oooco bxofx
xbxco .obcb xo.co .x..o o..db o.c.o ..d.b ....b .d.o. c..b. u.o.. ..fbo
.1bbx .1xb. b1xxx bcxx. bcxbb bcxb. bhxxb bcxbo xfooo bc.oo b..xo xu..b
b.c.o b.u.o o..1b ob..b bx... obb.s bxo.. boxcb oxoco obxcb .oocb boxcb
.xocb bobcf .x..x bb.fx b..do b.c.b b.d.o b.... bu... o.c.o x.u.x x...b
.b.hx xx..b bobcx bobcb oxxcb .bbcx xbbcb oxoho ooxcx oobcx boocb .x..x
bb.fx o..dx b.c.x ..d.b .c..o .d.xb ...o. ..oo. .cbb. .cob. .cxoo .cbb.
cfob. cbxb. coob. cxbo. cxo.. cbbb. c.ob. ..bb. u..x. .f.xx .u..b ..1.o
o.u.o b..co bb.db xx..x ob1.b xo1.o ox1ox xbcxb bbhxo obcxb xbcxo oxcfx
obcoo o.cbo b..xx ..dox .f.xo .d.bx c..o. u.xb. ..bxb ..boo .cxb. ocbbx
xcxbx bcbxb bcoo. bcbbb ocbxo xcbob xcbb. bcbob o..ox o..ob xu.xx o.cfo
..dxo .f.xx .d.ox c..b. u.bo. ..oxb .hbbx ..bxb bcbxo xhbxb bcxbx bcbbo
xcbb. ocoob ocbbo ocoxx ocoob bc.bx o..xo xu..x b...o x.u.o x..fo b..db
b.1.b b.d.x f...x o1.b. b1.ob o1ooo bcxb. bcxox bcxbx bcxxx bcbob ocobo
.cxxx ..ooo .dbox c.ob. u..o. .c.ob .u.ob ..fbb o.dbx oh.xb xu.bb b..xo
x.dxo oc.ox bu.xx x.cxo o.doo xc.ox fu.ox x..bx x.dob b..ob b..bx xc.ob
bcxxx bcxox ocbbx ofobo xcbxx ocbxx bcoxb .c... .c... .c... ..... .....
..... F....
)";

} // namespace

void AcademyT4Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

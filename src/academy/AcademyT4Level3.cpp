// 4.3. Lesson: the finale, everything at once. The road is nearly full: oil, blocks and spikes in
// every lane but the teacher's, shields and turbos to ride through, fuel cans everywhere, and
// seven stars, each in its own pocket of the maze.
#include "academy/AcademyT4Level3.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..... ..c.. ..c.. ..c.. ..f.. ..u.. xx.c. oo.u. ....c ....d
.b.h. xb.d. ob... oo1.b ob..o xb.sx oo..x oxcbx xfcbo xxfbo obcxb bocxb
oocbo xxcbx o.cxx x..xx b.dox xc.bo ou... o...x b.u.b o...b bo.ho oo.fx
.obcb ooxcb .bbcx bobcb xbxcb bxoco xbxcb .obco xxocb .o.co .x..o b..dx
b...x ..d.b .f... .d.bx ...b. h.ob. c.b.. ..o.. .so.. ..ob. coo.. cbx..
cbx.. cox.. cxb.. coo.. f.o.. c.b.. u.... ...b. .u... ..c.b x.u.x ...cx
.x.db ox..b bo1.x ox1.b bb1bo bbcxx bbfxb xbcxb obcxo bocob bbcxo b.coo
o..xb ..dbb .c.xx .d.x. ...b. c.xo. ..x.. .sb.. f.b.. cbxb. hfx.. cbo..
cxbb. coxo. cxoo. coo.. c.x.. ..xx. u..b. .c.xo .u.o. ..fox o.dxx o..xb
ou.ob b..bb x.hbb o.cob bbcbx bxcbo bbcxb xbcbo xxcbo bo1xx bxcox xocoo
xbfbb b.cbo o..ob ..dxb .c.ob .d.xo ..... u.x.. ..oox .coob .coob o..o.
o.sb. oh.oo bfobb ocoob xcxx. bcoo. ocoox xcbob xc.x. x..ox ou.xo b.cob
..dob .c.x. .d.o. f.... u.oo. ..oob .1bbb .1xo. o1bxo bcxox bcxob bcxx.
bcxob ocfbb ocobb bc.x. x..ob xu... o.f.x o.u.b b..cx oo.dx oo..o xbc.o
xo..x bx.sx ox..x xbcbo bbcbo oocob oocbb oxhob bbfxb bxcxb o.coo o..bb
..dbb .c.bo .d.ob ..... u.xb. .coxb .dbbb ..bo. h.xb. ..xo. cbo.. fxxb.
cbob. cbob. cxo.. cox.. cxob. coox. cooo. c.b.. ..x.. u..x. .c.xo .u..b
..f.x o.u.o ....x .x.co ob.co .ob.. obo.s oox.. boxco boocb obocb bxbco
boxhx .obcb xx.1b .o.fx x..dx x...x ..d.o .c..b .d.b. c.... u.o.. ..fbo
.1bbo .1xx. b1obo bcxb. bcxoo bfxx. bcxox xcbox bcxxb bc.oo b..bb bu..b
o.c.b x.u.b o...o ob.cb bo... bbb.s oxx.. xbxfb ooxco bbbcx .xxco .oxcb
.bxco xoocb xx.cb ob..x o..do b.h.o b.d.b bc... bu... x.f.b o.u.o x...o
bb.hx xx..b obbcx .obcb .bxcb obbcx bbbcb bbbco bxoco bobcx boocb xo.fo
bx..o ...do b.c.x ..d.o .c..x .d.xx ...b. c.xb. .cox. .cxx. .cbb. .cxb.
c.b.. fbxb. cbbb. cox.. coox. cfxo. c.xx. ..x.b u.... .h.b. .u..b ....x
o.u.o o..cb bo.do xbf.b xx1.o xx1.o ob1bb bb.xb bbcxb bbcxb xbcxb xxcob
bbcox o.cbo x..bb ..dbx .c.bo .d.bx f..b. u.o.. ..xx. .cbbo .1xo. bcoob
bcxbx bcxxb ocoxb bcbbb bcxbo xcobx ocobo ocbxo bf.xb x..bo ou.oo b..oo
..dxx .c.ob .d.o. h..x. u.bx. ..xbb .hoxx .cbxx bcbbo xcbxx bfxxo bcbx.
xcbox ocoo. ocoob xcoxb ocobx bc.oo b..xb xu..o b...x b.u.o o..co b..dx
x.f.o b.d.o f.... x1.bo b1.bo b1bxb bcxxo bcxoo bcxoo bcxob ocbbb xcooo
..bxo .foox .dxxx c.b.. u..o. .c.xx .u.xo ..hbx b.dox oc.o. ou.xx b..ob
b.dxx xc.ob bu.oo x.fob x.dbo oc.bo bu.ox b.cbo x.dbx o..xo b..bo bc.oo
ocbxb ocxbx bcooo xcbxb bcobb ocooo xfoxo .c... .c... .c... ..... .....
..... F....
)";

} // namespace

void AcademyT4Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

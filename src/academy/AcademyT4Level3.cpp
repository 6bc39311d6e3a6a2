#include "academy/AcademyT4Level3.h"

#include "academy/AcademyLayoutNotation.h"

namespace brivex {
namespace {

// One line per block of twelve rows.
constexpr const char* LAYOUT = R"(
u.... .u... ..c.. ..c.. ..1.. ..... ..d.. .f... bc... .h.ox oc..b .c..x
...b. .u.xo ..cb. o.c.. .x..b .ou.. ...fb .o.cx b..c. ox... b..u. ox..c
..b.c o.b.1 x...d ob.c. .x.c. .b.co xbof. .b.c. xo... b..u. x.o.c .b..c
.xo.h .bx.d .b.c. ob.c. ..ocx .b..o ...fx .b.do b.s.x o.c.. x.c.b ob1..
.xu.. .o.cb o..cx bb.c. ox.c. o.bf. b.x.. o..u. bx..c ox..c o.b.. b...d
.oxc. b.xc. .bo.. x.oh. .b.u. .bo.f x.b.c .ox.1 .ob.d x.bc. .o.c. .xbco
..bcx b..co o...x bx.d. boc.. b.f.. x.c.o ..dob .c.xb .c.ox bcob. xc..o
...bx ou..b ..cxo ..c.b x.f.b ob1.o xbu.. .x.ho b..co b..cx x.bco b..co
o...x b..dx .bc.o .bc.o .bf.x obu.x ox.s. .b.co .bxc. bo... x.ou. .bx.c
.ob.c bxo.. bo..d xb.1. xo.f. .xocb b.ocb x.oc. xb... obxu. .bo.h x.o.c
bb..c oxb.d o.xc. o.bf. x.ocb boxc. b.x.. .bou. .ox.c xbb.c ob..c ox...
bxo.d bo.1. xobc. x.ofb .bxco .b.cx ob..b o..dx o.c.b bxc.o x...b bou.x
o..cb xb.ho obxc. xo.f. obb.. xb.u. obx.c .xo.c bob.d ox.c. obx1. ob.cx
ob.cx bob.. xbof. bx.u. bxo.s .bo.c box.c .ox.. bxo.d bxbc. b.oc. ox.cb
xo... xo.db bbf.o xoc.. o.cbx x.hbo ..dbb oc.xb b1.xo bcx.o bcoxo bc.xo
x..b. xu.ob b.fbo x.c.o o.c.b xbu.o xb.co xb.co ox.cb xb.co ob..x bo.db
bxc.o .bf.x obc.x oxu.b ox.cb bx.co bxo1b obo.. b.xh. obxu. oxb.c box.c
oxb.. xob.f box.d bobc. boxc. boxc. box.. xbou. oxb.c oxb.c bbo.c bxo..
box.d xbof. oxb1. bxoso boxcb bxoc. bxo.. xobu. bxo.c bbo.c xob.h box.d
obxc. bxof. boxcb bo.cx bo..x ob.dx obc.x boc.x bx..o obu.b bx.co xo.cb
boofx bxo1. xbo.. xobu. bbo.c box.c oxb.c oxb.. bxo.d xobc. obxc. oxb..
bbof. oxbu. oxb.h box.c xob.c xbo.. oxb.d bxbc. oboc. boxcx bxb1o ox..b
bo.fx ox.db boc.x obc.b x.cob o..bx x.dob bc.ox bc.xo o..xb of.bb xu.ob
o.cxb o.s.x xbc.o bou.b xo.cb bx.co bxbho bx..o ob.1x ox.db xoc.b oxf.b
xoc.b bx..o bou.b xo.cb ox.cb boocx xboc. oxb.. oxbu. bxb.c boo.c bxo.f
xbo.. box.d boxc. xobc. oxbcb xbo1. box.. bxou. oxb.c bbo.h xbo.f box.c
xbo.d boxc. xboc. xboc. bob.. boxu. oxb.c xbo.c xob.. oxb.d boxf. oxbc.
xbbco xb..o ob.1x ox.db boc.b xoc.b oxc.b xo..b bxu.o ox.cb ox.fb boosb
oxbh. oxbc. oxbu. xob.c oxb.c obx.c xob.. bob.d oxbc. xbof. obxcb xob..
bxo1. boxu. oxb.c bxo.c xbo.c oxb.. obb.d boxc. xboc. ob.fx bo..x xo.db
bxc.o o.c.b o..bx x.dob xh.ob oc.bx ocxbb b..xo bf.ox ou.bx b.1ob x.cbo
bxc.o ox..b xou.b bx.co ox.cb bobcx ob..x ob.fx ob.dx obc.b xoc.b boc.x
xb..o obu.x ob.cx xo.cb box.b bxo1o bo.hx bx.fo bo.db obc.x x.s.o x.cbo
b.dbo x..bo oc.bx xcobx bcbxo ocobx bcbox .c... .f... .c... .c... .....
..... F....
)";

} // namespace

void AcademyT4Level3::SetItemBlocks() { FormatLevelItems(AcademyLayoutNotation::ExpandRows(LAYOUT)); }

} // namespace brivex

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
u.... .u... ..... ..c.. ..c.. ..c.. ..d.. ..... .d.bo c..b. u..b. .c.ox
.u... ....o x.u.. o..c. xo.u. .o... ..b.c x.x.c .x.f. bb.f. .s.x. .bbx.
..xb. ...o. ...fh .x.1. .xb1. ooooc .obbc .xb.c .ox.. .b..d bb... bo.d.
xbc.. bou.. oo.c. bo.u. ....h .b..d xb... xo.d. of... boh.b b1..x bx.bx
obcxb xbcbb bxcbo bbcxx bfcbb xocbb bocbx bocoo xxcoo bxcbo xb..o ox..b
bxu.. ox.c. .b.u. ..... .o..d bo.c. x..d. o.c.. ..d.b ..... .d.bo ...b.
h.bo. ..bb. .sbx. ..bb. .bb.. cfob. cfox. c1xo. cxoo. cobb. cbxo. cxxb.
cbxo. ..bo. ..bb. u.bx. .cxbx .dfxb c.xxo u..o. ...bo .u..b ..c.x o.u.x
o..cx xb.df x1..b xo..x xo..o b..ob xs.ox x.hox oocxo bbcbb xocbb oxcxx
bfcob ooc1o xxcxo bbcob xx..o xb..o obu.. oo.c. oo.u. .x..c .b..d xo...
o..d. b.c.. ..d.b .c... .d.ox ...ox ..xx. .coxo .coo. .cxbo .cxbb cfox.
cboox cfoo. c1xx. hbox. cxb.. cxobx cobo. ..xb. ..oo. u.xxo ..bxx .dfb.
c.bx. u..x. .c.xx .u..o ....x o.u.x b..co ...dx b1..o xb..o x...b os.fx
x..bo obcxb bbcbb obcob oocob bocox bxcxb bocxb obcbb xx.bb oxh.b xx..b
ofu.. bb.c. ox.u. .x... bx..d bx.c. o..d. x.c.. ..d.x ....x .d.ob ...x.
..bb. ..ooo cfobx c1ob. cboo. cxxbo cbbob cbbbb coxx. cbbob cfobx cobxb
cbobo ..obb ..bob u.bx. .cobx .d1xx h.bbb u..bo ...xb .u..b ..c.x o.u.b
x..co oo.df oo..b bxh.o xb..x ox.bb bbcxx xbcbx oxcbx obcxo ofcxo bbcxx
oocoo xbc1x xocob ob.xo xo..x bx..b oou.. xb.c. bx.u. ob..c ob..d ob...
b..d. o.h.. ..d.x .c..o .d.xx ...o. ..oo. c.xx. ..bx. .sbo. ..ob. coxbx
cfxx. cfoo. c1oob cbox. cxxob cxxbx cxxb. ..xb. ..xoo u.ox. ..xob .dfxx
c.bo. u..x. .c.oo .u..o ....b o.u.o o..cx bb.db xf..b xbh.o b...b bs.1b
x..xo bb.xb xocox oocbx obcbx xocox obcxo bbcox bfcox oocob bb..o bx..b
bxu.. oo.c. ob.u. .o... .x..d ob.c. o..d. b.c.. ..d.b ....x .d.xx ...ob
..bb. .coo. .cbb. .cox. hcoo. cfbob cbbbb cfboo c1ox. coxb. cbxx. cbboo
cxbo. ..ooo ..xob u.xxb .cbxx .d1bb c.bx. u..b. ...bo .u..o ..c.x o.u.o
o...x oo.df bx..b ox..b xx..o oxcxb bxcxb bxcxx bfcxo bxcxo oocbb oxcxb
xbhbo boc1x xocxb obcob bx..o bo..b ofu.x ob.cb x..db b.c.x b.d.o o...o
b..bb o..oo o.sxx x..xo b.box b.oxo f.bbo o.xob o.obo o.oxx 1.bbo o.xoo
x.xob o.xob xcobb bcxxb bcbox ocxbx fcobb ohxxb xcbbo ocxob ocxbb bcobo
bcxxx bcbob bcobb xcoxo ocbbo ocfbo bcobx bcobb 1cboo xcbbx bcxbb xcooo
bcxox xcboo ocbbx xcbbo ocbbb ocfob ocbox bcooo ocoxo bcbob bcbxx bcoob
ocbxb xcobo bhxxx bcbbx ocbox ocfbb 1cbbo bcxbb ocxob bcobx xcbbo bcooo
b.xxo o.bbb b.xbo x.ooo f.bxx b.bxo b.obb ..... ..... ..... ..... .....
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

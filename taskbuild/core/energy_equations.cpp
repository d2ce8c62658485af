/*
 * Builds the water-energy equation rows from a copy of the water rows, edited in a fixed sequence
 * of keyed calls. EN1 goes before E1.1, whole blocks are replaced, EN2 goes after E3.1, single
 * rows are dropped or replaced, and EN3 and EN4 go after E21.19. Each row keeps a condition that
 * is tested on the EquationContext when the file is emitted, so one static table serves every
 * owner count and every lake or gate setting. Two generator rows list the owners of users and
 * lakes from TaskState. writeEquationFile has readNodeOwners fill those owners from the listing
 * before it emits the rows.
 */
#include "energy_equations.h"

#include "equation_file.h"
#include "listing_file.h"

#include "common/core/pascal_text.h"

namespace nuva::taskbuild {

namespace {

// Condition for the variants EN1.2 to EN1.8: it is true only when the owner count equals Count.
// With 3 owners only EN1.4 is emitted. With a count outside 1 to 5 none is, and HAS_line keeps
// just its opening and closing rows, EN1.1 and EN1.9.
template <int Count>
bool ownerCountIs(const EquationContext& c) {
    return c.ownerCount == Count;
}

// "owner" + owner + "." + kind + rank for every node of an owner, in listing
// order; a node without an owner (0 or less) has no line.
std::vector<std::string> ownerLines(const std::vector<int>& owners, char kind) {
    // The rank is the position k + 1 among all entries of owners, the unowned ones included. For
    // example, owners {2, 0, 1} with kind 'U' give "owner2.U1" and "owner1.U3", and the second
    // entry gets no line.
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < owners.size(); ++k)
        if (owners[k] > 0) lines.push_back("owner" + std::to_string(owners[k]) + "." + kind + std::to_string(k + 1));
    return lines;
}

std::vector<std::string> userOwnerLines(const EquationRow&, const EquationContext& c) {
    // Owners come from TaskState through the context's pointer; with no state set, the block
    // between EN1.10 and EN1.12 stays empty. userOwners holds users only, so a U rank counts
    // users, not all nodes.
    return c.state ? ownerLines(c.state->userOwners, 'U') : std::vector<std::string>{};
}

std::vector<std::string> lakeOwnerLines(const EquationRow&, const EquationContext& c) {
    // Works like the user lines but uses lakeOwners and kind 'V'. The row that calls it carries
    // the lakes condition, as do the opening and closing rows of HAS_lake around it.
    return c.state ? ownerLines(c.state->lakeOwners, 'V') : std::vector<std::string>{};
}

// Returns a new table on each call; energyEquationRows calls it once and keeps the result.
EquationRows buildEnergyRows() {
    using namespace when;
    using namespace generated;
    // A copy of the water table, so none of the edits below reach the water equation file.
    EquationRows rows = waterEquationRows();
    // EN1: the owners' sets and SS open the file.
    insertBefore(rows, "E1.1", {
        {"EN1.1", "SETS HAS_line(owner,j,j1) /", 30, always},
        {"EN1.2", "owner1.o1_all.F2owner1", 23, ownerCountIs<1>},
        {"EN1.3", "owner1.o1_all.F2owner1,owner2.o1_all.F2owner2", 46, ownerCountIs<2>},
        {"EN1.4", "owner1.o1_all.F2owner1,owner2.o1_all.F2owner2,owner3.o1_all.F2owner3", 69, ownerCountIs<3>},
        {"EN1.5", "owner1.o1_all.F2owner1,owner2.o1_all.F2owner2,owner3.o1_all.F2owner3,owner4.o1_all.F2owner4", 92, ownerCountIs<4>},
        {"EN1.6", "owner1.o1_all.F2owner1,owner2.o1_all.F2owner2,", 53, ownerCountIs<5>},
        {"EN1.7", "owner3.o1_all.F2owner3,owner4.o1_all.F2owner4,", 53, ownerCountIs<5>},
        {"EN1.8", "owner5.o1_all.F2owner5", 53, ownerCountIs<5>},
        {"EN1.9", "                  /;", 22, always},
        {"EN1.10", "SETS HAS_user(owner,n1) /", 53, always},
        {"EN1.11", "", 0, always, userOwnerLines},
        {"EN1.12", "                        /;", 53, always},
        {"EN1.13", "SETS HAS_lake(owner,n1) /", 53, lakes},
        {"EN1.14", "", 0, lakes, lakeOwnerLines},
        {"EN1.15", "                        /;", 53, lakes},
        {"EN1.16", "SETS HAS_fas(owner,j)", 53, always},
        {"EN1.17", "loop(owner,LOOP(j,HAS_fas(owner,j)$me_HG(j)=yes;););", 53, always},
        {"EN1.18", " PARAMETER SS(OWNER);", 54, always},
        {"EN1.19", " loop(owner,SS(OWNER)", 54, always},
        {"EN1.20", " =sum((N1,m)$((reqr(n1,m)>0.1)and(r(N1))and(has_user(owner,n1))), 1/card(m)));", 79, always},
    });
    // E1 and E2: the energy variables and equations join the water ones.
    replaceBlock(rows, "E1", {
        {"E1.1", "alias(n1,n2);", 14, gates},
        {"E1.2", " POSITIVE VARIABLES", 54, always},
        {"E1.3", " ground(m),", 54, always},
        {"E1.4", " e(owner,j,m),", 54, always},
        {"E1.5", " potr_f(owner,j,m),", 54, always},
        {"E1.6", " flow(duga,m),", 54, always},
        {"E1.7", "levels(N1,m)", 54, gates},
        {"E1.8", " tranzit(N1,m),", 54, always},
        {"E1.9", " power(N1,m),", 54, always},
        {"E1.10", " vol(N1,m);", 54, always},
        {"E1.11", " VARIABLES", 54, always},
        {"E1.12", " iii(j,j1,m),", 59, always},
        {"E1.13", " obj;", 54, always},
    });
    // Besides coni and conua, the energy E2 declares water(owner,j,m). E2.5 and E2.6 are its
    // linkOff and linkOn forms, the first commented out with '*', so the link box decides whether
    // the equation joins the model. EN2.15 to EN2.18 pair the same way for its definition. E2.1
    // pads to 54 where the water file pads to 51.
    replaceBlock(rows, "E2", {
        {"E2.1", " EQUATION", 54, always},
        {"E2.2", " coni(j,j1,m),", 54, always},
        {"E2.3", " conua(owner,j,m),", 54, always},
        {"E2.4", "* make_usage(owner),", 55, always},
        {"E2.5", "* water(owner,j,m),", 61, linkOff},
        {"E2.6", "  water(owner,j,m),", 61, linkOn},
        {"E2.7", "*  IF You delete * (there and below in water-equation) You include  in computation", 90, always},
        {"E2.8", "*  proccess additional constrain:", 54, always},
        {"E2.9", "*  Hydropower producing in Yours lakes equal", 55, always},
        {"E2.10", "*  Hydropower producing in Energy system", 54, always},
        {"E2.11", "*  Recomended make this only after one good", 55, always},
        {"E2.12", "*  computation without  this changing", 47, always},
        {"E2.13", "TMGU_1(N1,n2,duga,m),", 51, gates},
        {"E2.14", "TMGU_2(N1,n2,duga,m),", 51, gates},
        {"E2.15", "level_d(N1,m),", 51, gates},
        {"E2.16", " first(N1,m),", 54, always},
        {"E2.17", " second(N1,m),", 54, always},
        {"E2.18", " third_1(N1,m),", 54, always},
        {"E2.19", " third_2(N1,m),", 54, always},
        {"E2.20", "third_3(N1,m),", 61, additional},
        {"E2.21", " power_prod(n1,m),", 18, lakes},
        {"E2.22", " forth(N1,m),", 13, lakes},
        {"E2.23", " fifth(N1,m),", 13, losses},
        {"E2.24", " sixth(N1,m),", 13, lags},
        {"E2.25", " addition(N1,m),", 54, always},
        {"E2.26", " ben;", 54, always},
    });
    // EN2: the energy equations, after the opening comment.
    insertAfter(rows, "E3.1", {
        {"EN2.1", "************************************************", 48, always},
        {"EN2.2", "coni(j,j1,m)..", 48, always},
        {"EN2.3", "    iii(j,j1,m) =e= -iii(j1,j,m);", 48, always},
        {"EN2.4", "", 7, always},
        {"EN2.5", "************************************************", 48, always},
        {"EN2.6", " conua(owner,j,m)$owner_has(owner,j)..", 69, always},
        {"EN2.7", "     sum(j1$ener(j,j1),iii(j,j1,m)) =e= -potr_f(owner,j,m)$ma(j)", 69, always},
        {"EN2.8", "                                        -ground(m)$mo(j)", 69, always},
        {"EN2.9", "                                        +e(owner,j,m)$me_HG(j)+0 ;", 69, always},
        {"EN2.10", "* make_usage(owner)..", 74, always},
        {"EN2.11", "*       sum(m,sum(j$((me_G(j)) or (me_HG(j))),e(owner,j,m)))", 75, always},
        {"EN2.12", "*   =e= sum(m,sum(j$((ma(j))and(owner_has(owner,j)) ),potr_f(owner,j,m)));", 74, always},
        {"EN2.13", "*", 8, always},
        {"EN2.14", "************************************************", 48, always},
        {"EN2.15", "*water(owner,j,m)$me_G(j)..", 54, linkOff},
        {"EN2.16", " water(owner,j,m)$me_G(j)..", 54, linkOn},
        {"EN2.17", "*     sum(n1$(V(n1)and HAS_lake(owner,n1) ),power(n1,m)) =e= e(owner,j,m);", 79, linkOff},
        {"EN2.18", "      sum(n1$(V(n1)and HAS_lake(owner,n1) ),power(n1,m)) =e= e(owner,j,m);", 79, linkOn},
        {"EN2.19", "************************************************", 48, always},
    });
    // E11: the price terms close the objective.
    dropRows(rows, {"E11.32"});
    // The water E11.31 held the objective's closing ';'. Its seven replacement rows subtract the
    // price terms for unmet demand, for energy at HAS_fas nodes and for line exchange, and move
    // the ';' to the end of E11.37. The water file's blank E11.32 was dropped just before, so the
    // new row is the only one under that key.
    replaceRow(rows, "E11.31", {
        {"E11.31", "    - SUM(j$ma(j),  sum(owner,", 74, always},
        {"E11.32", "           (price(owner,j)*SUM(m,sqrt(sqrt(0.0001+((potr(owner,j,m)-potr_f(owner,j,m))*", 89, always},
        {"E11.33", "           (potr(owner,j,m)-potr_f(owner,j,m)))))))) )", 74, always},
        {"E11.34", "  -sum(owner,SUM(j$(me_HG(j)and(HAS_fas(owner,j))),(price(owner,j)*", 77, always},
        {"E11.35", "        SUM(m,e(owner,j,m)))))", 77, always},
        {"E11.36", "  -sum(owner, sum(m,sum((j,j1)$HAS_line(owner,j,j1),", 77, always},
        {"E11.37", "   (price(owner,j)*sqrt(sqrt(0.001+(iii(j,j1,m))*(iii(j,j1,m))) ) )) ) ) ;", 77, always},
    });
    // In this block, e is fixed at 0 on ma nodes and potr_f lies between half of potr and potr.
    // vol.lo is written by E12.4 whatever the lake setting, where the water file writes it only
    // with lakes; with lakes, E12.5 writes the same bound a second time.
    replaceBlock(rows, "E12", {
        {"E12.1", "loop(owner,loop(j$ma(j),e.fx(owner,j,m)=0 );  );", 53, always},
        {"E12.2", "potr_f.up(owner,j,m) = potr(owner,j,m);", 53, always},
        {"E12.3", "potr_f.lo(owner,j,m) = potr(owner,j,m)*0.50;", 53, always},
        {"E12.4", "vol.lo(N1,m) =1;", 53, always},
        {"E12.5", "vol.lo(N1,m) =1;", 18, lakes},
        {"E12.6", "* ground.fx(m)=0;", 54, always},
        {"E12.7", "*if You delete string above computation became faster", 54, always},
    });
    // E13: the water and the energy bound files.
    replaceBlock(rows, "E13", {
        {"E13.1", "$INCLUDE '{W}CNSTR';", 0, always, include},
        {"E13.2", "$INCLUDE '{W}CNSTR_E';", 0, always, include},
    });
    // E14.1 pads to 62 instead of 18, and E14.3 adds a rule after the rows that the solveLines
    // generator writes for the solve.
    replaceBlock(rows, "E14", {
        {"E14.1", "MODEL NUVA /ALL/;", 62, always},
        {"E14.2", "solve NUVA using DNLP maximazing OBJ;", 47, always, solveLines},
        {"E14.3", "*____________________________________", 41, always},
    });
    // Declares penalty(owner) and writes leveln and the t4 and t5 terms under the always
    // condition, where the water table limits them to lakes. For each owner, the penalty sums each
    // owned user's ratio of inflow less transit to its requirement, then divides by card(m).
    replaceBlock(rows, "E15", {
        {"E15.1", "PARAMETERS   rol,t1,t2,t3,t4,t5,nnn,leveln(n1,m),penalty(owner);", 65, always},
        {"E15.2", "nnn=  sum(N1$r(N1),sum(m$(reqr(N1,m)>1),((sum(duga$conec_du(duga,N1),1)))));", 77, always},
        {"E15.3", "leveln(n1,m)$v(n1) =", 75, always},
        {"E15.4", " (k_nba(n1)*sum(duga$conec_udp3(duga),flow.l(duga,m))*", 75, always},
        {"E15.5", "sum(duga$conec_udp3(duga),flow.l(duga,m))/time(m)/time(m)+", 75, always},
        {"E15.6", " k_nbb(n1)*sum(duga$conec_udp3(duga),flow.l(duga,m))/time(m)+k_nbc(n1));", 75, always},
        {"E15.7", "t1=  0;", 13, always},
        {"E15.8", "t2=  sum(N1$r(N1),sum(m$(reqr(N1,m)>1),((sum(duga$conec_du(duga,N1),", 71, always},
        {"E15.9", "     flow.l(duga,m)))-tranzit.l(N1,m))", 71, always},
        {"E15.10", "     /(0.0001+reqr(N1,m))))/nnn;", 71, always},
        {"E15.11", "t3=  sum(N1$rl(N1),sum(m,", 64, always},
        {"E15.12", "     (BACK(N1,M)*sum(duga$conec_du(duga,N1), flow.l(duga,m)) )", 65, always},
        {"E15.13", "     /(0.01+reqm(N1,m))))/card(rl)/card(m);", 65, always},
        {"E15.14", "t4=  SUM(M$(ORD(M)=CARD(M)),sum(N1$v(N1),", 65, always},
        {"E15.15", "     (vol.l(N1,m)/(1+vol.up(N1,m)))))/card(v);", 65, always},
        {"E15.16", " t5=sum(m,sum(duga$(conec_udp3(duga)),((sqrt(0.01+", 51, always},
        {"E15.17", "      (flow.l(duga,m)-flow.l(duga,m--1))*", 57, always},
        {"E15.18", "      (flow.l(duga,m)-flow.l(duga,m--1))/", 57, always},
        {"E15.19", "      (flow.l(duga,m)+flow.l(duga,m--1)+0.001)/", 57, always},
        {"E15.20", "      (flow.l(duga,m)+flow.l(duga,m--1)+0.001)           ))", 60, always},
        {"E15.21", "                           )", 53, always},
        {"E15.22", "      ))/card(v)/card(m);", 51, always},
        {"E15.23", "", 1, always},
        {"E15.24", "rol=0;", 13, always},
        {"E15.25", "loop(owner,", 71, always},
        {"E15.26", "penalty(owner)=", 71, always},
        {"E15.27", " sum(N1$(r(N1)and(has_user(owner,n1))), sum(m,(", 71, always},
        {"E15.28", "     (((sum(duga$conec_du(duga,N1), flow.l(duga,m)))-tranzit.l(N1,m))", 71, always},
        {"E15.29", "                           /(0.00000001+reqr(N1,m))))))/card(m));", 71, always},
    });
    // E16: the report rivere.new with the owners' penalties and the exchange.
    replaceBlock(rows, "E16", {
        {"E16.1", "file res /\"{W}rivere.new\"/   ", 0, always, withPrefix},
        {"E16.2", "put res;", 91, always},
        {"E16.3", " PUT obj.l:20:10;PUT \" < obj function    \";PUT rol:20:10;PUT \" < virtual water   \";PUT nnn:20:10;", 99, always},
        {"E16.4", " PUT \" < real user*month \"; put /;", 99, always},
        {"E16.5", " PUT card(duga):10:0   ,\"  <number lines                \",t2:9:4,\" <2 task user    \" ;  put /;", 99, always},
        {"E16.6", " PUT card(r):10:0      ,\"  <number users                \",t3:9:4,\" <3 task mouth   \" ;  put /;", 99, always},
        {"E16.7", " PUT card(rl):10:0     ,\"  <number mouth                \",t4:9:4,\" <4 task filling \" ;  put /;", 99, always},
        {"E16.8", " PUT card(v):10:0      ,\"  <number lakes                \",t5:9:4,\" <5 task stabl.  \" ;  put /;", 99, always},
        {"E16.9", "", 1, always},
        {"E16.10", "loop(OWNER,put penalty(owner):10:4); put /;", 45, always},
        {"E16.11", "loop(OWNER,put SS(owner):10:4); put /;", 45, always},
        {"E16.12", "  put \"if below exist something more then 0,  \"; put /;", 99, always},
        {"E16.13", "  put \"it is mean then energy was elaborated more then total demand  \";", 99, always},
        {"E16.14", "  put \"___________________________________________________________\" ;  put /;", 99, always},
        {"E16.15", "  put /; loop(m,put m.tl:6, ground.l(m):10:2;put /;); put /;", 99, always},
    });
    // E18 to E20: the report tables close their steps with a longer rule.
    replaceRow(rows, "E18.15", {{"E18.15", "put \"  N1= \",N1.TL:8,\"  !\",", 91, always}});
    // E18.15, E18.16 and E18.18 keep the water text and only pad wider, from 33 and 82 up to 91;
    // E18.17 takes the longer rule.
    replaceRow(rows, "E18.16", {{"E18.16", "put /;  );", 91, always}});
    replaceRow(rows, "E18.17", {{"E18.17", "put \"____________________________________________________________\" ;put /;);", 91, always}});
    replaceRow(rows, "E18.18", {{"E18.18", "", 91, always}});
    // E19.15 has three blanks before '!' where the water row has five; E19.16 and E19.17 pad to
    // 91, and E19.17 also takes the longer rule.
    replaceRow(rows, "E19.15", {{"E19.15", "put \"  N1= \",N1.TL:8,\"   !\",", 92, always}});
    replaceRow(rows, "E19.16", {{"E19.16", "put /;  );", 91, always}});
    replaceRow(rows, "E19.17", {{"E19.17", "put \"____________________________________________________________\" ;put /;);", 91, always}});
    // These rows keep the lakes condition. E20.6 to E20.10 pad to 88 or 51 instead of 90, and
    // E20.19 and E20.22 pad to 21 and 20 instead of 22 and 21.
    replaceRow(rows, "E20.6", {{"E20.6", "put v_BEG(N1):10:2;put \" => start volume\";PUT \" WATER BALANCE FOR \",N1.tl,\" !\" ;", 88, lakes}});
    replaceRow(rows, "E20.8", {{"E20.8", "PUT \"  in-flow   volume  out-flow  difference \";", 51, lakes}});
    replaceRow(rows, "E20.9", {{"E20.9", "PUT \"inten.evap.  av-surf.  evap.  LEVELV\";", 51, lakes}});
    replaceRow(rows, "E20.10", {{"E20.10", "PUT \"   LEVELN   EL.mln.kVtH  time  !\"; put /;", 51, lakes}});
    replaceRow(rows, "E20.19", {{"E20.19", " (      aa(N1) *(0.5*", 21, lakes}});
    replaceRow(rows, "E20.22", {{"E20.22", " (ee(m)*aa(N1)*(0.5*", 20, lakes}});
    // EN3 and EN4: the energy tables of the report and the energy result
    // file POWVIZ.NEW, after the reservoirs' tables.
    insertAfter(rows, "E21.19", {
        {"EN3.1", "", 3, lakes},
        {"EN3.2", "loop(owner, put owner.tl:10 ; put /;", 81, lakes},
        {"EN3.3", "loop(m,PUT \"========================================\";put /;", 81, lakes},
        {"EN3.4", "PUT \" N              E     Demand     Usage    TRANSFER for owners through udc\";", 83, lakes},
        {"EN3.5", "put /; PUT \"========================================\";put /;", 81, lakes},
        {"EN3.6", "loop(j$(ord(j) =4),put ,j.tl:8,\" !\",e.l(owner,j,m):9:2,potr(owner,j,m):9:2,", 81, lakes},
        {"EN3.7", "potr_f.l(owner,j,m):9:2;", 81, lakes},
        {"EN3.8", " put /;);", 14, lakes},
        {"EN3.9", "loop(j$(ord(j)<>4),put ,j.tl:8,\" !\",e.l(owner,j,m):9:2,potr(owner,j,m):9:2,", 81, lakes},
        {"EN3.10", "potr_f.l(owner,j,m):9:2                       ;put /;);put /;);", 81, lakes},
        {"EN3.11", "              );", 81, lakes},
        {"EN3.12", "loop(m,", 81, lakes},
        {"EN3.13", "PUT \"========================================\";put /;put \"           \";", 81, lakes},
        {"EN3.14", "loop(ki,put ki.tl:5;); put /;", 81, lakes},
        {"EN3.15", "PUT \"========================================\";put /;", 81, lakes},
        {"EN3.16", "loop(j1, put j1.tl:9;loop(j,put iii.l(j,j1,m):5:1 ;);  put /;););", 81, lakes},
        {"EN4.1", "file dem_s /\"{W}POWVIZ.new\"/   ", 0, lakes, withPrefix},
        {"EN4.2", "put dem_s;", 11, lakes},
        {"EN4.3", "e.l('owner1','o1_all',m)=ground.l(m);", 39, lakes},
        {"EN4.4", " loop(owner,", 67, lakes},
        {"EN4.5", " loop(j$(owner_has(owner,j)),", 67, lakes},
        {"EN4.6", "  loop(m,put (e.l(owner,j,m)+potr_f.l(owner,j,m)):10:2,put \"    \",", 67, lakes},
        {"EN4.7", " put  m.tl:10,put j.tl:10,put owner.tl:10, put /; ););", 67, lakes},
        {"EN4.8", "     );", 67, lakes},
        {"EN4.9", " loop((j,j1)$ener(j,j1),", 67, lakes},
        {"EN4.10", "  loop(m,put iii.l(j,j1,m):10:2,put \" => \",", 67, lakes},
        {"EN4.11", " put  m.tl:10,put j.tl:10,put j1.tl:10, put /;); );", 67, lakes},
    });
    // All edits are done here; the EN3 and EN4 rows exist only under the lakes condition, so
    // without lakes POWVIZ.new is not declared.
    return rows;
}

}  // namespace

// Built on the first call and kept from then on; C++ runs a function-local static's initialization
// once, even when several threads make the first call together.
const EquationRows& energyEquationRows() {
    static const EquationRows rows = buildEnergyRows();
    return rows;
}

// The listing is read with the names skipped and at most kMaxNodes nodes; only each node's type
// and owner are kept here.
CountsLine readNodeOwners(TextReader listing, TaskState& state) {
    ListingRead read = readListing(std::move(listing), "", kMaxNodes, ListingNames::Skipped);
    // Both lists are cleared first because EQUATIONS may run many times on one TaskState; without
    // this, each run would append a new copy of the owners.
    state.lakeOwners.clear();
    state.userOwners.clear();
    // Lakes and users go into separate lists in listing order, so a lake's rank counts lakes
    // alone. With nodes Lake, User, Lake, the lakes become V1 and V2 and the user becomes U1.
    for (const NodeRecord& node : read.nodes) {
        if (node.type == Lake) state.lakeOwners.push_back(node.owner);
        if (node.type == User) state.userOwners.push_back(node.owner);
    }
    // The counts pass through as readListing gave them; only sound is set here, from whether a
    // failure was reported.
    CountsLine line = read.counts;
    line.sound = read.failure == ListingFailure::None;
    return line;
}

}  // namespace nuva::taskbuild

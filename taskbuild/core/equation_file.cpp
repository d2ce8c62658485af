/*
 * Writes the EQUATIONS output file. The repeat count typed in Edit26 is read by
 * solveCountFromText, and solveCountAboveRange reports a count beyond the signed 32-bit range;
 * runEquations checks both before anything is written. waterEquationRows is the water file's
 * keyed, conditioned row table, which the energy table copies and edits. writeEquationFile reads
 * out.out for the node counts (and the owners, when the profile asks for them), shows the counts
 * on the window's board, emits the profile's rows with an EquationContext gathered from window,
 * profile and state, and writes the result atomically. One folder listing finds every file it
 * reads, includes and writes.
 */
#include "equation_file.h"

#include "common/core/files.h"
#include "common/core/pascal_text.h"
#include "energy_equations.h"
#include "listing_file.h"
#include "main_files.h"
#include "task_profile.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace nuva::taskbuild {

namespace {

// The part of the repeat count's box that is read: as wide as the program
// reads it, without the blanks before the number.
std::string_view countText(std::string_view text, Program program) {
    // The box is cut to the profile's solveCountWidth first, so characters past that width are
    // never looked at. Only leading blanks are removed; trailing ones stay in the text that is
    // parsed.
    text = text.substr(0, taskProfile(program).equations.solveCountWidth);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

}  // namespace

int solveCountFromText(std::string_view text, Program program) {
    // Both count functions see the same cut text, so the refusal check and the value written agree
    // on what was typed.
    text = countText(text, program);
    std::optional<std::int32_t> value = parseInteger(text);
    // Any text that parseInteger rejects gives one solve.
    if (!value) return 1;
    // "$" spells a number in hexadecimal, not a bit pattern: its value must
    // lie in the signed 32-bit range like any other.
    const bool negative = !text.empty() && text.front() == '-';
    // The hex test looks at the single character after an optional '+' or '-'. For example, "-$10"
    // is negative and hex, parses to -16, the signs agree, and -16 is returned.
    const bool hex = text.substr(negative || (!text.empty() && text.front() == '+') ? 1 : 0, 1) == "$";
    // A hex value whose sign disagrees with the typed sign, such as a negative result from text
    // without '-', counts as unreadable and gives 1. Zero is exempt, because "-$0" yields 0, whose
    // sign can never match the '-'.
    if (hex && *value != 0 && (*value < 0) != negative) return 1;
    // No lower bound is applied here, so zero and negative counts come back as typed.
    return *value;
}

// Works on the text itself rather than a parsed integer, so a count too large for any integer type
// is still reported with its full value.
std::optional<std::string> solveCountAboveRange(std::string_view text, Program program) {
    text = countText(text, program);
    // Only '+' is skipped. A '-' fails the digit test below, so negative text is never reported as
    // above range.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    unsigned base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    // When nothing is left after the prefixes ("", "+", "$" or "+$"), nothing is above range, and
    // solveCountFromText decides the count.
    if (text.empty()) return std::nullopt;
    // The value's decimal digits, lowest first: the text may hold more
    // digits than any integer type.
    std::string digits;
    // Each character updates a decimal string stored lowest digit first: the new digit starts as
    // the carry, every stored digit is multiplied by the base with the carry added, and any carry
    // left over extends the string. For "$1F", '1' gives "1"; then 'F' gives 15 + 1·16 = 31,
    // stored as "13" and read back as 31.
    for (char c : text) {
        unsigned carry;
        // Any other character, a trailing blank or a second sign included, makes the whole text
        // count as not above range.
        if (c >= '0' && c <= '9') carry = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f') carry = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F') carry = static_cast<unsigned>(c - 'A' + 10);
        else return std::nullopt;
        for (char& d : digits) {
            // The carry is kept below 10 after each stored digit, so no digit ever exceeds 9.
            carry += static_cast<unsigned>(d - '0') * base;
            d = static_cast<char>('0' + carry % 10);
            carry /= 10;
        }
        // The carry left after the top digit may span several decimal digits. For "$9F", 15 + 9·16
        // = 159 stores '9', and the carry of 15 is pushed as '5' and then '1', giving 159.
        for (; carry > 0; carry /= 10) digits.push_back(static_cast<char>('0' + carry % 10));
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    // Value in ordinary order. A leading zero in the text never pushes a digit, so "0002147483648"
    // compares as 2147483648.
    std::string value(digits.rbegin(), digits.rend());
    const std::string largest = std::to_string(std::numeric_limits<std::int32_t>::max());
    // Digit strings of equal length compare as numbers when compared as text. "2147483648" has the
    // same 10 digits as the limit 2147483647 and is greater, so it is above; "2147483647" itself
    // is not.
    const bool above = value.size() > largest.size() || (value.size() == largest.size() && value > largest);
    // The decimal value is what solveCountRefusal shows, so "$80000000" is refused as 2147483648.
    return above ? std::optional<std::string>(value) : std::nullopt;
}

// Rows are keyed "E<block>.<row>", and energyEquationRows edits its copy of this table by these
// keys, so a renamed or renumbered row here must match the keys used there. Mutually exclusive
// conditions give alternative forms of one line: E16.8 and E16.9 (noLakes, lakes), and the E24
// loop headers (lakesAndGates, lakesWithoutGates, neitherLakesNorGates).
const EquationRows& waterEquationRows() {
    using namespace when;
    using namespace generated;
    // Text as GAMS reads it, trailing blanks given by the length.
    static const EquationRows rows{
        // E1
        {"E1.1", "alias(n1,n2);", 14, gates},
        {"E1.2", " POSITIVE VARIABLES", 54, always},
        {"E1.3", " flow(duga,m),", 54, always},
        {"E1.4", "levels(N1,m)", 54, gates},
        {"E1.5", " tranzit(N1,m),", 54, always},
        {"E1.6", " vol(N1,m);", 54, always},
        {"E1.7", " VARIABLES", 54, always},
        {"E1.8", " power(N1,m),", 54, always},
        {"E1.9", " obj;", 54, always},
        // E2
        {"E2.1", " EQUATION", 51, always},
        {"E2.2", "TMGU_1(N1,n2,duga,m),", 51, gates},
        {"E2.3", "TMGU_2(N1,n2,duga,m),", 51, gates},
        {"E2.4", "level_d(N1,m),", 51, gates},
        {"E2.5", " first(N1,m),", 54, always},
        {"E2.6", " second(N1,m),", 54, always},
        {"E2.7", " third_1(N1,m),", 54, always},
        {"E2.8", " third_2(N1,m),", 54, always},
        {"E2.9", "third_3(N1,m),", 61, additional},
        {"E2.10", " power_prod(n1,m),", 18, lakes},
        {"E2.11", " forth(N1,m),", 13, lakes},
        {"E2.12", " fifth(N1,m),", 13, losses},
        {"E2.13", " sixth(N1,m),", 13, lags},
        {"E2.14", " addition(N1,m),", 54, always},
        {"E2.15", " ben;", 54, always},
        // E3
        {"E3.1", "*       MODEL DESCRIPTION BEGIN  *", 54, always},
        // E4
        {"E4.1", "level_d(N1,m)$V(N1)..", 78, gates},
        {"E4.2", "levels(N1,m)  =e=   (vol(N1,m)/b11(N1))**(1/a11(N1))+hh(n1);", 78, gates},
        {"E4.3", "**************************************************************************", 102, gates},
        {"E4.4", "*levels(N1,m)=e=", 102, gates},
        {"E4.5", "*                    ((vol(N1,m)+vol(N1,m-1)$(ORD(M) gt 1)+", 102, gates},
        {"E4.6", "*                    v_BEG(N1)$(ORD(M) EQ 1))/b11(N1))**(1/a11(N1))+hh(n1);", 102, gates},
        {"E4.7", "***************************************************************************", 102, gates},
        {"E4.8", "* calculation of levels in lakes only", 102, gates},
        {"E4.9", "*  H  = cc* (( (Vcurrent+Vbefore)/2 ) ^ dd)  +hh", 102, gates},
        {"E4.10", "***************************************************************************", 102, gates},
        {"E4.11", " TMGU_1(N1,n2,duga,m)$(V(N1)$(V(N2)$(conec_du(duga,N2)$(conec_ud(N1,duga)$(manage(duga))))))..", 102, gates},
        {"E4.12", " flow(duga,m)=l=", 89, gates},
        {"E4.13", "friction(duga)*(sqrt((levels(n1,m)-levels(n2,m))*(levels(n1,m)-levels(n2,m)))+", 113, gates},
        {"E4.14", " (levels(n1,m)-levels(n2,m)));", 102, gates},
        {"E4.15", " TMGU_2(N1,n2,duga,m)$(V(N1)$(V(N2)$(conec_du(duga,N2)$(conec_ud(N1,duga)$(not manage(duga))))))..", 102, gates},
        {"E4.16", "flow(duga,m)=e=", 89, gates},
        {"E4.17", "friction(duga)*(sqrt((levels(n1,m)-levels(n2,m))*(levels(n1,m)-levels(n2,m)))+", 113, gates},
        {"E4.18", " (levels(n1,m)-levels(n2,m)));", 102, gates},
        {"E4.19", "***************************************", 102, gates},
        {"E4.20", "* this equations only if exist", 102, gates},
        {"E4.21", "* knot1-duga, duga-knot2, knot1 is lake,  knot2 is lake,", 102, gates},
        {"E4.22", "* manage exist or not", 102, gates},
        // E5
        {"E5.1", "fifth(N1,m)$p(N1)..", 54, losses},
        {"E5.2", " sum(duga$conec_ud(N1,duga), flow(duga,m))=e=", 54, losses},
        {"E5.3", "               sum(duga$conec_du(duga,N1),", 54, losses},
        {"E5.4", "               flow(duga,m))*(1-llxkp(N1)*ee(m));", 54, losses},
        // E6
        {"E6.1", "sixth(N1,m)$t(N1)..", 54, lags},
        {"E6.2", " sum(duga$conec_ud(N1,duga), flow(duga,m))=e=", 62, lags},
        {"E6.3", " sum(duga$conec_du(duga,N1), flow(duga,m--1))*lagtime(N1)+", 62, lags},
        {"E6.4", " sum(duga$conec_du(duga,N1), flow(duga,m))*(1-lagtime(N1));", 60, lags},
        // E7
        {"E7.1", " power_prod(n1,m)$V(N1)..", 79, lakes},
        {"E7.2", " power(N1,m)=e=9.81*time(m)/3600*kpd(n1)*", 79, lakes},
        {"E7.3", " sum(duga$(conec_udp3(duga) and conec_ud(N1,duga)),flow(duga,m))/time(m)*", 79, lakes},
        {"E7.4", "   ((cc(N1)*", 79, lakes},
        {"E7.5", "  (0.5*(vol(N1,m)+vol(N1,m-1)$(ORD(M) gt 1)+v_BEG(N1)$(ORD(M) EQ 1)))**dd(N1)+", 79, lakes},
        {"E7.6", "        hh(n1))-", 79, lakes},
        {"E7.7", "                      (k_nba(n1)*", 79, lakes},
        {"E7.8", "sum(duga$(conec_udp3(duga) and conec_ud(N1,duga)),flow(duga,m))*", 79, lakes},
        {"E7.9", "sum(duga$(conec_udp3(duga) and conec_ud(N1,duga)),flow(duga,m))/", 79, lakes},
        {"E7.10", "time(m)/time(m)+          k_nbb(n1)*", 79, lakes},
        {"E7.11", "   sum(duga$(conec_udp3(duga) and conec_ud(N1,duga)),flow(duga,m))/time(m)+", 79, lakes},
        {"E7.12", "                       k_nbc(n1))          );", 79, lakes},
        {"E7.13", "forth(N1,m)$v(N1)..", 62, lakes},
        {"E7.14", " sum(duga$conec_du(duga,N1), flow(duga,m))-", 49, lakes},
        {"E7.15", " sum(duga$conec_ud(N1,duga), flow(duga,m))=e=", 49, lakes},
        {"E7.16", " vol(N1,m)-vol(N1,m-1)$(ORD(M) gt 1)-", 49, lakes},
        {"E7.17", "v_BEG(N1)$(ORD(M) EQ 1)+", 49, lakes},
        {"E7.18", " (ee(m)*aa(N1))*(0.5*", 50, lakes},
        {"E7.19", " ((vol(N1,m)+vol(N1,m-1)$(ORD(M) gt 1)+", 49, lakes},
        {"E7.20", " v_BEG(N1)$(ORD(M) EQ 1)))**bb(N1));", 50, lakes},
        // E8
        {"E8.1", "first(N1,m)$k(N1)..", 62, always},
        {"E8.2", " sum(duga$conec_ud(N1,duga), flow(duga,m))=e=", 62, always},
        {"E8.3", " sum(duga$conec_du(duga,N1), flow(duga,m));", 62, always},
        {"E8.4", "second(N1,m)$i(N1)..", 62, always},
        {"E8.5", "  sum(duga$conec_ud(N1,duga), flow(duga,m))=e=", 62, always},
        {"E8.6", " supl(N1,m)+ sum(duga$conec_du(duga,N1), flow(duga,m));", 58, always},
        {"E8.7", "third_1(N1,m)$r(N1)..", 62, always},
        {"E8.8", "       sum(duga$conec_ud(N1,duga), flow(duga,m))=e=", 62, always},
        {"E8.9", "       tranzit(N1,m)+ (sum(duga$conec_du(duga,N1),", 58, always},
        {"E8.10", "       flow(duga,m))-tranzit(N1,m))*ret(N1)+reb(n1);", 58, always},
        {"E8.11", "third_2(N1,m)$r(N1)..", 62, always},
        {"E8.12", "       sum(duga$conec_du(duga,N1),", 62, always},
        {"E8.13", "       flow(duga,m))-tranzit(N1,m)=l=reqr(N1,m);", 62, always},
        // E9
        {"E9.1", " third_3(N1,m)$r(N1)..", 57, additional},
        {"E9.2", "        sum(duga$conec_du(duga,N1),", 57, additional},
        {"E9.3", "        flow(duga,m))-tranzit(N1,m)=g=reqr(N1,m)*0.1;", 57, additional},
        {"E9.4", "*_________________________________", 48, additional},
        // E10
        {"E10.1", "addition(N1,m)$r(N1)..", 62, always},
        {"E10.2", "       sum(duga$conec_du(duga,N1),", 62, always},
        {"E10.3", "       flow(duga,m))=g=tranzit(N1,m);", 62, always},
        {"E10.4", "*************************************", 62, always},
        // E11
        {"E11.1", "ben.. obj=e=", 13, always},
        {"E11.2", " sum(N1$r(N1), sum(m,(", 74, always},
        {"E11.3", " sqrt(1+", 10, always},
        {"E11.4", "  ((sum(duga$conec_du(duga,N1), flow(duga,m)))-tranzit(N1,m))", 62, always},
        {"E11.5", "              /(1+reqr(N1,m))", 29, always},
        {"E11.6", "  )", 3, always},
        {"E11.7", "  )", 3, always},
        {"E11.8", "", 2, always},
        {"E11.9", "))/card(r)/card(m)*P1 +", 74, always},
        {"E11.10", "", 1, always},
        {"E11.11", "", 1, always},
        {"E11.12", "  sum(N1$rl(N1), sum(m,", 62, always},
        {"E11.13", " (BACK(N1,M)*sum(duga$conec_du(duga,N1), flow(duga,m)) )", 73, always},
        {"E11.14", " /(0.01+reqm(N1,m))))/card(rl)/card(m)*P2", 42, always},
        {"E11.15", "                       +", 53, lakes},
        {"E11.16", "  SUM(M$(ORD(M)=CARD(M)),sum(N1$v(N1),", 45, lakes},
        {"E11.17", "  (vol(N1,m)/(1+vol.up(N1,m)))))/card(v)* P3", 45, lakes},
        {"E11.18", "-P4 *", 56, lakes},
        {"E11.19", "sum(m,(sum(n1$v(n1),((1+power(N1,m))", 36, lakes},
        {"E11.20", "                    ) ) ) )", 58, lakes},
        {"E11.21", "", 1, always},
        {"E11.22", "                       -", 38, lakes},
        {"E11.23", " sum(m,sum(duga$(conec_udp3(duga)),( sqrt(    (1+", 50, lakes},
        {"E11.24", "      (flow(duga,m)-flow(duga,m--1))/", 53, lakes},
        {"E11.25", "      (flow(duga,m)+flow(duga,m--1)+1)*", 49, lakes},
        {"E11.26", "      (flow(duga,m)-flow(duga,m--1))/", 53, lakes},
        {"E11.27", "      (flow(duga,m)+flow(duga,m--1)+1)", 49, lakes},
        {"E11.28", "            ))", 15, lakes},
        {"E11.29", "                           )", 53, lakes},
        {"E11.30", "      ))/card(v)/card(m)*P5", 53, lakes},
        {"E11.31", "   ;", 38, always},
        {"E11.32", "", 1, always},
        // E12
        {"E12.1", "vol.lo(N1,m) =1;", 18, lakes},
        // E13
        {"E13.1", "$INCLUDE '{W}cnstr'", 0, always, include},
        // E14
        {"E14.1", "MODEL NUVA /ALL/;", 18, always},
        {"E14.2", "solve NUVA using DNLP maximazing OBJ;", 47, always, solveLines},
        // E15
        {"E15.1", "PARAMETERS   rol,t1,t2,t3,t4,t5,nnn,leveln(n1,m)   ;", 55, always},
        {"E15.2", "nnn=  sum(N1$r(N1),sum(m$(reqr(N1,m)>1),((sum(duga$conec_du(duga,N1),1)))));", 77, always},
        {"E15.3", "t1=0;t2=0;t3=0;t4=0;t5=0;", 25, always},
        {"E15.4", "leveln(n1,m)$v(n1) =", 75, lakes},
        {"E15.5", " (k_nba(n1)*sum(duga$conec_udp3(duga),flow.l(duga,m))*", 75, lakes},
        {"E15.6", "sum(duga$conec_udp3(duga),flow.l(duga,m))/time(m)/time(m)+", 75, lakes},
        {"E15.7", " k_nbb(n1)*sum(duga$conec_udp3(duga),flow.l(duga,m))/time(m)+k_nbc(n1));", 75, lakes},
        {"E15.8", "t1=  0;", 19, always},
        {"E15.9", "t2=  sum(N1$r(N1),sum(m$(reqr(N1,m)>1),((sum(duga$conec_du(duga,N1),", 71, always},
        {"E15.10", "     flow.l(duga,m)))-tranzit.l(N1,m))", 71, always},
        {"E15.11", "     /(0.0001+reqr(N1,m))))/nnn;", 71, always},
        {"E15.12", "t3=  sum(N1$rl(N1),sum(m,", 64, always},
        {"E15.13", "     (BACK(N1,M)*sum(duga$conec_du(duga,N1), flow.l(duga,m)) )", 65, always},
        {"E15.14", "     /(0.01+reqm(N1,m))))/card(rl)/card(m);", 65, always},
        {"E15.15", "t4=  SUM(M$(ORD(M)=CARD(M)),sum(N1$v(N1),", 65, lakes},
        {"E15.16", "     (vol.l(N1,m)/(1+vol.up(N1,m)))))/card(v);", 51, lakes},
        {"E15.17", " t5=sum(m,sum(duga$(conec_udp3(duga)),((sqrt(0.01+", 51, lakes},
        {"E15.18", "      (flow.l(duga,m)-flow.l(duga,m--1))*", 57, lakes},
        {"E15.19", "      (flow.l(duga,m)-flow.l(duga,m--1))/", 57, lakes},
        {"E15.20", "      (flow.l(duga,m)+flow.l(duga,m--1)+0.001)/", 57, lakes},
        {"E15.21", "      (flow.l(duga,m)+flow.l(duga,m--1)+0.001)           ))", 60, lakes},
        {"E15.22", "                           )", 53, lakes},
        {"E15.23", "      ))/card(v)/card(m);", 51, lakes},
        {"E15.24", "", 1, lakes},
        {"E15.25", "rol=0;", 16, always},
        // E16
        {"E16.1", "file res /\"{W}river.new\"/   ", 0, always, withPrefix},
        {"E16.2", "put res;", 91, always},
        {"E16.3", " PUT obj.l:20:10;PUT \" < obj function    \";PUT rol:20:10;PUT \" < virtual water   \";PUT nnn:20:10;", 99, always},
        {"E16.4", " PUT \" < real user*month \"; put /;", 99, always},
        {"E16.5", " PUT card(duga):10:0   ,\" <number lines                \",t2:9:4,\" <2 task user    \" ;  put /;", 98, always},
        {"E16.6", " PUT card(r):10:0      ,\"  <number users                \",t3:9:4,\" <3 task mouth   \" ;  put /;", 99, always},
        {"E16.7", " PUT card(rl):10:0     ,\"  <number mouth                \",t4:9:4,\" <4 task filling \" ;  put /;", 99, always},
        {"E16.8", " PUT rol:10:0      ,\"  <number lakes                \",t5:9:4,\" <5 task stabl.  \" ;  put /;", 95, noLakes},
        {"E16.9", " PUT card(v):10:0      ,\"  <number lakes                \",t5:9:4,\" <5 task stabl.  \" ;  put /;", 99, lakes},
        {"E16.10", "", 1, always},
        // E17
        {"E17.1", "       put \"___________________________________________________________\" ;  put /;", 91, always},
        {"E17.2", "loop(m,put \" time-step =  \" ; put m.tl:4; put \"      connections    LINES  \";", 91, always},
        {"E17.3", "  put /;", 91, always},
        {"E17.4", "       put \"__________________________________________________________\" ;  put /;", 91, always},
        {"E17.5", "*loop(duga$DUGA1(DUGA),", 49, always},
        {"E17.6", "loop(duga,", 48, always},
        {"E17.7", "put flow.l(duga,m):11:4;", 48, always},
        {"E17.8", "loop(N1$conec_ud(N1,duga),put \" \",N1.TL:4);", 48, always},
        {"E17.9", "put \" ==>  \",", 49, always},
        {"E17.10", "loop(N1$conec_du(duga,N1),put \" \",N1.TL:4);", 48, always},
        {"E17.11", "put \"        \",duga.TL:8,\"   \",", 48, always},
        {"E17.12", "put /; );", 48, always},
        {"E17.13", "*loop(duga$(NOT DUGA1(DUGA)),", 49, always},
        {"E17.14", "*put flow.l(duga,m):11:4;", 49, always},
        {"E17.15", "*loop(N1$conec_ud(N1,duga),put \" \",N1.TL:4);", 49, always},
        {"E17.16", "*put \"==>  \",", 49, always},
        {"E17.17", "*loop(N1$conec_du(duga,N1),put \" \",N1.TL:4);", 49, always},
        {"E17.18", "*put \"        \",duga.TL:8,\"   \",", 49, always},
        {"E17.19", "*put /; );", 49, always},
        {"E17.20", "       put \"_____________________________________________________\" ;  put /;", 91, always},
        {"E17.21", "                 );", 91, always},
        {"E17.22", "", 91, always},
        // E18
        {"E18.1", "put \"____________________________________________________________\" ;  put /;", 91, always},
        {"E18.2", "put \"                       USERS  \";put /;", 91, always},
        {"E18.3", "put \"____________________________________________________________\" ;  put /;", 91, always},
        {"E18.4", "loop(m,", 91, always},
        {"E18.5", "put \"  All-IN-flow   percentage   requirement   Transit   Return\",", 66, always},
        {"E18.6", "put \"    USER        time = \",m.tl:8,", 66, always},
        {"E18.7", "put /;", 91, always},
        {"E18.8", "loop(N1$r(N1),", 91, always},
        {"E18.9", "put ((sum(duga$conec_du(duga,N1), flow.l(duga,m)))):13:4,", 91, always},
        {"E18.10", "put ((sum(duga$conec_du(duga,N1), flow.l(duga,m))-tranzit.l(N1,m))/", 91, always},
        {"E18.11", "     (0.01+reqr(N1,m))):13:4,", 91, always},
        {"E18.12", "      put (reqr(N1,m)):14:4,", 91, always},
        {"E18.13", "      put (tranzit.l(N1,m)):10:4,", 91, always},
        {"E18.14", "put ((sum(duga$conec_du(duga,N1),flow.l(duga,m))-tranzit.l(N1,m))*ret(N1)+reB(N1)):9:2,", 87, always},
        {"E18.15", "put \"  N1= \",N1.TL:8,\"  !\",", 33, always},
        {"E18.16", "put /;  );", 33, always},
        {"E18.17", "put \"___________________________________________________________\" ;put /;);", 79, always},
        {"E18.18", "", 82, always},
        // E19
        {"E19.1", "put \"____________________________________________________________\" ;  put /;", 91, always},
        {"E19.2", "put \"                      MOUTH   \";put /;", 91, always},
        {"E19.3", "put \"____________________________________________________________\" ;  put /;", 91, always},
        {"E19.4", "loop(m,", 91, always},
        {"E19.5", "put \"  All_IN_flow   percentage   requirement   Transit\",", 91, always},
        {"E19.6", "put \"      USER        time = \",m.tl:8,", 91, always},
        {"E19.7", "put /;", 91, always},
        {"E19.8", "loop(N1$rl(N1),", 91, always},
        {"E19.9", "put ((sum(duga$conec_du(duga,N1), flow.l(duga,m)))):13:4,", 91, always},
        {"E19.10", "put ((sum(duga$conec_du(duga,N1), flow.l(duga,m))-tranzit.l(N1,m))/", 91, always},
        {"E19.11", "     (0.01+reqm(N1,m))):13:4,", 91, always},
        {"E19.12", "      put (reqm(N1,m)):14:4,", 91, always},
        {"E19.13", "      put (tranzit.l(N1,m)):10:4,", 91, always},
        {"E19.14", "      put (BACK(N1,m)):3:0,", 53, always},
        {"E19.15", "put \"  N1= \",N1.TL:8,\"     !\",", 33, always},
        {"E19.16", "put /;  );", 33, always},
        {"E19.17", "put \"______________________\" ;put /;);", 45, always},
        // E20
        {"E20.1", "       PUT \"========================================\";    put /;", 90, lakes},
        {"E20.2", "       PUT \"   WATER BALANCE for all Reservoires    \";    put /;", 90, lakes},
        {"E20.3", "       PUT \"========================================\";    put /;", 90, lakes},
        {"E20.4", "loop(N1$(v(N1)),", 90, lakes},
        {"E20.5", "       PUT \"========================================\";    put /;", 90, lakes},
        {"E20.6", "put v_BEG(N1):10:2;put \" => start volume\";PUT \" WATER BALANCE FOR \",N1.tl,\" !\" ;", 90, lakes},
        {"E20.7", "put /; PUT \"========================================\";    put /;", 90, lakes},
        {"E20.8", "PUT \"  in-flow   volume  out-flow  difference \";", 90, lakes},
        {"E20.9", "PUT \"inten.evap.  av-surf.  evap.  LEVELV\";", 90, lakes},
        {"E20.10", "PUT \"   LEVELN   EL.mln.kVtH  time  !\"; put /;", 90, lakes},
        {"E20.11", "       PUT \"========================================\";    put /;", 90, lakes},
        {"E20.12", "loop(m,", 90, lakes},
        {"E20.13", "put  sum(duga$conec_du(duga,N1), flow.l(duga,m)): 9:2,", 90, lakes},
        {"E20.14", "       vol.l(N1,m): 9:2,", 90, lakes},
        {"E20.15", "  sum(duga$conec_ud(N1,duga), flow.l(duga,m)):10:2,", 90, lakes},
        {"E20.16", "  (-sum(duga$conec_du(duga,N1), flow.l(duga,m))+", 90, lakes},
        {"E20.17", "  sum(duga$conec_ud(N1,duga), flow.l(duga,m))):10:2,", 90, lakes},
        {"E20.18", "    ee(m):11:4,", 90, lakes},
        {"E20.19", " (      aa(N1) *(0.5*", 22, lakes},
        {"E20.20", " ((vol.l(N1,m)+vol.l(N1,m-1)$(ORD(M) gt 1)+", 90, lakes},
        {"E20.21", " v_BEG(N1)$(ORD(M) EQ 1)))**bb(N1))):10:2", 41, lakes},
        {"E20.22", " (ee(m)*aa(N1)*(0.5*", 21, lakes},
        {"E20.23", " ((vol.l(N1,m)+vol.l(N1,m-1)$(ORD(M) gt 1)+", 90, lakes},
        {"E20.24", " v_BEG(N1)$(ORD(M) EQ 1)))**bb(N1))):9:2,", 41, lakes},
        {"E20.25", "", 90, lakes},
        {"E20.26", "", 90, lakes},
        {"E20.27", "  (cc(n1)*((0.5*(vol.l(N1,m)+vol.l(N1,m-1)$(ORD(M) gt 1)+", 103, lakes},
        {"E20.28", "  v_BEG(N1)$(ORD(M) EQ 1)))**dd(N1))+hh(n1)):9:2,", 91, lakes},
        {"E20.29", "  leveln(n1,m):9:2,", 28, lakes},
        {"E20.30", "  power.l(n1,m):9:2;", 20, lakes},
        {"E20.31", "PUT \"   time_step => \",PUT m.TL:6;", 92, lakes},
        {"E20.32", "", 90, lakes},
        {"E20.33", "      put /; ); );", 90, lakes},
        // E21
        {"E21.1", "PUT \"==============================================================\";put /;", 90, lakes},
        {"E21.2", "PUT \"   TABLE OF KOEFFICIENTS FOR RESERVOIRES\";           put /;", 90, lakes},
        {"E21.3", "PUT \" S = a * W^b                 H = c * W^d +h          \";          put /;", 90, lakes},
        {"E21.4", "PUT \" S - area;   W - volume;       H - Level;    h - level-of 0;  \"; put /;", 90, lakes},
        {"E21.5", "PUT \"             n - efficiency;   t - hours-in interval = \",cek:7;  put /;", 90, lakes},
        {"E21.6", "PUT \"===============================================================\";put /;", 90, lakes},
        {"E21.7", "                                                                 put /;", 90, lakes},
        {"E21.8", "loop(N1$(v(N1)),", 90, lakes},
        {"E21.9", "put \"  a = \",aa(N1):8:2,\" b = \",bb(N1):8:2,\"    n = \",", 90, lakes},
        {"E21.10", "kpd(N1):8:2;", 90, lakes},
        {"E21.11", "put \" RES-RE \",N1.TL:8;", 90, lakes},
        {"E21.12", " put /; );", 90, lakes},
        {"E21.13", "       PUT \"========================================\"; put /;", 90, lakes},
        {"E21.14", "loop(N1$(v(N1)),", 59, lakes},
        {"E21.15", "put \"  c = \",cc(N1):8:2,\" d = \",dd(N1):8:2,\"    h = \",", 60, lakes},
        {"E21.16", "hh(N1):8:2;", 59, lakes},
        {"E21.17", "put \" RES-RE \",N1.TL:8;", 59, lakes},
        {"E21.18", "put /; );", 59, lakes},
        {"E21.19", "PUT \"========================================\";put /;", 59, lakes},
        // E22
        {"E22.1", "file dem /\"{W}DEMO.new\"/   ", 0, always, withPrefix},
        {"E22.2", "put dem;", 26, always},
        {"E22.3", "loop(N1$(v(N1)),", 59, lakes},
        {"E22.4", " loop(m,put vol.l(n1,m):10:2,put \"    \",", 59, lakes},
        {"E22.5", "put  m.tl:10,put n1.tl:10, put /; ););", 59, lakes},
        // E23
        {"E23.1", "alias(duga,duga11);", 19, lakesAndGates},
        {"E23.2", "SET frwrd_back(duga,duga11)   /", 31, lakesAndGates},
        {"E23.3", "", 0, lakesAndGates, frwrdBackPairs},
        {"E23.4", " /;", 4, lakesAndGates},
        {"E23.5", "loop(m,loop(duga$(gates(duga)),flow.l(duga,m)=flow.l(duga,m)+", 62, lakesAndGates},
        {"E23.6", "sum(duga11$(frwrd_back(duga,duga11)),flow.l(duga11,m));););", 62, lakesAndGates},
        // E24
        {"E24.1", "loop(duga$(not gates_back(duga)),", 59, lakesAndGates},
        {"E24.2", "loop(duga,", 36, lakesWithoutGates},
        {"E24.3", " loop(m,put flow.l(duga,m):10:2,put \"    \",", 59, lakes},
        {"E24.4", "put  m.tl:10,put duga.tl:10,put ord(duga):10,  put /;); );", 59, lakes},
        {"E24.5", "loop(duga,", 59, neitherLakesNorGates},
        {"E24.6", " loop(m,put flow.l(duga,m):10:2,put \"    \",", 59, neitherLakesNorGates},
        {"E24.7", "put  m.tl:10,put duga.tl:10,put ord(duga):10, put /;); );", 59, neitherLakesNorGates},
    };
    // A function-local static, built on first use and returned by reference to every caller, the
    // energy table's copy included.
    return rows;
}

// Gathers the EquationContext, reads out.out, fills the count board, emits the profile's rows and
// writes the equation file. The repeat count's upper bound is not checked here; runEquations
// refuses counts above kMaxSolveCount before calling this.
CommandEnd writeEquationFile(TaskState& state, Program program, TaskView& view, const std::string& prefix) {
    const TaskProfile& profile = taskProfile(program);
    const EquationSettings& settings = profile.equations;
    EquationContext context;
    // Parsed from Edit26 with the same cut and rules that runEquations checked.
    context.solveCount = solveCountFromText(view.text("Edit26"), program);
    context.additional = view.isChecked(profile.window.additionalName);
    // The link rows follow CheckBox1 only when the profile's window has the link box; otherwise
    // link stays false whatever the box shows.
    context.link = profile.window.linkBox && view.isChecked("CheckBox1");
    context.ownerCount = state.ownerCount;
    context.pairNameLength = settings.pairNameLength;
    context.prefix = prefix;
    // The owner generator rows read TaskState through this pointer during emitEquationRows below,
    // while state is still the caller's live object.
    context.state = &state;
    // Hidden before any exit and shown again only after a successful write, so a Stopped or Failed
    // run leaves no "OK" from an earlier run.
    view.setVisible("Label19", false);

    // One listing of the folder finds the files read, included and written:
    // only the spelling links of the includes are made meanwhile.
    const FolderListing folder(folderOfPrefix(prefix));
    // Holds folder by reference and is used only by emitEquationRows below, while folder is in
    // scope. includeSpelling gets the folder, the name as written and the path that the case-blind
    // match found.
    context.includeName = [&](std::string_view name) {
        return includeSpelling(folderOfPrefix(prefix), name, folder.find(name));
    };
    // out.out is found without regard to case. A listing that is missing or cannot be read stops
    // the command before the board changes or any file is written.
    std::optional<std::string> listing = readFileBytes(folder.find("out.out"));
    if (!listing) {
        view.message(settings.listingNotFound);
        return CommandEnd::Stopped;
    }
    TextReader in{std::move(*listing)};
    // With nodeOwners, the whole listing is read so that the lake and user owners fill TaskState;
    // otherwise only its counts line is read.
    const CountsLine line = settings.nodeOwners ? readNodeOwners(std::move(in), state) : readCountsLine(in);
    state.counts = line.counts;
    // total is updated only on the owners path; the other path leaves it as an earlier command set
    // it.
    if (settings.nodeOwners) state.total = state.counts.sum();
    const bool failed = !line.sound;
    // A failed line shows its message at once; failureNote shows it again together with the Edit12
    // note, at the point of the board fill that the profile chooses.
    if (failed) view.message(settings.listingFirstLine);

    view.setText("Edit1", settings.listingRead);
    // Cleared first, so a sound reading leaves no note from an earlier run.
    view.setText("Edit12", "");
    const auto failureNote = [&] {
        if (!failed) return;
        view.setText("Edit12", "error in 1 line ");
        view.message(settings.listingFirstLine);
    };
    // noteAfterCounts counts board steps. With 2, the note comes right after the second type in
    // countOrder is filled; with a value above countOrder's size it comes after the NOT USE edits;
    // with 0 it never comes.
    for (std::size_t i = 0; i < settings.countOrder.size(); ++i) {
        const NodeType type = settings.countOrder[i];
        // A count type may own several edits, and every kCountEdits entry of that type shows the
        // same number.
        for (const BoardEdit& count : kCountEdits)
            if (count.type == type) view.setText(count.edit, std::to_string(state.counts[type]));
        if (i + 1 == settings.noteAfterCounts) failureNote();
    }
    // Shows either the sum of this reading's counts or TaskState's nodeTotal, as the profile's
    // totalOfThisRead chooses.
    view.setText("Edit10", std::to_string(settings.totalOfThisRead ? state.counts.sum() : state.nodeTotal()));
    view.setText("Edit18", "");
    view.setText("Edit11", "");
    // The status edits, and Edit13, Edit19 and Edit24 below, read NOT USE after every run,
    // whatever they showed before.
    for (const BoardEdit& status : kStatusEdits) view.setText(status.edit, "NOT USE");
    for (const char* edit : {"Edit13", "Edit19", "Edit24"}) view.setText(edit, "NOT USE");
    if (settings.noteAfterCounts > settings.countOrder.size()) failureNote();

    // The row conditions see the counts of this reading, stored on state above.
    context.counts = state.counts;
    // settings.rows() gives the profile's table, water or energy, and the context decides which of
    // its rows appear and what the generator rows expand to.
    std::string bytes = emitEquationRows(settings.rows(), context);
    // The output name comes from the model settings and is looked up in the same listing, so a
    // file already there under another case is the one written. writeFileAtomic returns an error
    // text when the write fails.
    if (std::optional<std::string> error = writeFileAtomic(folder.find(profile.model.equationFile), bytes)) {
        view.errorMessage(*error);
        // Failed, unlike Stopped, ends ALL MODEL here: runAllModel runs no later command after a
        // Failed one.
        return CommandEnd::Failed;
    }
    // Shown only when the file was written, which is also the only way to end Completed.
    view.setVisible("Label19", true);
    return CommandEnd::Completed;
}

}  // namespace nuva::taskbuild

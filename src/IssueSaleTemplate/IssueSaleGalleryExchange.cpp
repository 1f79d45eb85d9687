// The sample replies of the M6 issue and sale servlets in the screen gallery: what a trader
// with a day of orders, deals, a holding, subscriptions and bills meets, written by hand
// after the protocol as the servlets answer it, for the module's two commodities of the day.
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "ListingKit/Board/Listing_BoardGallery.h"

#include "TradeKit/GalleryExchange.h"

#include <QHash>
#include <QRegularExpression>

namespace qorv::issueSaleGallery {

namespace {

// A reply: RESULT's elements and the rows of RESULTLIST, each "ELEMENT=value;...", where
// {A} {AN} {AP} {AU} {AL} name the first commodity, its name, previous settlement and
// limits, {B}... the second, {D} today, and {D-n} and {D+n} the days around it. The trader
// holds both commodities, bought at {AH} and {BH}: {AH*n} is what n of them cost, {AP*n}
// what n are worth at the settlement price, {AF*n} the fee on that worth, {AHPL} the profit
// of the whole holding ({AHQ} of them), and {THPL} and {TMV} the profit and worth of both
// holdings. Terms joined by '+' add up ({AF*30+AF*70}). Every amount of a subscription, a
// placement or a deal is written so, and follows the book's prices.
struct Sample {
    // Both parts are UTF-8 templates with the marks still in them; sampleReply fills them in for
    // each request, so one table serves whatever book is given. A reply of single values leaves
    // the rows empty, and a plain list leaves the result empty.
    const char* result;
    QList<const char*> rows;
};

// The entries describe one connected day, so a figure changed in one has to be followed through
// the others. Order 20403 asks for 10 and has 4 left because deal 30903 took 6; order 20402 of 30
// is used up by deal 30902 of 30; application 903 and deal 301 both stand at 150, and placement
// RA00 and deal 401 both at 40.
const QHash<QString, Sample>& m6Samples()
{
    // Built on the first call and kept until the program ends, so the reference returned here
    // stays valid for m6SampleReply. The keys are protocol names; were one written twice, the
    // later entry would replace the earlier without notice. Counts such as TTLREC=3 or TC=4 are
    // typed by hand, so a row added or taken away needs its count changed too.
    static const QHash<QString, Sample> samples = {
        {QStringLiteral("firm_info"),
         {"IF=100000.00;EF=0.00;VF=86520.40;OFF=1275.00;DFPM=0.00;PFF=0.00;AFPM=0.00;AFF=0.00;DFF=3.83;DHFF=0.00;"
          "TPMS=1300.00;TPMB=2550.00;AT=0.00;TF=11.55;PP=0.00;PF=0.00;AP=0.00;AF=0.00;DF=0.00;HF=0.00",
          {}}},
        {QStringLiteral("firm_sum_info"), {"UF=86520.40;DF=86520.40;AF=100000.00;HPL={THPL};MV={TMV}", {}}},
        {QStringLiteral("sysstatus_query"), {"SS=5", {}}},
        {QStringLiteral("query_buyorsell_quantity"), {"Q=500", {}}},
        {QStringLiteral("commodity_query"),
         {"",
          {"COI={A};CON={AN};LTD={D-30};CS=0;CTS=1;MPM=0.01;MQM=1;SPU={AU};SPD={AL};PRC={AP};OMOQ=1000;CQ=件;IL=1;UT=1",
           "COI={B};CON={BN};LTD={D-30};CS=0;CTS=1;MPM=0.01;MQM=1;SPU={BU};SPD={BL};PRC={BP};OMOQ=1000;CQ=件;IL=1;UT=1"}}},
        {QStringLiteral("hold_query"),
         {"UT=3",
          {"COI={A};CON={AN};HQ={AHQ};HAP={AH};OFQ=20;LFQ=0;DQ=0;HF={AH*AHQ};HPL={AHPL};MV={AP*AHQ}",
           "COI={B};CON={BN};HQ={BHQ};HAP={BH};OFQ=0;LFQ=10;DQ=0;HF={BH*BHQ};HPL={BHPL};MV={BP*BHQ}"}}},
        {QStringLiteral("holddetail_query"),
         {"UT=3",
          {"HN=5102;COI={A};P={AH};OQ=60;HQ=60;DQ=0;HF={AH*60};HT={D-2} 10:12:40",
           "HN=5107;COI={A};P={AH};OQ=40;HQ=40;DQ=0;HF={AH*40};HT={D-1} 14:03:11",
           "HN=5110;COI={B};P={BH};OQ=30;HQ=30;DQ=0;HF={BH*BHQ};HT={D} 09:41:27"}}},
        {QStringLiteral("my_order_query"),
         {"TC=4;UT=4",
          {"ON=20404;OT={D} 10:21:09;OS=1;BS=1;COI={A};OP={AP};OQ=20;BAL=20;WDT=",
           "ON=20403;OT={D} 10:02:45;OS=2;BS=2;COI={B};OP={BP};OQ=10;BAL=4;WDT=",
           "ON=20402;OT={D} 09:47:13;OS=3;BS=1;COI={A};OP={AP};OQ=30;BAL=0;WDT=",
           "ON=20401;OT={D} 09:31:02;OS=4;BS=1;COI={B};OP={BP};OQ=15;BAL=0;WDT={D} 09:35:40"}}},
        {QStringLiteral("trade_query"),
         {"TTLREC=3;REW=1",
          {"TN=30903;ON=20403;TI={D} 10:03:12;TY=2;COI={B};TP={BP};TQ=6;TPM={BP};OP={BP};CPL={BP*6};CAT=0.00;"
           "TF={BF*6};ACF=0.00;WF=0.00;IF=0.00;TRF=0.00;TT=1",
           "TN=30902;ON=20402;TI={D} 09:48:30;TY=1;COI={A};TP={AP};TQ=30;TPM={AP};OP={AP};CPL=0.00;CAT=0.00;"
           "TF={AF*30};ACF=0.00;WF=0.00;IF=0.00;TRF=0.00;TT=1",
           "TN=30901;ON=20396;TI={D-1} 14:20:05;TY=1;COI={A};TP={AP};TQ=70;TPM={AP};OP={AP};CPL=0.00;CAT=0.00;"
           "TF={AF*70};ACF=0.00;WF=0.00;IF=0.00;TRF=0.00;TT=1"}}},
        {QStringLiteral("issue_commodity_query"),
         {"",
          {"IPI=IP2026A;COI={A};CON={AN};IP={AP};IQ=200000;MAPQ=1000;MIPQ=10;MIPCQ=10;ISD={D-3};IED={D+7}",
           "IPI=IP2026B;COI={B};CON={BN};IP={BP};IQ=500000;MAPQ=5000;MIPQ=100;MIPCQ=100;ISD={D-1};IED={D+10}"}}},
        {QStringLiteral("issue_purchase_maxqty_query"), {"MAQ=1000", {}}},
        {QStringLiteral("issue_apply_query"),
         {"TTLREC=2",
          {"AI=903;IPI=IP2026A;COI={A};CN={AN};SD={D-3};ED={D+7};STA=1;AP={AP};AQ=150;AT={D-2} 10:05:00;"
           "FPM={AP*150};FF={AF*150};WT=",
           "AI=902;IPI=IP2026B;COI={B};CN={BN};SD={D-1};ED={D+10};STA=2;AP={BP};AQ=200;AT={D-1} 15:20:00;"
           "FPM={BP*200};FF={BF*200};WT="}}},
        {QStringLiteral("issue_trade_query"),
         {"",
          {"TN=301;AI=903;IPI=IP2026A;COI={A};CN={AN};SD={D-3};ED={D+7};BS=1;P={AP};Q=150;IC={AP*150};F={AF*150};"
           "TI={D-1} 16:00:00"}}},
        {QStringLiteral("issue_ratioassign_query"),
         {"",
          {"AI=880;RAI=RA01;COI={A};CON={AN};RD={D-2};SD={D-1};ED={D+5};RP={AP};PAQ=100;AQ=0;PAP={AP*100};"
           "FAP={AP*100};AP=0.00;PAF={AF*100};FAF={AF*100};AF=0.00;T=1;IS=0;CT={D-1} 09:00:00",
           "AI=870;RAI=RA00;COI={B};CON={BN};RD={D-21};SD={D-20};ED={D-10};RP={BP};PAQ=40;AQ=40;PAP={BP*40};"
           "FAP=0.00;AP={BP*40};PAF={BF*40};FAF=0.00;AF={BF*40};T=1;IS=1;CT={D-20} 09:00:00"}}},
        {QStringLiteral("issue_ratioassign_maxqty_query"), {"AQ=100", {}}},
        {QStringLiteral("issue_radiotrade_query"),
         {"",
          {"TN=401;AID=870;RAI=RA00;COI={B};CON={BN};RD={D-21};SD={D-20};ED={D-10};TP={BP};TQ=40;TPM={BP*40};"
           "F={BF*40};TI={D-12};BS=1;TD={D-12} 14:00:00"}}},
        {QStringLiteral("issue_specassign_order_query"),
         {"",
          {"AI=61;SAI=SA01;COI={A};CON={AN};SD={D-8};ED={D-3};IP={AP};AQ=20;CT={D-8} 09:30:00;AP=0.00;AF=0.00",
           "AI=62;SAI=SA02;COI={B};CON={BN};SD={D-2};ED={D+3};IP={BP};AQ=50;CT={D-2} 09:30:00;AP=0.00;AF=0.00"}}},
        {QStringLiteral("issue_specassign_trade_query"),
         {"",
          {"TN=71;AID=61;SAI=SA01;COI={A};CON={AN};SD={D-8};ED={D-3};TP={AP};TQ=20;TI={D-3};PM={AP*20};F={AF*20}"}}},
        {QStringLiteral("issue_enable_delivery_query"), {"", {"COI={A};DQ=100;U=件", "COI={B};DQ=30;U=件"}}},
        {QStringLiteral("issue_enable_transfer_query"), {"", {"COI={A};DQ=100;U=件", "COI={B};DQ=30;U=件"}}},
        {QStringLiteral("issue_delivery_query"),
         {"",
          {"DAI=900001;COI={A};CON={AN};WHI=WH01;WHN=北京一号库;DQ=20;AQ=2;U=件;DD={D+10};DS=1;IN=0;FDF=60.00;"
           "FIF=15.00;FSF=9.00;FTF=6.00;DF=0.00;IF=0.00;SF=0.00;TF=0.00;CT={D-1} 11:00:00;UT=1",
           "DAI=900000;COI={B};CON={BN};WHI=WH02;WHN=上海二号库;DQ=10;AQ=1;U=件;DD={D-2};DS=3;IN=1;FDF=0.00;"
           "FIF=0.00;FSF=0.00;FTF=0.00;DF=30.00;IF=7.50;SF=4.50;TF=3.00;CT={D-9} 15:30:00;UT=1"}}},
        {QStringLiteral("issue_transfer_query"),
         {"",
          {"TAI=910001;COI={A};CON={AN};TQ=10;AQ=1;U=件;STA=1;TF=30.00;IF=7.50;SF=4.50;TTF=3.00;ABI=880000000002;"
           "CT={D-1} 10:00:00;UT=1"}}},
        {QStringLiteral("issueget_interval_num"), {"MN=2;C=1", {}}},
        {QStringLiteral("issue_trustplan_query"),
         {"",
          {"TPI=9;COI={A};CON={AN};SD={D-5};ED={D+25};FR=2.00;TP={AP};TPR=0.8;OFR=0.5;OFD=30",
           "TPI=10;COI={B};CON={BN};SD={D-1};ED={D+29};FR=1.00;TP={BP};TPR=0.8;OFR=0.5;OFD=30"}}},
        {QStringLiteral("warehouse_query"), {"", {"WI=WH01;WN=北京一号库", "WI=WH02;WN=上海二号库"}}},
        {QStringLiteral("issue_trust_bill_query"),
         {"",
          {"BI=B2026001;CQ=120;UT=件;CT={D-6} 10:20:00", "BI=B2026002;CQ=80;UT=件;CT={D-3} 14:45:00",
           "BI=B2026003;CQ=35;UT=件;CT={D-1} 09:05:00"}}},
        {QStringLiteral("issue_trustapply_query"),
         {"",
          {"AI=5101;COI={A};AQ=150;TQ=150;TSD={D-5};TED={D+25};TF=300.00;ODF=0.00;AS=2;WHI=WH01;WHN=北京一号库;"
           "CT={D-4} 10:30:00;AD={D-3} 09:00:00;TP={AP};PQ=120;BPS=1;TFPD={D-3};TFPS=1"}}},
        {QStringLiteral("trust_commodity_query"),
         {"",
          {"TPI=9;COI={A};CON={AN};IP={AP};IQ=120;MAPQ=50;MIPQ=1;MIPCQ=1;ISD={D-1};IED={D+6}"}}},
        {QStringLiteral("trust_purchaseorder_query"),
         {"",
          {"PI=6201;COI={A};CON={AN};SD={D-1};ED={D+6};OS=1;OP={AP};OQ=20;TQ=WH01;FIP=北京一号库;FIF={AF*20};IP=0.00;"
           "IF=0.00;OT={D} 09:40:00;WT="}}},
        {QStringLiteral("trusttrade_query"),
         {"",
          {"TN=6301;PI=6200;COI={A};CON={AN};SD={D-8};ED={D-2};TP={AP};TQ=10;TT={D-2} 15:00:00;IC={AP*10};TF={AF*10}"}}},
    };
    return samples;
}

// The same day as m6Samples under other element names: orders 20401 to 20404, deals 30901 to
// 30903, application 903 and its deal 301 appear in both with equal quantities. A change to the
// day is therefore made in both tables.
const QHash<QString, Sample>& m3Samples()
{
    // Some rows depend on their neighbours. In issue_order_query S_N and E_N run on from one
    // application to the next: 150 take 1 to 150 and the following 200 take 151 to 350, so a
    // changed quantity moves the bounds after it. In reissue_commodity the money and the fee are
    // products of the 300 in P_RE_Q and have to keep its count.
    static const QHash<QString, Sample> samples = {
        {QStringLiteral("firm_info"),
         {"FI=880000000001;FN=演示交易商;TP=1;IF=100000.00;IN_F=0.00;OU_F=0.00;HK_S=1300.00;HK_B=2550.00;IC=0.00;UC=0.00;"
          "IS=0.00;SG_F=0.00;OR_F=1275.00;OT_F=0.00;FEE=11.55;BC_R=0.00;BC_U=0.00;BC_C=0.00;BC_D=0.00;SAF=0.00;OC=0.00;"
          "MV={TMV};UF=86520.40;DQ=0;JYSQY=99370.40",
          {}}},
        {QStringLiteral("query_buy_or_sell_quantity"), {"QUANTITY=500", {}}},
        {QStringLiteral("query_commodity"),
         {"TTLREC=2",
          {"CO_I={A};CO_N={AN};L_SET_qorv_alias={D-30};STA=0;CT_S=1;SPREAD=0.01;SP_U={AU};SP_D={AL};PR_C={AP};FE_A=1;"
           "TE_T=0.003;SCE=0;SFE_A=1;BRF=1.00;BURF=1.00;QTY=200000;O_QTY=100;IFR=0.003",
           "CO_I={B};CO_N={BN};L_SET_qorv_alias={D-30};STA=0;CT_S=1;SPREAD=0.01;SP_U={BU};SP_D={BL};PR_C={BP};FE_A=1;"
           "TE_T=0.003;SCE=0;SFE_A=1;BRF=1.00;BURF=1.00;QTY=500000;O_QTY=100;IFR=0.003"}}},
        {QStringLiteral("holding_query"),
         {"TTLREC=2",
          {"CO_I={A};SE_H={AHQ};S_V_H=80;BU_A={AH};MAR={AH*AHQ};NP_PF={AHPL};MV={AP*AHQ}",
           "CO_I={B};SE_H={BHQ};S_V_H={BHQ};BU_A={BH};MAR={BH*BHQ};NP_PF={BHPL};MV={BP*BHQ}"}}},
        {QStringLiteral("holding_details_query"),
         {"TTLREC=3",
          {"CO_I={A};SE_H=60;BU_A={AH};MAR={AH*60}", "CO_I={A};SE_H=40;BU_A={AH};MAR={AH*40}",
           "CO_I={B};SE_H={BHQ};BU_A={BH};MAR={BH*BHQ}"}}},
        {QStringLiteral("my_order_query"),
         {"TTLREC=4;UT=4",
          {"OR_N=20404;TIME={D} 10:21:09;STA=1;TYPE=1;CO_I={A};PRI={AP};QTY=20;BAL=20;WD_T=",
           "OR_N=20403;TIME={D} 10:02:45;STA=2;TYPE=2;CO_I={B};PRI={BP};QTY=10;BAL=4;WD_T=",
           "OR_N=20402;TIME={D} 09:47:13;STA=3;TYPE=1;CO_I={A};PRI={AP};QTY=30;BAL=0;WD_T=",
           "OR_N=20401;TIME={D} 09:31:02;STA=4;TYPE=1;CO_I={B};PRI={BP};QTY=15;BAL=0;WD_T={D} 09:35:40"}}},
        {QStringLiteral("query_trade"),
         {"TTLREC=3;REW=1",
          {"TR_N=30903;OR_N=20403;TI={D} 10:03:12;TY=2;CO_I={B};PR={BP};QTY=6;O_PR={BP};LIQPL=0.00;COMM={BF*6}",
           "TR_N=30902;OR_N=20402;TI={D} 09:48:30;TY=1;CO_I={A};PR={AP};QTY=30;O_PR={AP};LIQPL=0.00;COMM={AF*30}",
           "TR_N=30901;OR_N=20396;TI={D-1} 14:20:05;TY=1;CO_I={A};PR={AP};QTY=70;O_PR={AP};LIQPL=0.00;COMM={AF*70}"}}},
        {QStringLiteral("issue_commodity"),
         {"TTLREC=2",
          {"CO_I={A};CO_N={AN};BR=演示发行会员;PRC={AP};QTY=200000;S_D={D-3};E_D={D+7}",
           "CO_I={B};CO_N={BN};BR=演示发行会员;PRC={BP};QTY=500000;S_D={D-1};E_D={D+10}"}}},
        {QStringLiteral("issue_commodity_detail"),
         {"CO_I={A};CO_N={AN};PRC={AP};QTY=200000;MIN_A=10;MAX_A=1000;CH_A=10;S_D={D-3};E_D={D+7};MAX_CA=1000", {}}},
        {QStringLiteral("issue_order_query"),
         {"TTLREC=2",
          {"OR_N=903;CO_I={A};CO_N={AN};STA=1;PRI={AP};QTY=150;IC={AP*150};BACK_IC=0.00;ICF={AF*150};BACK_ICF=0.00;"
           "TIME={D-2} 10:05:00;B_D={D+8};S_N=1;E_N=150",
           "OR_N=902;CO_I={B};CO_N={BN};STA=2;PRI={BP};QTY=200;IC={BP*200};BACK_IC=0.00;ICF={BF*200};BACK_ICF=0.00;"
           "TIME={D-1} 15:20:00;B_D={D+11};S_N=151;E_N=350"}}},
        {QStringLiteral("issue_trade_query"),
         {"TTLREC=1",
          {"TR_N=301;OR_N=903;TI={D-1} 16:00:00;CO_I={A};CO_N={AN};SE_F=1;PRI={AP};QTY=150;IC={AP*150};ICF={AF*150};"
           "B_D={D+8}"}}},
        {QStringLiteral("reissue_commodity"),
         {"TTLREC=1",
          {"CO_I={A};RE_A=300;RE_P={AP};P_RE_Q=300;RE_Q=0;P_RE_M={AP*300};RE_M=0.00;P_RE_FE={AF*300};RE_FE=0.00;"
           "RE_DATE={D-1};RE_IS_DATE={D+2};RE_LI_DATE={D+5};RE_T=1"}}},
        {QStringLiteral("bill_loading_query"),
         {"TTLREC=2",
          {"B_ID=900001;CO_I={A};CO_N={AN};W_NAME=北京一号库;D_QU=20;D_DATE={D+10};R_DATE={D-1};B_STA=0;D_RATE=2;I_N=0",
           "B_ID=900000;CO_I={B};CO_N={BN};W_NAME=上海二号库;D_QU=10;D_DATE={D-2};R_DATE={D-9};B_STA=3;D_RATE=1;I_N=1"}}},
        {QStringLiteral("bill_loading_cost_query"),
         {"TTLREC=1",
          {"B_ID=900000;C_F_ID=880000000002;C_F_NAME=演示交易商二;D_DATE={D-2};R_DATE={D-9};B_STA=3;INS_F=7.50;"
           "TRU_F=3.00;ST_F=4.50;BL_F=30.00"}}},
        // A distribution applied for: no freight quoted yet, no receiving unit given.
        {QStringLiteral("delivery_online_detail"),
         {"D_NAME=林小满;SEX=女;ID_CARD=350102198001011234;PHONE=13800138000;ORDERDATE={D-1};POSTCODE=354300;"
          "CONSIGNEE=;ADDRESS=福建省武夷山市星村镇茶博园路8号;S_STA=1",
          {}}},
        {QStringLiteral("firm_holding_commodity_query"),
         {"TTLREC=2", {"CO_I={A};CO_N={AN};S_M_Q=10;M_S_M_Q=10;S_E_D={D+1}", "CO_I={B};CO_N={BN};S_M_Q=10;M_S_M_Q=10;S_E_D={D+1}"}}},
        {QStringLiteral("firm_holding_warehouse_query"),
         {"TTLREC=1", {"WA_I=WH01;WA_N=北京一号库;E_QTY=100;HOLD=100"}}},
        {QStringLiteral("h_reissue_commodity"),
         {"TTLREC=1",
          {"CO_I={B};RE_A=40;RE_P={BP};P_RE_Q=40;RE_Q=40;P_RE_M={BP*40};RE_M={BP*40};P_RE_FE={BF*40};RE_FE={BF*40};"
           "RE_DATE={D-21};RE_IS_DATE={D-12};RE_LI_DATE={D-10};RE_T=1"}}},
    };
    return samples;
}

// Protocols both generations answer with the same records: the sale board's listing prices
// and the deal sums.
const QHash<QString, Sample>& bothGenerationsSamples()
{
    // The sums agree with the deals of both generations' tables: 100 of the first commodity from
    // deals of 30 and 70, and 6 of the second. The first fee is written as two products because
    // each deal's fee is rounded to the cent by itself.
    static const QHash<QString, Sample> samples = {
        {QStringLiteral("trade_sum_query"),
         {"",
          {"COI={A};BQ=100;BF={AF*30+AF*70};BUA={AP};SQ=0;SF=0.00;SEA=0.00;WF=0.00;IF=0.00;TF=0.00",
           "COI={B};BQ=0;BF=0.00;BUA=0.00;SQ=6;SF={BF*6};SEA={BP};WF=0.00;IF=0.00;TF=0.00"}}},
        {QStringLiteral("sell_commodity_query"),
         {"",
          {"COI={A};CON={AN};LP={AP};HP={AU};Q=135;BLP={AL};BHP={AP};BQ=80;MQ=1;BHPC=1;SLPC=2",
           "COI={B};CON={BN};LP={BP};HP={BU};Q=60;BLP={BL};BHP={BP};BQ=25;MQ=1;BHPC=2;SLPC=1"}}},
    };
    return samples;
}

// What the sale markets answer otherwise than the issue markets: orders that name their mode
// (OPT "1" a listing, "2" a pick), deals that name the mode of the trader's order (OT), and
// the delivery address book.
const QHash<QString, Sample>& m6SaleSamples()
{
    // sampleReply looks here before m6Samples and takes the entry it finds whole, so each one has
    // to be a complete reply; nothing is filled in from the issue market's version.
    // delivery_address_query has no counterpart there, so an issue market that asks for it gets
    // the answer for an unknown protocol.
    static const QHash<QString, Sample> samples = {
        {QStringLiteral("my_order_query"),
         {"TC=4;UT=4",
          {"ON=20404;OT={D} 10:21:09;OS=1;BS=2;OPT=1;COI={A};OP={AU};OQ=20;BAL=20;WDT=",
           "ON=20403;OT={D} 10:02:45;OS=2;BS=2;OPT=1;COI={B};OP={BP};OQ=10;BAL=4;WDT=",
           "ON=20402;OT={D} 09:47:13;OS=3;BS=1;OPT=2;COI={A};OP={AP};OQ=30;BAL=0;WDT=",
           "ON=20401;OT={D} 09:31:02;OS=4;BS=1;OPT=2;COI={B};OP={BP};OQ=15;BAL=0;WDT={D} 09:35:40"}}},
        {QStringLiteral("trade_query"),
         {"TTLREC=3;REW=1",
          {"TN=30903;ON=20403;TI={D} 10:03:12;TY=2;OT=1;COI={B};TP={BP};TQ=6;TPM={BP};OP={BP};CPL=0.00;CAT=0.00;"
           "TF={BF*6};ACF=0.00;WF=0.00;IF=0.00;TRF=0.00;TT=1",
           "TN=30902;ON=20402;TI={D} 09:48:30;TY=1;OT=2;COI={A};TP={AP};TQ=30;TPM={AP};OP={AP};CPL=0.00;CAT=0.00;"
           "TF={AF*30};ACF=0.00;WF=0.00;IF=0.00;TRF=0.00;TT=1",
           "TN=30901;ON=20396;TI={D-1} 14:20:05;TY=1;OT=2;COI={A};TP={AP};TQ=70;TPM={AP};OP={AP};CPL=0.00;CAT=0.00;"
           "TF={AF*70};ACF=0.00;WF=0.00;IF=0.00;TRF=0.00;TT=1"}}},
        // The sale market states a plan's rates as fractions ("0.02" is 2%), the issue market
        // as percentages.
        {QStringLiteral("issue_trustplan_query"),
         {"",
          {"TPI=9;COI={A};CON={AN};SD={D-5};ED={D+25};FR=0.02;TP={AP};TPR=0.8;OFR=0.005;OFD=30",
           "TPI=10;COI={B};CON={BN};SD={D-1};ED={D+29};FR=0.01;TP={BP};TPR=0.8;OFR=0.005;OFD=30"}}},
        {QStringLiteral("delivery_address_query"),
         {"",
          {"ADI=301;RVN=林小满;RID=11010519491231002X;RVP=13800138000;RVAD=福建省武夷山市星村镇茶博园路8号;RVPC=354300;IDAD=1",
           "ADI=302;RVN=陈一舟;RID=35010219800101123X;RVP=13900139000;RVAD=福建省福州市鼓楼区五四路88号;RVPC=350001;IDAD=0"}}},
    };
    return samples;
}

// Replaces the orders and deals of m3Samples for a sale market; other protocols fall through to
// the later tables. Order 20404 differs in more than its added mode: it has type 2 and stands at
// the upper limit {AU}, while the issue market's has type 1 and the settlement price {AP}.
const QHash<QString, Sample>& m3SaleSamples()
{
    static const QHash<QString, Sample> samples = {
        {QStringLiteral("my_order_query"),
         {"TTLREC=4;UT=4",
          {"OR_N=20404;TIME={D} 10:21:09;STA=1;TYPE=2;OPT=1;CO_I={A};PRI={AU};QTY=20;BAL=20;WD_T=",
           "OR_N=20403;TIME={D} 10:02:45;STA=2;TYPE=2;OPT=1;CO_I={B};PRI={BP};QTY=10;BAL=4;WD_T=",
           "OR_N=20402;TIME={D} 09:47:13;STA=3;TYPE=1;OPT=2;CO_I={A};PRI={AP};QTY=30;BAL=0;WD_T=",
           "OR_N=20401;TIME={D} 09:31:02;STA=4;TYPE=1;OPT=2;CO_I={B};PRI={BP};QTY=15;BAL=0;WD_T={D} 09:35:40"}}},
        {QStringLiteral("query_trade"),
         {"TTLREC=3;REW=1",
          {"TR_N=30903;OR_N=20403;TI={D} 10:03:12;TY=2;OT=1;CO_I={B};PR={BP};QTY=6;O_PR={BP};LIQPL=0.00;COMM={BF*6};"
           "PI=880000000030;PON=",
           "TR_N=30902;OR_N=20402;TI={D} 09:48:30;TY=1;OT=2;CO_I={A};PR={AP};QTY=30;O_PR={AP};LIQPL=0.00;COMM={AF*30};"
           "PI=880000000030;PON=",
           "TR_N=30901;OR_N=20396;TI={D-1} 14:20:05;TY=1;OT=2;CO_I={A};PR={AP};QTY=70;O_PR={AP};LIQPL=0.00;COMM={AF*70};"
           "PI=880000000030;PON="}}},
    };
    return samples;
}

// A price of the book as whole cents.
qint64 cents(const char* price)
{
    // Rounded, not cut off: 0.29 times 100 comes to 28.999999999999996 as a double and would
    // otherwise end as 28 cents. A price text that is not a number reads as 0, which makes the
    // holding's cost and fees 0 as well.
    return qRound64(QByteArray(price).toDouble() * 100); // not a reply figure: the sample book's own price
}

} // namespace

// Works in whole cents. A worth of 315.00 is 31500 cents, and (94500 + 500) / 1000 gives 95 cents
// for an exact 94.5; under 167 cents the fee is 0. The added 500 rounds to the nearest cent for a
// worth of zero or more; integer division cuts towards zero, so a negative worth would not round
// in the same way.
qint64 feeCents(qint64 worthCents)
{
    // Three in a thousand, the half cent up.
    return (worthCents * 3 + 500) / 1000;
}

// Writes cents with two decimals by integer arithmetic: 12345 becomes "123.45", and 7 becomes
// "0.07" because the remainder is padded to two digits.
QString money(qint64 cents)
{
    // The sign is taken off first and written by itself. Dividing -5 by 100 gives 0, which has
    // lost the minus, and the remainder would be -5; this way -5 cents reads "-0.05".
    const qint64 whole = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? QStringLiteral("-") : QString()).arg(whole / 100).arg(whole % 100, 2, 10, QLatin1Char('0'));
}

// Derives a holding from the commodity's price alone, so the amounts in different replies agree
// without being stored. expand sets first for book.a and not for book.b.
SampleHolding sampleHolding(const DemoCommodity& commodity, bool first)
{
    // The first was bought 1.25% under the settlement price and gains, the second 0.75% over
    // it and loses: a trader's holdings, each rounded to the cent as a price is.
    SampleHolding h;
    // These counts also stand as plain numbers in the tables, as lots of 60 and 40 for the first
    // commodity and as DQ=100 and DQ=30 in issue_enable_delivery_query. Changed here alone, a
    // holding would differ from its own lots.
    h.quantity = first ? 100 : 30;
    h.priceCents = cents(commodity.prevClear);
    // The factor is in ten-thousandths and the added 5000 rounds to the nearest cent. At a price
    // of 10.00, which is 1000 cents, the first cost 987.5 and is kept as 988, the second 1007.5
    // and is kept as 1008.
    h.costCents = (h.priceCents * (first ? 9875 : 10075) + 5000) / 10000;
    return h;
}

namespace {

// The commodity's fields of a sample ({A}, {AN}, {AP}, {AU}, {AL}), the holdings' figures
// ({AH}, {AH*n}, {AP*n}, {AHQ}, {AHPL}, {THPL}, {TMV}); the exchange's answer writes the days.
QString expand(QString text, const SampleBook& book)
{
    // Index 0 is the first commodity and 1 the second, here as in letters and in the lookups
    // below; they have to keep the same order.
    const SampleHolding held[] = {sampleHolding(book.a, true), sampleHolding(book.b, false)};
    const char* const letters[] = {"A", "B"};
    // Products first: "{AH*60}", or "{AH*AHQ}" for the whole holding; a sum of them
    // ("{AF*30+AF*70}") is the sum of what each came to, as a day's fees add up.
    static const QRegularExpression sum(QStringLiteral("\\{([AB][HPF]\\*(?:\\d+|[AB]HQ)(?:\\+[AB][HPF]\\*(?:\\d+|[AB]HQ))*)\\}"));
    // Splits one term of a sum that the pattern above has accepted. "AH*60" gives A, H, 60 and an
    // empty fourth group; "BP*BHQ" gives B, P, BHQ and B, and the filled fourth group says that
    // the count is that commodity's whole holding.
    static const QRegularExpression term(QStringLiteral("^([AB])([HPF])\\*(\\d+|([AB])HQ)$"));
    // Each pass replaces one mark and matches afresh, because the inserted amount may differ in
    // length from the mark and would shift the positions of an earlier match. The loop ends
    // because an amount has no braces and cannot match again.
    for (QRegularExpressionMatch m = sum.match(text); m.hasMatch(); m = sum.match(text)) {
        qint64 total = 0;
        for (const QString& part : m.captured(1).split(u'+')) {
            const QRegularExpressionMatch t = term.match(part);
            const SampleHolding& h = held[t.captured(1) == QLatin1String("A") ? 0 : 1];
            // not a reply figure: a count written in the sample's template
            const qint64 count = t.captured(4).isEmpty() ? t.captured(3).toLongLong()
                                                         : held[t.captured(4) == QLatin1String("A") ? 0 : 1].quantity;
            // H multiplies the cost, P the settlement price, and F takes the fee on the worth at
            // the settlement price. The fee is rounded term by term: at 10.50, {AF*30+AF*70} is 95
            // + 221 = 316 cents, where {AF*100} would be 315.
            total += t.captured(2) == QLatin1String("H")   ? h.costCents * count
                     : t.captured(2) == QLatin1String("P") ? h.priceCents * count
                                                           : feeCents(h.priceCents * count);
        }
        text.replace(m.capturedStart(), m.capturedLength(), money(total));
    }
    // The marks are matched with their closing brace, so {AH} does not cut into {AHQ} or {AHPL},
    // and the order of these replacements does not matter.
    for (int i = 0; i < 2; ++i) {
        const QString c = QLatin1String(letters[i]);
        text.replace(u'{' + c + QStringLiteral("HQ}"), QString::number(held[i].quantity));
        text.replace(u'{' + c + QStringLiteral("HPL}"), money(held[i].profitCents()));
        text.replace(u'{' + c + QStringLiteral("H}"), money(held[i].costCents));
    }
    text.replace(QLatin1String("{THPL}"), money(held[0].profitCents() + held[1].profitCents()));
    text.replace(QLatin1String("{TMV}"), money(held[0].worthCents() + held[1].worthCents()));
    // The book's own texts go in as written, without a detour through cents, so a price keeps the
    // decimals the book gives it.
    const std::pair<const char*, const char*> fields[] = {
        {"{AN}", book.a.name}, {"{AP}", book.a.prevClear}, {"{AU}", book.a.upper}, {"{AL}", book.a.lower},
        {"{A}", book.a.id},    {"{BN}", book.b.name},      {"{BP}", book.b.prevClear}, {"{BU}", book.b.upper},
        {"{BL}", book.b.lower}, {"{B}", book.b.id}};
    for (const auto& [mark, value] : fields) text.replace(QLatin1String(mark), QString::fromUtf8(value));
    // The day marks, {D} and its like, are still in the text here, as no replacement above touches
    // them.
    return text;
}

// The first table with a sample for protocol answers.
QString sampleReply(std::initializer_list<const QHash<QString, Sample>*> tables, const QString& protocol,
                    const SampleBook& book)
{
    // The listings' chart asks for a year of prices when its page comes up.
    if (protocol == QLatin1String("commodity_hisprice_query")) return listingGalleryPriceHistoryAnswer(demoYear());
    const Sample* found = nullptr;
    // The order of the tables is the order of precedence, and the search stops at the first hit.
    // For a sale market my_order_query is found in the first table and firm_info in the last.
    for (const auto* table : tables) {
        const auto at = table->constFind(protocol);
        if (at != table->constEnd()) {
            found = &*at;
            break;
        }
    }
    // A protocol that no table knows is still answered, with a null result text and no rows.
    if (!found) return GalleryExchange::sampleAnswer(QString());
    QStringList rows;
    // expand works on a copy of the row's text, so the table keeps its marks for the next request.
    for (const char* row : found->rows) rows << expand(QString::fromUtf8(row), book);
    return GalleryExchange::sampleAnswer(expand(QString::fromUtf8(found->result), book), rows);
}

} // namespace

// Chooses the tables by market. issue_trustplan_query shows why the sale table has to come first:
// there plan 9 has FR=0.02, while the issue market's entry in m6Samples says FR=2.00 for the same
// plan.
QString m6SampleReply(const QString& protocol, const SampleBook& book)
{
    if (book.saleMarket) return sampleReply({&m6SaleSamples(), &bothGenerationsSamples(), &m6Samples()}, protocol, book);
    return sampleReply({&bothGenerationsSamples(), &m6Samples()}, protocol, book);
}

// The same choice for the other generation. The two functions must not swap tables, since a shared
// name such as my_order_query would still be found but answer with the other generation's
// elements, ON and OS in place of OR_N and STA.
QString m3SampleReply(const QString& protocol, const SampleBook& book)
{
    if (book.saleMarket) return sampleReply({&m3SaleSamples(), &bothGenerationsSamples(), &m3Samples()}, protocol, book);
    return sampleReply({&bothGenerationsSamples(), &m3Samples()}, protocol, book);
}

// The handler keeps its own copy of the book, as it answers after this function has returned; text
// that the book merely points to has to live as long as the handler. Its second argument is
// ignored, so the protocol and the book alone choose the sample.
void installM6Samples(const QString& url, const SampleBook& book)
{
    GalleryExchange::install(url, [book](const QString& protocol, const QString&) { return m6SampleReply(protocol, book); });
}

void installM3Samples(const QString& url, const SampleBook& book)
{
    GalleryExchange::install(url, [book](const QString& protocol, const QString&) { return m3SampleReply(protocol, book); });
}

} // namespace qorv::issueSaleGallery

/*
 * Plays the trade servlet for the gallery from a fixed table of reply texts. sampleAnswer finds
 * the protocol's entry, puts the book's two commodities into its marks, drops rows the request did
 * not ask for and leaves the assembly of the reply to GalleryExchange. fillFirmDay stands apart
 * from that path: it computes a funds record from a FundsDay without reading the table.
 */
#include "M6TradeTemplate/M6TradeGallery.h"

#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/Format.h"

#include <QHash>
#include <QStringList>

namespace qorv::m6TradeGallery {

namespace {

// The head of a reply and its record rows, both still with their marks. The pointers are not
// owned, so they must point at string literals or other text that lives as long as the table.
struct Sample {
    const char* result;
    QList<const char*> rows;
};

// {A} {AN} {AP} {AL} {AU}: the first commodity's ID, name, settlement and limits; {B}... the
// second's. Prices of deals and orders sit at the settlement, as a quiet day has them.
const QHash<QString, Sample>& samples()
{
    // Built once, on the first call, and kept unexpanded so that one table serves different books.
    // Amounts are fixed text while prices come from the book: HF=16081.20 is 60 x 268.02 and
    // HF=3962.00 is 25 x 158.48, so they fit only a book with those settlements. Records also
    // refer to each other: the holding of 60 is the details' 40 + 20, and order 20403 has OQ=10
    // and BAL=4 beside its deal's TQ=6. Change such figures together.
    static const QHash<QString, Sample> table = {
        {QStringLiteral("firm_info"),
         {"IF=100000.00;IQT=100000.00;EF=98764.20;EQT=99349.20;UF=82440.70;TI=0.00;TO=0.00;VF=0.00;MCD=0.00;MOD=0.00;"
          "OFF=3725.00;RM=12598.50;CM=0.00;RF=585.00;CF=0.00;TF=36.80;CPL=-1199.00;AT=0.00;HPL=585.00;DFF=0.00;"
          "RDM=0.00;CDM=0.00;DF=0.00;DPL=0.00;DPI=0.00;DPO=0.00;PF=0.00;DCF=0.00;SF=0.00",
          {}}},
        {QStringLiteral("query_buyorsell_quantity"), {"Q=120", {}}},
        {QStringLiteral("directfirm_commodity_query"), {"TC=2", {"COI={A}", "COI={B}"}}},
        {QStringLiteral("commodity_query"),
         {"",
          {"COI={A};CON={AN};LTD={D+90} 15:00:00;CS=0;CTS=1;MPM=0.01;MQM=1;SPU={AU};SPD={AL};PRC={AP};MAQ=500;MIQ=1;"
           "TP=0;BI=1200;MAA=1;MAB=0.1;MAS=0.1;TFA=1;TFBO=0.0005;TFSO=0.0005;TFBCT=0.0005;TFSCT=0.0005;"
           "MDU=1;MDQ=1;DMAB=1;DMB=0.2;DMAS=1;DMS=0.2;DFA=2;DFB=5;DFS=5",
           "COI={B};CON={BN};LTD={D+90} 15:00:00;CS=0;CTS=1;MPM=0.01;MQM=1;SPU={BU};SPD={BL};PRC={BP};MAQ=500;MIQ=1;"
           "TP=0;BI=1200;MAA=1;MAB=0.1;MAS=0.1;TFA=1;TFBO=0.0005;TFSO=0.0005;TFBCT=0.0005;TFSCT=0.0005;"
           "MDU=1;MDQ=1;DMAB=1;DMB=0.2;DMAS=1;DMS=0.2;DFA=2;DFB=5;DFS=5"}}},
        {QStringLiteral("commodity_data_query"),
         {"TC=1",
          {"COI={A};HIGH=270.10;LOW=266.50;LAST={AP};YCP={AP};AVP=268.00;CHA=0.00;TA=120;RC=40;BSL="
           "<BS><BQ>3</BQ><BP>267.98</BP><SQ>5</SQ><SP>268.02</SP></BS>"
           "<BS><BQ>8</BQ><BP>267.90</BP><SQ>12</SQ><SP>268.10</SP></BS>",
           "COI={B};HIGH=159.20;LOW=157.60;LAST={BP};YCP={BP};AVP=158.40;CHA=0.00;TA=60;RC=25;BSL="
           "<BS><BQ>4</BQ><BP>158.48</BP><SQ>6</SQ><SP>158.52</SP></BS>"}}},
        {QStringLiteral("hold_query"),
         {"UT=3",
          {"COI={A};BS=1;HAP={AP};HQ=60;OFQ=10;GQ=0;DQ=0;HF=16081.20;HM=1608.12;HPL=585.00;NPL=585.00",
           "COI={B};BS=1;HAP={BP};HQ=25;OFQ=0;GQ=0;DQ=0;HF=3962.00;HM=396.20;HPL=-50.00;NPL=-50.00"}}},
        {QStringLiteral("holddetail_query"),
         {"UT=3",
          {"HN=51020;TN=30902;COI={A};BS=1;P={AP};OQ=40;HQ=40;GQ=0;HF=10720.80;HM=1072.08;RD=0;HT={D-2} 10:12:40;"
           "SFQ=0;SGQ=0",
           "HN=51070;TN=30905;COI={A};BS=1;P={AP};OQ=20;HQ=20;GQ=0;HF=5360.40;HM=536.04;RD=0;HT={D-1} 14:03:11;"
           "SFQ=0;SGQ=0",
           "HN=51100;TN=30907;COI={B};BS=1;P={BP};OQ=25;HQ=25;GQ=0;HF=3962.00;HM=396.20;RD=0;HT={D} 09:41:27;"
           "SFQ=0;SGQ=0"}}},
        {QStringLiteral("my_order_query"),
         {"TC=4;UT=4",
          {"ON=20404;OT={D} 10:21:09;OS=1;COI={A};BS=1;OC=1;CM=;ST=;SP=;SH=;OP={AP};OQ=10;FF=2680.20;BAL=10;CF=0;BT=;"
           "WDT=;OPT=1",
           "ON=20403;OT={D} 10:02:45;OS=2;COI={B};BS=2;OC=2;CM=0;ST=;SP=;SH=;OP={BP};OQ=10;FF=0.00;BAL=4;CF=0;BT=;"
           "WDT=;OPT=1",
           "ON=20402;OT={D} 09:47:13;OS=3;COI={A};BS=1;OC=1;CM=;ST=;SP=;SH=;OP={AP};OQ=20;FF=0.00;BAL=0;CF=0;BT=;"
           "WDT=;OPT=2",
           "ON=20401;OT={D} 09:31:02;OS=4;COI={B};BS=1;OC=1;CM=;ST=;SP=;SH=;OP={BP};OQ=15;FF=0.00;BAL=0;CF=0;BT=;"
           "WDT={D} 09:35:40;OPT=1"}}},
        {QStringLiteral("trade_query"),
         {"TC=3;REW=1",
          {"TN=30909;ON=20403;TI={D} 10:03:12;COI={B};BS=2;OC=2;TP={BP};TQ=6;TFU=950.88;TF=0.48;ACF=0.00;CPL=0.00;"
           "CAT=0.00;HN=51100;ATD={D};OP={BP};TT=1;OPT=1;OB=880000000021;OO=20388",
           "TN=30907;ON=20399;TI={D} 09:41:27;COI={B};BS=1;OC=1;TP={BP};TQ=25;TFU=3962.00;TF=1.98;ACF=0.00;CPL=0.00;"
           "CAT=0.00;HN=;ATD=;OP=;TT=1;OPT=2;OB=880000000021;OO=20386",
           "TN=30905;ON=20390;TI={D-1} 14:03:11;COI={A};BS=1;OC=1;TP={AP};TQ=20;TFU=5360.40;TF=2.68;ACF=0.00;CPL=0.00;"
           "CAT=0.00;HN=;ATD=;OP=;TT=1;OPT=1;OB=880000000025;OO=20371"}}},
        {QStringLiteral("trade_sum_query"),
         {"",
          {"COI={A};OQ=60;OF=8.04;OP={AP};CQ=0;CF=0.00;CP=0.00;CPL=0.00;CAT=0.00",
           "COI={B};OQ=25;OF=1.98;OP={BP};CQ=6;CF=0.48;CP={BP};CPL=0.00;CAT=0.00"}}},
    };
    return table;
}

// Replaces the book's marks only. Day marks such as {D} and {D-1} are not in the list and remain
// in the text handed to GalleryExchange::sampleAnswer.
QString expand(QString text, const Book& book)
{
    // Each mark includes its closing brace, so "{A}" cannot match inside "{AN}" and the order does
    // not matter as long as no value itself contains a mark. Values are read as UTF-8, so names
    // may go beyond Latin letters.
    const std::pair<const char*, const char*> fields[] = {
        {"{AN}", book.a.name}, {"{AP}", book.a.settle}, {"{AU}", book.a.up}, {"{AL}", book.a.low},
        {"{A}", book.a.id},    {"{BN}", book.b.name},   {"{BP}", book.b.settle}, {"{BU}", book.b.up},
        {"{BL}", book.b.low},  {"{B}", book.b.id}};
    for (const auto& [mark, value] : fields) text.replace(QLatin1String(mark), QString::fromUtf8(value));
    return text;
}

} // namespace

QString sampleAnswer(const QString& protocol, const QString& request, const Book& book)
{
    const auto at = samples().constFind(protocol);
    if (at == samples().constEnd()) return QString();
    // A commodity asked by its ID gets its own row alone, as the servlet answers it.
    const QString wanted = GalleryExchange::requestValue(request, QStringLiteral("COI"));
    QStringList rows;
    for (const char* row : at->rows) {
        // Expanded before the test below, which compares real IDs and would find only "COI={A}" in
        // the raw row.
        const QString text = expand(QString::fromUtf8(row), book);
        // Only these two protocols are narrowed; the others send all their rows whatever COI the
        // request carries. The semicolon in the test stops ID "10" from matching "COI=101;". An ID
        // outside the book leaves no rows, but the head is still sent.
        const bool oneCommodity = protocol == QLatin1String("commodity_query") || protocol == QLatin1String("commodity_data_query");
        if (oneCommodity && !wanted.isEmpty() &&
            !text.startsWith(QStringLiteral("COI=") + wanted + u';'))
            continue;
        rows << text;
    }
    return GalleryExchange::sampleAnswer(expand(QString::fromUtf8(at->result), book), rows);
}

// Writes the day's figures as two-decimal text. Transfers in and out are set to zero, so the
// balance needs no term for them, and the initial equity equals the initial balance.
void fillFirmDay(M6Trade_FirmInfoResponseResultVO& r, const FundsDay& day)
{
    const auto money = [](double v) { return fixedDecimals(v, 2); };
    // The firm_info sample follows the same sums: 100000.00 - 1199.00 - 36.80 = 98764.20. Adding
    // the floating 585.00 gives the equity 99349.20; taking margin 12598.50 and frozen 3725.00
    // from the balance leaves 82440.70 free. A loss is passed as a negative closed, a fee as a
    // positive number.
    const double balance = day.initial + day.closed - day.fee;
    r.initialBalance = money(day.initial);
    r.initialEquity = money(day.initial);
    r.inFund = money(0);
    r.outFund = money(0);
    r.todayTransferPL = money(day.closed);
    r.todayTradefee = money(day.fee);
    r.currentBalance = money(balance);
    r.todayFloatPL = money(day.floating);
    r.todayHoldingPL = money(day.floating);
    r.currentEquity = money(balance + day.floating);
    r.todayDeposit = money(day.margin);
    r.orderFrozenFund = money(day.frozen);
    r.currentAvailableFund = money(balance - day.margin - day.frozen);
    // Comes last because it works on the figures already written to the record.
    GalleryExchange::followFiguresAsWords(r);
}

} // namespace qorv::m6TradeGallery

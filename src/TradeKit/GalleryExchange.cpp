#include "TradeKit/GalleryExchange.h"

#include "platform/Clock.h"
#include "platform/TextCodec.h"
#include "platform/ui/Gallery.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace qorv {

GalleryExchange::GalleryExchange(QString url, Answer answer, std::shared_ptr<HttpExchange> next, QSet<QString> names)
    : url_(std::move(url)), answer_(std::move(answer)), next_(std::move(next)), names_(std::move(names))
{
}

HttpResponse GalleryExchange::exchange(const HttpRequest& request)
{
    if (!request.url.startsWith(url_)) return next_->perform(request);
    static const QRegularExpression name(QStringLiteral("name='([A-Za-z0-9_]+)'"));
    const QString document = decodeGB18030(request.body);
    const QString protocol = name.match(document).captured(1);
    const QString answer = figuresAsWords() ? withFiguresAsWords(answer_(protocol, document), names_) : answer_(protocol, document);
    // A protocol without a sample here goes on to the exchange behind.
    if (answer.isNull()) return next_->perform(request);
    HttpResponse response;
    response.status = 200;
    response.requestSent = true;
    response.body = encodeGB18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE>"
                                                 "<REP name='%1'>%2</REP></DWIK_MOBILE>")
                                      .arg(protocol, answer));
    return response;
}

void GalleryExchange::install(const QString& url, Answer answer)
{
    HttpExchange::setCurrent(std::make_shared<GalleryExchange>(url, std::move(answer), HttpExchange::current()));
}

void GalleryExchange::install(const QString& url, QString (*answer)(const QString& protocol), QSet<QString> names)
{
    HttpExchange::setCurrent(std::make_shared<GalleryExchange>(
        url, [answer](const QString& protocol, const QString&) { return answer(protocol); }, HttpExchange::current(),
        std::move(names)));
}

namespace {

QString withDays(const QString& text)
{
    static const QRegularExpression day(QStringLiteral("\\{D([+-]\\d+)?\\}"));
    const QDate today = Clock::current()->now().date();
    QString out;
    qsizetype at = 0;
    for (auto it = day.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        // not a reply figure: gallery sample day offset
        out += today.addDays(m.captured(1).toInt()).toString(QStringLiteral("yyyy-MM-dd"));
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

QString elements(const QString& fields)
{
    QString out;
    for (const QString& field : withDays(fields).split(u';', Qt::SkipEmptyParts)) {
        const QString name = field.section(u'=', 0, 0), value = field.section(u'=', 1);
        out += QStringLiteral("<%1>%2</%1>").arg(name, value.startsWith(u'<') ? value : value.toHtmlEscaped());
    }
    return out;
}

} // namespace

QString GalleryExchange::sampleAnswer(const QString& result, const QStringList& rows)
{
    QString reply = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>") + elements(result) +
                    QStringLiteral("</RESULT>");
    if (rows.isEmpty()) return reply;
    reply += QStringLiteral("<RESULTLIST>");
    for (const QString& row : rows) reply += QStringLiteral("<REC>") + elements(row) + QStringLiteral("</REC>");
    return reply + QStringLiteral("</RESULTLIST>");
}

namespace {

const QString kWord = QStringLiteral("十二点五");

// The numbers of a sample that are no figure: what names a row, a commodity, an order, a
// deal, a holding, a plan, a bill, a bank, a warehouse or a user (a deal's opposite order
// among them); sides, kinds and states
// (a holding's age among them); counts, page ends and stamps; a holding's deadline, a day
// or a code ("-2" none, "-1" no limit); an identity card, a phone or a postcode (a delivery
// address's receiver's too); a goods property's value, which is any text ("上海" as much as
// "1000").
const QSet<QString>& notFigures()
{
    static const QSet<QString> names = [] {
        QSet<QString> out;
        for (const char* n :
             {"RETCODE", "TTLREC", "TC", "REW", "UT", "C", "T", "SN", "EN", "IC", "COI", "CO_I", "CON", "CO_N", "ON",
              "OR_N", "TN", "TR_N", "HN", "H_N", "H_ID", "BS", "TY", "TYPE", "OS", "STA", "ST", "S_STA", "B_STA", "OT",
              "TI", "TIME", "TT", "WT", "OPT", "OC", "SE_F", "CS", "CTS", "CT_S", "FE_A", "SFE_A", "RE_T", "S_N", "E_N",
              "IPI", "PI", "TPI", "B_ID", "BI", "WHI", "WI", "WA_I", "AID", "AI", "RID", "PON", "U", "FI", "BK_ID",
              "BKID", "FPID", "FID", "IID", "ION", "TBI", "T_B", "M_NU", "R_NU", "C_T", "IOTY", "DN", "DAN", "BII",
              "DT", "DTY", "LTD", "TD", "HT", "AT", "IS", "ID_CARD", "PHONE", "POSTCODE", "RVPC", "SEX", "C_F_ID", "RAI",
              "SAI", "TAI", "DAI", "ABI", "ADI", "BD", "BPD", "PS", "RP", "CM", "SS", "SG_F", "ST_F", "B_D", "EMID",
              "H_T", "OND", "CONCO_I", "UID", "PV", "DEADLINE", "D_L", "OO"})
            out.insert(QLatin1String(n));
        // An order's or a deal's kind, and the holding number a deal names.
        for (const char* n : {"OTY", "TR_T", "HL_N"}) out.insert(QLatin1String(n));
        // A platform asset row's number, market, trade mode and funds pool: what the trade
        // main page's funds are asked by, no amount.
        for (const char* n : {"BH", "SCBH", "JYMSBH", "ZJCBH"}) out.insert(QLatin1String(n));
        return out;
    }();
    return names;
}

const QSet<QString>& jsonFigures()
{
    static const QSet<QString> keys{QStringLiteral("OP"), QStringLiteral("OQ"), QStringLiteral("SQ"),
                                    QStringLiteral("P"), QStringLiteral("Q")};
    return keys;
}

QString jsonWithWords(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return json;
    QJsonArray rows = doc.array();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).isObject()) continue;
        QJsonObject row = rows.at(i).toObject();
        for (const QString& key : row.keys())
            if (jsonFigures().contains(key) && !row.value(key).toString().isEmpty()) row.insert(key, kWord);
        rows.replace(i, row);
    }
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)).toHtmlEscaped();
}

} // namespace

void GalleryExchange::setFiguresAsWords(bool words)
{
    Gallery::setFiguresAsWords(words);
}

bool GalleryExchange::figuresAsWords()
{
    return Gallery::figuresAsWords();
}

QString GalleryExchange::sampleFigure(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return figuresAsWords() && number.match(text).hasMatch() ? kWord : text;
}

QString GalleryExchange::withFiguresAsWords(const QString& answer, const QSet<QString>& names)
{
    if (answer.isNull()) return answer;
    static const QRegularExpression number(QStringLiteral("<([A-Za-z_0-9]+)>\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*</\\1>"));
    QString out;
    qsizetype at = 0;
    for (auto it = number.globalMatch(answer); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(answer).mid(at, m.capturedStart() - at);
        out += notFigures().contains(m.captured(1)) || names.contains(m.captured(1)) ? m.captured(0) : QStringLiteral("<%1>%2</%1>").arg(m.captured(1), kWord);
        at = m.capturedEnd();
    }
    out += QStringView(answer).mid(at);
    // A list carried as JSON in one element.
    static const QRegularExpression json(QStringLiteral("<DA>(\\[.*?\\])</DA>"));
    const QRegularExpressionMatch m = json.match(out);
    if (m.hasMatch()) {
        QString text = m.captured(1);
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out.replace(m.capturedStart(1), m.capturedLength(1), jsonWithWords(text));
    }
    return out;
}

namespace {

bool isSampleNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return number.match(text).hasMatch();
}

void turnRecord(Record& record)
{
    for (const Field& field : record.fieldTable().fields()) {
        switch (field.kind) {
        case FieldKind::String:
            if (!notFigures().contains(field.wireName) && isSampleNumber(field.stringOf(record)))
                *field.string(record) = kWord;
            break;
        case FieldKind::Record:
            if (Record* inner = field.record(record, false)) turnRecord(*inner);
            break;
        case FieldKind::List:
            for (qsizetype i = 0; i < field.listSize(record); ++i)
                if (Record* row = field.listAt(record, i)) turnRecord(*row);
            break;
        }
    }
}

} // namespace

void GalleryExchange::turnFiguresToWords(Record& record)
{
    if (figuresAsWords()) turnRecord(record);
}

QString GalleryExchange::requestValue(const QString& request, const QString& element)
{
    const QRegularExpression value(QStringLiteral("<%1>([^<]*)</%1>").arg(QRegularExpression::escape(element)));
    return value.match(request).captured(1);
}

} // namespace qorv

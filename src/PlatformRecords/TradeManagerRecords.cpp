#include "PlatformRecords/TradeManagerRecords.h"
#include "HttpTrade/Record.h"
#include "PlatformRecords/JsonMapper.h"
#include "platform/Format.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace qorv {

// ---------------------------------------------------------------- "message_query"

QORV_FIELDS(Rurariv_ChickManagerRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(Rurariv_ChickManagerInfo, QORV_S("BTY", infoType), QORV_S("SBT", systemType), QORV_S("SYI", systimeNumber),
            QORV_S("IFS", isConstraint), QORV_S("BT", messageTitle), QORV_S("BPT", messageTime), QORV_S("BC", message),
            QORV_S("JS", json), QORV_BRACKET())
QORV_FIELDS(Rurariv_ChickManagerResponseVOVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(Rurariv_ChickManagerResponseVOResultVO, QORV_OBJECT_FORM)
QORV_FIELDS(Rurariv_ChickManagerResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

// ---------------------------------------------------------------- message details

namespace {

// One code of a mapped property: a JSON number or a JSON text, and what it stands for.
struct Code {
    QJsonValue code;
    const char* text;
};

struct MappedKey {
    const char* key;
    std::initializer_list<Code> codes;
};

Code n(int code, const char* text) { return {QJsonValue(code), text}; }
Code t(const char* code, const char* text) { return {QJsonValue(QString::fromLatin1(code)), text}; }

std::optional<QString> lookUp(const QJsonValue& value, std::initializer_list<Code> codes)
{
    for (const Code& c : codes) {
        // A number code never matches a text "1", nor a text code the number 1.
        // not a reply figure: a JSON code, typed already
        const bool hit = c.code.isDouble() ? (value.isDouble() && value.toDouble() == c.code.toDouble())
                                           : (value.isString() && value.toString() == c.code.toString());
        if (hit) return QString::fromUtf8(c.text);
    }
    return std::nullopt;
}

void matchInto(Record& row, const QJsonObject& dictionary, std::initializer_list<MappedKey> mapped)
{
    for (const Field& f : row.fieldTable().fields()) {
        const auto it = dictionary.constFind(f.wireName);
        if (it == dictionary.constEnd()) continue;
        const MappedKey* m = nullptr;
        for (const MappedKey& candidate : mapped)
            if (f.wireName == QLatin1String(candidate.key)) m = &candidate;
        if (m) {
            if (auto text = lookUp(it.value(), m->codes)) *f.string(row) = *text;
        } else {
            *f.string(row) = JsonMapper::leafText(it.value());
        }
    }
}

template <typename T>
std::shared_ptr<T> match(const QJsonObject& dictionary, std::initializer_list<MappedKey> mapped)
{
    auto row = std::make_shared<T>();
    matchInto(*row, dictionary, mapped);
    return row;
}

} // namespace

QORV_FIELDS(Rurariv_IssueManagerInfo, QORV_S("TN", tradeID), QORV_S("ON", orderID), QORV_S("TI", tradeTime),
            QORV_S("TY", buySell), QORV_S("COI", commodityID), QORV_S("CON", commodityName), QORV_S("TP", tradePrlce),
            QORV_S("TQ", tradeQuerty), QORV_S("TPM", tradeFund), QORV_S("OP", turnPrice), QORV_S("CPL", sellPrice),
            QORV_S("CAT", sellAddPrice), QORV_S("TF", tradeHandPrice), QORV_S("ACF", tradeAddHandPrice),
            QORV_S("WF", storageFund), QORV_S("IF", insuranceFund), QORV_S("TRF", collocationFund),
            QORV_S("TT", tradeType))

std::shared_ptr<Rurariv_IssueManagerInfo> Rurariv_IssueManagerInfo::matchData(const QJsonObject& dictionary)
{
    return match<Rurariv_IssueManagerInfo>(
        dictionary, {{"TY", {n(1, "买"), n(2, "卖")}},
                     {"TT", {n(1, "正常交易"), n(2, "强平交易"), n(3, "协议交易"), n(4, "委托交易")}}});
}

QORV_FIELDS(Rurariv_QuoteManagerInfo, QORV_S("TN", tradeID), QORV_S("ON", orderID), QORV_S("TT", tradeTime),
            QORV_S("BS", buySell), QORV_S("OC", isOpen), QORV_S("COI", commodityID), QORV_S("CON", commodityName),
            QORV_S("TP", tradePrlce), QORV_S("OP", openPrlce), QORV_S("TQ", tradeQuerty), QORV_S("CPL", sellPrice),
            QORV_S("TF", tradeHandPrice), QORV_S("HP", holdPrice), QORV_S("OT", openTime), QORV_S("HN", holdNumber),
            QORV_S("TRT", tradeType), QORV_S("OI", otherID))

std::shared_ptr<Rurariv_QuoteManagerInfo> Rurariv_QuoteManagerInfo::matchData(const QJsonObject& dictionary)
{
    return match<Rurariv_QuoteManagerInfo>(
        dictionary, {{"BS", {n(1, "买"), n(2, "卖")}},
                     {"OC", {n(1, "建仓"), n(2, "平仓")}},
                     {"TRT", {n(1, "市价成交"), n(2, "市价成交"), n(3, "自动强平"), n(4, "手动强平"), n(5, "限价成交")}}});
}

QORV_FIELDS(Rurariv_TimeBargainManagerInfo, QORV_S("TN", tradeID), QORV_S("ON", orderID), QORV_S("TI", tradeTime),
            QORV_S("COI", commodityID), QORV_S("CON", commodityName), QORV_S("BS", buySell), QORV_S("OC", timeTurn),
            QORV_S("TP", tradePrlce), QORV_S("TQ", tradeQuerty), QORV_S("TFU", tradeFund), QORV_S("TF", tradeHandPrice),
            QORV_S("ACF", tradeAddHandPrice), QORV_S("CPL", sellPrice), QORV_S("CAT", sellAddPrice),
            QORV_S("HN", turnHoldOrder), QORV_S("OP", turnPrice), QORV_S("TT", tradeType))

std::shared_ptr<Rurariv_TimeBargainManagerInfo> Rurariv_TimeBargainManagerInfo::matchData(const QJsonObject& dictionary)
{
    return match<Rurariv_TimeBargainManagerInfo>(
        dictionary, {{"BS", {t("1", "买"), t("2", "卖")}},
                     {"OC", {t("1", "订立"), t("2", "转让")}},
                     {"TT", {n(1, "正常交易"), n(2, "强转交易"), n(3, "协议交易"), n(4, "委托交易")}}});
}

QORV_FIELDS(Rurariv_CancelManagerInfo, QORV_S("ON", orderTime), QORV_S("OQ", orderQuery), QORV_S("WR", cancelsucess),
            QORV_S("WT", cancelTime))

std::shared_ptr<Rurariv_CancelManagerInfo> Rurariv_CancelManagerInfo::matchData(const QJsonObject& dictionary)
{
    return match<Rurariv_CancelManagerInfo>(dictionary, {{"WR", {n(1, "撤单成功"), n(2, "撤单失败")}}});
}

QORV_FIELDS(Rurariv_BankManagerInfo, QORV_S("BID", bankID), QORV_S("BN", bankName), QORV_S("TP", operationType),
            QORV_S("RT", resule), QORV_S("MY", price))

std::shared_ptr<Rurariv_BankManagerInfo> Rurariv_BankManagerInfo::matchData(const QJsonObject& dictionary)
{
    return match<Rurariv_BankManagerInfo>(
        dictionary, {{"TP", {n(0, "入金"), n(1, "出金"), n(2, "签约"), n(3, "解约"), n(4, "改约")}},
                     {"RT", {n(1, "成功"), n(-1, "失败")}}});
}

// ---------------------------------------------------------------- "asset_data_query"

QORV_FIELDS(Rurariv_QueryFundRequestVO, QORV_S("U", traderID), QORV_S("SI", sessionID))
QORV_FIELDS(Rurariv_QueryFundResponseResultVO, QORV_S("TC", currentCapital), QORV_S("CUF", fundsAvailable),
            QORV_S("TPL", allProfit), QORV_S("TPM", holdfunds))
QORV_FIELDS(Rurariv_QueryFundResponseVO, QORV_R("RESULT", result))

// ---------------------------------------------------------------- "tjdzhbdxx"

QORV_FIELDS(TradeManager_SubmitBindingTraderInfoRequsetVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("BDXX", bindingInfo))
QORV_FIELDS(TradeManager_SubmitBindingTraderInfoResponseVO, QORV_R("RESULT", result))

QString TradeManager_SubmitBindingTraderInfoRequsetVO::bindingInfoFor(const QList<QPair<QString, QString>>& marketAndTraderIDs)
{
    QString out = QStringLiteral("");
    for (const auto& [marketID, traderID] : marketAndTraderIDs) out += format(QStringLiteral("%@,%@;"), marketID, traderID);
    return out;
}

// ---------------------------------------------------------------- "jyydlfh"

QORV_FIELDS(TradeManager_JyydlfhRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID), QORV_S("HYBH", memberID),
            QORV_S("JJHYDM", b_memberID), QORV_S("SCBH", marketID), QORV_S("JYZH", tradingAccount))
QORV_FIELDS(FrameWork_JyydlfhResponseResultVO)
QORV_FIELDS(TradeManager_JyydlfhResponseVO, QORV_R("RESULT", result))

void TradeManager_JyydlfhRequestVO::setBrokerMemberID(const QString& brokerMemberID)
{
    b_memberID = brokerMemberID.isEmpty() ? QStringLiteral("null") : brokerMemberID;
}

// ---------------------------------------------------------------- "wdzc"

QORV_FIELDS(Rurariv_ZMyAssetsRequsetVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID), QORV_S("SCBH", marketID))
QORV_FIELDS(myAssetsList, QORV_S("BH", number), QORV_S("SCBH", marketID), QORV_S("JYMSBH", jymsID), QORV_S("ZJCBH", zjcID), QORV_BRACKET())
QORV_FIELDS(Rurariv_ZMyAssetsResponseResultListVO, QORV_L("REC", list))
QORV_FIELDS(Rurariv_ZMyAssetsResponseResultVO)
QORV_FIELDS(Rurariv_ZMyAssetsResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

QList<std::shared_ptr<myAssetsList>> Rurariv_ZMyAssetsResponseResultListVO::sortedByTradeMode() const
{
    auto key = [](const std::shared_ptr<myAssetsList>& row) -> std::optional<qint64> {
        bool ok = false;
        const qint64 v = row ? row->jymsID.trimmed().toLongLong(&ok) : 0; // not a reply figure: trade mode code
        return ok ? std::optional<qint64>(v) : std::nullopt;
    };
    QList<std::shared_ptr<myAssetsList>> out = list;
    std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
        const auto ka = key(a), kb = key(b);
        if (ka && kb) return *ka < *kb;
        return ka.has_value() && !kb.has_value();
    });
    return out;
}

// ---------------------------------------------------------------- "user_funds"

QORV_FIELDS(Framework_UserFunsInfoRequestVO, QORV_S("U", pinscode), QORV_S("SI", sessionID))
QORV_FIELDS(Framework_UserFunsInfoResponseResultVO, QORV_S("F", fund), QORV_S("B", quilbean))
QORV_FIELDS(Framework_UserFunsInfoResponseVO, QORV_R("RESULT", result))

} // namespace qorv

#pragma once
// What the funds and commodity-information screens compute from their replies, outside
// the screens so that each rule can be checked alone.
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace qorv::M6Trade_AccountTexts {

// ---- funds
// The fund safety rate of a deposit D and an available fund A: (D + A) x 100 / D, kept
// between a floor of nothing and a cap of 999.99 (no deposit reads 999.99 too), and never
// rounded up to 100 from just below it; "--" when either figure does not read.
QString fundSafetyRate(const QString& todayDeposit, const QString& currentAvailableFund);
// The 26 figures of the funds screen, in figure order: amounts, the safety rate sixth.
QStringList fundFigures(const M6Trade_FirmInfoResponseResultVO& result);
// The name keys of those figures, in the same order.
const QStringList& fundNameKeys();

// ---- commodity information
using CodeText = std::function<QString(const QString& code)>;
// The display dictionary of one commodity's parameters: display key to text. The last
// trade date shows only when it is a date and a time; otherwise its key is absent.
QVariantMap commodityInfoDisplay(const M6Trade_CommodityInfoResponseRecVO& rec, const CodeText& commodityStatus,
                                 const CodeText& tradeAlgorithm);
// The display keys of the two parts of the screen, in order.
const QStringList& commodityTopKeys();
const QStringList& commodityDepositAndFeeKeys();

// The stored list of each trader's last commodity: entries of "tradeIDForCommodityInfoQuery"
// and "commodityIDForCommodityInfoQuery".
// The commodity to show the trader: the first stored entry of the trader, when that
// commodity is listed and trading (status "0"); else the first listed commodity; else "".
QString chooseCommodity(const QVariantList& stored, const QString& traderID,
                        const QList<std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>>& commodities);
// The stored list with the trader's first entry taken out and a new one at the end.
QVariantList rememberCommodity(const QVariantList& stored, const QString& traderID, const QString& commodityID);

} // namespace qorv::M6Trade_AccountTexts

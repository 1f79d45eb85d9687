#pragma once
// A trade module's small stored settings: guide flags and the hand-over values between its
// screens (which order page a quotation or a holding opened, the commodity ordered last per
// trader), each under the module's own key (ModuleSettings), so twin modules never read
// each other's. The per-user random keys are secrets and live in the SecureStore under the
// module's service, never in user defaults.
#include "TradeKit/ModuleSettings.h"

#include <QVariantList>
#include <QVariantMap>

namespace qorv {

class TradeSettingsTools {
public:
    TradeSettingsTools(const ModuleProfile& module, QString randomKeyService);

    // "Trade_Buy" or "Trade_Sell" when a frame was opened from a quotation. Kept without
    // flushing: the order form reads it moments later.
    void setIsFromQuotation(const QString& value) const;
    QString isFromQuotation() const;
    void removeIsFromQuotation() const;

    void setFromHoilding(const QVariantMap& value) const;
    QVariantMap isFromHoilding() const;
    QVariantList lastOrderArr() const;
    void setLastOrderArr(const QVariantList& value) const;
    QVariantList commodityInfoDicForCommodityInfoQuery() const;
    void setCommodityInfoDicForCommodityInfoQuery(const QVariantList& value) const;
    bool isFirstGotoBuyOrSellOrder() const;
    void setIsFirstGotoBuyOrSellOrder(bool value) const;
    bool isFirstGotoCommodityInfoQuery() const;
    void setIsFirstGotoCommodityInfoQuery(bool value) const;
    bool isGuidePageTapped() const;
    void setIsGuidePageTapped(bool value) const;
    bool isFirstGotoHolding() const;
    void setIsFirstGotoHolding(bool value) const;
    QVariantList lastConditionOrderArr() const;
    void setLastConditionOrderArr(const QVariantList& value) const;

    // Nil when none is stored for the user.
    QString getRandomKeyWithUserID(const QString& userID) const;
    void setRandomKey(const QString& key, const QString& userID) const;

    // Removes every stored setting of the table; random keys stay.
    void cleanUp() const;
    // The setting names cleanUp removes.
    static const QStringList& settingKeys();

private:
    void store(const QString& key, const QVariant& value) const;

    const QString randomKeyService_;
    const ModuleSettings settings_;
};

} // namespace qorv

#pragma once
// The M3 query menu and the account screens that are not card lists: the firm's funds and
// one commodity's parameters. The menu's rows come from the module's hooks; each tap
// pushes a fresh screen.
#include "M3TradeTemplate/Queries/M3QueryHooks.h"
#include "M3TradeTemplate/Queries/M3Trade_QueryScreen.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "TradeKit/FieldGrid.h"
#include "TradeKit/OrderPageSupport.h"
#include "TradeKit/QueryMenuVC.h"

namespace qorv {

class Button;

class M3Trade_MainListsVC : public QueryMenuVC {
    Q_OBJECT
public:
    explicit M3Trade_MainListsVC(const M3TradeProfile& profile, QWidget* parent = nullptr);
};

// The firm's funds ("firm_info"): on loading, the refresh button, each of the module's
// order, trade and delay-order notifications (also while covered), and on coming back as
// the refresh rule says. A refused reply or a failure leaves the figures as they were.
class M3Trade_FirmInfoQueryVC : public M3Trade_QueryScreen {
    Q_OBJECT
public:
    explicit M3Trade_FirmInfoQueryVC(M3TradeProfile profile, QWidget* parent = nullptr);

    FieldGrid* figures() const { return grid_; }
    Button* refreshButton() const { return refresh_; }

    void query() override;
    void queryFirmInfo() { query(); }
    void reloadFirmInfoWith(const M3Trade_FirmInfoResponseResultVO& result);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<M3QueryHooks::ExtraFigure> firmExtras() const
    {
        return profile().queries ? profile().queries->firmFigures : QList<M3QueryHooks::ExtraFigure>();
    }

    FieldGrid* grid_ = nullptr;
    Button* refresh_ = nullptr;
};

// One commodity's trading parameters ("query_commodity" for that commodity): the trader's
// last one when still listed and valid, else the list's first; another one through the
// commodity search. Leaving stores the trader's choice (the module's own setting); the
// first visit shows a guide until it is tapped away.
class M3Trade_CommodityInfoQueryVC : public M3Trade_QueryScreen {
    Q_OBJECT
public:
    explicit M3Trade_CommodityInfoQueryVC(M3TradeProfile profile, QWidget* parent = nullptr);

    const QString& currentCommodityID() const { return currentCommodityID_; }
    FieldGrid* parameters() const { return grid_; }
    QWidget* firstLoadView() const { return guide_.view(); }
    void removeImage() { guide_.tap(); }

    void query() override;
    void sendRequest() { query(); }
    // The parameters of a reply's first row.
    void showParameters(const M3Trade_CommodityQueryRepRecVO& commodity);
    void searchCommodityInfo();
    // The search's answer: the commodity picked, or none.
    void searchFinished(const std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>& commodity);
    // The commodity the trader's stored entry names when it is listed with status "0",
    // else the list's first; "" with an empty list.
    static QString chooseCommodity(const QVariantList& stored, const QString& traderID,
                                   const M3Trade_MemoryData::CommodityRows& commodities);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FieldGrid* grid_ = nullptr;
    QString currentCommodityID_ = QStringLiteral("");
    OrderPageGuide guide_;
};

} // namespace qorv

#pragma once
// The M3 generation's subscription and placement screens: the template's subscription
// list, subscription form, allotment list and take-up roles with the generation's hooks,
// and the date-range lists of applications, deals and past placements. A module of the
// generation (issue, sale) adds its names: thin classes over these.
//
// - The list asks again after 21 whole seconds away or after the module's "issue stopped"
//   notification; the subscribe button hands the form the session's trader and the
//   market's communicate URL.
// - The form sends over a transport of its own on that URL, as the trader it was given.
//   It asks the terms first (every limit reads 0 until they come), checks the quantity,
//   asks again whether the issue is still offered (none: the module's "issue stopped"
//   notification, the stop alert and back), confirms, and applies. A tap while the
//   re-check or the application is out does nothing.
// - A placement is taken up from its open card only; an already placed one is refused.
//   The take-up screen recomputes money and fees from the unit values as the quantity
//   changes; a row offering nothing shows "--" and refuses every quantity.
#include "IssueSaleTemplate/IssueSale_AllotmentScreens.h"
#include "IssueSaleTemplate/IssueSale_SubscribeScreens.h"
#include "IssueSaleTemplate/Records/IssueSaleM3_SubscriptionRecords.h"
#include "TradeKit/DateRangeList.h"
#include "TradeKit/QueryMenuVC.h"
#include "platform/ui/AlertController.h"

#include <QDateTime>

namespace qorv {

class HttpTrade;

// The notification names and keys by which the twins differ.
struct IssueSaleM3SubscriptionNames {
    QString changeIssueOrder;   // "the issue stopped": the list asks again when back
    QString firmStatus;         // an accepted application
    QString confirmKey;         // the application's confirmation text
    // Whether it names the quantity and its amount under the question.
    bool confirmNamesQuantityAndAmount = true;
    QString listTitleKey;
    // Where the form and the take-up screen are made from.
    QString formStoryboard, formIdentifier;
    QString takeUpStoryboard, takeUpIdentifier;
    // The card's format types (issue price, issued quantity).
    int priceFormat = 7;
    int quantityFormat = 11;
    // The card's texts (name, code, dates): "--" for an empty or missing one.
    int textFormat = 1;
    // The lists' format types: money and prices, whole numbers, whole numbers with "--"
    // for 0; and what an order state outside the table shows.
    int moneyFormat = 7;
    int wholeFormat = 11;
    int wholeOrDashFormat = 12;
    QString missingOrderState = QStringLiteral("--");
};

// The sender rows of the subscription and placement screens (each line names the screen
// that sent), for a module's service class: an application's unknown outcome re-queries
// by firmStatus, a take-up's by "ReissueSuccess".
IssueSaleServiceClass issueSaleM3SubscriptionService(const QString& className, const QString& sourceFile,
                                                     const QString& firmStatus);
// A module's success rule with the subscription and placement protocols answered by 0
// alone; others: the rule of the module's other senders (unset: 0 or more).
std::function<bool(const QString& protocol, qint64 code)>
issueSaleM3SubscriptionSuccess(std::function<bool(const QString& protocol, qint64 code)> others = {});

// The form's checks in their order: above the per-application maximum; empty or zero;
// below the minimum; not a whole multiple of the step (a step of 0 counts as not).
QList<IssueSaleQuantityCheck> issueSaleM3SubscriptionChecks();

class IssueSaleM3_IssueOrderVC : public IssueSale_IssueOrderVC {
    Q_OBJECT
    // An entry that knows the screen by its storyboard name alone sets the commodity so.
    Q_PROPERTY(QString commodityID MEMBER commodityID)
public:
    IssueSaleM3_IssueOrderVC(IssueSaleProfile profile, IssueSaleM3SubscriptionNames names, QWidget* parent = nullptr);
    ~IssueSaleM3_IssueOrderVC() override;

    // Set by the creator before the screen loads.
    QString commodityID;
    QString commodityURL;
    TraderVO trader;

    const std::shared_ptr<HttpTrade>& httpTrade() const { return httpTrade_; }
    bool isChecking() const { return checking_; }
    // Asks the terms of the commodity (at load).
    void queryIssueCommodityData();

protected:
    void viewDidLoad() override;

private:
    static Hooks m3Hooks(const IssueSaleM3SubscriptionNames& names);
    // A request of the role as the given trader.
    std::shared_ptr<RequestVO> traderRequest(const QString& role) const;
    IssueSale_FeatureSender::Call call(const QString& role, std::shared_ptr<RequestVO> request);
    void recheck(std::function<void()> proceed);

    const IssueSaleM3SubscriptionNames names_;
    std::shared_ptr<HttpTrade> httpTrade_;
    bool checking_ = false;
};

class IssueSaleM3_IssueCommodityVC : public IssueSale_IssueCommodityVC {
    Q_OBJECT
public:
    IssueSaleM3_IssueCommodityVC(IssueSaleProfile profile, IssueSaleM3SubscriptionNames names, QWidget* parent = nullptr);

private:
    static Spec m3Spec(const IssueSaleM3SubscriptionNames& names);
};

// ---------------------------------------------------------------- placement

// Unit money or fee as the take-up screen is handed it: "%f" of the amount over the
// offered quantity; null when nothing is offered; "--" when the amount or the offer did
// not read.
QString issueSaleM3PlacementUnit(const Figure& amount, const Figure& offered);
// The amount of a quantity text at a unit text: nearest hundredth, halves away from zero,
// two decimals grouped by thousands, as the list shows money; "--" without a unit or with
// one that is no finite number. A quantity that is no number amounts to 0.00, as empty.
QString issueSaleM3PlacementAmount(const QString& quantity, const QString& unit);
// The take-up's checks: "txReissueQuantityIsNil" for empty, zero or no number;
// "txReissueQuantityIsUpMax" above the offer (every quantity of an offer of 0).
QString issueSaleM3PlacementCheck(const QString& quantity, const QString& offered);

class IssueSaleM3_ReissueCommodityVC : public IssueSale_AllotmentListVC {
    Q_OBJECT
public:
    IssueSaleM3_ReissueCommodityVC(IssueSaleProfile profile, IssueSaleM3SubscriptionNames names, QWidget* parent = nullptr);
    static Member placements(const IssueSaleProfile& profile, const IssueSaleM3SubscriptionNames& names);
    // A placement card's text of a field (formats, the type's text, the name the day knows).
    static QString placementText(const IssueSaleProfile& profile, const IssueSaleM3SubscriptionNames& names,
                                 const IssueSale_AllotmentListVC& list, const Record& row, const QString& field);

protected:
    void viewDidLoad() override;
};

class IssueSaleM3_ReissueCommoditySureVC : public IssueSale_ReissueCommoditySureVC {
    Q_OBJECT
public:
    explicit IssueSaleM3_ReissueCommoditySureVC(IssueSaleProfile profile, QWidget* parent = nullptr);
    static Hooks m3Hooks();
};

// ---------------------------------------------------------------- date-range lists

class IssueSaleM3_DateRangeQueryVC : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    struct Spec {
        QString requestRole;
        QString titleKey;
        QString cellIdentifier;
        // Card fields: the short card's, then what the open card adds.
        QStringList shortFields, longFields;
        qreal shortHeight = 100, longHeight = 220;
        // A record's card texts by field.
        std::function<QVariantMap(const IssueSaleM3_DateRangeQueryVC&, const Record& row)> cardRow;
        // The refusal of a start after the end: its text and button (literal or key) and
        // its style.
        QString dateOrderText, dateOrderButton;
        AlertAction::Style dateOrderStyle = AlertAction::Style::Default;
    };
    static Spec orderQuery(const IssueSaleProfile& profile, const IssueSaleM3SubscriptionNames& names);
    static Spec tradeQuery(const IssueSaleProfile& profile, const IssueSaleM3SubscriptionNames& names);
    static Spec placementHistory(const IssueSaleProfile& profile, const IssueSaleM3SubscriptionNames& names);

    IssueSaleM3_DateRangeQueryVC(IssueSaleProfile profile, Spec spec, QWidget* parent = nullptr);
    ~IssueSaleM3_DateRangeQueryVC() override;

    DateRangeList* dateList() const { return list_; }
    ExpandableCardList* cardList() const { return cards_.get(); }
    const QList<std::shared_ptr<Record>>& dataArray() const { return dataArray_; }
    // The search (dates checked first).
    bool query() { return list_->search(); }
    QDateTime loadedAt() const { return loadedAt_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool send(const DateRangeList::Criteria& criteria);

    const Spec spec_;
    DateRangeList* list_;
    std::unique_ptr<ExpandableCardList> cards_;
    QList<std::shared_ptr<Record>> dataArray_;
    QDateTime loadedAt_;
};

} // namespace qorv

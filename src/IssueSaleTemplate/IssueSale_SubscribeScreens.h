#pragma once
// Subscribing to a new issue: the list of issue commodities open for subscription, and the
// one form that serves a subscription or a custody purchase by the row it is handed.
//
// The form keeps the issue's limits only in its labels and checks the typed quantity
// against them in a fixed order (the checks table), reading each label and the quantity by
// its leading integer; the quantity is sent as typed. The per-application maximum is
// checked, not the remaining quantity the server reports (that one is shown and offered
// by the all-quantity button). From a confirmed tap until that application's own outcome
// the form is locked: a second tap files nothing twice.
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/Records/IssueSaleSubscribeRecords.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"

namespace qorv {

class TextField;

// ---------------------------------------------------------------- the quantity checks

struct IssueSaleQuantityCheck {
    // The failing condition on q (the typed quantity's whole number; nothing when the entry
    // is no number, "12abc" included), its text, and the limits read from the labels (an
    // empty label 0; nothing for one that does not read, "--" or a word: such a limit is
    // not checked here, the centre holds the application to it).
    struct Input {
        std::optional<qint64> q;
        QString text;
        std::optional<qint64> max, min, step;
    };
    std::function<bool(const Input&)> fails;
    QString messageKey;
};

// The subscription form's checks in their order: above the per-application maximum, empty,
// zero, below the minimum, not a whole multiple of the step (a step of 0 counts as not).
QList<IssueSaleQuantityCheck> issueSaleSubscriptionChecks();
// The key of the first failing check; empty when all pass.
QString issueSaleFailedCheck(const QList<IssueSaleQuantityCheck>& checks, const QString& quantity,
                             const QString& maxLabel, const QString& minLabel, const QString& stepLabel);

// What the all button puts into the quantity field: the quantity the server says the
// trader may still subscribe when the checks take it; else the most of it that they take,
// no more than the per-application maximum and a whole multiple of the step. An empty
// answer (no reply yet) stays empty.
QString issueSaleAllQuantity(const QList<IssueSaleQuantityCheck>& checks, const QString& maxAble,
                             const QString& maxLabel, const QString& minLabel, const QString& stepLabel);

// ---------------------------------------------------------------- the form

class IssueSale_IssueOrderVC : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    // What the form shows and how it asks and applies.
    struct Terms {
        QString commodityID, commodityName, issuePrice, issueQuantity, minQuantity, maxQuantity, minChangeQuantity,
            startDate, endDate;
        // The most the trader may subscribe, when the terms state it; otherwise the maximum
        // query (its request role and plan argument) asks, and maxAbleText reads its reply.
        QString maxAbleQuantity;
        QString maxQueryRole, maxQueryArgument;
        std::function<QString(const ResponseVO&)> maxAbleText;
        // The application: its request role and how the typed quantity fills it.
        QString applyRole;
        std::function<void(RequestVO&, const QString& quantity)> fillApplication;
    };
    struct Hooks {
        // Where the terms come from: by default the row handed over (and the maximum
        // query); a generation that asks a detail first fills them later with setTerms.
        std::function<void(IssueSale_IssueOrderVC&)> loadTerms;
        QList<IssueSaleQuantityCheck> checks = issueSaleSubscriptionChecks();
        // A lookup run after the checks and before the confirmation; it calls proceed to
        // go on (unset: straight on).
        std::function<void(IssueSale_IssueOrderVC&, std::function<void()> proceed)> beforeConfirm;
        QString successNotification;   // full name, posted after an accepted application
        // The confirmation's string key; empty: the class prefix + "order_isOK".
        QString confirmKey;
        // Whether the confirmation names the quantity and what it costs at the issue price,
        // a line each under the question.
        bool confirmNamesQuantityAndAmount = true;
        // Fills in what the generation's calls carry besides the role (its own transport,
        // the class its lines name); unset: the session store's transport.
        std::function<void(IssueSale_IssueOrderVC&, IssueSale_FeatureSender::Call&)> prepareCall;
    };

    IssueSale_IssueOrderVC(IssueSaleProfile profile, Hooks hooks, QWidget* parent = nullptr);

    // A subscription of an issue commodity row.
    void setIssueInfo(std::shared_ptr<const IssueSale_IssueCommodityInfo> row);
    std::shared_ptr<const IssueSale_IssueCommodityInfo> issueInfo() const { return issueInfo_; }
    // Any other row (a custody issue): terms made by its feature.
    void setTerms(const Terms& terms);
    const Terms& terms() const { return terms_; }
    static Terms termsOfIssueRow(const IssueSale_IssueCommodityInfo& row);
    // The confirmation's text for a quantity that passed the checks.
    QString confirmationText(const QString& quantity) const;

    Label* commodityLabel = nullptr;
    Label* commodityNameLabel = nullptr;
    Label* issuePriceLabel = nullptr;
    Label* issueQuantityLabel = nullptr;
    Label* minQuantityLabel = nullptr;
    Label* maxQuantityLabel = nullptr;
    Label* minChangeQuantityLabel = nullptr;
    Label* issueStartDate = nullptr;
    Label* issueEndDate = nullptr;
    Label* maxAbleQuantityLabel = nullptr;
    Button* submitBtn = nullptr;
    Button* allOrderButton = nullptr;
    TextField* issueQuantityTF = nullptr;

    void btnAllQuantityClick();
    void btnSubmitClick();
    bool isApplying() const { return lock_.isLocked(); }
    const Hooks& hooks() const { return hooks_; }
    // The module's session the form was opened in: the form and its confirmation work on it
    // alone, and go once it has ended.
    const ConfirmationSession& session() const { return session_; }
    // Sends the maximum query of the terms.
    void queryMaxAbleQuantity();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTerms();
    void submit();

    Hooks hooks_;
    const ConfirmationSession session_;
    std::shared_ptr<const IssueSale_IssueCommodityInfo> issueInfo_;
    Terms terms_;
    bool hasTerms_ = false;
    bool viewReady_ = false;   // the labels exist: terms show as they come
    InFlightLock lock_;
    QWidget* form_ = nullptr;
};

// ---------------------------------------------------------------- the commodity list

class IssueSale_IssueCommodityVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    struct Spec {
        // Where the form is made from, and the notification the list only logs.
        QString formStoryboard, formIdentifier;
        QString changeNotification;
        // The card's formatter types: the issued, largest and smallest quantities, and
        // the step.
        int quantityFormat = 6;
        int stepFormat = 6;
        int priceFormat = 8;
        // The formatter type of the card's texts (name, code, dates); -1: as received.
        int textFormat = -1;
        // The card's fields in order (each label named after its field); empty: the plan
        // and limits of a subscription plan besides the commodity and its dates.
        QStringList fields;
        // Hands the row to the form before it is pushed; unset: the form takes the row.
        std::function<void(IssueSale_IssueCommodityVC&, const IssueSale_IssueCommodityInfo&, IssueSale_IssueOrderVC&)>
            prepareForm;
    };
    IssueSale_IssueCommodityVC(IssueSaleProfile profile, Spec spec, QWidget* parent = nullptr);

    const QList<std::shared_ptr<IssueSale_IssueCommodityInfo>>& dataArray() const { return dataArray_; }
    void query() override;
    // The subscribe button of a row: the form for that row, pushed.
    void btnClickHandle(int section);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 160; }

protected:
    void viewDidLoad() override;

private:
    const Spec spec_;
    QList<std::shared_ptr<IssueSale_IssueCommodityInfo>> dataArray_;
};

} // namespace qorv

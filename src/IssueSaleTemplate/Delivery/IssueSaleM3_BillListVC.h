#pragma once
// The M3 generation's bill list: the trader's bills as expandable cards, later
// registration first, one open at a time. The open card asks the server which actions the
// bill allows now ("bill_control_stauts", off the GUI thread) and lays their buttons out
// from the right edge: distribution details while the bill is distributed, its chosen
// numbers when it has them, then the server's codes.
//
// An action works on the bill whose buttons were built: the bill is captured with the
// allowed-actions query, carried by the buttons and used by the confirmation and the
// request, whatever the list holds by then. An answer for a card that now shows another
// bill, or for a screen that has gone, is dropped.
//
// A cancellation, pick-up, distribution confirmation or withdrawal asks first, then posts
// the bill notification and shows its success text. Whatever its outcome (success,
// refusal, or an answer lost after it went out, told "unknown"), the list that sent asks
// again at once, and the bill actions wait for that answer: until the list shows what the
// server holds now, a second tap sends nothing. The password,
// distribution, number and detail pages are pushed with the bill; the chosen numbers show
// at once. The list queries again when it comes back after 21 seconds or a bill
// notification.
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/ListActionStep.h"

#include <QPointer>

namespace qorv {

class IssueSaleM3_BillLoadingQueryInfo;

class IssueSaleM3_BillListVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    // The pages pushed for codes 2, 4, 7 and 9: storyboard and identifier by code; and the
    // text of a bill state the state table lacks (empty: none).
    struct Pages {
        QHash<QString, IssueSaleProfile::Screen> byCode;
        QString unknownStateText;
    };
    IssueSaleM3_BillListVC(IssueSaleProfile profile, Pages pages, QWidget* parent = nullptr);
    ~IssueSaleM3_BillListVC() override;

    using Bill = std::shared_ptr<const IssueSaleM3_BillLoadingQueryInfo>;
    const QList<std::shared_ptr<IssueSaleM3_BillLoadingQueryInfo>>& dataArray() const { return dataArray_; }
    ExpandableCardList* cardList() const { return list_.get(); }
    // The open card's bar: its buttons by code, right to left, and the bill they were built
    // for.
    QStringList actionCodes() const { return barCodes_; }
    QString actionBill() const { return barBill_ ? barBillID() : QString(); }
    bool actionBarShown() const;

    void query() override;
    // Whether a bill action is out, or its list's fresh answer not yet in.
    bool isActing() const { return acting_ || afterAction_.rowsHeld(); }
    // An action button: the code and the bill its buttons were built for.
    void actionTapped(const QString& code, const Bill& bill);

    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView*, const IndexPath&) override { return nullptr; }

protected:
    void viewDidLoad() override;

private:
    void openCardShown(ListCard* card, int section);
    void showActions(ListCard* card, const Bill& bill, const QStringList& codes);
    void confirmAndSend(const QString& code, const Bill& bill);
    void send(const QString& code, const Bill& bill);
    // The bar's buttons take taps again or not.
    void enableActions(bool enabled);
    void showNumbers(const Bill& bill);
    void push(const QString& code, const Bill& bill);
    QString barBillID() const;

    const Pages pages_;
    QList<std::shared_ptr<IssueSaleM3_BillLoadingQueryInfo>> dataArray_;
    std::unique_ptr<ExpandableCardList> list_;
    // The bar on screen: the bill it was built for and its codes.
    Bill barBill_;
    QStringList barCodes_;
    QPointer<QWidget> bar_;
    // A bill action is out.
    bool acting_ = false;
    // After a bill action's outcome the list asks again at once, and the bill actions wait
    // for that answer.
    ListActionStep afterAction_;
};

} // namespace qorv

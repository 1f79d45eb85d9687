#pragma once
// The funds-flow tab of the bank main page: the transfers between bank and trading account
// within two dates, as cards of which one at a time opens to show the date and remark.
// The list is answered whole ("funds_records" has no paging); the first search goes out
// with today's date in both fields as the screen loads. A start after the end is refused
// in the module's alert and nothing goes out. The open card is a position and survives
// new replies; an empty list shows the no-data band.
#include "BankM3/YR_BankBaseVC.h"
#include "BankM3/YR_BankRecords.h"
#include "TradeKit/DateRangeList.h"
#include "TradeKit/ExpandableCardList.h"

#include <QMap>
#include <memory>

namespace qorv {

class YR_BankFundsFlowShortCell : public ListCard {
    Q_OBJECT
public:
    static constexpr qreal kHeight = 102;
    explicit YR_BankFundsFlowShortCell(QWidget* parent = nullptr);
};

class YR_BankFundsFlowLongCell : public ListCard {
    Q_OBJECT
public:
    static constexpr qreal kHeight = 137;
    explicit YR_BankFundsFlowLongCell(QWidget* parent = nullptr);
};

class YR_BankFundsFlowVC : public YR_BankBaseVC {
    Q_OBJECT
public:
    explicit YR_BankFundsFlowVC(QWidget* parent = nullptr);

    // A card's texts by display key: the bank's name from the names stored for the market
    // (empty when unknown), type and status from the item tables (empty for an unknown
    // code), the remark through remarkText.
    static QVariantMap cardTexts(const FundsRecord& record, const QMap<QString, QString>& bankNames);
    // The remark, or the text of the first marker it contains, tested in a fixed order
    // (money into or out of the market, out of or into the bank).
    static QString remarkText(const QString& note);

    // "funds_records" between the criteria's dates; false when nothing went out.
    bool queryFundsFlow(const DateRangeList::Criteria& criteria);

    DateRangeList* list() const { return list_; }
    ExpandableCardList& cards() { return *cards_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DateRangeList* list_;
    std::unique_ptr<ExpandableCardList> cards_;
};

} // namespace qorv

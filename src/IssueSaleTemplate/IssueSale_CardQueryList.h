#pragma once
// A feature query shown on the expandable card list: one request role, its reply turned
// into card rows by the screen, a short card per record of which one opens at a time. It
// queries on its first showing, on a pull and on the module's notifications named.
#include "HttpTrade/ResponseVO.h"
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "TradeKit/ExpandableCardList.h"

namespace qorv {

class IssueSale_CardQueryVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    struct Spec {
        ExpandableCardList::Spec cards;
        QString requestRole;
        QString titleKey;                   // empty: the container's title stays
        QStringList requeryNotifications;   // full names
    };
    IssueSale_CardQueryVC(IssueSaleProfile profile, Spec spec, QWidget* parent = nullptr);
    ~IssueSale_CardQueryVC() override;

    ExpandableCardList* cardList() const { return list_.get(); }
    void query() override;

    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView*, const IndexPath&) override { return nullptr; }

protected:
    void viewDidLoad() override;
    // Keeps the reply's records (nullptr: none came) and answers their cards, in order.
    virtual QList<CardRow> takeReply(const std::shared_ptr<ResponseVO>& reply) = 0;
    // How many records the screen holds (the no-data view goes by it).
    virtual qsizetype heldRows() const = 0;

private:
    const QString requestRole_, titleKey_;
    const QStringList requeryNotifications_;
    std::unique_ptr<ExpandableCardList> list_;
};

} // namespace qorv

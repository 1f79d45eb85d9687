#pragma once
// The query menu of a trade module: its entries in sections, each pushing its screen.
// An entry whose screen is not registered does nothing.
#include "TradeKit/ModuleBaseVC.h"
#include "platform/ui/TableView.h"

#include <QList>

namespace qorv {

class QueryMenuVC : public ModuleBaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    struct Entry {
        QString titleKey;
        QString storyboard;
        QString identifier;
    };

    // entries in menu order; sections: how many entries each section holds, in order.
    QueryMenuVC(ModuleProfile module, Hooks hooks, QList<Entry> entries, QList<int> sections, QWidget* parent = nullptr);
    ~QueryMenuVC() override;

    TableView* mainListTableView() const { return table_; }
    // The entry of a row: its position counting the sections before it.
    int entryIndex(const IndexPath& indexPath) const;

    int numberOfSectionsInTableView(TableView*) override;
    int numberOfRowsInSection(TableView*, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int) override { return 18; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QList<Entry> entries_;
    const QList<int> sections_;
    TableView* table_;
};

} // namespace qorv

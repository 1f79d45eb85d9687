#pragma once
// A list screen role that any module runs under its profile: the rows of one table of the
// module's session store, one line per row (a text and a detail read from two fields of
// the row record), titled from the module's bundle. It reloads on the GUI thread whenever
// its own store changes, and ignores every other store, twins that share its notification
// names included.
#include "HttpTrade/RecordCore.h"
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/SessionStore.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QList>
#include <functional>
#include <memory>

namespace qorv {

class ProfiledListScreen : public ViewController, public TableViewDataSource {
    Q_OBJECT
public:
    using Rows = QList<std::shared_ptr<const Record>>;
    using RowsReader = std::function<Rows(const SessionStore&)>;

    struct Spec {
        QString role;            // the screen's object name is the module's class for it
        QString titleKey;        // string key of the title in the module's bundle
        QString textElement;     // declared element names of the two fields shown
        QString detailElement;
        RowsReader rows;         // reads the shown rows from a snapshot of the store
    };

    // The reader of a row table of the store.
    template <typename Row>
    static RowsReader rowsOf(const StoreKey<RowTable<Row>>& key)
    {
        return [key](const SessionStore& store) {
            const auto table = store.snapshot(key);
            return Rows(table->cbegin(), table->cend());
        };
    }

    // Reads the module's store (SessionStore::forProfile) from now on.
    ProfiledListScreen(ModuleProfile profile, Spec spec, QWidget* parent = nullptr);
    ~ProfiledListScreen() override;

    const ModuleProfile& profile() const { return profile_; }
    const std::shared_ptr<SessionStore>& store() const { return store_; }
    TableView* tableView() const { return table_; }
    // The rows now shown.
    const Rows& rows() const { return rows_; }

    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reload();

    const ModuleProfile profile_;
    const Spec spec_;
    const std::shared_ptr<SessionStore> store_;
    TableView* table_;
    Rows rows_;
};

} // namespace qorv

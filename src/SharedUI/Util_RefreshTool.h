#pragma once
// The paging state of a list fed page by page under a refresh header and a load-more
// footer: which kind of page came last, the keys bounding the rows loaded so far (the
// caller puts them into its page requests), how a new page merges with the rows shown,
// and the empty-list picture and text.
//
// A cycle: util_resetRefreshParameters() (or a fresh tool); pageSize > 0 for a page in
// front (pull-down), <= 0 for a page behind (pull-up); request with minValue/maxValue;
// then util_handleStandValue(), util_handleData() and a reload.
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <QList>
#include <QPointer>
#include <cstdlib>
#include <functional>

namespace qorv {

class Util_RefreshTool {
public:
    enum RefreshType : unsigned { FirstPage = 1, FrontPage = 2, BackPage = 3 };

    Util_RefreshTool() = default;
    ~Util_RefreshTool();
    Util_RefreshTool(const Util_RefreshTool&) = delete;
    Util_RefreshTool& operator=(const Util_RefreshTool&) = delete;

    unsigned refreshType = FirstPage;
    bool replaceData = true;
    qint32 pageSize = 20;
    QString minValue, maxValue;
    QString standValue;

    QString emptyTitle() const { return emptyTitle_; }
    void setEmptyTitle(const QString& title);
    ImageView* emptyImageView();
    Label* emptyLabel();
    QWidget* emptyFooterView();

    // The table's refresh header / load-more footer running the block, their texts hidden.
    RefreshControl* util_headerRefreshWithBlock(TableView* table, std::function<void()> block);
    RefreshControl* util_footerRefreshWithBlock(TableView* table, std::function<void()> block);

    // After a reply: L and U the lowest and highest key of the new page (nil allowed).
    void util_handleStandValue(const QString& lower, const QString& upper, int pageRowCount);
    template <typename T>
    void util_handleStandValue(const QString& lower, const QString& upper, const QList<T>& page)
    {
        util_handleStandValue(lower, upper, int(page.size()));
    }
    // The rows to show after a page arrived.
    template <typename T>
    QList<T> util_handleData(const QList<T>& shown, const QList<T>& page) const
    {
        const int size = std::abs(pageSize);
        if (refreshType == FirstPage || (refreshType == FrontPage && replaceData)) return page;
        if (page.isEmpty()) return shown;
        if (refreshType == FrontPage) {
            QList<T> out = page;
            if (page.size() < size) out += shown;   // a full front page replaces what was shown
            return out;
        }
        return shown + page;
    }
    void util_resetRefreshParameters();

    // Shows the empty picture and text over the table when there are no rows, then reloads.
    void util_reloadWithTableView(TableView* table, int rowCount);
    // The same with the picture and text as the table's footer.
    void util_reloadFootWithTableView(TableView* table, int rowCount);
    // Ends a running refresh of the header or footer and reloads the table.
    void util_reloadDataWithTableView(TableView* table);

private:
    QString emptyTitle_;
    QPointer<ImageView> emptyImage_;
    QPointer<Label> emptyLabel_;
    QPointer<QWidget> emptyFooter_;
};

} // namespace qorv

/*
 * Keeps the key bounds and page type for a paged table and lends it one shared picture and label
 * for when it is empty. pageSize carries the direction in its sign; util_handleStandValue() turns
 * that into refreshType, which util_handleData() then reads, so the two must run in that order.
 * The empty views are made on first use and move between the tool, a table and the footer; a
 * parent that holds them deletes them, and the QPointer members go null when that happens.
 */
#include "SharedUI/Util_RefreshTool.h"

#include "SharedUI/UtilBundle.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

namespace qorv {

Util_RefreshTool::~Util_RefreshTool()
{
    // What is not on a table is still ours.
    for (QWidget* w : {static_cast<QWidget*>(emptyImage_.data()), static_cast<QWidget*>(emptyLabel_.data()), emptyFooter_.data()}) {
        // A view with a parent is deleted by that parent. The footer is last in the list because
        // deleting it also deletes a picture and label inside it, whose pointers would dangle if
        // they were checked afterwards.
        if (w && !w->parentWidget()) delete w;
    }
}

ImageView* Util_RefreshTool::emptyImageView()
{
    // Also true after a table has deleted the view, so a new one is made.
    if (!emptyImage_) {
        emptyImage_ = new ImageView(UtilBundle::image(QStringLiteral("zanwujilu")));
        emptyImage_->setContentMode(ImageView::ContentMode::AspectFit);
    }
    return emptyImage_;
}

Label* Util_RefreshTool::emptyLabel()
{
    if (!emptyLabel_) {
        emptyLabel_ = new Label;
        emptyLabel_->setText(emptyTitle_.isNull() ? UtilBundle::text(QStringLiteral("util_zwsj")) : emptyTitle_);
        emptyLabel_->setAlignment(Qt::AlignHCenter);
        emptyLabel_->setLabelFont(Fonts::system(14));
        emptyLabel_->setTextColor(Colors::rgb(139, 150, 166));
    }
    return emptyLabel_;
}

QWidget* Util_RefreshTool::emptyFooterView()
{
    if (!emptyFooter_) emptyFooter_ = new QWidget;
    return emptyFooter_;
}

void Util_RefreshTool::setEmptyTitle(const QString& title)
{
    emptyTitle_ = title;
    emptyLabel()->setText(title);
}

RefreshControl* Util_RefreshTool::util_headerRefreshWithBlock(TableView* table, std::function<void()> block)
{
    if (!table) return nullptr;
    RefreshControl* header = table->setRefreshHeader(std::move(block));
    header->setLastUpdatedTimeHidden(true);
    header->setStateTextHidden(true);
    return header;
}

RefreshControl* Util_RefreshTool::util_footerRefreshWithBlock(TableView* table, std::function<void()> block)
{
    if (!table) return nullptr;
    RefreshControl* footer = table->setRefreshFooter(std::move(block));
    footer->setStateTextHidden(true);
    return footer;
}

void Util_RefreshTool::util_handleStandValue(const QString& lower, const QString& upper, int pageRowCount)
{
    // No bounds yet means the first page. If it brings no keys either, the bounds stay null and
    // the next page counts as the first again.
    if (minValue.isNull() && maxValue.isNull()) {
        refreshType = FirstPage;
        if (!lower.isNull()) minValue = lower;
        if (!upper.isNull()) maxValue = upper;
        return;
    }
    refreshType = pageSize > 0 ? FrontPage : BackPage;
    if (replaceData && refreshType == FrontPage) {
        standValue = QString();
        maxValue = upper;
        return;
    }
    // With pageSize 20, a front page of 20 rows takes both bounds from the new page, because
    // util_handleData() then drops the older rows. A page of 7 is joined to them, so only maxValue
    // moves, below.
    if (refreshType == FrontPage && pageRowCount >= std::abs(pageSize)) {
        minValue = lower;
        maxValue = upper;
        standValue = QString();
    }
    if (!upper.isNull() && refreshType == FrontPage) maxValue = upper;
    if (!lower.isNull() && refreshType == BackPage) minValue = lower;
}

void Util_RefreshTool::util_resetRefreshParameters()
{
    refreshType = FirstPage;
    pageSize = std::abs(pageSize);
    standValue = QString();
    // Clearing both bounds is what makes the next page count as the first.
    minValue = QString();
    maxValue = QString();
}

void Util_RefreshTool::util_reloadWithTableView(TableView* table, int rowCount)
{
    if (!table) return;
    auto* background = new QWidget;
    background->resize(table->size());
    table->setBackgroundView(background);
    if (rowCount > 0) {
        for (QWidget* w : {static_cast<QWidget*>(emptyImageView()), static_cast<QWidget*>(emptyLabel())}) {
            w->hide();
            // Without a parent the view belongs to the tool again and can outlive the table.
            w->setParent(nullptr);
        }
    } else {
        const qreal s = Screen::width();
        const qreal h = table->height();
        ImageView* image = emptyImageView();
        image->setParent(table);
        View::setFrame(image, QRectF(s / 2 - 92, h / 2 - 170, 185, 85));
        // Qt hides a widget when its parent changes, so it has to be shown again.
        image->show();
        image->raise();
        Label* label = emptyLabel();
        label->setParent(table);
        View::setFrame(label, QRectF(30, h / 2 - 80, s - 60, 20));
        label->show();
        label->raise();
    }
    util_reloadDataWithTableView(table);
}

void Util_RefreshTool::util_reloadFootWithTableView(TableView* table, int rowCount)
{
    if (!table) return;
    if (rowCount > 0) {
        // The empty footer leaves the table (the table would delete it) and stays ours.
        if (emptyFooter_ && table->tableFooterView() == emptyFooter_) table->takeTableFooterView();
        table->setTableFooterView(new QWidget);
    } else {
        const qreal s = Screen::width();
        QWidget* footer = emptyFooterView();
        footer->resize(qRound(s), 200);
        ImageView* image = emptyImageView();
        image->setParent(footer);
        View::setFrame(image, QRectF(s / 2 - 92, 60, 185, 85));
        image->show();
        Label* label = emptyLabel();
        label->setParent(footer);
        View::setFrame(label, QRectF(30, 155, s - 60, 20));
        label->show();
        table->setTableFooterView(footer);
    }
    util_reloadDataWithTableView(table);
}

void Util_RefreshTool::util_reloadDataWithTableView(TableView* table)
{
    if (!table) return;
    // Header and footer are optional, and only one that is refreshing is ended.
    if (RefreshControl* h = table->refreshHeader(); h && h->isRefreshing()) h->endRefreshing();
    if (RefreshControl* f = table->refreshFooter(); f && f->isRefreshing()) f->endRefreshing();
    table->reloadData();
}

} // namespace qorv

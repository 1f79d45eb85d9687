#pragma once
// The delivery quotations: the open declarations of other traders, one card each, by
// number. A card shows the declaration's settlement properties, or delists it: the
// settlement status decides the delisting's kind ("4" a neutral-bunker delisting, any
// other a settlement-declaration one), the trader types a quantity in a panel sliding up
// from the bottom of the window, confirms it in the custom alert sheet, and both close
// before "delist_order" goes out. The kind the request carries is the one kept with the
// panel, never read back from its localised title.
#include "M6TradeTemplate/Delivery/M6Trade_DeliveryScreen.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "TradeKit/BottomWindowVC.h"
#include "TradeKit/DirectionMark.h"
#include "M6TradeTemplate/Records/M6DeliveryRecords.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace qorv {

class Button;
class ImageView;
class Label;
class TextField;

class M6Trade_SettlementInfoCell : public TableViewCell {
    Q_OBJECT
public:
    explicit M6Trade_SettlementInfoCell(const Bundle& bundle, QWidget* parent = nullptr);
    void matchDataWith(const QVariantMap& row);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Label* label(const QString& key) const { return labels_.value(key); }
    ImageView* buySignImageView() const { return sign_.picture(); }
    Label* buySignLabel() const { return sign_.text(); }
    Button* showPropertyBtn() const { return property_; }
    Button* delistBtn() const { return delist_; }

signals:
    void propertyTapped(int tag);
    void delistTapped(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Bundle bundle_;
    int tag_ = -1;
    DirectionMark sign_;
    QHash<QString, Label*> labels_;
    QList<Label*> captions_;
    Button* property_;
    Button* delist_;
};

using M6Trade_BottomWindowVC = BottomWindowVC;

// The quantity panel of a delisting.
class M6Trade_DelistView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 200;
    explicit M6Trade_DelistView(const M6TradeProfile& profile, QWidget* parent = nullptr);

    Label* delistModeTitleLabel() const { return title_; }
    Label* commodityNameLabel() const { return name_; }
    Label* commodityIDLabel() const { return id_; }
    TextField* delistCountTextField() const { return count_; }
    Button* cancelBtn() const { return cancel_; }
    Button* confirmBtn() const { return confirm_; }

    QPointer<M6Trade_BottomWindowVC> weakBottomWindowVC;
    std::function<void()> confirmBlock;
    std::function<void()> cancelBlock;

    // The message for an input that may not go on (an empty quantity), or null.
    QString checkSafety() const;
    void confirmBtnClick();
    void cancelBtnClick();
    void recoverViewFrame();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const M6TradeProfile profile_;
    Label* title_;
    Label* name_;
    Label* id_;
    Label* countCaption_;
    TextField* count_;
    Button* cancel_;
    Button* confirm_;
};

// What the delisting confirmation shows.
class M6Trade_DelistAffirmView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;
    explicit M6Trade_DelistAffirmView(const M6TradeProfile& profile, QWidget* parent = nullptr);
    Label* commodityNameLabel() const { return name_; }
    Label* commodityIDLabel() const { return id_; }
    Label* countLabel() const { return count_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Label* name_;
    Label* id_;
    Label* countCaption_;
    Label* count_;
};

class M6Trade_SettlementInfoVC : public M6Trade_DeliveryScreen, public TableViewDataSource {
    Q_OBJECT
public:
    explicit M6Trade_SettlementInfoVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_SettlementInfoVC() override;

    TableView* settlementInfoTableView() const { return table_; }
    NoDataView* noDataView() const { return listNoDataView(); }
    const QList<QVariantMap>& settlementInfoDataArray() const { return rows_; }
    const QVariantMap& delistCommodityInfoDic() const { return delisting_; }
    M6Trade_BottomWindowVC* bottomWindow() const { return window_; }
    M6Trade_DelistView* delistView() const { return panel_; }
    M6Trade_CustomAlertVC* affirmSheet() const { return sheet_; }

    void query() override;
    void querySettlementInfoData() { query(); }
    void reloadSettlementInfoDataWith(const M6Trade_SettlementInfoResponseVO& reply);
    void buttonShowPropertyClick(int tag);
    void buttonDelistClick(int tag);
    // The offer of row tag becomes the one being delisted (false when no row has it).
    bool setDelisting(int tag);
    // Opens the panel for the settlement status the servlet gave.
    void showBottomDelistViewWithStatus(const QString& settlementStatus);
    void showDelistAffirmView();

    // The kind a settlement status gives a delisting: "2" neutral bunker for "4", else "1".
    static QString delistModeForStatus(const QString& settlementStatus);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(rows_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 82; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;

private:
    void sendDelist(const QString& mode, const QString& orderNum, const QString& count);

    TableView* table_;
    QList<QVariantMap> rows_;
    QVariantMap delisting_;
    QString delistMode_;
    QPointer<M6Trade_BottomWindowVC> window_;
    QPointer<M6Trade_DelistView> panel_;
    QPointer<M6Trade_CustomAlertVC> sheet_;
};

} // namespace qorv

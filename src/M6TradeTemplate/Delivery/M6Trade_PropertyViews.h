#pragma once
// The settlement properties of a declaration, in two views: the input row of the
// declaration form (a property's name and a field that either offers the property's
// values in a choice list, its first row the prompt, or takes typed text), and the
// full-window popup that lists one declaration's properties as name and value.
#include "M6TradeTemplate/M6TradeProfile.h"
#include "M6TradeTemplate/Records/M6DeliveryRecords.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"

#include <QWidget>

namespace qorv {

class ImageView;
class Label;
class TextField;

class M6Trade_CommodityPropertyCell : public TableViewCell, public PickerViewDataSource {
    Q_OBJECT
public:
    using Property = M6Trade_DeclarationPropertyResponseResultListRecVO;

    explicit M6Trade_CommodityPropertyCell(const M6TradeProfile& profile, QWidget* parent = nullptr);

    void matchDataWith(std::shared_ptr<const Property> property);
    // A choice property (HVD read as an integer is 1) takes its value from the list.
    static bool isChoice(const Property& property);

    std::shared_ptr<const Property> commodityProperty() const { return property_; }
    // The choice list's rows: the prompt, then the values in reply order.
    const QStringList& propertyArray() const { return rows_; }
    Label* propertyNameLabel() const { return name_; }
    TextField* propertyValueTF() const { return value_; }
    Label* redStarLabel() const { return star_; }
    ImageView* dropDownArrowImageView() const { return arrow_; }
    PickerView* pickerView() const { return picker_; }

    int numberOfRowsInComponent(PickerView*, int) override { return static_cast<int>(rows_.size()); }
    QString titleForRow(PickerView*, int row, int) override { return rows_.value(row); }
    void didSelectRow(PickerView*, int row, int) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const QString prompt_;
    const QString typePrompt_;
    std::shared_ptr<const Property> property_;
    QStringList rows_;
    Label* name_;
    Label* star_;
    TextField* value_;
    ImageView* arrow_;
    PickerView* picker_;
};

class M6Trade_ShownCommodityPropertyCell : public TableViewCell {
    Q_OBJECT
public:
    explicit M6Trade_ShownCommodityPropertyCell(QWidget* parent = nullptr);
    void matchDataWith(const M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO& property);
    Label* propertyNameLabel() const { return name_; }
    Label* propertyValueLabel() const { return value_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Label* name_;
    Label* value_;
};

class M6Trade_CommodityPropertyView : public QWidget, public TableViewDataSource {
    Q_OBJECT
public:
    using Rows = QList<std::shared_ptr<M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO>>;
    // More rows than this scroll.
    static constexpr int kRowsWithoutScrolling = 5;

    explicit M6Trade_CommodityPropertyView(const M6TradeProfile& profile, QWidget* parent = nullptr);
    ~M6Trade_CommodityPropertyView() override;

    // A popup of rows covering the key window, in front (nullptr without a window).
    static M6Trade_CommodityPropertyView* showOverKeyWindow(const M6TradeProfile& profile, const Rows& rows);

    void matchDataWith(const Rows& rows);
    void buttonCloseClick();

    const Rows& propertyArray() const { return rows_; }
    bool isListScrollable() const { return scrollable_; }
    QWidget* backgroundView() const { return background_; }
    QWidget* propertyView() const { return card_; }
    TableView* propertyTableView() const { return table_; }

    int numberOfRowsInSection(TableView*, int) override { return static_cast<int>(rows_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 35; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Rows rows_;
    bool scrollable_ = false;
    QWidget* background_;
    QWidget* card_;
    Label* title_;
    TableView* table_;
};

} // namespace qorv

#pragma once
// The delivery declaration form: one settleable commodity (from a picker), the side, the
// declared quantity, for a sell declaration the warehouse-bill quantity offered, a premium
// within the commodity's range (at most two decimals), whether the declaration joins
// matched trade, and one value for each settlement property of the commodity's breed. The
// input is checked in a fixed order, confirmed in the custom alert sheet and sent as
// "dlvr_order" with the properties as an indented JSON array.
//
// Properties follow the commodity strictly: a commodity change empties the property table
// at once, declaring waits until the new breed's properties have arrived, and only the
// reply to the latest property query is applied, so a slow reply for the previous breed
// can never be sent with the new commodity. A property query that failed or was refused
// is told as it fails; a declaration tapped afterwards says so and asks again. Without a
// settleable commodity the form says so and declares nothing.
#include "M6TradeTemplate/Delivery/M6Trade_DeliveryScreen.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "M6TradeTemplate/Records/M6DeliveryRecords.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"

namespace qorv {

class Button;
class Label;
class M6Trade_CommodityPropertyCell;
class TextField;

namespace M6Trade_DeclarationChecks {

using Property = M6Trade_DeclarationPropertyResponseResultListRecVO;
using Properties = QList<std::shared_ptr<const Property>>;

struct Input {
    QString declarationCount;
    QString topCount;
    QString premium;
    bool sell = false;
    QStringList propertyValues;   // one per property, null when the row gave none
};

// The message of the first check the input fails, or null when it may be declared.
// text(key) is the module's text of a key.
QString problem(const Input& input, const M6Trade_CommodityInfoResponseRecVO& commodity, const Properties& properties,
                const std::function<QString(const QString&)>& text);

// The properties with their values as the declaration's JSON array (indented UTF-8):
// "PI", "PN", "PV", "PTI", "IR" of each, a member left out when its source is absent.
QString propertyJson(const Properties& properties, const QStringList& values);

// What the premium field takes, edit by edit, judged by the text the edit leaves: a
// premium is signed, so one minus may lead it; behind it the premium is typed as every
// price field is (OrderInputFilter's price rule: digits, one point, two decimals). Nothing
// stands in front of the minus; a selection over it is replaced like any other.
bool premiumAccepts(const QString& current, int location, int length, const QString& replacement);

} // namespace M6Trade_DeclarationChecks

// The summary shown in the confirmation sheet.
class M6Trade_SettlementDeclarationView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 75;
    explicit M6Trade_SettlementDeclarationView(const M6TradeProfile& profile, QWidget* parent = nullptr);
    Label* commodityNameLabel() const { return labels_.at(0); }
    Label* commodityIDLabel() const { return labels_.at(1); }
    Label* countLabel() const { return labels_.at(2); }
    Label* buySellDirectionLabel() const { return labels_.at(3); }
    Label* risePremiumLabel() const { return labels_.at(4); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<Label*> captions_;
    QList<Label*> labels_;
};

class M6Trade_SettlementDeclarationVC : public M6Trade_DeliveryScreen,
                                        public PickerViewDataSource,
                                        public TableViewDataSource {
    Q_OBJECT
public:
    static inline const QColor kSelected{255, 128, 0};
    static inline const QColor kUnselected{166, 166, 166};

    explicit M6Trade_SettlementDeclarationVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_SettlementDeclarationVC() override;

    std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> info() const { return info_; }
    const M6Trade_DeclarationChecks::Properties& commodityPropertyArray() const { return properties_; }
    // Where the chosen commodity's properties stand.
    enum class PropertyState { Loading, Ready, Failed };
    PropertyState propertyState() const { return propertyState_; }
    bool propertiesReady() const { return propertyState_ == PropertyState::Ready; }
    // Property replies (and failures) heard so far, applied or dropped.
    int propertyRepliesHeard() const { return propertyRepliesHeard_; }

    TextField* commodityTF() const { return commodityTF_; }
    PickerView* commodityPickerView() const { return picker_; }
    Button* buyButton() const { return buy_; }
    Button* sellButton() const { return sell_; }
    TextField* declarationCountTF() const { return countTF_; }
    TextField* topCountTF() const { return topTF_; }
    TextField* delaySettleRisePremiumTF() const { return premiumTF_; }
    Label* delaySettleRisePremiumRangeLabel() const { return range_; }
    Button* joinMatchedTradeButton() const { return join_; }
    Button* notJoinMatchedTradeButton() const { return notJoin_; }
    TableView* commodityPropertyTabelView() const { return table_; }
    Button* resetButton() const { return reset_; }
    Button* declarationButton() const { return declare_; }
    bool isBuySelected() const { return buySelected_; }
    bool isJoinSelected() const { return joinSelected_; }
    // The property row of section s (made on demand).
    M6Trade_CommodityPropertyCell* propertyCell(int section);
    // The sheet of the confirmation while it is up.
    M6Trade_CustomAlertVC* confirmationSheet() const { return sheet_; }

    // Shows the chosen commodity's properties, as an accepted reply does (the gallery's
    // pictures use it without a server).
    void setProperties(M6Trade_DeclarationChecks::Properties properties);
    void chooseCommodity(int row);
    void changeCommodity();
    void querySettlementInfoData();
    void clear();
    void buttonBuyClick();
    void buttonSellClick();
    void buttonJoinMatchedTradeClick();
    void buttonNotJoinMatchedTradeClick();
    void buttonResetClick();
    void buttonDeclarationClick();
    bool checkSafety();
    void declarationData();
    QString getSettlementDeclarationRequestPropertyJsonStr() const;

    int numberOfRowsInComponent(PickerView*, int) override;
    QString titleForRow(PickerView*, int row, int) override;
    void didSelectRow(PickerView*, int row, int) override { chooseCommodity(row); }

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(properties_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 40; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // The declaration may stand: its counts go, so a second tap sends nothing.
    void forgetSubmission() override { clear(); }

private:
    QList<std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>> settleable() const;
    QStringList propertyValues();
    void refuse(const QString& message);
    void layoutForm();

    std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> info_;
    M6Trade_DeclarationChecks::Properties properties_;
    PropertyState propertyState_ = PropertyState::Loading;
    quint64 propertyQuery_ = 0;
    int propertyRepliesHeard_ = 0;
    bool buySelected_ = true;
    bool joinSelected_ = true;
    QPointer<M6Trade_CustomAlertVC> sheet_;

    QWidget* commodityBackView_;
    TextField* commodityTF_;
    PickerView* picker_;
    Button* buy_;
    Button* sell_;
    TextField* countTF_;
    TextField* topTF_;
    TextField* premiumTF_;
    Label* range_;
    Button* join_;
    Button* notJoin_;
    TableView* table_;
    Button* reset_;
    Button* declare_;
    Label* none_;
    QList<Label*> captions_;
};

} // namespace qorv

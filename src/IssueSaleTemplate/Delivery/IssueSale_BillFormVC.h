#pragma once
// The one application form of the bill features: a delivery out of a warehouse on a
// chosen date, or an ownership transfer to another trader. The trader picks a held
// commodity by code or by name, types a count of trading units (its placeholder names the
// most allowed, the quantity in goods follows the count), and submits; the checks run in
// the kind's order, the server quotes what the application would freeze, a confirmation
// page shows it over the window, and confirming files the application.
//
// From the application until its own outcome the form is locked: a second tap sends
// nothing. An accepted application posts the kind's notification (the records list queries
// again), shows the server's message or the kind's fallback, and builds the form anew; the
// records screen's cancellation (or revocation) notification resets it.
#include "IssueSaleTemplate/Delivery/IssueSaleBillRules.h"
#include "IssueSaleTemplate/Delivery/IssueSale_BillAlertVC.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/Records/IssueSaleBillRecords.h"
#include "SharedUI/Util_DatePicker.h"
#include "SharedUI/Util_PickerView.h"
#include "TradeKit/InFlightLock.h"

#include <QPointer>

namespace qorv {

class Button;
class Label;
class TextField;

class IssueSale_BillFormVC : public IssueSale_BaseViewController,
                             private Util_PickerViewDelegate,
                             private Util_DatePickerDelegate {
    Q_OBJECT
public:
    enum class Kind { Delivery, Transfer };
    // One held commodity as the form offers it: its goods quantity (delivery: the holding;
    // transfer: the transferable quantity), unset when the reply's quantity did not read.
    struct Holding {
        QString commodityID;
        std::optional<qint64> goods = 0;
        // What a reply may tell beside the goods: the commodity's name (empty: the
        // session's table), the goods of one trading unit (unset: the unit hook or the
        // table) and the earliest registration date.
        QString name;
        std::optional<qint64> unit;
        QString earliestDate;
    };
    // A warehouse offered for the chosen commodity, with the goods held there when the
    // reply tells them (tellsHeld; held is then unknown when the reply's figure does not
    // read); a reply that does not tell them leaves the holding's goods.
    struct Warehouse {
        std::shared_ptr<IssueSale_FirmHoldingWarehouseQueryInfo> row;
        bool tellsHeld = false;
        std::optional<qint64> held;
    };
    struct Hooks {
        Kind kind = Kind::Delivery;
        // Request roles of the holdings, warehouses, quotation and application. Without a
        // quotation role the form confirms what it will apply for at once (confirmLines).
        QString holdingsRole, warehouseRole, quoteRole, applyRole;
        // Reading the replies: one holdings row (unset: the goods in "querty" for a
        // delivery, "applyQuerty" for a transfer) and the warehouses of a reply (unset:
        // the issue warehouse reply's rows).
        std::function<Holding(const Record& row)> readHolding;
        std::function<QList<Warehouse>(const std::shared_ptr<ResponseVO>& reply)> readWarehouses;
        // The count is checked against the goods held instead of the warehouse's quantity.
        bool limitByHolding = false;
        // Notifications (unprefixed): posted after an accepted application, and observed
        // to reset the form.
        QString successNotification, resetNotification;
        QString successFallbackKey;   // shown when the server's message is empty
        // Whether the server's message stands in place of that text. Off where the form's
        // own text is the one the trader must read: a server may word a registration as a
        // delivery application.
        bool successShowsReplyMessage = true;
        QString noHoldingsText;       // in the commodity fields when nothing may be applied for
        // The commodity's unit (goods per trading unit) handed to done; by default the
        // session's commodity table (0 for a commodity it lacks). A twin may look it up.
        std::function<void(IssueSale_BillFormVC&, const QString& commodityID, std::function<void(qint64)> done)> unitOf;
        // Whether the unit is asked again each time a field's editing ends (a market whose
        // units may change during the day). The answer comes later: the placeholders and the
        // quantity follow it; a look-up that fails keeps the unit known before.
        bool unitOnEveryEdit = false;
        // The count field's placeholder for the most trading units (unset when a bound did
        // not read: "--").
        std::function<QString(const IssueSale_BillFormVC&, std::optional<qint64> maximum)> placeholder;
        // The quantity field's placeholder for the most goods (delivery: the smaller of the
        // holding and the warehouse; transfer: the holding). Unset: none.
        std::function<QString(const IssueSale_BillFormVC&, std::optional<qint64> goods)> quantityPlaceholder;
        // The quantity field's text once the count is emptied; unset: "0" for a delivery,
        // empty for a transfer.
        std::optional<QString> quantityWithoutCount;
        // The confirmation page's lines from the quotation's reply; and whether the kind
        // asks with an alert instead, under the title's text: then its message is each
        // line's caption text (which ends in its own colon) and value, a line apiece.
        std::function<QList<IssueSale_BillAlertVC::Line>(const IssueSale_BillFormVC&, const ResponseVO& quote)> overlayLines;
        bool confirmsByAlert = false;
        QString confirmTitleKey = QStringLiteral("promptInfo");
        // The confirmation's lines of a form without a quotation.
        std::function<QList<IssueSale_BillAlertVC::Line>(const IssueSale_BillFormVC&)> confirmLines;
        // What follows an accepted application (by default the holdings again, the form
        // built anew and reset).
        std::function<void(IssueSale_BillFormVC&)> afterSuccess;
        QList<IssueSaleBillCheck> checks;
        // A form with more than the kind's fields: the rules checked after the kind's (the
        // first failing one's message key or text; empty: all pass), the quotation's and the
        // application's records filled beyond the kind's fields (the application with the
        // quotation's reply), and what follows a reset.
        std::function<QString(const IssueSale_BillFormVC&)> moreChecks;
        std::function<void(const IssueSale_BillFormVC&, RequestVO& quote)> fillQuote;
        std::function<void(const IssueSale_BillFormVC&, RequestVO& apply, const ResponseVO* quote)> fillApply;
        std::function<void(IssueSale_BillFormVC&)> afterReset;
    };
    static Hooks deliveryHooks();
    static Hooks transferHooks();
    // A unitOf that asks the trade servlet ("commodity_query" for the one commodity) off
    // the GUI thread; done runs on the GUI thread with the first row's unit, and not at
    // all after a failure (only logged) or an empty answer.
    static std::function<void(IssueSale_BillFormVC&, const QString&, std::function<void(qint64)>)> unitByCommodityQuery();

    IssueSale_BillFormVC(IssueSaleProfile profile, Hooks hooks, QWidget* parent = nullptr);
    ~IssueSale_BillFormVC() override;

    const Hooks& hooks() const { return hooks_; }
    Kind kind() const { return hooks_.kind; }

    TextField* tx_commdityID = nullptr;
    TextField* tx_commdityName = nullptr;
    TextField* tx_warehouse = nullptr;      // delivery
    TextField* tx_otherID = nullptr;        // transfer
    TextField* tx_deliveryRate = nullptr;
    TextField* tx_deliveryQty = nullptr;
    TextField* tx_deliveryDate = nullptr;   // delivery
    Label* label_unit = nullptr;
    Button* resetButton = nullptr;
    Button* submitButton = nullptr;

    const QList<Holding>& holdings() const { return holdings_; }
    const QList<std::shared_ptr<IssueSale_FirmHoldingWarehouseQueryInfo>>& warehouses() const { return warehouses_; }
    std::optional<Holding> chosenHolding() const { return chosen_; }
    std::shared_ptr<const IssueSale_FirmHoldingWarehouseQueryInfo> chosenWarehouse() const { return warehouse_; }
    // The goods held of the chosen commodity: in the chosen warehouse where the reply told
    // them, else the holding's; 0 before a commodity is chosen.
    std::optional<qint64> heldGoods() const;
    qint64 chosenUnit() const { return unit_; }
    bool isApplying() const { return lock_.isLocked(); }
    // The earliest date the picker offers: the server's date.
    QDateTime minimumDate() const;
    QString nowDateStr() const;

    void getFirmHoldingAllCommodity();
    void getFirmHoldingWarehouseByCommodityID(const QString& commodityID);
    // Picking row r of the commodity pickers (by code or by name) or the warehouse picker.
    void chooseCommodity(int row);
    void chooseWarehouse(int row);
    void textFieldDidBeginEditing(TextField* field);
    void textFieldDidEndEditing(TextField* field);
    bool validateForm();
    void subRegisterBillClick();
    void getBillLoadingRegister();
    void resetAllTextField();
    // The pickers the fields open (by code, by name, warehouse) and the date picker.
    Util_PickerView* commodityIDPicker() const { return pickView_commdityID; }
    Util_PickerView* commodityNamePicker() const { return pickView_commdityName; }
    Util_PickerView* warehousePicker() const { return pickView_warehouse; }
    Util_DatePicker* datePicker() const { return deliveryDate_dp; }
    // The confirmation page over the window, while it shows.
    IssueSale_BillAlertVC* overlayPage() const { return overlay_; }
    QString commodityNameOf(const QString& commodityID) const;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // A row of a form with more fields, laid out below the kind's rows (a hidden field
    // takes no room); caption may be null.
    void addExtraRow(QWidget* caption, QWidget* field);

private:
    void initUI();
    void resetDeliveryDate();
    void showQuote(const std::shared_ptr<ResponseVO>& reply);
    void confirm(const QList<IssueSale_BillAlertVC::Line>& lines);
    void setHoldings(QList<Holding> rows);
    void lockCommodityFields(bool locked);
    // No warehouse listed or chosen: the field shows its prompt again.
    void forgetWarehouses();
    // The placeholders and the quantity again after the unit changed.
    void unitChanged();
    QString quantityWithoutCount() const;
    std::optional<QString> util_pickerView_titleForRow(Util_PickerView* picker, int row) override;
    void util_pickerView(Util_PickerView* picker, int selectRow, const QString& result) override;
    void util_datePicker(Util_DatePicker* picker, const QString& resultDate) override;

    const Hooks hooks_;
    QList<Holding> holdings_;
    QList<std::shared_ptr<IssueSale_FirmHoldingWarehouseQueryInfo>> warehouses_;
    QList<Warehouse> warehouseHeld_;   // beside warehouses_
    std::optional<Holding> chosen_;
    std::shared_ptr<const IssueSale_FirmHoldingWarehouseQueryInfo> warehouse_;
    qint64 unit_ = 0;
    // The unit lookups asked so far: only the last one's answer is taken, since the
    // lookups run at once and an older answer may come last.
    quint64 unitAsked_ = 0;
    qint64 idName_ = 0;
    // The sheets join the window while they show: the window may delete them first.
    QPointer<Util_PickerView> pickView_commdityID;
    QPointer<Util_PickerView> pickView_commdityName;
    QPointer<Util_PickerView> pickView_warehouse;
    QPointer<Util_DatePicker> deliveryDate_dp;
    InFlightLock lock_;
    QPointer<IssueSale_BillAlertVC> overlay_;
    QList<QPair<Label*, QWidget*>> rows_;   // caption and field, top to bottom
    QList<QPair<QPointer<QWidget>, QPointer<QWidget>>> extraRows_;
    std::shared_ptr<ResponseVO> quote_;      // the last quotation's reply
};

} // namespace qorv

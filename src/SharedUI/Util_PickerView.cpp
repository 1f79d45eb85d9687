/*
 * Shows a one-column wheel over a list of items and tracks the chosen row in index. Data,
 * selectRow and delegate are set first, then showInView() presents the sheet; turning the wheel
 * updates index, and the confirm button hands it over with its text before the sheet closes.
 * Cancelling closes the sheet without telling the delegate.
 */
#include "SharedUI/Util_PickerView.h"

#include "platform/ui/MainWindow.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

namespace qorv {

namespace {
Util_Sheet::Look itemLook()
{
    const qreal w = Screen::width();
    return {Util_PickerView::panelHeightForStatusBar(Util_PickerView::statusBarHeight()), QRectF(15, 0, 100, 44),
            QRectF(w - 115, 0, 100, 44), 16, Colors::rgb(77, 171, 252), Qt::AlignLeft, Qt::AlignRight};
}
} // namespace

Util_PickerView::Util_PickerView() : Util_Sheet(itemLook()), pickerView_(new PickerView(pickerBackView()))
{
    View::setFrame(pickerView_, QRectF(0, kBarHeight, Screen::width(), kWheelHeight));
    View::setBackgroundColor(pickerView_, Colors::rgb(235, 235, 235));
    pickerView_->setRowFont(Fonts::boldSystem(16));
    pickerView_->setSelectionLineColor(Colors::rgb(205, 214, 227));
    pickerView_->setDataSource(this);
}

void Util_PickerView::setDataArray(const QVariantList& items)
{
    dataArray_ = items;
    pickerView_->reloadAllComponents();
}

QString Util_PickerView::rowTitle(int row)
{
    if (Util_PickerViewDelegate* d = delegate_.get()) {
        // The delegate's text wins; nullopt falls through to the item, and a row outside the list
        // gives an empty string.
        if (std::optional<QString> t = d->util_pickerView_titleForRow(this, row)) return *t;
    }
    return dataArray_.value(row).toString();
}

void Util_PickerView::showInView(QWidget* view)
{
    // An empty list has no row to confirm, so nothing is presented.
    if (dataArray_.isEmpty()) {
        remove();
        hide();
        return;
    }
    pickerView_->reloadAllComponents();
    if (selectRow >= 0 && selectRow < dataArray_.size()) {
        pickerView_->selectRow(selectRow, 0, true);
        // Confirming reads index, so it must match the opening row even if the wheel is never
        // turned.
        index = selectRow;
    }
    if (view) present(view, view->height(), width());
    else present(nullptr, Screen::height(), Screen::width());
}

void Util_PickerView::doneButtonClickedMethod()
{
    if (Util_PickerViewDelegate* d = delegate_.get()) d->util_pickerView(this, index, rowTitle(index));
    remove();
}

void Util_PickerView::cancleButtonClickedMethod()
{
    remove();
}

} // namespace qorv

#pragma once
// A bottom sheet that picks one item of a list and hands the row and its text to its
// delegate.
#include "platform/WeakDelegate.h"
#include "SharedUI/UtilBundle.h"
#include "SharedUI/Util_Sheet.h"
#include "platform/ui/PickerView.h"

#include <QVariantList>
#include <optional>

namespace qorv {

class Util_PickerView;

class Util_PickerViewDelegate {
public:
    virtual ~Util_PickerViewDelegate() = default;
    // A row's text; nothing: the item itself, as text.
    virtual std::optional<QString> util_pickerView_titleForRow(Util_PickerView* picker, int row)
    {
        Q_UNUSED(picker);
        Q_UNUSED(row);
        return std::nullopt;
    }
    virtual void util_pickerView(Util_PickerView* picker, int selectRow, const QString& result)
    {
        Q_UNUSED(picker);
        Q_UNUSED(selectRow);
        Q_UNUSED(result);
    }
};

class Util_PickerView : public Util_Sheet, private PickerViewDataSource {
    Q_OBJECT
public:
    Util_PickerView();

    QVariantList dataArray() const { return dataArray_; }
    void setDataArray(const QVariantList& items);
    int selectRow = 0;
    int index = 0;
    void setDelegate(Util_PickerViewDelegate* delegate) { delegate_ = delegate; }
    PickerView* pickerView() const { return pickerView_; }

    void showInView(QWidget* view);
    void doneButtonClickedMethod() override;
    void cancleButtonClickedMethod() override;
    // The panel's height: 274 under a status bar taller than 20 points, else 240.
    static qreal panelHeightForStatusBar(qreal statusBarHeight) { return statusBarHeight > 20 ? 274 : 240; }
    // The desktop window has no status bar.
    static qreal statusBarHeight() { return 0; }

private:
    int numberOfRowsInComponent(PickerView*, int) override { return dataArray_.size(); }
    QString titleForRow(PickerView*, int row, int) override { return rowTitle(row); }
    qreal rowHeightForComponent(PickerView*, int) override { return 40; }
    void didSelectRow(PickerView*, int row, int) override { index = row; }
    QString rowTitle(int row);

    QVariantList dataArray_;
    WeakDelegate<Util_PickerViewDelegate> delegate_;
    PickerView* pickerView_;
};

} // namespace qorv

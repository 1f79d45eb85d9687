#pragma once
// A text field with a placeholder colour, an optional cancel/confirm keyboard toolbar
// and a switch for the edit menu (off by default: no copy, cut, paste or select).
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <functional>

namespace qorv {

class Util_TextField : public TextField {
    Q_OBJECT
public:
    enum class EditAction { Copy, Cut, Paste, Select, SelectAll, Delete };
    static constexpr int kConfirmTag = 3;

    explicit Util_TextField(QWidget* parent = nullptr);

    // Created when hiddenInputAssetView is set to NO; nullptr before and after YES.
    Toolbar* keyboardToolbar() const { return toolbar_; }
    void setPlaceHolderColor(const QColor& color) { setPlaceholderColor(color); }
    QColor placeHolderColor() const { return placeholderColor(); }
    void setHiddenInputAssetView(bool hidden);
    bool hiddenInputAssetView() const { return hidden_; }
    // The confirm item's target (held weakly) and action; the action gets the field.
    void addToolbar(QObject* target, std::function<void(Util_TextField*)> action);
    void toolbarButtonTap(BarButtonItem* sender);
    void cancelACtion(BarButtonItem* sender);
    void setAllowCopy(bool allow);
    bool allowCopy() const { return allowCopy_; }
    bool canPerformAction(EditAction action) const;

private:
    Toolbar* toolbar_ = nullptr;
    bool hidden_ = false;
    bool allowCopy_ = false;
    QPointer<QObject> target_;
    std::function<void(Util_TextField*)> action_;
};

} // namespace qorv

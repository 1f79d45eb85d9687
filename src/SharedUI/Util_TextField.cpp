/*
 * Extends the text field with a keyboard toolbar made on demand and a rule for which edit actions
 * are allowed. setHiddenInputAssetView() makes or drops the toolbar, whose confirm item leads to
 * the action stored by addToolbar() and whose cancel item just ends editing. The edit menu and
 * canPerformAction() both follow setAllowCopy().
 */
#include "SharedUI/Util_TextField.h"

#include "platform/MainQueue.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Style.h"

#include <QApplication>
#include <QClipboard>

namespace qorv {

Util_TextField::Util_TextField(QWidget* parent) : TextField(parent)
{
    setEditMenuEnabled(false);
}

void Util_TextField::setHiddenInputAssetView(bool hidden)
{
    hidden_ = hidden;
    if (hidden) {
        // Hiding after showing takes the toolbar away again.
        if (toolbar_) {
            // Detached before its deletion, so the field is not left with an accessory that is
            // gone. The items are the toolbar's children and go with it.
            InputViews::setInputAccessoryView(this, nullptr);
            toolbar_->deleteLater();
            toolbar_ = nullptr;
        }
        return;
    }
    if (toolbar_) return;
    toolbar_ = new Toolbar(this);
    toolbar_->resize(int(Screen::width()), 38);
    auto* cancel = new BarButtonItem(QStringLiteral("取消"), BarButtonItem::Style::Done, toolbar_);
    cancel->setAction([this](BarButtonItem* item) { cancelACtion(item); });
    auto* confirm = new BarButtonItem(QStringLiteral("确定"), BarButtonItem::Style::Done, toolbar_);
    confirm->setTag(kConfirmTag);
    confirm->setAction([this](BarButtonItem* item) { toolbarButtonTap(item); });
    toolbar_->setItems({cancel, BarButtonItem::flexibleSpace(toolbar_), confirm});
    InputViews::setInputAccessoryView(this, toolbar_);
}

void Util_TextField::addToolbar(QObject* target, std::function<void(Util_TextField*)> action)
{
    target_ = target;
    action_ = std::move(action);
}

void Util_TextField::toolbarButtonTap(BarButtonItem*)
{
    if (target_ && action_) {
        QPointer<Util_TextField> self(this);
        // A copy, so that a later addToolbar() does not change what this tap runs.
        auto action = action_;
        // On the next pass of the main queue, as a zero-delay perform does.
        MainQueue::post(target_, [self, action] {
            if (self) action(self);
        });
    }
    // Comes before the posted action, which runs on a later pass. Without a live target and an
    // action, this is all a tap does.
    InputViews::resignFirstResponder(this);
}

void Util_TextField::cancelACtion(BarButtonItem*)
{
    InputViews::resignFirstResponder(this);
}

void Util_TextField::setAllowCopy(bool allow)
{
    allowCopy_ = allow;
    setEditMenuEnabled(allow);
}

bool Util_TextField::canPerformAction(EditAction action) const
{
    if (!allowCopy_) return false;
    const bool secret = echoMode() != QLineEdit::Normal;
    switch (action) {
    case EditAction::Copy:
    case EditAction::Cut:
        // A read-only field in Normal echo mode with a selection can copy but not cut. A password
        // field can do neither, though Delete stays open to it while it is editable.
        return hasSelectedText() && !secret && (action == EditAction::Copy || !isReadOnly());
    case EditAction::Paste:
        return !isReadOnly() && QApplication::clipboard() && !QApplication::clipboard()->text().isEmpty();
    case EditAction::Select:
    case EditAction::SelectAll:
        return !text().isEmpty();
    case EditAction::Delete:
        return hasSelectedText() && !isReadOnly();
    }
    return false;
}

} // namespace qorv

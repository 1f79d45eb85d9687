#pragma once
// The share sheet: a panel sliding up from the bottom over a dimmed screen with five
// targets and a cancel button. It shares nothing itself: half a second after a target
// is tapped (the panel has slid away by then) it tells its delegate which one. A touch
// on the dimmed area closes it like cancel. A closed sheet is deleted like every
// dismissed screen, so a presenter holds it by QPointer and makes a new one when needed;
// each presentation slides the panel up anew.
#include "platform/WeakDelegate.h"
#include "platform/ui/ViewController.h"

#include <QList>

namespace qorv {

class Button;

// Share targets, as the delegate receives them.
enum class ShareType { WeChatFriend = 0, WeChatMoments = 1, Weibo = 2, QQFriend = 3, QQZone = 4 };

class ShareSheetDelegate {
public:
    virtual ~ShareSheetDelegate() = default;
    virtual void shareButtnClickWithType(int type) = 0;
};

class UtilShareSheetViewController : public ViewController {
    Q_OBJECT
public:
    static constexpr int kPanelHeight = 180;
    static constexpr int kSlideMs = 350;
    static constexpr int kTargetCount = 5;

    explicit UtilShareSheetViewController(QWidget* parent = nullptr);

    // The delegate is not kept alive by the sheet (it normally owns the sheet).
    void setShareDelegate(WeakDelegate<ShareSheetDelegate> delegate) { delegate_ = std::move(delegate); }
    // How long after a tap the delegate hears of it (tests shorten it).
    static void setChoiceDelayMs(int ms);
    static int choiceDelayMs();

    QWidget* shareView() const { return shareView_; }
    Button* targetButton(ShareType type) const { return targets_.value(static_cast<int>(type)); }
    Button* cancelButton() const { return cancel_; }
    // The panel's distance from its shown place: 0 shown, -kPanelHeight pushed below.
    int bottomConstraint() const { return bottom_; }

    // Presents the sheet over `presenter` the way the share screens do: over its
    // context, without animation, on a black background at alpha 0.4.
    void presentFrom(ViewController* presenter);

    void btnWXShareFriendClick() { choose(ShareType::WeChatFriend); }
    void btnWXShareFriendCircelClick() { choose(ShareType::WeChatMoments); }
    void btnSinaShareClick() { choose(ShareType::Weibo); }
    void btnQQShareFriendsClick() { choose(ShareType::QQFriend); }
    void btnQQShareCircelBtn() { choose(ShareType::QQZone); }
    void btnCancelClick() { dismiss(); }
    void dismiss();

    bool shouldAutorotate() const override { return false; }

protected:
    void viewDidAppear(bool animated) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void choose(ShareType type);
    void setBottom(int bottom);

    WeakDelegate<ShareSheetDelegate> delegate_;
    QWidget* shareView_;
    QList<Button*> targets_;
    Button* cancel_;
    int bottom_ = -kPanelHeight;
    bool closing_ = false;
};

} // namespace qorv

#pragma once
// The order forms' own keypad for quantities, the quantity field's input view. Beside the
// digits it has four position keys that fill in a share of the quantity available to the
// trader (whole, half, a third, a quarter of storehouseNumber), and a delete key that
// repeats while held: one character at once, then, once the key has been held 0.5 s, one
// more every repeat interval (0.05 s unless the owner sets another) until the key is
// released (or the press is cancelled) or the field is empty. The repeat waits on the injected clock, on a thread of its own, and changes
// the field on the main queue.
//
// numberDidChange is emitted after every digit and position key, never for deletions.
// The keypad writes what the keys say; any rule on the quantity is its owner's.
#include "TradeKit/Figure.h"
#include "platform/Clock.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class Bundle;
class Button;
class PollingThread;
class TextField;

// The delete key's cover: takes the key's presses and runs the repeat.
class KeypadDeleteButton : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kHoldDelayMs = 500;
    static constexpr qint64 kRepeatMs = 50;

    KeypadDeleteButton(TextField* field, std::shared_ptr<Clock> clock, QWidget* parent = nullptr);
    ~KeypadDeleteButton() override;

    // The pause between two repeated deletions; a press under way keeps its own.
    void setRepeatMs(qint64 ms) { repeatMs_ = ms > 0 ? ms : kRepeatMs; }
    qint64 repeatMs() const { return repeatMs_; }

    // What a touch does: down deletes one character and arms the repeat; up and cancel
    // stop it.
    void press();
    void release();
    void cancel() { release(); }
    bool isLonging() const { return longing_.load(); }
    bool isRepeating() const;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void deleteLast();
    void stopRepeat();
    QPointer<TextField> field_;
    std::shared_ptr<Clock> clock_;
    std::unique_ptr<PollingThread> repeat_;
    std::atomic<bool> longing_{false};
    qint64 repeatMs_ = kRepeatMs;
};

class QuantityKeypad : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 216;
    static constexpr int kKeyHeight = 54;
    static constexpr int kLeftWidth = 70;
    static inline const QColor kBackground{203, 204, 204};
    static inline const QColor kLineColour{188, 192, 199};

    // initWithTextField:addStorehouseNumber:block:. The completion runs when the field's
    // editing ends while the keypad is still the field's editing delegate.
    QuantityKeypad(TextField* field, qint64 storehouseNumber, std::function<void(TextField*)> completion,
                   const Bundle& bundle, std::shared_ptr<Clock> clock = Clock::current(), QWidget* parent = nullptr);

    // The most the trader may enter; unknown when the answer's quantity did not read, and
    // then the position keys leave the field as it is rather than offer a made-up 0.
    std::optional<qint64> storehouseNumber() const { return storehouse_; }
    void setStorehouseNumber(qint64 number) { storehouse_ = number; }
    void setStorehouseFigure(const Figure& quantity) { storehouse_ = quantity.whole(); }
    TextField* textField() const { return field_; }

    // The key with the tag (100 to 103 position keys, 201 to 212 the digit grid).
    Button* keyWithTag(int tag) const;
    KeypadDeleteButton* deleteButton() const { return delete_; }
    // The delete key's repeat interval (the modules' keypads differ in it).
    void setDeleteRepeatMs(qint64 ms) { delete_->setRepeatMs(ms); }
    // What a tap on a key does (clickButton:).
    void clickButton(int tag);
    // Called by the owner that takes the field's editing delegate role: the completion
    // then never runs.
    void releaseEditingRole();

signals:
    void numberDidChange(TextField* field);

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void layoutKeys();
    QPointer<TextField> field_;
    std::optional<qint64> storehouse_;
    std::function<void(TextField*)> completion_;
    QWidget* left_;
    QWidget* numbers_;
    QList<Button*> keys_;
    KeypadDeleteButton* delete_;
    QMetaObject::Connection endEditing_;
};

} // namespace qorv

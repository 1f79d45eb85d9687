#pragma once
// The six-dot entry of the protection password: a field that takes the characters and a
// row of six dots (tags 101 to 106), the n-th shown once the field holds n characters. The
// count is what the field holds after each change, however it came (keys, a paste, an
// input method's commit, a deletion): a paste of three digits shows three dots. The
// field's check only judges: it takes no change that would leave more than six. At the
// sixth the entry (the field's six characters) is handed on and the row empties itself a
// moment later, so the next try starts empty.
#include <QString>
#include <QWidget>
#include <functional>

namespace qorv {

class TextField;

class TradeManager_SixDotEntry : public QWidget {
    Q_OBJECT
public:
    explicit TradeManager_SixDotEntry(QWidget* parent = nullptr);

    TextField* field() const { return field_; }
    qint64 length() const { return length_; }
    // Shows the first n dots and hides the others.
    void showDots(qint64 n);
    // Hides the dots, clears the field, counts 0.
    void reset();
    // Called from the completion: the full entry stays (six dots, no further characters)
    // until the owner resets it, instead of emptying itself a moment later.
    void holdUntilReset() { held_ = true; }
    // Called with the six-character entry.
    void setCompleted(std::function<void(const QString& entry)> completed) { completed_ = std::move(completed); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What follows a change of the field's text: the dots, the count, the completion.
    void textChanged(const QString& now);

    TextField* field_ = nullptr;
    QList<QWidget*> dots_;
    qint64 length_ = 0;
    bool held_ = false;
    // Counts resets, so a reset scheduled for an entry already reset leaves the next alone.
    quint64 resets_ = 0;
    std::function<void(const QString&)> completed_;
};

} // namespace qorv

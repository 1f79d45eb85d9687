#pragma once
// What reaches a text field as a trader enters text into it: keys as the keyboard sends
// them, a paste over what is selected (the paste shortcut), and an input method's commit,
// straight away, after a composition it ends, or one commit per character. Each way is one
// entry of kWays, so a test runs the same text through all of them.
#include "platform/ui/TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <iterator>

namespace qorv::test::fieldinput {

// One press per character, its text as the keyboard sends it (a keyboard set to full
// width sends a full-width digit as its own text).
inline void typeKeys(TextField* field, const QString& keys)
{
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
}

// The clipboard's text pasted with the paste shortcut, at the cursor or over the selection.
inline void paste(TextField* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(field, &press);
}

// An input method's commit; with a composition, that composition is shown first and the
// commit ends it.
inline void commit(TextField* field, const QString& text, const QString& composition = QString())
{
    if (!composition.isEmpty()) {
        QInputMethodEvent composing(composition, {});
        QCoreApplication::sendEvent(field, &composing);
    }
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QCoreApplication::sendEvent(field, &committed);
}

struct Way {
    const char* name;
    bool pasted;   // the text comes whole (a paste), not as keys typed in turn
    void (*enter)(TextField* field, const QString& text);
};

inline const Way kWays[] = {
    {"keys", false, [](TextField* f, const QString& t) { typeKeys(f, t); }},
    {"a paste", true, [](TextField* f, const QString& t) { paste(f, t); }},
    {"a commit", false, [](TextField* f, const QString& t) { commit(f, t); }},
    {"a commit ending a composition", false, [](TextField* f, const QString& t) { commit(f, t, QStringLiteral("shi")); }},
    {"a commit per character, each composed", false,
     [](TextField* f, const QString& t) {
         for (const QChar c : t) commit(f, QString(c), QStringLiteral("y"));
     }},
};

} // namespace qorv::test::fieldinput

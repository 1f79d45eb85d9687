#pragma once
// A string key that no table answers comes back as the key itself, so a missing text
// reaches the screen as "firm_realFund" or "cancelButton" without any error. This sweep
// reads what a trader would read on a drawn screen (label texts, button titles, bar and
// tab titles, table headers) and names each caption that is a string key.
//
// A caption counts as a key when it is a key of any string table under the resources
// folder (a twin's bundle usually has the text the other lacks), or when it is spelt like
// the keys are (a lower-case identifier with an inner capital or an underscore,
// "issueButton"), since a key no table has is just as raw on screen. A class name standing
// in for a screen not built ("Issue_BuyOrderVC") is another fault, not a key.
#include "platform/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabBarController.h"
#include "support/UiTestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTabBar>
#include <memory>

namespace qorv::test {

// Every key of every string table under the resources folder.
inline QSet<QString> allBundleKeys()
{
    QSet<QString> keys;
    const QDir resources(Paths::resources());
    for (const QString& bundle : resources.entryList({QStringLiteral("*.bundle")}, QDir::Dirs)) {
        QFile f(resources.filePath(bundle + QStringLiteral("/Localizable.json")));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QJsonObject table = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = table.begin(); it != table.end(); ++it) keys.insert(it.key());
    }
    return keys;
}

inline bool looksLikeStringKey(const QString& caption, const QSet<QString>& keys)
{
    const QString text = caption.trimmed();
    if (text.isEmpty()) return false;
    if (keys.contains(text)) return true;
    // camelCase or snake_case words of ASCII letters and digits; "MACD", "K线" or "--" are not.
    static const QRegularExpression identifier(QStringLiteral("^[a-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$|"
                                                              "^[a-z][a-z0-9]*[A-Z][A-Za-z0-9]*$"));
    return identifier.match(text).hasMatch();
}

// The captions a trader can see under root, each with the class of the widget showing it.
inline QList<QPair<QString, QString>> shownCaptions(QWidget* root)
{
    QList<QPair<QString, QString>> out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w != root && !w->isVisibleTo(root)) continue;
        const QString where = QString::fromLatin1(w->metaObject()->className());
        if (auto* label = qobject_cast<Label*>(w)) out.append({label->text(), where});
        else if (auto* button = qobject_cast<Button*>(w)) out.append({button->currentTitle(), where});
        else if (auto* plain = qobject_cast<QAbstractButton*>(w)) out.append({plain->text(), where});
        else if (auto* qlabel = qobject_cast<QLabel*>(w)) out.append({qlabel->text(), where});
        else if (auto* tabs = qobject_cast<TabBar*>(w)) {
            for (TabBarItem* item : tabs->items())
                if (item) out.append({item->title(), where});
        } else if (auto* qtabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < qtabs->count(); ++i) out.append({qtabs->tabText(i), where});
        } else if (auto* table = qobject_cast<QTableView*>(w)) {
            if (QAbstractItemModel* model = table->model()) {
                if (table->horizontalHeader()->isVisibleTo(root))
                    for (int c = 0; c < model->columnCount(); ++c)
                        out.append({model->headerData(c, Qt::Horizontal).toString(), where});
            }
        }
    }
    return out;
}

// "screen: caption (Widget)" for each raw key shown by each gallery picture of group.
inline QStringList rawKeyCaptionsOfGallery(const QString& group)
{
    const QSet<QString> keys = allBundleKeys();
    QStringList found;
    for (const GalleryEntry& e : Gallery::entries()) {
        if (!group.isEmpty() && e.group != group) continue;
        std::unique_ptr<QWidget> shot(e.make());
        shot->resize(390, 844);
        shot->show();
        settle();
        for (const auto& [caption, where] : shownCaptions(shot.get())) {
            if (looksLikeStringKey(caption, keys))
                found << QStringLiteral("%1: %2 (%3)").arg(e.name, caption.trimmed(), where);
        }
        shot.reset();
        settle();
    }
    return found;
}

} // namespace qorv::test

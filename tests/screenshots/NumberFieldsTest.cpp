// Every number field of every screen the gallery draws, found by its keyboard (a number,
// decimal or phone pad) rather than listed: whatever way a trader enters full-width digits
// (keys, a paste over a selection, an input method's commits with or without a
// composition), the field holds the plain digits the same keys typed plain would leave, and
// never a character its pad has no key for. A screen's own rule (a leading 0, a maximum,
// decimals) decides what is taken; the field decides which characters reach that rule.
#include "RegisteredGallery.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "screenshots/WholeGallery.h"
#include "support/FieldInput.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

using namespace qorv;
using namespace qorv::test;
namespace input = qorv::test::fieldinput;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The full-width form of plain digits, point and minus.
QString fullWidth(const QString& plain)
{
    QString out = plain;
    for (QChar& c : out) {
        if (c >= u'0' && c <= u'9') c = QChar(0xFF10 + (c.unicode() - u'0'));
        else if (c == u'.') c = QChar(0xFF0E);
        else if (c == u'-') c = QChar(0xFF0D);
    }
    return out;
}

// The characters a field's pad has keys for.
bool padHasKey(const TextField& field, QChar c)
{
    if (c >= u'0' && c <= u'9') return true;
    switch (field.keyboardType()) {
    case TextField::KeyboardType::DecimalPad:
        return c == u'.' || (field.takesSign() && c == u'-');
    case TextField::KeyboardType::NumberPad:
        return field.takesSign() && c == u'-';
    case TextField::KeyboardType::PhonePad:
        return QStringLiteral("+*#-() ").contains(c);
    default:
        return true;
    }
}

// The screen a field belongs to, by its class, for the trace and for meeting each field once.
QString ownerOf(const QWidget* field)
{
    for (const QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const ViewController*>(w)) {
            const QString name = QLatin1String(w->metaObject()->className());
            return name.mid(name.lastIndexOf(u':') + 1);   // without the namespace
        }
    return QStringLiteral("(no screen)");
}

// The field emptied and its editing begun anew: a deletion takes keys again after a
// refused one.
void restart(TextField* field, const QString& text = QString())
{
    field->setText(text);
    field->setCursorPosition(int(text.size()));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &del);
}

class NumberFieldsTest : public QorvTest {};

} // namespace

TEST_F(NumberFieldsTest, EveryNumberFieldTakesFullWidthDigitsAsPlainOnesEveryWay)
{
    HttpExchange::setCurrent(registeredGallery().exchange);
    QSet<QString> met;
    for (const GalleryEntry& e : registeredGallery().entries) {
        std::unique_ptr<QWidget> window(e.make());
        ASSERT_NE(window, nullptr) << qPrintable(e.group + u'-' + e.name);
        window->show();
        settle();
        QList<QPointer<TextField>> fields;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (TextField* f : top->findChildren<TextField*>()) {
                if (!f->hasPad() || !f->isEnabled() || f->isReadOnly()) continue;
                const QString key = ownerOf(f) + u'/' + f->objectName() + u'/' + QString::number(int(f->keyboardType()));
                if (met.contains(key)) continue;
                met.insert(key);
                fields << f;
            }
        }
        for (const QPointer<TextField>& field : fields) {
            if (!field) continue;
            SCOPED_TRACE(qPrintable(e.group + u'-' + e.name + u' ' + ownerOf(field) + u'/' + field->objectName()));
            const bool decimal = field->keyboardType() == TextField::KeyboardType::DecimalPad;
            const QString original = field->text();
            const QStringList plains = decimal ? QStringList{u("12"), u("1.5"), u("3")} : QStringList{u("12"), u("3")};
            for (const QString& plain : plains) {
                // What the same digits typed plain, key by key, leave: the screen's rule alone.
                restart(field);
                input::typeKeys(field, plain);
                const QString typed = field->text();
                for (const auto& way : input::kWays) {
                    SCOPED_TRACE(std::string(way.name) + " of " + plain.toStdString());
                    restart(field);
                    way.enter(field, fullWidth(plain));
                    ASSERT_TRUE(field) << "the screen took its field away";
                    // A paste goes in whole or not at all; keys and commits as keys do.
                    const QString expected = way.pasted && typed != plain ? QString() : typed;
                    EXPECT_EQ(field->text(), expected);
                    // Over a selection: the whole text gives way to the entry.
                    restart(field, u("9"));
                    field->selectAll();
                    input::typeKeys(field, plain.left(1));
                    const QString overTyped = field->text();
                    restart(field, u("9"));
                    field->selectAll();
                    way.enter(field, fullWidth(plain.left(1)));
                    EXPECT_EQ(field->text(), overTyped) << "over a selection";
                }
            }
            // A letter, a digit of another script, full-width or plain, goes in no way.
            for (const QString& refused : {u("ａ"), u("x"), u("٣")}) {
                for (const auto& way : input::kWays) {
                    SCOPED_TRACE(std::string(way.name) + " of a character the pad has no key for");
                    restart(field, u("1"));
                    way.enter(field, refused);
                    ASSERT_TRUE(field) << "the screen took its field away";
                    EXPECT_EQ(field->text(), u("1"));
                }
            }
            for (const QChar c : field->text()) EXPECT_TRUE(padHasKey(*field, c)) << field->text().toStdString();
            restart(field, original);
        }
        window.reset();
        settle();
    }
    // The walk meets the number fields of the forms that once sent full-width digits: the
    // ratio allotment's quantity among them, a field that had no number keyboard at all.
    for (const char* field : {"IssueM6_IssueOrderVC/issueQuantityTF", "IssueM6_ReissueCommoditySureVC/quantityTF"}) {
        bool found = false;
        for (const QString& key : met) found = found || key.startsWith(QLatin1String(field) + u'/');
        EXPECT_TRUE(found) << field;
    }
}

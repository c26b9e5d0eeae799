/*
 * Switches the whole application among three looks. Light and Dark are both drawn with the Fusion
 * style and a palette built here. Classic restores the style and palette the application had when
 * the first ThemeManager was made. apply takes a theme name and returns the name now active, which
 * is empty for the classic look. Any name not in themeNames, classicName's included, selects the
 * classic look.
 */
#include "app/mainwindow/ThemeManager.h"

#include <QApplication>
#include <QStyle>

namespace quendry {
namespace {

const QString lightName = QStringLiteral("Light");
const QString darkName = QStringLiteral("Dark");

QPalette lightPalette()
{
    // Starts from a default palette, so roles not set below keep their defaults; in the Disabled
    // group only the three text roles are changed.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(240, 240, 243));
    palette.setColor(QPalette::WindowText, QColor(25, 25, 30));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    palette.setColor(QPalette::AlternateBase, QColor(246, 246, 250));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, QColor(25, 25, 30));
    palette.setColor(QPalette::PlaceholderText, QColor(140, 140, 150));
    palette.setColor(QPalette::Text, QColor(20, 20, 25));
    palette.setColor(QPalette::Button, QColor(232, 232, 238));
    palette.setColor(QPalette::ButtonText, QColor(25, 25, 30));
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, QColor(222, 222, 230));
    palette.setColor(QPalette::Mid, QColor(180, 180, 190));
    palette.setColor(QPalette::Dark, QColor(150, 150, 160));
    palette.setColor(QPalette::Shadow, QColor(90, 90, 100));
    palette.setColor(QPalette::Highlight, QColor(48, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(30, 100, 200));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(150, 150, 160));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 160));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 160));
    return palette;
}

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 47, 52));
    palette.setColor(QPalette::WindowText, QColor(225, 225, 230));
    palette.setColor(QPalette::Base, QColor(30, 31, 35));
    palette.setColor(QPalette::AlternateBase, QColor(40, 42, 47));
    palette.setColor(QPalette::ToolTipBase, QColor(60, 62, 68));
    palette.setColor(QPalette::ToolTipText, QColor(230, 230, 235));
    palette.setColor(QPalette::PlaceholderText, QColor(130, 130, 140));
    palette.setColor(QPalette::Text, QColor(225, 225, 230));
    palette.setColor(QPalette::Button, QColor(55, 58, 64));
    palette.setColor(QPalette::ButtonText, QColor(225, 225, 230));
    palette.setColor(QPalette::BrightText, QColor(255, 90, 90));
    palette.setColor(QPalette::Light, QColor(75, 78, 85));
    palette.setColor(QPalette::Midlight, QColor(62, 65, 72));
    palette.setColor(QPalette::Mid, QColor(40, 42, 47));
    palette.setColor(QPalette::Dark, QColor(25, 26, 30));
    palette.setColor(QPalette::Shadow, QColor(10, 10, 12));
    palette.setColor(QPalette::Highlight, QColor(60, 130, 220));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(110, 170, 255));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(115, 115, 125));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(115, 115, 125));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(115, 115, 125));
    return palette;
}

} // namespace

QString ThemeManager::classicName()
{
    return QStringLiteral("Classic");
}

namespace {

// The application's look before any theme: its style name and its palette.
struct ClassicLook {
    QString style;
    QPalette palette;
};

const ClassicLook& classicLook()
{
    // Captured once, on the first call, and kept for the program's life; an absent style gives an
    // empty name, and apply then leaves the style untouched.
    static const ClassicLook look{
        QApplication::style() ? QApplication::style()->name() : QString(), QApplication::palette()};
    return look;
}

} // namespace

ThemeManager::ThemeManager()
{
    // Called here so that the snapshot is taken before any apply replaces the palette; taken
    // later, it would record a themed look.
    classicLook();
}

QStringList ThemeManager::themeNames() const
{
    return {lightName, darkName};
}

bool ThemeManager::hasTheme(const QString& name) const
{
    return themeNames().contains(name);
}

QString ThemeManager::apply(const QString& name)
{
    // For example, apply("Classic") or apply("") gives an empty wanted name and restores the
    // snapshot.
    const QString wanted = hasTheme(name) ? name : QString();
    if (wanted.isEmpty()) {
        const ClassicLook& look = classicLook();
        if (!look.style.isEmpty())
            QApplication::setStyle(look.style);
        QApplication::setPalette(look.palette);
    } else {
        // Fusion draws with the palette's colours, so the palettes above decide the look.
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(wanted == darkName ? darkPalette() : lightPalette());
    }
    // Returned as stored, so a caller can tell a rejected name, shown as empty, from an applied
    // one.
    m_active = wanted;
    return m_active;
}

} // namespace quendry

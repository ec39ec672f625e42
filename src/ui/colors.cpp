/*
 * Converts the program's packed colours to and from toolkit colours and writes them into widget
 * palettes; the low byte is red.
 */
#include "ui/colors.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QWidget>

QColor ToQColor(int color)
{
    // Bits above the blue byte are dropped.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void SetEnabledPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget->setPalette(palette);
}

int PlatformColor(int role)
{
    // Any role other than PlatformLink yields the window text colour, packed the way ToQColor
    // unpacks it.
    const QColor color = QApplication::palette().color(role == PlatformLink ? QPalette::Link : QPalette::WindowText);
    return color.red() + color.green() * 256 + color.blue() * 65536;
}

QColor DialogFace()
{
    return QApplication::palette().color(QPalette::Window);
}

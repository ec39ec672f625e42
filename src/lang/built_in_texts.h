// BuiltInTexts: the German default texts of the string table, as (key, value) pairs in table order.
// A "_GROUP_" pair opens the group named by its value; the "_END_" pair ends the table.
#pragma once

#include <QStringView>
#include <span>

struct TextPair
{
    QStringView key;
    QStringView value;
};

extern const std::span<const TextPair> BuiltInTexts;

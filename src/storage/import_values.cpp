/*
 * Reads the single values of an import row: numbers written with a dot or comma decimal, dates in
 * ISO or "day month year" form, durations as plain seconds or clock times, and unit names turned
 * into factors to kilograms or kilometres. It also rewrites texts so that they fit a day item or a
 * diary. Each reader returns nullopt for text it cannot read. ReadImportNumber treats an empty
 * field as a readable, absent number.
 */
#include "storage/import_values.h"

#include <QRegularExpression>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

std::optional<ImportNumber> ReadImportNumber(QStringView text)
{
    text = text.trimmed();
    // An empty field is not a failure: it yields an ImportNumber that is not present, which
    // callers can tell apart from nullopt.
    if (text.isEmpty())
        return ImportNumber{};
    // This accepts "12", "12.", "+1,5" and ".5", and rejects "1e3", "1.000,5" and "1 000".
    static const QRegularExpression number(QStringLiteral("^[+-]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    QString plain = text.toString();
    plain.replace(u',', u'.');
    if (plain.startsWith(u'+'))
        plain.remove(0, 1);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // Values beyond MaxImportNumber in size are refused like unreadable text.
    if (!ok || std::fabs(value) > MaxImportNumber)
        return std::nullopt;
    return ImportNumber{true, value};
}

// 1 to 12 for an English month name or its first three or more letters ("Aug", "Sept"), else 0.
static int MonthNumber(QStringView name)
{
    static const QStringList months = {u"january"_s,   u"february"_s, u"march"_s,    u"april"_s,
                                       u"may"_s,       u"june"_s,     u"july"_s,     u"august"_s,
                                       u"september"_s, u"october"_s,  u"november"_s, u"december"_s};
    const QString lower = name.toString().toLower();
    for (int month = 1; month <= 12; ++month) {
        // A name needs at least three letters and must be a prefix of a month: "Sept" gives 9,
        // while "Ma" gives 0 because it is too short.
        if (lower.size() >= 3 && months[month - 1].startsWith(lower))
            return month;
    }
    return 0;
}

std::optional<QDate> ReadImportDate(QStringView text)
{
    text = text.trimmed();
    // Text after the date is ignored: in ISO form after a space or T, in named form after an
    // optional comma and a space.
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})(?:[ T].*)?$"));
    static const QRegularExpression named(QStringLiteral("^([0-9]{1,2}) ([A-Za-z]{3,9})\\.? ([0-9]{4})(?:,? .*)?$"));
    QDate date;
    if (const QRegularExpressionMatch m = iso.match(text); m.hasMatch()) {
        // Out-of-range parts make the QDate invalid, and the check below refuses it along with any
        // year before 1900.
        date = QDate(m.capturedView(1).toInt(), m.capturedView(2).toInt(), m.capturedView(3).toInt());
    } else if (const QRegularExpressionMatch m = named.match(text); m.hasMatch()) {
        const int month = MonthNumber(m.capturedView(2));
        if (month > 0)
            date = QDate(m.capturedView(3).toInt(), month, m.capturedView(1).toInt());
    }
    if (!date.isValid() || date.year() < 1900)
        return std::nullopt;
    return date;
}

std::optional<ImportNumber> ReadImportSeconds(QStringView text)
{
    text = text.trimmed();
    // Accepts "m:ss" or "h:mm:ss" with an optional fraction: "1:02:03.6" gives 3600 + 120 + 3 +
    // 0.6, which rounds to 3724.
    static const QRegularExpression clock(QStringLiteral("^([0-9]+):([0-5]?[0-9])(?::([0-5]?[0-9]))?(\\.[0-9]+)?$"));
    if (const QRegularExpressionMatch m = clock.match(text); m.hasMatch()) {
        const bool hours = m.hasCaptured(3);
        const double first = m.capturedView(1).toDouble();
        const double second = m.capturedView(2).toDouble();
        double seconds = hours ? first * 3600 + second * 60 + m.capturedView(3).toDouble() : first * 60 + second;
        seconds += m.capturedView(4).toDouble(); // the fraction, "" giving 0
        if (seconds > MaxImportNumber)
            return std::nullopt;
        return ImportNumber{true, std::round(seconds)};
    }
    const std::optional<ImportNumber> plain = ReadImportNumber(text);
    // Negative plain seconds are refused, and fractions are rounded: "90.4" gives 90.
    if (!plain || plain->value < 0)
        return std::nullopt;
    return ImportNumber{plain->present, std::round(plain->value)};
}

namespace {

struct UnitFactor
{
    const char16_t* name;
    double factor;
};

std::optional<double> FactorOf(QStringView unit, std::initializer_list<UnitFactor> units)
{
    const QString lower = unit.trimmed().toString().toLower();
    for (const UnitFactor& u : units) {
        // Only the exact lowercase names listed match. Blanks around the unit are ignored.
        if (lower == QStringView(u.name))
            return u.factor;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> KilogramsPerUnit(QStringView unit)
{
    return FactorOf(unit, {{u"kg", 1},
                           {u"kgs", 1},
                           {u"kilogram", 1},
                           {u"kilograms", 1},
                           {u"lb", KilogramsPerPound},
                           {u"lbs", KilogramsPerPound},
                           {u"pound", KilogramsPerPound},
                           {u"pounds", KilogramsPerPound}});
}

std::optional<double> KilometresPerUnit(QStringView unit)
{
    return FactorOf(unit, {{u"km", 1},
                           {u"kms", 1},
                           {u"kilometre", 1},
                           {u"kilometres", 1},
                           {u"kilometer", 1},
                           {u"kilometers", 1},
                           {u"m", 0.001},
                           {u"metre", 0.001},
                           {u"metres", 0.001},
                           {u"meter", 0.001},
                           {u"meters", 0.001},
                           {u"mi", KilometresPerMile},
                           {u"mile", KilometresPerMile},
                           {u"miles", KilometresPerMile},
                           {u"ft", 0.0003048},
                           {u"foot", 0.0003048},
                           {u"feet", 0.0003048},
                           {u"yd", 0.0009144},
                           {u"yard", 0.0009144},
                           {u"yards", 0.0009144}});
}

QString ItemFieldText(const QString& text)
{
    QString clean = text;
    for (QChar& c : clean) {
        // Each '|' and '\' becomes '/', and each line break becomes a space, so the field holds
        // none of these characters and stays on one line.
        if (c == u'|' || c == u'\\')
            c = u'/';
        else if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return clean;
}

QString DiaryLineBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Each CR, LF or CRLF becomes one CRLF: "a\nb\r\nc\rd" gets a CRLF between every pair of
        // letters.
        if (c == u'\r' || c == u'\n') {
            out += u"\r\n";
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

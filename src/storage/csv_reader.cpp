/*
 * Reads CSV text from a device in 64 KiB chunks through a stateful decoder into text_, and parses
 * it with a four-state field machine. The first call to next() runs start(), which picks the
 * encoding and then the separator. fill() drops consumed text before appending more, so text_
 * holds little beyond the record being read. Every failure goes through fail(), which sets status_
 * and ends every later next().
 */
#include "storage/csv_reader.h"

static constexpr qint64 ChunkBytes = 64 * 1024;

CsvReader::CsvReader(QIODevice& device) : device_(device) {}

// Returns false, so callers can write return fail(...); the status it sets stops the loop in
// next().
bool CsvReader::fail(CsvStatus status, int line)
{
    status_ = status;
    failedLine_ = line;
    return false;
}

// Picks the encoding from the first bytes: a byte-order mark, else UTF-16 when the first character
// (every header begins with a letter) has a zero byte beside it, else UTF-8.
bool CsvReader::start()
{
    // Set first, so a start that fails is not tried again; the status set by fail() makes next()
    // return false from then on.
    started_ = true;
    QByteArray head;
    // Collects at least 4 bytes before looking for a mark; a shorter file is examined as it is.
    while (head.size() < 4 && !deviceDone_) {
        QByteArray more;
        if (!readChunk(more))
            return false;
        head += more;
    }
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype mark = 0;
    if (head.startsWith("\xEF\xBB\xBF")) {
        mark = 3;
    } else if (head.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        mark = 2;
    } else if (head.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        mark = 2;
    } else if (head.size() >= 2 && head[0] != '\0' && head[1] == '\0') {
        encoding = QStringConverter::Utf16LE;
    } else if (head.size() >= 2 && head[0] == '\0' && head[1] != '\0') {
        encoding = QStringConverter::Utf16BE;
    }
    // Invalid sequences become U+0000, which the record reader refuses with its line.
    decoder_ = QStringDecoder(encoding, QStringConverter::Flag::ConvertInvalidToNull);
    // The mark bytes are left out. The decoder keeps its state between calls, so a character split
    // across two chunks still decodes whole.
    text_ = decoder_.decode(QByteArrayView(head).sliced(mark));
    chooseSeparator();
    // chooseSeparator() may read more of the device, and a read failure there makes start() return
    // false.
    return status_ == CsvStatus::Reading;
}

// The next bytes of the device into bytes; deviceDone_ at its end. False when the device failed.
bool CsvReader::readChunk(QByteArray& bytes)
{
    bytes.resize(ChunkBytes);
    const qint64 got = device_.read(bytes.data(), ChunkBytes);
    if (got < 0)
        return fail(CsvStatus::ReadFailed, line_);
    bytes.resize(got);
    // Only a read of 0 bytes marks the end.
    deviceDone_ = got == 0;
    return true;
}

// Appends the next decoded text; false when the device has nothing more (or failed).
bool CsvReader::fill()
{
    text_.remove(0, pos_);
    pos_ = 0;
    QByteArray bytes;
    // A chunk can decode to nothing, for example when it ends inside a multibyte sequence, so
    // reading goes on until some text arrives or the device ends.
    while (!deviceDone_ && readChunk(bytes)) {
        const QString more = decoder_.decode(bytes);
        if (!more.isEmpty()) {
            text_ += more;
            return true;
        }
    }
    return false;
}

bool CsvReader::atEnd()
{
    // Refills only once everything already decoded has been consumed.
    return pos_ >= text_.size() && !fill();
}

QChar CsvReader::take()
{
    // Callers check atEnd() first, so pos_ is always inside text_ here.
    return text_[pos_++];
}

void CsvReader::chooseSeparator()
{
    auto lineEnd = [this] { return text_.indexOf(u'\n') >= 0 || text_.indexOf(u'\r') >= 0; };
    // Reads on until the first line break has arrived or MaxRecordChars is reached, so the whole
    // first line is counted.
    while (!lineEnd() && text_.size() < MaxRecordChars && fill()) {
    }
    qsizetype commas = 0, semicolons = 0;
    bool quoted = false;
    for (QChar c : std::as_const(text_)) {
        // A doubled quote inside a quoted field toggles twice and leaves the counts unchanged. For
        // a;b,c;d there are 2 semicolons against 1 comma, so ';' is chosen; a tie gives ','.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\r' || c == u'\n'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    separator_ = semicolons > commas ? u';' : u',';
}

static bool IsText(QChar c)
{
    // Control characters below 0x20 other than tab, CR and LF are refused, including the U+0000
    // that invalid bytes decode to.
    return c.unicode() >= 0x20 || c == u'\t' || c == u'\r' || c == u'\n';
}

static bool IsBlank(const QString& text)
{
    // Only spaces and tabs count; an empty string is blank.
    for (QChar c : text) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

bool CsvReader::next(CsvRecord& record)
{
    if (!started_ && !start())
        return false;
    enum class State
    {
        FieldStart,
        Unquoted,
        Quoted,
        AfterQuote
    };
    // The loop goes round again only for a skipped blank line.
    while (status_ == CsvStatus::Reading) {
        record.fields.clear();
        // line_ counts the line breaks consumed so far, so this is the line the record starts on.
        record.line = line_;
        if (atEnd())
            break;
        QString field;
        State state = State::FieldStart;
        bool anyQuote = false;
        int quoteLine = 0;
        qsizetype chars = 0;
        bool recordDone = false;
        while (!recordDone) {
            // A last record without a final line break ends with the field in progress; a quote
            // still open there fails at the line where it opened.
            if (atEnd()) {
                if (status_ != CsvStatus::Reading)
                    return false;
                if (state == State::Quoted)
                    return fail(CsvStatus::UnendedQuote, quoteLine);
                record.fields.append(field);
                break;
            }
            const QChar c = take();
            // The count includes line breaks inside quoted fields, so a quote that never closes
            // fails once it has passed MaxRecordChars characters.
            if (++chars > MaxRecordChars)
                return fail(CsvStatus::RecordTooLong, record.line);
            if (!IsText(c))
                return fail(CsvStatus::NotText, line_);
            if (c == u'\r' || c == u'\n') {
                ++line_;
                // CR LF is one line break; in a quoted field it stays as it was written.
                QString lineBreak(c);
                // CR LF counts as one line break; a lone CR or a lone LF each end a line as well.
                if (c == u'\r' && !atEnd() && text_[pos_] == u'\n')
                    lineBreak += take();
                if (state == State::Quoted) {
                    field += lineBreak;
                } else {
                    record.fields.append(field);
                    recordDone = true;
                }
                continue;
            }
            if (state == State::Quoted) {
                if (c != u'"') {
                    field += c;
                } else if (!atEnd() && text_[pos_] == u'"') {
                    field += take();
                } else {
                    state = State::AfterQuote;
                }
            } else if (c == separator_) {
                record.fields.append(field);
                field.clear();
                state = State::FieldStart;
            } else if (c == u'"' && state == State::FieldStart) {
                state = State::Quoted;
                anyQuote = true;
                quoteLine = line_;
            } else {
                // Text after a closing quote, or a quote inside an unquoted field, is kept as it stands.
                field += c;
                if (state == State::FieldStart)
                    state = State::Unquoted;
            }
        }
        if (status_ != CsvStatus::Reading)
            return false;
        // An empty or blank line gives a single blank field and is skipped, unless it held quotes:
        // a line of "" is a record with one empty field.
        if (record.fields.size() == 1 && !anyQuote && IsBlank(record.fields.front()))
            continue;
        // Tells End from Empty once the input runs out.
        anyRecord_ = true;
        return true;
    }
    if (status_ == CsvStatus::Reading)
        status_ = anyRecord_ ? CsvStatus::End : CsvStatus::Empty;
    return false;
}

// Reading a CSV file record by record, as spreadsheets and training apps write them: UTF-8 with or
// without a byte-order mark or UTF-16 with one, CR LF or LF, fields separated by commas or by
// semicolons, RFC 4180 quoting. Memory is bounded by the longest record, never by the file.
#pragma once

#include <QIODevice>
#include <QStringDecoder>
#include <QStringList>

enum class CsvStatus
{
    Reading,       // a record was returned, or none was asked for yet
    End,           // every record was read
    Empty,         // the file holds no record at all
    NotText,       // a byte sequence that is no UTF-8 or UTF-16 text, or a control character
    UnendedQuote,  // a quoted field still open at the end of the file
    RecordTooLong, // a record longer than MaxRecordChars (a binary file, or a quote that never ends)
    ReadFailed     // the device reported an error
};

struct CsvRecord
{
    QStringList fields;
    int line = 0; // the line of the file the record begins on, from 1
};

class CsvReader
{
  public:
    static constexpr qsizetype MaxRecordChars = qsizetype(1) << 20;

    // device is open for reading and stays open while the reader lives.
    explicit CsvReader(QIODevice& device);

    // The next record; empty lines and lines of blanks alone are skipped. False at the end or on a
    // failure, which status() tells apart; failedLine() is the line where the failure lies.
    bool next(CsvRecord& record);
    CsvStatus status() const { return status_; }
    int failedLine() const { return failedLine_; }
    // ',' or ';': the one of the two that the first line holds more often outside quotes.
    QChar separator() const { return separator_; }

  private:
    bool start();
    bool readChunk(QByteArray& bytes);
    bool fill();
    bool atEnd();
    QChar take();
    void chooseSeparator();
    bool fail(CsvStatus status, int line);

    QIODevice& device_;
    QStringDecoder decoder_;
    QString text_; // decoded text not yet consumed, from pos_
    qsizetype pos_ = 0;
    bool started_ = false;
    bool deviceDone_ = false;
    bool anyRecord_ = false;
    int line_ = 1;
    QChar separator_ = u',';
    CsvStatus status_ = CsvStatus::Reading;
    int failedLine_ = 0;
};

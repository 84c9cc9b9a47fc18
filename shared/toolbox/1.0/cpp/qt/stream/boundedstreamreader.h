#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

// Reads values in a Qt data stream's big-endian encoding from bytes in memory, for files that must
// not be trusted: every size is checked against the bytes left before anything is made from it,
// and a read that would pass the end fails. The readers of such files build their own few types on
// it and refuse every other. The bytes must outlive the reader. Any thread.
class BoundedStreamReader
{
public:
    explicit BoundedStreamReader(const QByteArray &bytes) : bytes_(bytes) { }

    bool atEnd() const { return at_ == bytes_.size(); }

    // A fixed-size integer.
    template<typename T>
    bool number(T &value)
    {
        if (bytes_.size() - at_ < int(sizeof(T)))
            return false;
        value = qFromBigEndian<T>(bytes_.constData() + at_);
        at_ += int(sizeof(T));
        return true;
    }

    // A text: its length in bytes, then its UTF-16 code units; the length 0xffffffff is the null
    // text.
    bool text(QString &value);

private:
    const QByteArray &bytes_;
    int at_ = 0;
};

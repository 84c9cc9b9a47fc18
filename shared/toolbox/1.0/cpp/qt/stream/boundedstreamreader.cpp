/*
 * Decodes one length-prefixed text and checks the length against the remaining bytes before
 * resizing the string.
 */
#include "toolbox/qt/stream/boundedstreamreader.h"

bool BoundedStreamReader::text(QString &value)
{
    quint32 length = 0;
    if (!number(length))
        return false;
    if (length == 0xffffffff) {
        value = QString();
        return true;
    }
    // An odd length would split a code unit; e.g. a length of 6 with only 4 bytes left fails here
    // before any allocation.
    if (length % 2 != 0 || length > quint32(bytes_.size() - at_))
        return false;
    value.resize(int(length / 2));
    for (int i = 0; i < value.size(); ++i)
        value[i] = QChar(qFromBigEndian<quint16>(bytes_.constData() + at_ + 2 * i));
    at_ += int(length);
    return true;
}

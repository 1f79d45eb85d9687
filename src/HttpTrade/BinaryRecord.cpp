#include "HttpTrade/BinaryRecord.h"

#include "HttpTrade/Streams.h"

namespace qorv {

QByteArray BinaryRequestVO::getData() const
{
    const ProtocolBinaryRequestVO* d = delegate_;
    if (!d) throw IllegalArgumentException(QStringLiteral("delegate is nil "));
    NSDataOutputStream sink;
    DataOutputStream out(sink);
    try {
        out.writeShort(d->getProtocolType());
        d->writeData(out);
    } catch (const std::exception&) {
        // The server still gets the head and the fields written before the failure; it
        // answers such a request with its own error code.
    }
    out.flush();
    return sink.getData();
}

void BinaryResponseVO::readByData(const QByteArray& data)
{
    NSDataInputStream source(data);
    DataInputStream in(source);
    try {
        protocolType = in.readShort();
        retCode = in.readLong();
        retMessage = in.readUTF();
        readData(in);
    } catch (const TruncatedDataException&) {
        throw;
    } catch (const std::exception&) {
        // A subclass that gives up on a value it cannot use leaves the fields read so far.
    }
}

} // namespace qorv

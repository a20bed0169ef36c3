#pragma once

#include <QString>
#include <string>

namespace sorvanta::ui {

// The core keeps text as Latin-1 bytes, one byte per character; the window
// works in QString. A character outside Latin-1 becomes "?".
inline QString ToQString(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

inline std::string ToLatin1(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace sorvanta::ui

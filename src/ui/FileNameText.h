#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <string>

#include "ui/Latin1.h"

namespace sorvanta::ui {

// Titles, directories and paths are not file text: the core holds them as the
// bytes the file system stores, which on Linux are UTF-8.
inline QString FileNameToQString(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

inline std::string ToFileName(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

// Messages and status lines are built by the core from fixed English text, file
// names and sometimes a piece of file text, so no one decoding fits every byte.
// A text that is valid UTF-8 holds a name (Latin-1 file text almost never forms
// UTF-8 sequences); anything else is read as Latin-1, so nothing shows as "?".
inline QString MessageToQString(const std::string& text)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return utf8.hasError() ? ToQString(text) : decoded;
}

}  // namespace sorvanta::ui
